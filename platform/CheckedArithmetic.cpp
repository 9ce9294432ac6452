#include "CheckedArithmetic.h"

#include "Exceptions.h"

#include <cmath>

namespace {

// The smallest magnitude that rounds to infinity in single precision: halfway between
// the largest float (2^128 - 2^104) and 2^128; the tie goes to the even 2^128.
constexpr Extended singleOverflowThreshold = 0x1.ffffffp127L;

Extended checkedResult(Extended result) {
    if (std::isnan(result)) {
        throw EInvalidOp();
    }
    if (std::isinf(result)) {
        throw EOverflow();
    }
    return result;
}

} // namespace

Extended CheckedAdd(Extended a, Extended b) {
    return checkedResult(a + b);
}

Extended CheckedSub(Extended a, Extended b) {
    return checkedResult(a - b);
}

Extended CheckedMul(Extended a, Extended b) {
    return checkedResult(a * b);
}

Extended CheckedDiv(Extended a, Extended b) {
    if (b == 0.0L) {
        if (a == 0.0L || std::isnan(a)) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return checkedResult(a / b);
}

Single ToSingle(Extended value) {
    if (std::isnan(value)) {
        throw EInvalidOp();
    }
    // Checked before the conversion: converting a value beyond the float range is
    // undefined in C++, and an infinite input must raise as well.
    if (std::fabs(value) >= singleOverflowThreshold) {
        throw EOverflow();
    }
    return static_cast<Single>(value);
}
