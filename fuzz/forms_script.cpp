/*
 * Turns the fuzzer's bytes into a list of actions on the two windows, and an action into a line of
 * text for reports. DecodeScript reads through a ByteReader and appends actions until the data
 * ends, the script is long enough or an exit comes up. Each action starts with a selector byte,
 * and its helpers take further bytes for texts, list positions and coordinates. Running out of
 * bytes is no error, as the reader then supplies zeros. The order of the cases and word lists is
 * part of the input format: changing it gives stored inputs another meaning.
 */
#include "forms_script.h"

#include "entry/GlassCatalog.h"
#include "prescription/SurfaceLabels.h"

#include <iterator>
#include <string_view>

namespace forms_fuzz {

namespace {

// Texts that steer the commands to their edges: counts around the table's limits and
// the 32-bit range, values that overflow single, double or extended precision or a
// pixel distance, blanks and signs, and texts the grammar refuses.
constexpr std::string_view fixedWords[] = {
    "",          " ",          "0",          "-0",          "1",
    "-1",        "2",          "2.0",        "2.9",         " 2 ",
    "+2",        "3",          "5",          "19",          "19.99",
    "20",        "20.5",       "21",         "25",          "1e10",
    "-1e10",     "2147483647", "2147483648", "-2147483648", "-2147483649",
    "715827882", "715827883",  "-715827883", "1e4932",      "1e4933",
    "-1e4933",   "1e-4950",    "1e308",      "1e309",       "-1e309",
    "3.4e38",    "3.5e38",     "-3.5e38",    "1e-46",       "60",
    "-120",      "6",          "50.0",       "25.4",        "-25.4",
    "250",       "251",        "-400",       "1.516330",    "1.0",
    "1.5",       "0.0",        ".5",         "5.",          "1e",
    "1,5",       "0x10",       "NaN",        "INF",         "abc",
    "--1",       "1e+2",       "\t3",        "1E-5",        "O_S-BSL7",
    "o_s-bsl7",
};

// Reads forward through a buffer it does not own; the buffer must outlive it.
class ByteReader {
  public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    [[nodiscard]] bool atEnd() const { return offset_ >= size_; }
    // Past the end it returns 0 and stays where it is, so callers need no length checks.
    std::uint8_t next() { return atEnd() ? 0 : data_[offset_++]; }
    unsigned nextWord() {
        // The low byte comes first and is read in its own statement, because the operands of |
        // have no fixed order: bytes 34 12 (hex) give 0x1234.
        const unsigned low = next();
        return low | (static_cast<unsigned>(next()) << 8U);
    }
    std::string nextBytes(std::size_t count) {
        std::string bytes;
        // Stops at the end of the data, so the result can be shorter than asked for instead of
        // being padded with zeros.
        while (count-- > 0 && !atEnd()) {
            bytes += static_cast<char>(next());
        }
        return bytes;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

std::string word(unsigned index) {
    const auto& labels = SurfaceLabels();
    const auto catalog = GlassCatalog();
    const std::size_t count = std::size(fixedWords) + labels.size() + catalog.size();
    // The remainder makes every index valid. The three lists follow one another: index 5 gives
    // "-1", and 66, the first past the fixed words, gives the first surface label.
    std::size_t k = index % count;
    if (k < std::size(fixedWords)) {
        return std::string(fixedWords[k]);
    }
    k -= std::size(fixedWords);
    if (k < labels.size()) {
        return labels[k];
    }
    return std::string(catalog[k - labels.size()].name);
}

std::string latin1ToUtf8(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        // A plain char may be negative, and the shift below would then carry its sign bits along.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80U) {
            text += c;
        } else {
            // Bytes from 0x80 up become two: 0xE9 gives 0xC3 0xA9. The result is valid UTF-8 for
            // any input and at most twice as long.
            text += static_cast<char>(0xC0U | (byte >> 6U));
            text += static_cast<char>(0x80U | (byte & 0x3FU));
        }
    }
    return text;
}

// A number text built from its parts, each present or not by a flag bit.
std::string composedNumber(ByteReader& in) {
    // Flags 0x32 ask for a minus, a fraction and an exponent; the bytes 7, 5, 4, 0 after them give
    // "-7.5e2".
    const unsigned flags = in.next();
    std::string text;
    if ((flags & 0x01U) != 0) {
        text += ' ';
    }
    // When both sign bits are set, the minus wins.
    if ((flags & 0x02U) != 0) {
        text += '-';
    } else if ((flags & 0x04U) != 0) {
        text += '+';
    }
    text +=
        std::to_string((flags & 0x08U) != 0 ? in.nextWord() * 1000U + in.nextWord() : in.next());
    if ((flags & 0x10U) != 0) {
        // The byte is written without leading zeros: 5 gives ".5", and ".05" cannot arise.
        text += '.' + std::to_string(in.next());
    }
    if ((flags & 0x20U) != 0) {
        const unsigned exponent = in.nextWord();
        text += (flags & 0x40U) != 0 ? 'E' : 'e';
        text += (exponent & 1U) != 0 ? "-" : "";
        // The lowest bit was the sign, the rest gives 0 to 5000, enough to pass the range of
        // extended precision. The word 617 is odd and 617 / 2 is 308, so it gives "-308".
        text += std::to_string((exponent >> 1U) % 5001U);
    }
    if ((flags & 0x80U) != 0) {
        text += ' ';
    }
    return text;
}

constexpr std::size_t maxRawLength = 40;

PutText putText(InputBox box, ByteReader& in) {
    // The top bit chooses between typing and setting, the two lowest bits the kind of text: 0x82
    // types a Latin-1 text.
    const unsigned mode = in.next();
    const Entry entry = (mode & 0x80U) != 0 ? Entry::Typed : Entry::Set;
    switch (mode % 4U) {
    case 0:
        return {box, entry, word(in.nextWord())};
    case 1:
        // One byte gives the length, 0 to 40, and the bytes go in unconverted, so they need not be
        // valid UTF-8.
        return {box, entry, in.nextBytes(in.next() % (maxRawLength + 1))};
    case 2:
        return {box, entry, latin1ToUtf8(in.nextBytes(in.next() % (maxRawLength + 1)))};
    default:
        return {box, entry, composedNumber(in)};
    }
}

// One surface entered the way a user does it: label, radius, distance and medium into
// their boxes, then the add button. Saves the fuzzer finding every step on its own.
void enterSurface(ByteReader& in, std::vector<Action>& script) {
    // The remainder needs a list that is not empty. Unlike the free picks in decodeAction, this
    // one cannot come out as -1.
    const int surface = static_cast<int>(in.next() % SurfaceItems());
    script.emplace_back(PutText{InputBox::ComboBox1, Entry::Set, SurfaceLabels()[surface]});
    script.emplace_back(PutText{InputBox::Edit6, Entry::Set, composedNumber(in)});
    script.emplace_back(PutText{InputBox::Edit7, Entry::Set, composedNumber(in)});
    script.emplace_back(
        PickItem{InputBox::ComboBox2, static_cast<int>(in.nextWord() % MediumItems())});
    script.emplace_back(Click{Command::AddSurface});
}

// Appends the next action, or the actions of one surface entry.
void decodeAction(ByteReader& in, std::vector<Action>& script) {
    switch (in.next() % 16U) {
    case 0:
        script.emplace_back(putText(InputBox::Edit5, in));
        return;
    case 1:
        script.emplace_back(putText(InputBox::Edit6, in));
        return;
    case 2:
        script.emplace_back(putText(InputBox::Edit7, in));
        return;
    case 3:
        script.emplace_back(putText(InputBox::ComboBox1, in));
        return;
    case 4:
        script.emplace_back(putText(InputBox::ComboBox2, in));
        return;
    case 5:
        script.emplace_back(
            PickItem{InputBox::ComboBox1, static_cast<int>(in.next() % (SurfaceItems() + 1)) - 1});
        return;
    case 6:
        script.emplace_back(PickItem{InputBox::ComboBox2,
                                     static_cast<int>(in.nextWord() % (MediumItems() + 1)) - 1});
        return;
    case 7:
        script.emplace_back(Click{Command::ForwardTrace});
        return;
    case 8:
        script.emplace_back(Click{Command::ReverseTrace});
        return;
    case 9:
        script.emplace_back(Click{Command::Clear});
        return;
    case 10:
        script.emplace_back(Click{Command::AddSurface});
        return;
    case 11:
        script.emplace_back(Click{Command::Layout});
        return;
    case 12: {
        // The image is 1017 x 473; the release lands outside it now and then.
        const int x = in.next() * 5 - 64;
        const int y = in.next() * 2 - 16;
        script.emplace_back(Click{Command::ImageClick, x, y});
        return;
    }
    case 13:
        script.emplace_back(Click{Command::Wipe});
        return;
    case 14:
        script.emplace_back(Click{Command::CloseLayout});
        return;
    default:
        // Exit ends the script, so it comes only with a small second byte.
        if (in.next() < 16) {
            script.emplace_back(Click{Command::Exit});
        } else {
            enterSurface(in, script);
        }
        return;
    }
}

std::string_view nameOf(InputBox box) {
    switch (box) {
    case InputBox::Edit5:
        return "Edit5";
    case InputBox::Edit6:
        return "Edit6";
    case InputBox::Edit7:
        return "Edit7";
    case InputBox::ComboBox1:
        return "ComboBox1";
    case InputBox::ComboBox2:
        return "ComboBox2";
    }
    return "?";
}

std::string_view nameOf(Command command) {
    switch (command) {
    case Command::ForwardTrace:
        return "Form1.Button1 (forward trace)";
    case Command::ReverseTrace:
        return "Form1.Button2 (reverse trace)";
    case Command::Clear:
        return "Form1.Button3 (clear)";
    case Command::Exit:
        return "Form1.Button4 (exit)";
    case Command::AddSurface:
        return "Form1.Button5 (add surface)";
    case Command::Layout:
        return "Form1.BitBtn1 (layout)";
    case Command::ImageClick:
        return "Form2.Image1 (draw)";
    case Command::Wipe:
        return "Form2.Button1 (wipe)";
    case Command::CloseLayout:
        return "Form2 closed";
    }
    return "?";
}

} // namespace

int SurfaceItems() {
    // An int because Qt counts and indexes list items with int; the checks compare it with the
    // drop-down list's own count.
    return static_cast<int>(SurfaceLabels().size());
}

int MediumItems() {
    return static_cast<int>(MediumList().size());
}

std::vector<Action> DecodeScript(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    std::vector<Action> script;
    // The limit is tested between calls, and a surface entry appends five actions, so a script can
    // exceed MaxActions by up to four. Empty data gives an empty script.
    while (!in.atEnd() && script.size() < MaxActions) {
        decodeAction(in, script);
        // back() is valid because each call appends at least one action. Looking at the last one
        // is enough, as an exit is appended alone.
        const auto* click = std::get_if<Click>(&script.back());
        if (click != nullptr && click->command == Command::Exit) {
            break;
        }
    }
    return script;
}

std::string Describe(const Action& action) {
    if (const auto* put = std::get_if<PutText>(&action)) {
        // The text goes in as it is, so control characters and invalid UTF-8 reach the output
        // unescaped.
        return std::string(nameOf(put->box)) +
               (put->entry == Entry::Typed ? " typed \"" : " := \"") + put->text + "\"";
    }
    if (const auto* pick = std::get_if<PickItem>(&action)) {
        return std::string(nameOf(pick->box)) + " item " + std::to_string(pick->index);
    }
    // Relies on Click being the one kind left; a further kind of action would make this throw
    // until it has its own branch above.
    const auto& click = std::get<Click>(action);
    std::string line(nameOf(click.command));
    // The other commands leave the coordinates out of their scripts, so they are not printed.
    if (click.command == Command::ImageClick) {
        line += " at " + std::to_string(click.x) + ", " + std::to_string(click.y);
    }
    return line;
}

} // namespace forms_fuzz
