#pragma once

#include <string>

class TCellGrid;

// Turns the prescription in `table` end for end in place, for the count in `countText`.
// All or nothing: when any conversion fails, the exception that the step-by-step run
// would raise first is raised and the table is left exactly as it was.
void ReversePrescription(TCellGrid& table, const std::string& countText);
