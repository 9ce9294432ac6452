#include "cli/JsonWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

using namespace cli;

namespace {

std::string written(const std::function<void(JsonWriter&)>& write) {
    std::string out;
    JsonWriter json(out);
    write(json);
    return out;
}

TEST(JsonWriter, WritesNumbersInTheirShortestTextAndNonFiniteOnesAsNull) {
    const struct {
        double value;
        std::string text;
    } cases[] = {
        {47, "47"},
        {-0.0198853408611675, "-0.0198853408611675"},
        // The shortest text that reads back, fixed or scientific, whichever is shorter
        // (fixed on a tie).
        {2.0 / 3, "0.6666666666666666"},
        {-0.0, "-0"},
        {123456.0, "123456"},
        {100000.0, "1e+05"},
        {1500000.0, "1500000"},
        {9007199254740992.0, "9007199254740992"},
        {1e15, "1e+15"},
        {0.0001234, "0.0001234"},
        {1e-5, "1e-05"},
        {5e-324, "5e-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {-std::numeric_limits<double>::max(), "-1.7976931348623157e+308"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(written([value](JsonWriter& json) { json.Number(value); }), text) << text;
    }
}

TEST(JsonWriter, EscapesStringsAndWritesBytesThatAreNotUtf8AsText) {
    const struct {
        std::string value;
        std::string text;
    } cases[] = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\b\f\n\r\t\x01\x1f", R"("\b\f\n\r\t\u0001\u001f")"},
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"\x7f 透鏡", "\"\x7f 透鏡\""},
        // a byte that is not UTF-8 as the text \xFF, so the output stays UTF-8: a stray
        // byte, a sequence cut short, an overlong form, beside escapes and good characters
        {"x\xff.csv", R"("x\\xFF.csv")"},
        {"鏡\xe9\x8f\t\"\xc0\xaf"
         "a",
         R"("鏡\\xE9\\x8F\t\"\\xC0\\xAFa")"},
        {"0123456789\x80", R"("0123456789\\x80")"},
        // the escape in the last, overlapping word of a longer text
        {"0123456789abcde\n", R"("0123456789abcde\n")"},
        {std::string(5000, 'x') + "\"" + std::string(5000, 'y'),
         "\"" + std::string(5000, 'x') + "\\\"" + std::string(5000, 'y') + "\""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(written([&value](JsonWriter& json) { json.String(value); }), text) << text;
    }
}

// Commas go between elements and members, never after a name, at the start of a
// container or after its end, however deep the nesting and whatever the kind of value.
TEST(JsonWriter, PutsCommasBetweenElementsAndMembersAtEveryDepth) {
    const struct {
        std::function<void(JsonWriter&)> write;
        std::string text;
    } cases[] = {
        {[](JsonWriter& json) { json.Null(); }, "null"},
        {[](JsonWriter& json) {
             json.BeginArray();
             json.EndArray();
         },
         "[]"},
        {[](JsonWriter& json) {
             json.BeginObject();
             json.EndObject();
         },
         "{}"},
        {[](JsonWriter& json) {
             json.BeginArray();
             json.Bool(true);
             json.Bool(false);
             json.Null();
             json.Number(1.5);
             json.String("x");
             json.EndArray();
         },
         R"([true,false,null,1.5,"x"])"},
        {[](JsonWriter& json) {
             json.BeginObject();
             json.Key("a").BeginArray();
             json.Number(1);
             json.Null();
             json.BeginObject();
             json.EndObject();
             json.BeginArray();
             json.EndArray();
             json.String("x");
             json.EndArray();
             json.Key("b").BeginObject();
             json.Key("c").BeginObject();
             json.Key("d").Null();
             json.EndObject();
             json.Key("e").Bool(false);
             json.EndObject();
             json.Key("f").Number(std::numeric_limits<double>::infinity());
             json.EndObject();
         },
         R"({"a":[1,null,{},[],"x"],"b":{"c":{"d":null},"e":false},"f":null})"},
        {[](JsonWriter& json) {
             json.BeginArray();
             json.BeginArray();
             json.BeginObject();
             json.Key("a").Number(1);
             json.EndObject();
             json.BeginObject();
             json.Key("a").Number(2);
             json.Key("b").String("");
             json.EndObject();
             json.EndArray();
             json.BeginArray();
             json.EndArray();
             json.EndArray();
         },
         R"([[{"a":1},{"a":2,"b":""}],[]])"},
    };
    for (const auto& [write, text] : cases) {
        EXPECT_EQ(written(write), text);
    }
}

// The text goes after what the string held, which stays as it was, however far the string
// grows.
TEST(JsonWriter, AppendsToWhatTheStringHolds) {
    std::string out = "line\n";
    std::string expected = "line\n[";
    {
        JsonWriter json(out);
        json.BeginArray();
        for (int i = 0; i < 2000; ++i) {
            json.BeginObject();
            json.Key("i").Number(i);
            json.Key("name").String("lens\t" + std::to_string(i));
            json.EndObject();
            expected += (i == 0 ? "" : ",") + (R"({"i":)" + std::to_string(i)) +
                        R"(,"name":"lens\t)" + std::to_string(i) + "\"}";
        }
        json.EndArray();
    }
    EXPECT_EQ(out, expected + "]");
}

} // namespace
