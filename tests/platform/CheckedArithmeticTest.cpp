#include "platform/CheckedArithmetic.h"
#include "platform/Exceptions.h"

#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr Extended largest = std::numeric_limits<Extended>::max();
constexpr char zeroDivide[] = "Floating point division by zero";
constexpr char invalidOp[] = "Invalid floating point operation";
constexpr char overflow[] = "Floating point overflow";

TEST(CheckedArithmetic, DivisionByZeroRaisesZeroDivide) {
    expectThrowWithMessage<EZeroDivide>([] { (void)CheckedDiv(1.0L, 0.0L); }, zeroDivide);
    expectThrowWithMessage<EZeroDivide>([] { (void)CheckedDiv(-2.5L, -0.0L); }, zeroDivide);
}

TEST(CheckedArithmetic, ZeroByZeroRaisesInvalidOp) {
    expectThrowWithMessage<EInvalidOp>([] { (void)CheckedDiv(0.0L, 0.0L); }, invalidOp);
    expectThrowWithMessage<EInvalidOp>([] { (void)CheckedDiv(-0.0L, 0.0L); }, invalidOp);
}

TEST(CheckedArithmetic, ExtendedOverflowRaisesOverflow) {
    expectThrowWithMessage<EOverflow>([] { (void)CheckedMul(largest, 2.0L); }, overflow);
    expectThrowWithMessage<EOverflow>([] { (void)CheckedAdd(largest, largest); }, overflow);
    expectThrowWithMessage<EOverflow>([] { (void)CheckedSub(-largest, largest); }, overflow);
    expectThrowWithMessage<EOverflow>([] { (void)CheckedDiv(largest, 0.5L); }, overflow);
}

TEST(CheckedArithmetic, FiniteResultsAreExtendedPrecision) {
    // The sum, the difference and the quotient need all 64 bits of the significand.
    EXPECT_EQ(CheckedAdd(1.0L, 0x1p-63L), 0x8.000000000000001p-3L);
    EXPECT_EQ(CheckedSub(1.0L, 0x1p-64L), 0xf.fffffffffffffffp-4L);
    EXPECT_EQ(CheckedMul(3.0L, 0.5L), 1.5L);
    EXPECT_EQ(CheckedDiv(1.0L, 3.0L), 0xa.aaaaaaaaaaaaaabp-5L);
}

TEST(ToSingle, RoundsToNearestFloat) {
    EXPECT_EQ(ToSingle(1.516330L), 1.516330F);
    EXPECT_EQ(ToSingle(1.0L + 0x1p-24L), 1.0F); // tie to even
    EXPECT_EQ(ToSingle(1.0L + 0x1p-24L + 0x1p-60L), 1.0F + 0x1p-23F);
}

TEST(ToSingle, OverflowStartsWhereRoundingReachesInfinity) {
    constexpr float largestSingle = std::numeric_limits<float>::max();
    // Just below the halfway point to 2^128 the value still rounds to the largest float.
    EXPECT_EQ(ToSingle(0x1.ffffffp127L - 0x1p64L), largestSingle);
    EXPECT_EQ(ToSingle(-(0x1.ffffffp127L - 0x1p64L)), -largestSingle);
    expectThrowWithMessage<EOverflow>([] { (void)ToSingle(0x1.ffffffp127L); }, overflow);
    expectThrowWithMessage<EOverflow>([] { (void)ToSingle(-1E39L); }, overflow);
    expectThrowWithMessage<EOverflow>(
        [] { (void)ToSingle(std::numeric_limits<Extended>::infinity()); }, overflow);
}

} // namespace
