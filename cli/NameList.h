#pragma once

#include <cstddef>
#include <ios>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// The longest file name a list may hold: the most a path can be.
inline constexpr std::size_t MaxListedNameBytes = 4096;

// One entry of a list: a file's name, or why a line names none.
struct ListEntry {
    std::string name;
    std::optional<std::string> refusal; // a message naming the list and the line
};

// Reads the names a list holds, one at a time, as they are asked for: one a line (a final CR
// dropped) or, `nullSeparated`, each ended by a NUL byte, as they stand. Empty names are
// skipped. A line that holds a NUL byte, or a name longer than MaxListedNameBytes, is refused
// with its line's number; a long line is read no further than the limit and the rest of it
// skipped unstored. A read error of the stream's buffer is the list's last entry, refused
// with its reason. `shownName` is the list's name in messages.
class NameList {
  public:
    NameList(std::istream& names, std::string shownName, bool nullSeparated);
    NameList(const NameList&) = delete;
    NameList& operator=(const NameList&) = delete;
    ~NameList();

    // The next entry; none at the end of the list.
    std::optional<ListEntry> Next();

  private:
    std::optional<ListEntry> read();
    ListEntry refused(std::string_view name, const std::string& chinese,
                      const std::string& english) const;

    std::istream& names_;
    std::string shownName_;
    char separator_;
    std::string buffer_;
    long line_ = 0;
    bool ended_ = false;
    bool skipRest_ = false; // the line read last was too long
    std::ios_base::iostate exceptions_;
};

} // namespace cli
