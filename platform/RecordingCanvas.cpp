#include "RecordingCanvas.h"

#include <cstdio>

namespace {

const char* nameOf(TCanvasCall::Kind kind) {
    switch (kind) {
    case TCanvasCall::Kind::PenColor:
        return "PenColor";
    case TCanvasCall::Kind::PenWidth:
        return "PenWidth";
    case TCanvasCall::Kind::Arc:
        return "Arc";
    case TCanvasCall::Kind::MoveTo:
        return "MoveTo";
    case TCanvasCall::Kind::LineTo:
        return "LineTo";
    case TCanvasCall::Kind::SetPixelBlock:
        return "SetPixelBlock";
    }
    return "?";
}

std::string colorText(long long color) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06llX", color);
    return text;
}

} // namespace

TCanvasCall TCanvasCall::PenColor(TColor color) {
    return {Kind::PenColor, {color}};
}

TCanvasCall TCanvasCall::PenWidth(int width) {
    return {Kind::PenWidth, {width}};
}

TCanvasCall TCanvasCall::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return {Kind::Arc, {x1, y1, x2, y2, x3, y3, x4, y4}};
}

TCanvasCall TCanvasCall::MoveTo(int x, int y) {
    return {Kind::MoveTo, {x, y}};
}

TCanvasCall TCanvasCall::LineTo(int x, int y) {
    return {Kind::LineTo, {x, y}};
}

TCanvasCall TCanvasCall::SetPixelBlock(int left, int top, int right, int bottom, TColor color) {
    return {Kind::SetPixelBlock, {left, top, right, bottom, color}};
}

std::string TCanvasCall::ToString() const {
    const bool lastIsColor = kind == Kind::PenColor || kind == Kind::SetPixelBlock;
    std::string text = nameOf(kind);
    text += '(';
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        const bool isColor = lastIsColor && i + 1 == arguments.size();
        text += isColor ? colorText(arguments[i]) : std::to_string(arguments[i]);
    }
    text += ')';
    return text;
}

std::ostream& operator<<(std::ostream& out, const TCanvasCall& call) {
    return out << call.ToString();
}

void TRecordingCanvas::SetPenColor(TColor color) {
    calls_.push_back(TCanvasCall::PenColor(color));
}

void TRecordingCanvas::SetPenWidth(int width) {
    calls_.push_back(TCanvasCall::PenWidth(width));
}

void TRecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    calls_.push_back(TCanvasCall::Arc(x1, y1, x2, y2, x3, y3, x4, y4));
}

void TRecordingCanvas::MoveTo(int x, int y) {
    calls_.push_back(TCanvasCall::MoveTo(x, y));
}

void TRecordingCanvas::LineTo(int x, int y) {
    calls_.push_back(TCanvasCall::LineTo(x, y));
}

void TRecordingCanvas::SetPixelBlock(int left, int top, int right, int bottom, TColor color) {
    calls_.push_back(TCanvasCall::SetPixelBlock(left, top, right, bottom, color));
}
