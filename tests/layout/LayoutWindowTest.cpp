#include "layout/LayoutData.h"
#include "layout/Unit2.h"
#include "platform/Image.h"
#include "platform/QtCanvas.h"
#include "tests/support/FiveSurfaceLens.h"
#include "tests/support/WidgetClick.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

bool RowHasColor(const QImage& image, int y, QRgb color, int fromX, int toX) {
    for (int x = fromX; x <= toX; ++x) {
        if (image.pixel(x, y) == color) {
            return true;
        }
    }
    return false;
}

class LayoutWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        savedRecord_ = LayoutData;
        LayoutData = FiveSurfaceLayout();
        form_ = std::make_unique<TForm2>();
    }
    void TearDown() override {
        form_.reset();
        LayoutData = savedRecord_;
    }

    TForm2& form() { return *form_; }
    const QImage& picture() { return form_->Image1->Picture(); }
    void clickImage() { ClickWidget(*form_->Image1, QPoint(500, 300)); }

  private:
    TLayoutData savedRecord_;
    std::unique_ptr<TForm2> form_;
};

TEST_F(LayoutWindow, IsBuiltFromItsFormDescriptionAndStartsHidden) {
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(form().windowTitle(), "Form2");
    EXPECT_EQ(form().OuterBounds(), QRect(-2, 122, 1026, 552));
    EXPECT_EQ(form().font().family(), "MS Sans Serif");
    EXPECT_EQ(form().font().pixelSize(), 11);
    EXPECT_EQ(form().Image1->geometry(), QRect(0, 0, 1017, 473));
    EXPECT_EQ(form().Button1->geometry(), QRect(416, 480, 75, 33));
    EXPECT_EQ(form().Button1->text(), "清除");
    EXPECT_EQ(picture().size(), QSize(1017, 473));
}

TEST_F(LayoutWindow, PictureIsWhiteBeforeTheFirstClick) {
    const QImage& image = picture();
    for (const QPoint at : {QPoint(0, 0), QPoint(508, 200), QPoint(1016, 472)}) {
        EXPECT_EQ(image.pixel(at), qRgb(255, 255, 255));
    }
}

TEST_F(LayoutWindow, ClickDrawsTheLensOnTheBitmap) {
    clickImage();
    const QImage& image = picture();

    for (const int x : {0, 1, 300, 508, 1015, 1016}) {
        EXPECT_EQ(image.pixel(x, 200), QRgbOf(clMoneyGreen)) << "axis at x " << x;
    }
    // Edge lines of the first glass element, from rim 110 to rim 90, top and bottom.
    EXPECT_EQ(image.pixel(100, 50), QRgbOf(clRed));
    EXPECT_EQ(image.pixel(100, 350), QRgbOf(clRed));
    EXPECT_EQ(image.pixel(100, 351), QRgbOf(clRed));
    // The last surface, a left half from (290, 50) through its vertex at x 200 to (290, 350).
    EXPECT_TRUE(RowHasColor(image, 120, QRgbOf(clBlue), 195, 289));
    EXPECT_FALSE(RowHasColor(image, 120, QRgbOf(clBlue), 295, 390));
    // Nothing right of the last surface but the axis.
    EXPECT_FALSE(RowHasColor(image, 100, QRgbOf(clBlue), 400, 1016));
    EXPECT_EQ(LayoutData.radius[2], 250);
}

TEST_F(LayoutWindow, SecondClickGivesTheSamePicture) {
    clickImage();
    const QImage first = picture().copy();
    clickImage();
    EXPECT_EQ(picture(), first);
}

TEST_F(LayoutWindow, WipeWhitensRowsFortyToThreeHundredFiftyOneOnly) {
    TCanvas& canvas = form().Image1->Canvas();
    canvas.SetPixelBlock(0, 0, 1016, 472, clRed);
    clickImage();
    const QImage before = picture().copy();

    form().Button1->click();
    const QImage& after = picture();

    for (int y = 0; y < after.height(); ++y) {
        const bool inBand = y >= 40 && y <= 351;
        for (int x = 0; x < after.width(); ++x) {
            const QRgb expected = inBand ? qRgb(255, 255, 255) : before.pixel(x, y);
            if (after.pixel(x, y) != expected) {
                FAIL() << "pixel " << x << ", " << y << (inBand ? " not wiped" : " wiped");
            }
        }
    }
    EXPECT_EQ(after.pixel(500, 39), QRgbOf(clRed));
    EXPECT_EQ(after.pixel(500, 352), QRgbOf(clRed));
}

// The wide edge lines on rows 50 and 350 reach rows 49 and 351; after a wipe no trace
// of the drawing is left to show in the next one.
TEST_F(LayoutWindow, WipeLeavesNothingOfTheDrawing) {
    const QImage blank = picture().copy();
    clickImage();
    const QImage drawn = picture().copy();
    ASSERT_TRUE(RowHasColor(drawn, 351, QRgbOf(clRed), 0, 1016));

    form().Button1->click();
    EXPECT_EQ(picture(), blank);
}

TEST_F(LayoutWindow, HidingAndShowingKeepsThePicture) {
    form().Show();
    clickImage();
    const QImage drawn = picture().copy();

    form().hide();
    form().Show();
    QApplication::processEvents();

    EXPECT_EQ(picture(), drawn);
    const QImage shown = form().Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), drawn.size());
    EXPECT_EQ(shown.pixel(508, 200), QRgbOf(clMoneyGreen));
    EXPECT_EQ(shown.pixel(100, 50), QRgbOf(clRed));
}

TEST_F(LayoutWindow, ClosingOnlyHidesTheWindow) {
    form().Show();
    clickImage();
    const QImage drawn = picture().copy();
    form().Close();
    QApplication::processEvents();

    EXPECT_FALSE(form().isVisible());
    form().Show();
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(picture(), drawn);
}

TEST_F(LayoutWindow, PressOnTheImageWithReleaseOutsideDrawsNothing) {
    ClickWidget(*form().Image1, QPoint(500, 300), QPoint(500, 600));

    EXPECT_EQ(picture().pixel(508, 200), qRgb(255, 255, 255));
}

} // namespace
