#include "platform/Exceptions.h"
#include "platform/Variant.h"

#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Negation {
    std::string text;
    std::string negated;
};

void PrintTo(const Negation& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class VarNegateWrites : public testing::TestWithParam<Negation> {};

TEST_P(VarNegateWrites, TheNegatedDoubleInGeneralFormat) {
    EXPECT_EQ(VarNegate(GetParam().text), GetParam().negated);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VarNegateWrites,
    testing::Values(Negation{"-120", "120"}, Negation{"60", "-60"}, Negation{"33.3", "-33.3"},
                    Negation{"33.2999992370605", "-33.2999992370605"}, Negation{"50.0", "-50"},
                    Negation{"0", "0"}, Negation{"-0", "0"}, Negation{" 5 ", "-5"},
                    Negation{"+2.5e-8", "-2.5E-8"}, Negation{"1e300", "-1E300"},
                    // Read as a double, the text lies above the
                    // rounding boundary; as an extended value below.
                    Negation{"1.000000000000004999", "-1.00000000000001"}));

class VarNegateRefuses : public testing::TestWithParam<std::string> {};

TEST_P(VarNegateRefuses, RaisesVariantTypeCastError) {
    expectThrowWithMessage<EVariantTypeCastError>(
        [&] { (void)VarNegate(GetParam()); },
        "Could not convert variant of type (String) into type (Double)");
}

INSTANTIATE_TEST_SUITE_P(Texts, VarNegateRefuses,
                         testing::Values("", " ", "abc", "1,5", "0x10", "inf", "1e", "5 5"));

TEST(VarNegate, RaisesOverflowBeyondTheDoubleRange) {
    expectThrowWithMessage<EOverflow>([] { (void)VarNegate("1e400"); }, "Floating point overflow");
}

} // namespace
