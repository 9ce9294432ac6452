#include "platform/QtCanvas.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

namespace {

const QRgb White = qRgb(255, 255, 255);

struct LitArea {
    int count = 0;
    int minX = INT_MAX;
    int maxX = INT_MIN;
    int minY = INT_MAX;
    int maxY = INT_MIN;
};

LitArea LitPixels(const QImage& image) {
    LitArea area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != White) {
                ++area.count;
                area.minX = std::min(area.minX, x);
                area.maxX = std::max(area.maxX, x);
                area.minY = std::min(area.minY, y);
                area.maxY = std::max(area.maxY, y);
            }
        }
    }
    return area;
}

class QtCanvasOnBitmap : public ::testing::Test {
  protected:
    QtCanvasOnBitmap() : bitmap(220, 220, QImage::Format_RGB32), canvas(bitmap) {
        bitmap.fill(Qt::white);
    }

    // Counts lit pixels in the quadrants around (110, 110): right-top, left-top,
    // left-bottom, right-bottom, leaving a cross of `gap` pixels around the centre lines.
    std::array<int, 4> Quadrants(int gap = 4) const {
        std::array<int, 4> counts{};
        for (int y = 0; y < bitmap.height(); ++y) {
            for (int x = 0; x < bitmap.width(); ++x) {
                if (bitmap.pixel(x, y) == White || std::abs(x - 110) < gap ||
                    std::abs(y - 110) < gap) {
                    continue;
                }
                const bool right = x > 110;
                const bool top = y < 110;
                ++counts[top ? (right ? 0 : 1) : (right ? 3 : 2)];
            }
        }
        return counts;
    }

    QImage bitmap;
    TQtCanvas canvas;
};

TEST_F(QtCanvasOnBitmap, ArcRunsCounterClockwiseFromTheFirstRayToTheSecond) {
    // From the ray to the east to the ray to the north: the upper right quarter.
    canvas.Arc(10, 10, 210, 210, 300, 110, 110, -50);
    const auto quarter = Quadrants();
    EXPECT_GT(quarter[0], 50);
    EXPECT_EQ(quarter[1], 0);
    EXPECT_EQ(quarter[2], 0);
    EXPECT_EQ(quarter[3], 0);

    // The same rays the other way round: the other three quarters.
    bitmap.fill(Qt::white);
    canvas.Arc(10, 10, 210, 210, 110, -50, 300, 110);
    const auto rest = Quadrants();
    EXPECT_EQ(rest[0], 0);
    EXPECT_GT(rest[1], 50);
    EXPECT_GT(rest[2], 50);
    EXPECT_GT(rest[3], 50);
}

TEST_F(QtCanvasOnBitmap, ArcHalvesOfTheTallBoxFollowTheOrderOfTheRays) {
    // From the middle of the top edge to the middle of the bottom edge: the left half.
    canvas.Arc(60, 10, 160, 210, 110, 10, 110, 210);
    const auto left = Quadrants();
    EXPECT_EQ(left[0] + left[3], 0);
    EXPECT_GT(left[1], 20);
    EXPECT_GT(left[2], 20);

    bitmap.fill(Qt::white);
    canvas.Arc(60, 10, 160, 210, 110, 210, 110, 10);
    const auto right = Quadrants();
    EXPECT_EQ(right[1] + right[2], 0);
    EXPECT_GT(right[0], 20);
    EXPECT_GT(right[3], 20);
}

TEST_F(QtCanvasOnBitmap, ArcEndsWhereTheRayMeetsAFlatEllipse) {
    // Box 200 x 100 centred on (110, 110). The ray at 45 degrees through (160, 60) meets
    // the ellipse at x = 110 + 100 / sqrt(5), about 154.7, and y about 65.3; read as a
    // parametric angle it would end near x 180.7 instead.
    canvas.Arc(10, 60, 210, 160, 300, 110, 160, 60);
    const LitArea lit = LitPixels(bitmap);
    ASSERT_GT(lit.count, 0);
    EXPECT_NEAR(lit.minX, 155, 2);
    EXPECT_NEAR(lit.minY, 65, 2);
    EXPECT_NEAR(lit.maxX, 210, 1);
    EXPECT_NEAR(lit.maxY, 110, 1);
}

TEST_F(QtCanvasOnBitmap, ArcWithEqualRaysIsTheWholeEllipse) {
    canvas.Arc(10, 10, 210, 210, 300, 110, 300, 110);
    const auto whole = Quadrants();
    for (const int count : whole) {
        EXPECT_GT(count, 50);
    }
}

TEST_F(QtCanvasOnBitmap, PenColourAndWidthApplyToLines) {
    canvas.SetPenColor(clMoneyGreen);
    canvas.SetPenWidth(3);
    canvas.MoveTo(20, 100);
    canvas.LineTo(200, 100);

    EXPECT_EQ(bitmap.pixel(110, 100), QRgbOf(clMoneyGreen));
    const LitArea lit = LitPixels(bitmap);
    EXPECT_EQ(lit.maxY - lit.minY + 1, 3);
    EXPECT_NEAR(lit.minX, 20, 2);
    EXPECT_NEAR(lit.maxX, 200, 2);
}

TEST_F(QtCanvasOnBitmap, LinesFarOutsideTheBitmapAreCutAtItsEdges) {
    canvas.SetPenColor(clRed);
    canvas.MoveTo(INT_MIN, 100);
    canvas.LineTo(INT_MAX, 100);
    for (int x = 0; x < bitmap.width(); ++x) {
        ASSERT_EQ(bitmap.pixel(x, 100), QRgbOf(clRed)) << "x " << x;
    }

    bitmap.fill(Qt::white);
    canvas.MoveTo(-2000000000, 50);
    canvas.LineTo(-1000000000, 50);
    canvas.Arc(INT_MIN, 0, INT_MIN + 270, 300, INT_MIN, 0, INT_MIN, 300);
    EXPECT_EQ(LitPixels(bitmap).count, 0);
}

TEST_F(QtCanvasOnBitmap, PixelsAreWrittenExactlyAndClipped) {
    canvas.SetPixelBlock(0, 0, 0, 0, clSkyBlue);
    canvas.SetPixelBlock(219, 219, 219, 219, clBlue);
    canvas.SetPixelBlock(-1, 5, -1, 5, clRed);
    canvas.SetPixelBlock(5, 220, 5, 220, clRed);
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(166, 202, 240));
    EXPECT_EQ(bitmap.pixel(219, 219), qRgb(0, 0, 255));
    EXPECT_EQ(LitPixels(bitmap).count, 2);

    bitmap.fill(Qt::white);
    canvas.SetPixelBlock(-10, 200, 500, 230, clRed);
    const LitArea lit = LitPixels(bitmap);
    EXPECT_EQ(lit.count, 220 * 20);
    EXPECT_EQ(lit.minY, 200);
    EXPECT_EQ(lit.maxY, 219);
}

} // namespace
