#include "lensfiles/LensText.h"
#include "lensfiles/csv/PrescriptionFile.h"
#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <string>

using namespace lensfiles;

namespace {

// "SURF 0" and an "é" (U+00E9) and a "𝑓" (U+1D453, a surrogate pair) in UTF-16.
std::string utf16(bool bigEndian, const std::u16string& text) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

TEST(LensText, Utf16WithItsByteOrderMarkAndUtf8WithOrWithoutOneBecomeUtf8) {
    const std::u16string text = u"SURF 0\r\nNAME \u00E9\U0001D453\r\n";
    const std::string utf8 = "SURF 0\r\nNAME \xC3\xA9\xF0\x9D\x91\x93\r\n";
    EXPECT_EQ(Utf8LensText(utf16(false, text)), utf8);
    EXPECT_EQ(Utf8LensText(utf16(true, text)), utf8);
    EXPECT_EQ(Utf8LensText("\xEF\xBB\xBF" + utf8), utf8);
    EXPECT_EQ(Utf8LensText(utf8), utf8);

    expectThrowWithMessage<EPrescriptionFileError>(
        [] { Utf8LensText(utf16(false, u"SURF 0\n") + "\x41"); },
        "第 2 行: 不是 UTF-16 文字 / line 2: not UTF-16 text");
    expectThrowWithMessage<EPrescriptionFileError>(
        [] { Utf8LensText(utf16(false, u"A\xD834\n")); },
        "第 1 行: 不是 UTF-16 文字 / line 1: not UTF-16 text");
}

TEST(LensText, ACommandFileIsToldFromCsvByItsSurfaceCommands) {
    EXPECT_TRUE(IsZmxText("VERS 1\r\n  SURF 0\r\n"));
    EXPECT_TRUE(IsZmxText("SURF\t12"));
    EXPECT_FALSE(IsZmxText("surface,r,d,nd\n1,60,6,1.5\n"));
    EXPECT_FALSE(IsZmxText("SURFACE 1\nSURF x\n# SURF 1\n"));
    // A CSV file names no surface command before its header row.
    EXPECT_FALSE(IsZmxText("# exported\n\"Surface\",r,d,nd\nSURF 1\n"));
}

} // namespace
