#include "CheckedArithmetic.h"

#include "Exceptions.h"

#include <cmath>

namespace {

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

Extended CheckedAdd(Extended a, Extended b) { return checkedResult(a + b); }

Extended CheckedSub(Extended a, Extended b) { return checkedResult(a - b); }

Extended CheckedMul(Extended a, Extended b) { return checkedResult(a * b); }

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
    const auto single = static_cast<Single>(value);
    if (std::isinf(single) && !std::isinf(value)) {
        throw EOverflow();
    }
    return single;
}
