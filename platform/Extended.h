#pragma once

#include <limits>

// Extended precision is the x87 80-bit format with its 64-bit significand;
// single precision is IEEE 754 binary32. The traces rely on both exactly.
using Extended = long double;
using Single = float;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format (64-bit significand)");
static_assert(std::numeric_limits<Single>::is_iec559 && std::numeric_limits<Single>::digits == 24,
              "Single must be IEEE 754 binary32");
