#pragma once

class TCanvas;
struct TLayoutData;

// Draws the schematic side view of the lens in `record` on `canvas`, storing radii
// limited to -250..250 back into the record.
void DrawLens(TLayoutData& record, TCanvas& canvas);

// Sets rows 40 to 351 of every column x = 0 .. width - 1 to white: every row the
// drawing can touch, and no other.
void WipeDrawingBand(TCanvas& canvas, int width);
