#pragma once

#include <string>
#include <string_view>

namespace lensfiles {

// The text of a lens file as UTF-8 without a byte-order mark: UTF-8 (a byte-order mark
// is allowed) is kept as it is, UTF-16 with a little- or big-endian byte-order mark is
// turned into UTF-8. Raises EPrescriptionFileError, naming the line, for UTF-16 that is
// cut short or holds a lone surrogate. UTF-8 is not checked here.
std::string Utf8LensText(std::string_view bytes);

// Whether `text` is a sequential command file rather than CSV: one of its lines is a
// surface command, "SURF" and a surface number, and no CSV header row (a line starting
// with "surface", letters in any case, quoted or not) comes before it.
bool IsZmxText(std::string_view text);

// Whether `bytes` start with a UTF-16 byte-order mark.
bool IsUtf16LensText(std::string_view bytes);

} // namespace lensfiles
