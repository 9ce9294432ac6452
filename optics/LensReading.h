#pragma once

#include "Lens.h"
#include "lensfiles/csv/PrescriptionFile.h"
#include "prescription/ImagingProblem.h"
#include "prescription/ImagingSettingTexts.h"
#include "prescription/LensCells.h"

#include <string>
#include <vector>

class TCellGrid;

// The one reader of a lens's texts into the model: each text is converted once, and
// every refusal names its surface and column, or its setting.

namespace optics {

// The texts a lens is read from: the count box's text, the surface rows 1 to N as far
// as they exist, and the imaging settings.
struct LensTexts {
    std::string count;
    std::vector<lensfiles::SurfaceTexts> surfaces;
    ImagingSettingTexts settings;
};

// The texts of the table: its surface rows as far as it has them (the count is read with
// the rest, by ReadLens), with `settings`.
LensTexts TableTexts(const TCellGrid& table, const std::string& countText,
                     const ImagingSettingTexts& settings);

struct LensReading {
    Lens lens;                       // no surfaces when `errors` has any
    std::vector<std::string> errors; // the surfaces cannot be read, each naming its cell
    // The settings cannot be used, each naming its setting; the settings are read only
    // when the surfaces are, and `lens` keeps the defaults of the ones refused.
    std::vector<ImagingProblem> problems;
    // What each cell of the rows in use converted to, whether or not the lens could be read:
    // the commands that read these same texts take them from here.
    std::vector<SurfaceNumbers> numbers;
};

// Reads the count, surfaces 1 to N (radii of rows 1 to N, distances and indices of rows
// 1 to N - 1) and then the settings. Never throws. A count that is not a number or lies
// outside 2 to 20, a cell that is missing or not a number, a radius of 0 or an index of
// 0 each give an error line (a plane surface is typed "inf", "∞" or "flat"); all problems
// of the rows in use are listed. The settings refuse: a text that is not a number or
// whose value lies beyond the range of a double (the object distance may be "inf" or
// "∞", unsigned or with "+"), two apertures or two fields at once, an EPD, f-number,
// semi-diameter or Abbe number not above 0, an NA not in (0, 1), a field angle not
// inside (-90, 90), a stop that is no surface of the lens, an f-number or a field angle
// with a finite object, an NA or an object height with the object at infinity.
LensReading ReadLens(const LensTexts& texts);

// ReadLens of a lens file's texts, read where they are: its N surfaces, the count N.
LensReading ReadLens(const lensfiles::LensFile& file);

// `reading` with its settings read from `settings` in place of those it was read with, its
// surfaces as they were read (nothing is read when they could not be).
LensReading WithSettings(const LensReading& reading, const ImagingSettingTexts& settings);

// The settings alone, for a lens of `surfaceCount` surfaces: their problems (empty when
// every text is a usable setting).
std::vector<ImagingProblem> SettingProblems(const ImagingSettingTexts& settings, int surfaceCount);

// Reads `settings` into `lens`, whose surfaces are in place: their semi-diameters and
// Abbe numbers, and the object, aperture, field and stop. Gives the problems.
std::vector<ImagingProblem> ReadSettings(const ImagingSettingTexts& settings, Lens& lens);

} // namespace optics
