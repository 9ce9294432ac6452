#include "entry/GlassCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace {

struct LookupCase {
    std::string name;
    std::optional<std::string> indexText;
};

bool isIndexText(std::string_view text) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    return text.size() == 8 && isDigit(text[0]) && text[1] == '.' &&
           std::all_of(text.begin() + 2, text.end(), isDigit);
}

} // namespace

TEST(GlassCatalog, LookupMatchesWholeNamesOnly) {
    const LookupCase cases[] = {
        {"AIR", "1.000000"},        {"O_BAH10", "1.670029"},    {"O_S-LAH79", "2.003300"},
        {"O_S-FPL53", "1.438750"},  {"O_TPH55", "1.517417"},    {"O_BSL7Y", "1.516330"},
        {"O_PBL22", "1.589207"},    {"O_S-TIM2", "1.620041"},   {"O_S-BSL7", "1.516330"},
        {"O_L-BAL42", "1.583126"},  {"O_S-BAL42", "1.583126"},  {"O_BSM14", "1.582673"},
        {"O_S-BSM14", "1.603112"},  {"O_BAL15Y", "1.556711"},   {"", std::nullopt},
        {" O_BAH10", std::nullopt}, {"O_BAH10 ", std::nullopt}, {"O_BAH1", std::nullopt},
        {"O_BAH100", std::nullopt}, {"o_bah10", std::nullopt},  {"air", std::nullopt},
        {"O_", std::nullopt},
    };
    for (const auto& [name, indexText] : cases) {
        EXPECT_EQ(LookUpIndexText(name), indexText) << '"' << name << '"';
    }
}

TEST(GlassCatalog, HoldsTwoHundredSeventyEightUniqueEntriesInByteOrder) {
    const auto catalog = GlassCatalog();
    ASSERT_EQ(catalog.size(), 278U);
    EXPECT_EQ(catalog.front().name, "AIR");
    EXPECT_EQ(catalog[1].name, "O_BAH10");
    EXPECT_EQ(catalog[70].name, "O_L-BAL42");
    EXPECT_EQ(catalog.back().name, "O_TPH55");

    std::set<std::string_view> names;
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const GlassEntry& entry = catalog[i];
        EXPECT_TRUE(names.insert(entry.name).second) << "duplicate " << entry.name;
        EXPECT_TRUE(entry.name == "AIR" || entry.name.starts_with("O_")) << entry.name;
        EXPECT_TRUE(isIndexText(entry.indexText)) << entry.name << " " << entry.indexText;
        if (i > 0) {
            EXPECT_LT(catalog[i - 1].name, entry.name) << "entry " << i + 1;
        }
    }
}

TEST(GlassCatalog, EveryNameFindsItsOwnIndexText) {
    for (const GlassEntry& entry : GlassCatalog()) {
        EXPECT_EQ(LookUpIndexText(std::string(entry.name)), std::string(entry.indexText))
            << entry.name;
    }
}

TEST(GlassCatalog, MediumListOffersEveryNameButTheUnlistedOneInCatalogOrder) {
    const auto& list = MediumList();
    ASSERT_EQ(list.size(), 277U);
    EXPECT_EQ(list.front(), "AIR");
    EXPECT_EQ(list.back(), "O_TPH55");
    EXPECT_EQ(std::find(list.begin(), list.end(), "O_L-BAL42"), list.end());
    // In the catalog O_L-BAL42 stands between O_L-BAL35 and O_L-BSM15.
    EXPECT_EQ(list[1], "O_BAH10");
    EXPECT_EQ(list[69], "O_L-BAL35");
    EXPECT_EQ(list[70], "O_L-BSM15");
}
