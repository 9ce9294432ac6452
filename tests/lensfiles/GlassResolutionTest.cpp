#include "lensfiles/GlassResolution.h"
#include "lensfiles/ZmxImport.h"
#include "tests/lensfiles/ZmxLens.h"
#include "tests/support/ExpectThrow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lensfiles;

namespace {

ZmxGlass glass(const std::string& name, const std::string& solve = "0",
               const std::string& nd = "1.5", const std::string& vd = "4.0E+1") {
    return {.line = 7,
            .name = name,
            .model = name == "___BLANK" || solve == "1",
            .storedNd = nd,
            .storedVd = vd};
}

struct Expected {
    std::string nd;
    std::string vd;
    GlassSource source;
};

void expectGlass(const ZmxGlass& g, const GlassChoices& choices, const Expected& expected) {
    SCOPED_TRACE(g.name);
    const auto resolved = ResolveGlass(g, choices);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->nd, expected.nd);
    EXPECT_EQ(resolved->vd, expected.vd);
    EXPECT_EQ(resolved->source, expected.source);
}

// The numbers beside a name are used only for a model glass: elsewhere they may be the
// placeholder 1.5 and 40 that is no real glass's.
TEST(GlassResolution, ModelCodeAndCatalogGlassesAreKnownWithoutTheStoredNumbers) {
    expectGlass(glass("___BLANK", "1", "1.6727", "3.22E+1"), {},
                {"1.6727", "32.2", GlassSource::Model});
    expectGlass(glass("MYGLASS", "1", "1.6", "0"), {}, {"1.6", "", GlassSource::Model});
    expectGlass(glass("673322"), {}, {"1.673", "32.2", GlassSource::Code});
    expectGlass(glass("O_S-BSL7"), {}, {"1.516330", "", GlassSource::Catalog});
    expectGlass(glass("s-bsl7"), {}, {"1.516330", "", GlassSource::Catalog});
    EXPECT_FALSE(ResolveGlass(glass("BK7"), {}));
    EXPECT_FALSE(ResolveGlass(glass("67332"), {}));
    EXPECT_FALSE(ResolveGlass(glass("BSL"), {})); // no medium is "O_" + "BSL"
}

TEST(GlassResolution, UnknownGlassesTakeWhatTheUserSays) {
    const GlassChoices fromFile{.fromFile = true, .given = {}};
    expectGlass(glass("BK7"), fromFile, {"1.5", "40", GlassSource::File});
    EXPECT_FALSE(ResolveGlass(glass("BK7", "0", "", ""), fromFile)); // nothing stored
    const GlassChoices given{.fromFile = true,
                             .given = {{"bk7", "1.5", ""}, {"BK7", "1.5168", "64.17"}}};
    expectGlass(glass("BK7"), given, {"1.5168", "64.17", GlassSource::Given});
    // A glass given for a catalog name adds the Abbe number the catalog lacks.
    expectGlass(glass("S-BSL7"), {.fromFile = false, .given = {{"S-BSL7", "1.51633", "64.14"}}},
                {"1.51633", "64.14", GlassSource::Given});

    EXPECT_EQ(ReadGivenGlass("N-BK7=1.5168,64.17"), (GivenGlass{"N-BK7", "1.5168", "64.17"}));
    EXPECT_EQ(ReadGivenGlass("F2=1.62,0"), (GivenGlass{"F2", "1.62", ""}));
    for (const char* bad : {"BK7", "=1.5", "BK7=0.9", "BK7=1.5,-1", "BK7=1.5,", "BK7=abc"}) {
        EXPECT_FALSE(ReadGivenGlass(bad)) << bad;
    }
}

TEST(GlassResolution, AFileWithUnknownGlassesIsRefusedNamingEachWithItsStoredNumbers) {
    const std::string lens = "SURF 1\n  CURV 0.02\n  DISZ 4\n  GLAS BK7 0 0 1.5 4.0E+1\n"
                             "SURF 2\n  DISZ 1\n  GLAS SF11 0 0 1.78472 25.68\nSURF 3\n";
    const auto refused =
        caughtException<EUnknownGlasses>([&] { ImportZmx(ZmxOfSurfaces(lens, 4), {}); });
    ASSERT_TRUE(refused);
    ASSERT_EQ(refused->Glasses().size(), 2U);
    EXPECT_EQ(refused->Glasses()[1].surface, 2);
    EXPECT_EQ(refused->Glasses()[1].glass.line, 14);
    EXPECT_EQ(refused->Message(),
              "不認得的玻璃: 第 11 行第 1 面 \"BK7\" (檔案存的值 nd 1.5, vd 4.0E+1, 可能只是佔位); "
              "第 14 行第 2 面 \"SF11\" (檔案存的值 nd 1.78472, vd 25.68); 請用 --glass "
              "名稱=nd[,vd] 指定, 或用 --glass-from-file 採用檔案存的值 / unknown glasses: line "
              "11, surface 1, \"BK7\" (stored nd 1.5, vd 4.0E+1, likely a placeholder); line 14, "
              "surface 2, \"SF11\" (stored nd 1.78472, vd 25.68); give each with --glass "
              "NAME=ND[,VD], or take the stored values with --glass-from-file");

    const ImportedLens lensFromFile =
        ImportZmx(ZmxOfSurfaces(lens, 4), {.fromFile = true, .given = {{"BK7", "1.5168", ""}}});
    EXPECT_EQ(lensFromFile.lens.surfaces[0].index, "1.5168");
    EXPECT_EQ(lensFromFile.lens.surfaces[1].index, "1.78472");
    EXPECT_EQ(lensFromFile.lens.settings.abbeNumbers, (std::vector<std::string>{"", "25.68", ""}));
    EXPECT_EQ(lensFromFile.notes->glasses[0].source, GlassSource::Given);
    EXPECT_EQ(lensFromFile.notes->glasses[1].source, GlassSource::File);
}

} // namespace
