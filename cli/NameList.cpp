#include "NameList.h"

#include "platform/QuotedText.h"

#include <istream>
#include <limits>
#include <system_error>
#include <utility>

namespace cli {

NameList::NameList(std::istream& names, std::string shownName, bool nullSeparated)
    : names_(names), shownName_(std::move(shownName)), separator_(nullSeparated ? '\0' : '\n'),
      buffer_(MaxListedNameBytes + 2, '\0'), exceptions_(names.exceptions()) {
    // A read error of the stream's buffer reaches us as the exception it raised.
    names_.exceptions(std::ios_base::badbit);
}

NameList::~NameList() {
    names_.clear(names_.rdstate() & std::ios_base::eofbit);
    names_.exceptions(exceptions_);
}

std::optional<ListEntry> NameList::Next() {
    while (!ended_) {
        try {
            std::optional<ListEntry> entry = read();
            ended_ = !entry;
            if (!entry || entry->refusal || !entry->name.empty()) {
                return entry;
            }
        } catch (const std::system_error& error) { // what the buffer raised, or the stream's own
            ended_ = true;
            return ListEntry{{},
                             shownName_ + ": 無法讀取 / cannot read: " + error.code().message()};
        }
    }
    return std::nullopt;
}

std::optional<ListEntry> NameList::read() {
    if (skipRest_) {
        skipRest_ = false;
        names_.ignore(std::numeric_limits<std::streamsize>::max(), separator_);
    }
    // One more than the limit is stored, so that a name at the limit followed by a CR fits.
    names_.getline(buffer_.data(), static_cast<std::streamsize>(buffer_.size()), separator_);
    const auto count = static_cast<std::size_t>(names_.gcount());
    if (count == 0 && names_.eof()) {
        return std::nullopt;
    }
    ++line_;
    const bool whole = !names_.fail();
    // The separator is extracted but not stored.
    std::string_view name(buffer_.data(), names_.eof() || !whole ? count : count - 1);
    if (!whole) {
        // The rest of the line is skipped on the next read, once the refusal has been said.
        names_.clear(names_.rdstate() & ~std::ios_base::failbit);
        skipRest_ = true;
    } else if (separator_ == '\n' && name.ends_with('\r')) {
        name.remove_suffix(1);
    }
    if (name.find('\0') != std::string_view::npos) {
        return refused(name, "檔名含有 NUL 位元組",
                       "a file name holds a NUL byte (with --null, NUL bytes end the names)");
    }
    if (!whole || name.size() > MaxListedNameBytes) {
        const std::string limit = std::to_string(MaxListedNameBytes);
        return refused(name, "檔名超過 " + limit + " 位元組",
                       "a file name is longer than " + limit + " bytes");
    }
    return ListEntry{std::string(name), std::nullopt};
}

ListEntry NameList::refused(std::string_view name, const std::string& chinese,
                            const std::string& english) const {
    const std::string line = std::to_string(line_);
    const bool lines = separator_ == '\n';
    return {{},
            shownName_ + ": " + (lines ? "第 " + line + " 行" : "第 " + line + " 個名稱") + ": " +
                chinese + " / " + (lines ? "line " : "name ") + line + ": " + english + ": " +
                SingleQuoted(name)};
}

} // namespace cli
