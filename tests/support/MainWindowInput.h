#pragma once

#include <string>

class TForm1;

// Types one surface into the main window's boxes (surface label, radius, distance and
// medium) and presses "加入".
void EnterSurfaceThroughWindow(TForm1& form, const std::string& label, const std::string& radius,
                               const std::string& distance, const std::string& medium);
