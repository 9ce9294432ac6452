#pragma once

#include <string>

class TCellGrid;
struct TLayoutData;

// Reverses `table` in place and replaces `record` with the reversed prescription. All or
// nothing: the record is filled from the reversal while it is still staged, and the
// table and the record change together only when every value has converted; a failure,
// reported with the exception the step-by-step run raises first, changes neither.
void FillLayoutRecord(TCellGrid& table, const std::string& countText, TLayoutData& record);
