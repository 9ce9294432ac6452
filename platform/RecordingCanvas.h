#pragma once

#include "Canvas.h"

#include <ostream>
#include <string>
#include <vector>

// One call received by a canvas, with its arguments in the order they were passed.
struct TCanvasCall {
    enum class Kind { PenColor, PenWidth, Arc, MoveTo, LineTo, SetPixelBlock };

    Kind kind;
    std::vector<long long> arguments;

    static TCanvasCall PenColor(TColor color);
    static TCanvasCall PenWidth(int width);
    static TCanvasCall Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    static TCanvasCall MoveTo(int x, int y);
    static TCanvasCall LineTo(int x, int y);
    static TCanvasCall SetPixelBlock(int left, int top, int right, int bottom, TColor color);

    // "Arc(50, 50, 220, 350, 135, 50, 135, 350)", "PenColor(0xFF0000)".
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const TCanvasCall&, const TCanvasCall&) = default;
};

std::ostream& operator<<(std::ostream& out, const TCanvasCall& call);

// A canvas that draws nothing and keeps the list of calls it received.
class TRecordingCanvas : public TCanvas {
  public:
    void SetPenColor(TColor color) override;
    void SetPenWidth(int width) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetPixelBlock(int left, int top, int right, int bottom, TColor color) override;

    [[nodiscard]] const std::vector<TCanvasCall>& Calls() const { return calls_; }

  private:
    std::vector<TCanvasCall> calls_;
};
