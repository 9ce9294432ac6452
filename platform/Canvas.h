#pragma once

#include <cstdint>

// Colours as the platform encodes them: 0x00BBGGRR.
using TColor = std::uint32_t;

constexpr TColor RGBColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<TColor>(red) | (static_cast<TColor>(green) << 8U) |
           (static_cast<TColor>(blue) << 16U);
}
constexpr std::uint8_t RedOf(TColor c) {
    return static_cast<std::uint8_t>(c & 0xFFU);
}
constexpr std::uint8_t GreenOf(TColor c) {
    return static_cast<std::uint8_t>((c >> 8U) & 0xFFU);
}
constexpr std::uint8_t BlueOf(TColor c) {
    return static_cast<std::uint8_t>((c >> 16U) & 0xFFU);
}

constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clMoneyGreen = RGBColor(192, 220, 192);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clSkyBlue = RGBColor(166, 202, 240);

// The drawing surface of an image. Coordinates are pixels, x to the right and y
// downward from the top-left corner; whatever falls outside the surface is clipped.
class TCanvas {
  public:
    TCanvas() = default;
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    TCanvas(TCanvas&&) = delete;
    TCanvas& operator=(TCanvas&&) = delete;
    virtual ~TCanvas() = default;

    // Pen colour and width apply to everything drawn afterwards, until changed.
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetPenWidth(int width) = 0;

    // Part of the ellipse inscribed in the box with corners (x1, y1) and (x2, y2),
    // counter-clockwise on screen from where the ray from the ellipse's centre through
    // (x3, y3) meets it to where the ray through (x4, y4) meets it.
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;

    // Moves the pen position without drawing.
    virtual void MoveTo(int x, int y) = 0;
    // A line from the pen position to (x, y), which becomes the pen position.
    virtual void LineTo(int x, int y) = 0;

    // Sets every pixel from (left, top) to (right, bottom), both corners included, to
    // `color`; one call so the surface can write the block directly.
    virtual void SetPixelBlock(int left, int top, int right, int bottom, TColor color) = 0;
};
