#pragma once

#include <iosfwd>
#include <string_view>

namespace cli {

// Writes `text` to standard output (`out`) and flushes it. When that fails (a closed
// stream, a full disk, a broken pipe) it says "paraxial: standard output: REASON" on
// `err` and returns false; nothing else is said.
bool WriteStandardOutput(std::ostream& out, std::ostream& err, std::string_view text);

} // namespace cli
