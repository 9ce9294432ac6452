#include "platform/TextConvert.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct FormattedValue {
    Extended value;
    std::string text;
};

void PrintTo(const FormattedValue& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class FloatToStrFormats : public testing::TestWithParam<FormattedValue> {};

TEST_P(FloatToStrFormats, GeneralFormatOfFifteenDigits) {
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text);
}

using Limits = std::numeric_limits<Extended>;

INSTANTIATE_TEST_SUITE_P(
    Values, FloatToStrFormats,
    testing::Values(
        // Single-precision results widened exactly.
        FormattedValue{75.6910172F, "75.6910171508789"},
        FormattedValue{1.516330F, "1.5163300037384"}, FormattedValue{33.3F, "33.2999992370605"},
        FormattedValue{-33.3F, "-33.2999992370605"}, FormattedValue{8.0L, "8"},
        FormattedValue{12.5L, "12.5"}, FormattedValue{-12.5L, "-12.5"}, FormattedValue{0.0L, "0"},
        FormattedValue{-0.0L, "0"}, FormattedValue{1.0L / 3.0L, "0.333333333333333"},
        FormattedValue{-2.0L / 3.0L, "-0.666666666666667"},
        // Switch to scientific notation at both ends of the fixed range.
        FormattedValue{0.00001L, "0.00001"}, FormattedValue{0.0000123456789L, "0.0000123456789"},
        FormattedValue{9.99999999999999E-6L, "9.99999999999999E-6"},
        FormattedValue{1.5E-7L, "1.5E-7"}, FormattedValue{-1.5E-7L, "-1.5E-7"},
        FormattedValue{999999999999999.0L, "999999999999999"}, FormattedValue{1E15L, "1E15"},
        FormattedValue{1E20L, "1E20"}, FormattedValue{-1E20L, "-1E20"},
        FormattedValue{123456789012345678.0L, "1.23456789012346E17"},
        // Rounding carried into a new leading digit.
        FormattedValue{9.9999999999999999L, "10"}, FormattedValue{0.99999999999999999L, "1"},
        FormattedValue{999999999999999.5L, "1E15"},
        FormattedValue{9.999999999999999E-6L, "0.00001"},
        // Exact ties of the binary value round to the even digit.
        FormattedValue{1000000000000005.0L, "1E15"},
        FormattedValue{1000000000000015.0L, "1.00000000000002E15"},
        // The ends of the extended range.
        FormattedValue{Limits::max(), "1.18973149535723E4932"},
        FormattedValue{-Limits::max(), "-1.18973149535723E4932"},
        FormattedValue{Limits::min(), "3.36210314311209E-4932"},
        FormattedValue{Limits::denorm_min(), "3.64519953188247E-4951"}));

} // namespace
