#include "platform/Exceptions.h"
#include "platform/TextConvert.h"

#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct AcceptedText {
    std::string text;
    Extended value;
};

void PrintTo(const AcceptedText& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class StrToFloatAccepts : public testing::TestWithParam<AcceptedText> {};

TEST_P(StrToFloatAccepts, GivesTheCorrectlyRoundedExtendedValue) {
    const AcceptedText& c = GetParam();
    EXPECT_EQ(StrToFloat(c.text), c.value);
    Extended value = 0;
    EXPECT_TRUE(TryStrToFloat(c.text, value));
    EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToFloatAccepts,
    testing::Values(
        AcceptedText{"5", 5.0L}, AcceptedText{"5.", 5.0L}, AcceptedText{".5", 0.5L},
        AcceptedText{"-25.4", -25.4L}, AcceptedText{"+3", 3.0L}, AcceptedText{"  7  ", 7.0L},
        AcceptedText{"1e3", 1000.0L}, AcceptedText{"2.5E-4", 2.5E-4L}, AcceptedText{"1E+2", 100.0L},
        AcceptedText{"-.5e-3", -0.0005L}, AcceptedText{"007.50", 7.5L},
        // The nearest extended value, not a double widened.
        AcceptedText{"0.1", 0xc.ccccccccccccccdp-7L}, AcceptedText{"1.516330", 1.516330L},
        AcceptedText{"1.18973149535723176502e4932", std::numeric_limits<Extended>::max()}));

TEST(StrToFloat, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(StrToFloat("-0")));
}

class StrToFloatRefuses : public testing::TestWithParam<std::string> {};

TEST_P(StrToFloatRefuses, RaisesConvertErrorQuotingTheText) {
    const std::string& text = GetParam();
    expectThrowWithMessage<EConvertError>([&] { (void)StrToFloat(text); },
                                          "'" + text + "' is not a valid floating point value");
    Extended value = 42.0L;
    EXPECT_FALSE(TryStrToFloat(text, value));
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToFloatRefuses,
                         testing::Values("", " ", "1,5", "0x10", "inf", "nan", "1e", "e5", ".", "-",
                                         "+-1", "- 5", "1e+", "1e3.5", "1.2.3", "1 2", "\t5", "5\t",
                                         "5\n", "abc", "12a", "\xEF\xBC\x91",
                                         // Beyond the extended range.
                                         "1.2e4932", "-1e5000", "1e99999999999999999999"));

} // namespace
