#pragma once

// What every command of the two windows must do, checked around one click: the state
// of both windows before it is compared with the state after it, with the same command
// run on a copy of the table and the record, and for the reversal and the record with an
// independent step-by-step working of each.

#include "forms_harness.h"
#include "forms_script.h"

namespace forms_fuzz {

// Clicks the command's widget and checks its invariants; Fail when one is broken.
void RunCheckedCommand(FormsWindows& windows, const Click& click);

} // namespace forms_fuzz
