#include "platform/TextConvert.h"
#include "platform/Variant.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr char germanLocale[] = "de_DE.UTF-8";

// A locale whose decimal separator is ",". When the system has none installed, one is
// generated into a private folder from the system's locale sources.
class UnderACommaLocale : public testing::Test {
  protected:
    void SetUp() override {
        if (std::setlocale(LC_ALL, germanLocale) == nullptr && !generateGermanLocale()) {
            GTEST_SKIP() << germanLocale << " is not installed and localedef could not "
                         << "generate it (are the locale sources of the 'locales' package "
                         << "present?)";
        }
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        if (!generatedFolder_.empty()) {
            unsetenv("LOCPATH");
            std::filesystem::remove_all(generatedFolder_);
        }
    }

  private:
    bool generateGermanLocale() {
        std::string folder = "/tmp/paraxial-locale-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr) {
            return false;
        }
        generatedFolder_ = folder;
        const std::string command =
            "localedef -i de_DE -f UTF-8 " + folder + "/" + germanLocale + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            return false;
        }
        setenv("LOCPATH", folder.c_str(), 1);
        return std::setlocale(LC_ALL, germanLocale) != nullptr;
    }

    std::filesystem::path generatedFolder_;
};

TEST_F(UnderACommaLocale, ConversionsKeepThePoint) {
    EXPECT_EQ(std::strtod("1,5", nullptr), 1.5) << "the locale is not in effect";

    EXPECT_EQ(StrToFloat("-25.4"), -25.4L);
    EXPECT_EQ(StrToFloat("2.5E-4"), 2.5E-4L);
    Extended value = 0;
    EXPECT_FALSE(TryStrToFloat("1,5", value));
    EXPECT_EQ(FloatToStr(12.5L), "12.5");
    EXPECT_EQ(FloatToStr(33.3F), "33.2999992370605");
    EXPECT_EQ(FloatToStr(1.5E-7L), "1.5E-7");
    EXPECT_EQ(VarNegate("33.3"), "-33.3");
}

} // namespace
