#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class TCellGrid;

// The shape of the prescription table: row 0 is the header row, row k (1 to 20) is
// surface k; column 0 holds the surface number, columns 1 to 3 its radius "r", the
// distance "d" to the next surface and the index "nd" of the medium behind it.
constexpr int MaxSurfaces = 20;

constexpr int NumberColumn = 0;
constexpr int RadiusColumn = 1;
constexpr int DistanceColumn = 2;
constexpr int IndexColumn = 3;

constexpr int TableColumns = 4;
constexpr int TableRows = MaxSurfaces + 1;

constexpr int HeaderRow = 0;
constexpr int FirstSurfaceRow = 1;

// The header texts over columns 0 to 3; the corner cell stays empty.
constexpr std::array<std::string_view, TableColumns> HeaderTexts{"", "r", "d", "nd"};

// Writes "r", "d" and "nd" over columns 1 to 3; the corner is left alone.
void WriteHeaderRow(TCellGrid& table);

// Empties columns `fromColumn` to 3 of every surface row, column by column.
void EmptySurfaceRows(TCellGrid& table, int fromColumn);

// Numbers surface rows 1 to `count` in column 0 and empties the number of every other
// surface row; a count outside 1 to 20 numbers what lies inside the table.
void NumberSurfaceRows(std::int32_t count, TCellGrid& table);

// The last surface has no gap behind it: empties the distance and index of row `count`.
// A count outside the surface rows closes nothing, so a count of 0 leaves the header
// row alone.
void CloseLastSurface(std::int32_t count, TCellGrid& table);
