#pragma once

class TForm1;
class TForm2;

// Enters, through the main window's controls, the five-surface lens whose layout uses
// every way of placing a surface (a limited radius, glass and air gaps), traces it
// backwards, hands it to the layout window and draws it there on a wiped band.
// The layout record afterwards holds radii 150, 250, -120, -80, 90 and distances
// 30, 60, 15, 45 pixels.
void DrawFiveSurfaceLayout(TForm1& form1, TForm2& form2);

// Draws the lens in the main window's table as the walkthrough does after its reverse
// trace: presses "圖形", which turns the table back to the orientation entered, then
// wipes the layout window's band and clicks its picture.
void DrawTableLayout(TForm1& form1, TForm2& form2);
