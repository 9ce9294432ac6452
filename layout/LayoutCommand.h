#pragma once

#include <string>

class TCellGrid;
struct TLayoutData;

// Reverses `table` in place, then replaces `record` with the reversed prescription.
// The record changes only when every value converted; the reversal is all or nothing
// on its own, so a failure there leaves both the table and the record as they were.
void FillLayoutRecord(TCellGrid& table, const std::string& countText, TLayoutData& record);
