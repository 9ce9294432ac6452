#pragma once

#include "Extended.h"

// Extended-precision arithmetic that raises instead of producing an infinity or a NaN:
// EZeroDivide for x / 0, EInvalidOp for 0 / 0 (and any other invalid operation),
// EOverflow for a finite result too large for the format it is stored in.
Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);
Extended CheckedMul(Extended a, Extended b);
Extended CheckedDiv(Extended a, Extended b);

// Rounds to single precision (to nearest); EOverflow when the value is beyond its range.
Single ToSingle(Extended value);
