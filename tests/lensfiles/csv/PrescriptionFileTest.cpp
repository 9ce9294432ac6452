#include "lensfiles/csv/PrescriptionFile.h"

#include "platform/MemoryCellGrid.h"
#include "prescription/PrescriptionTable.h"
#include "tests/support/ExpectThrow.h"
#include "tests/support/SurfaceTextsPrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lensfiles;

namespace {

std::vector<SurfaceTexts> parse(std::string_view bytes) {
    return ParsePrescriptionFile(bytes, [](const std::string& field) -> std::optional<std::string> {
        if (field == "GLASS") {
            return "1.516330";
        }
        return std::nullopt;
    });
}

TEST(PrescriptionFile, ReadsTheTextsExactlyAsWritten) {
    const std::vector<SurfaceTexts> singlet{{"60", "6", "1.516330"}, {"-120", "", ""}};
    EXPECT_EQ(parse("surface,r,d,nd\n1,60,6,1.516330\n2,-120,,\n"), singlet);
    // Byte-order mark, CRLF, header in capitals, comments, blank lines, blanks around
    // fields, quotes and a missing last line end.
    EXPECT_EQ(parse("\xEF\xBB\xBF# a singlet\r\n\r\nSurface, R ,D,Nd\r\n  \t\r\n"
                    " 1 , 60,\"6\" , 1.516330\r\n# surface 2\r\n2,-120,,"),
              singlet);
    // Quoted texts keep their blanks, commas and doubled quotes; nothing is reformatted.
    EXPECT_EQ(parse("surface,r,d,nd\n1,\" 50.0\",\"1,5\",\"a\"\"b\"\n2,1E2,,x\n"),
              (std::vector<SurfaceTexts>{{" 50.0", "1,5", "a\"b"}, {"1E2", "", "x"}}));
    // An index field that names a medium becomes the medium's index text.
    EXPECT_EQ(parse("surface,r,d,nd\n1,60,6,GLASS\n2,-120,,\n"), singlet);
}

TEST(PrescriptionFile, ReadsOneToTwentySurfaces) {
    std::string file = "surface,r,d,nd\n";
    for (int k = 1; k <= 20; ++k) {
        file += std::to_string(k) + ",1,2,3\n";
    }
    EXPECT_EQ(parse(file).size(), 20U);
    EXPECT_EQ(parse("surface,r,d,nd\n1,60,,\n").size(), 1U);
}

struct Refusal {
    const char* what;
    std::string bytes;
    std::string message;
};

class PrescriptionFileRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(PrescriptionFileRefusal, NamesTheLineAndWhatIsWrong) {
    expectThrowWithMessage<EPrescriptionFileError>([] { parse(GetParam().bytes); },
                                                   GetParam().message);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

std::string twentyOneSurfaces() {
    std::string file = "surface,r,d,nd\n";
    for (int k = 1; k <= 21; ++k) {
        file += std::to_string(k) + ",1,2,3\n";
    }
    return file;
}

const Refusal refusals[] = {
    {"empty", "", "檔案中沒有標題列 surface,r,d,nd / the file has no header row surface,r,d,nd"},
    {"only comments", "# nothing\n\n",
     "檔案中沒有標題列 surface,r,d,nd / the file has no header row surface,r,d,nd"},
    {"wrong header", "# lens\nsurface,r,d\n1,2,3\n",
     "第 2 行: 標題列應為 surface,r,d,nd / line 2: the header row must be surface,r,d,nd"},
    {"header only", "surface,r,d,nd\n",
     "第 1 行: 標題列之後沒有任何面 / line 1: no surface follows the header row"},
    {"number out of order", "surface,r,d,nd\n1,60,6,1.5\n3,-120,,\n",
     "第 3 行: 面號應為 2, 卻是 \"3\" / line 3: surface number 2 expected, found \"3\""},
    {"number with a zero", "surface,r,d,nd\n01,60,,\n",
     "第 2 行: 面號應為 1, 卻是 \"01\" / line 2: surface number 1 expected, found \"01\""},
    {"21 surfaces", twentyOneSurfaces(), "第 22 行: 超過 20 面 / line 22: more than 20 surfaces"},
    {"three fields", "surface,r,d,nd\n1,60,6\n",
     "第 2 行: 應有 4 個欄位, 卻有 3 個 / line 2: 4 fields expected, 3 found"},
    {"five fields", "surface,r,d,nd\n1,60,6,1.5,\n",
     "第 2 行: 應有 4 個欄位, 卻有 5 個 / line 2: 4 fields expected, 5 found"},
    {"unclosed quote", "surface,r,d,nd\n1,\"60,6,1.5\n2,-120,,\n",
     "第 2 行: 引號沒有結束 / line 2: a quoted field has no closing quote"},
    {"text after a quote", "surface,r,d,nd\n1,\"60\"0,6,1.5\n",
     "第 2 行: 結束引號之後還有文字 / line 2: text after a closing quote"},
    {"stray quote", "surface,r,d,nd\n1,6\"0,6,1.5\n",
     "第 2 行: 沒有引號的欄位中有引號 \"6\"0\" / line 2: a quote inside the unquoted field "
     "\"6\"0\""},
    {"lone carriage return", "surface,r,d,nd\r1,60,,\r",
     "第 1 行: 有控制字元 U+000D / line 1: control character U+000D"},
    {"NUL byte", std::string("surface,r,d,nd\n1,6\0,,\n", 22),
     "第 2 行: 有控制字元 U+0000 / line 2: control character U+0000"},
    {"Latin-1 byte", "surface,r,d,nd\n1,60,6,1.5\n2,\xE9,,\n",
     "第 3 行: 不是 UTF-8 文字 / line 3: not UTF-8 text"},
    {"overlong UTF-8", "surface,r,d,nd\n1,\xC0\xAF,,\n",
     "第 2 行: 不是 UTF-8 文字 / line 2: not UTF-8 text"},
    {"UTF-8 surrogate", "surface,r,d,nd\n1,\xED\xA0\x80,,\n",
     "第 2 行: 不是 UTF-8 文字 / line 2: not UTF-8 text"},
    {"cut UTF-8", "surface,r,d,nd\n1,60,,\xE4\xB8",
     "第 2 行: 不是 UTF-8 文字 / line 2: not UTF-8 text"},
    {"a radius longer than a cell takes", "surface,r,d,nd\n1," + std::string(257, '9') + ",,\n",
     "第 2 行: 欄位 r 超過 256 個字元 / line 2: the field r is longer than 256 characters"},
    {"a million-digit radius under 1 MiB",
     "surface,r,d,nd\n1,60,6,1.5\n2," + std::string(1000001, '9') + ",,\n",
     "第 3 行: 欄位 r 超過 256 個字元 / line 3: the field r is longer than 256 characters"},
    {"an index of 257 characters of three bytes",
     "surface,r,d,nd\n1,60,6," + repeated("一", 257) + "\n",
     "第 2 行: 欄位 nd 超過 256 個字元 / line 2: the field nd is longer than 256 characters"},
    {"a long setting", "surface,r,d,nd\n1,60,,\nsetting,value\nepd," + std::string(300, '1') + "\n",
     "第 4 行: 第 2 個欄位 超過 256 個字元 / line 4: field 2 is longer than 256 characters"},
    {"a long semi-diameter", "surface,r,d,nd,semi_diameter\n1,60,,," + std::string(300, '1') + "\n",
     "第 2 行: 欄位 semi_diameter 超過 256 個字元 / line 2: the field semi_diameter is longer "
     "than 256 characters"},
    {"a number that is not what it shows", "surface,r,d,nd\n1\u00A0,60,,\n",
     "第 2 行: 面號應為 1, 卻是 \"1\\u00A0\" / line 2: surface number 1 expected, found "
     "\"1\\u00A0\""},
    {"over 1 MiB", "surface,r,d,nd\n1,60,,\n#" + std::string(1024 * 1024, 'x') + "\n",
     "檔案大於 1 MiB / the file is larger than 1 MiB"},
};

INSTANTIATE_TEST_SUITE_P(Files, PrescriptionFileRefusal, ::testing::ValuesIn(refusals),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(PrescriptionFile, TakesCellsUpToTheLongestACellTakes) {
    const std::string index = repeated("一", 256);
    const std::string radius(256, '9');
    EXPECT_EQ(parse("surface,r,d,nd\n1," + radius + ",6," + index + "\n"),
              (std::vector<SurfaceTexts>{{radius, "6", index}}));
}

TEST(PrescriptionFile, QuotesALongOffendingTextShort) {
    if (const auto error = caughtException<EPrescriptionFileError>(
            [] { parse("surface,r,d,nd\n" + std::string(100, '7') + ",1,2,3\n"); })) {
        EXPECT_NE(error->Message().find("\"" + std::string(40, '7') + "…\""), std::string::npos)
            << error->Message();
    }
}

TEST(PrescriptionFile, WritesWhatReadsBackUnchanged) {
    const std::vector<SurfaceTexts> surfaces{{"60", "6", "1.5163300037384"},
                                             {" 50.0 ", "1,5", "say \"x\""},
                                             {"\t-1", "", "#"},
                                             {"-120", "", ""}};
    const std::string text = FormatPrescriptionFile(surfaces);
    EXPECT_EQ(text,
              "surface,r,d,nd\n1,60,6,1.5163300037384\n2,\" 50.0 \",\"1,5\",\"say \"\"x\"\"\"\n"
              "3,\"\t-1\",,#\n4,-120,,\n");
    EXPECT_EQ(parse(text), surfaces);
}

TEST(PrescriptionFile, SavesRowsOneToTheCount) {
    TMemoryCellGrid table(TableColumns, TableRows);
    table.SetCells(RadiusColumn, 1, "60");
    table.SetCells(DistanceColumn, 1, "6");
    table.SetCells(IndexColumn, 1, "1.516330");
    table.SetCells(RadiusColumn, 2, "-120");
    table.SetCells(RadiusColumn, 3, "beyond the count");
    EXPECT_EQ(SurfacesOfTable(table, "2.9"),
              (std::vector<SurfaceTexts>{{"60", "6", "1.516330"}, {"-120", "", ""}}));

    for (const char* count : {"0", "21", "-1"}) {
        expectThrowWithMessage<Exception>([&] { SurfacesOfTable(table, count); },
                                          "面數必須在 1 到 20 之間");
    }
    EXPECT_THROW(SurfacesOfTable(table, "abc"), EConvertError);
    // Both refusals of the count name the box it is typed into.
    for (const char* count : {"21", "abc"}) {
        SCOPED_TRACE(count);
        if (const auto error = caughtException<Exception>([&] { SurfacesOfTable(table, count); })) {
            EXPECT_EQ(error->Place(), "輸入面數 / number of surfaces");
        }
    }

    // A text the reader would refuse is not written.
    table.SetCells(IndexColumn, 1, "1.5\n");
    expectThrowWithMessage<Exception>(
        [&] { SurfacesOfTable(table, "2"); },
        "第 1 面, nd 欄 / surface 1, column nd: 有控制字元, 不能存檔 / "
        "holds a control character and cannot be saved");
}

} // namespace
