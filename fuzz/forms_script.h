#pragma once

// The fuzz bytes of the forms target read as a script of user actions on the two
// windows: texts put into the input boxes, items picked from the drop-down lists and
// clicks on the buttons and the image. Every byte string is a valid script; bytes
// missing at the end read as zero.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace forms_fuzz {

// The boxes of the main window a user types into.
enum class InputBox { Edit5, Edit6, Edit7, ComboBox1, ComboBox2 };

// How a text reaches its box: set as the box's whole text, or typed, which goes
// through the box's validator as keystrokes do (the medium list capitalises).
enum class Entry { Set, Typed };

struct PutText {
    InputBox box;
    Entry entry;
    std::string text; // UTF-8, as the box will hold it before Qt sees it
};

// The items of the drop-down lists as the main window fills them: the surface labels
// (ComboBox1) and the media (ComboBox2).
int SurfaceItems();
int MediumItems();

// Picks item `index` of a drop-down list; -1 selects nothing.
struct PickItem {
    InputBox box; // ComboBox1 or ComboBox2
    int index;
};

enum class Command {
    ForwardTrace, // Form1 Button1
    ReverseTrace, // Form1 Button2
    Clear,        // Form1 Button3
    Exit,         // Form1 Button4: closes the main window and ends the script
    AddSurface,   // Form1 Button5
    Layout,       // Form1 BitBtn1
    ImageClick,   // Form2 Image1: mouse press and release at `x`, `y`
    Wipe,         // Form2 Button1
    CloseLayout,  // Form2's window closed by the window system
};

struct Click {
    Command command;
    int x = 0; // image coordinates of the release, for ImageClick (may lie outside)
    int y = 0;
};

using Action = std::variant<PutText, PickItem, Click>;

// Scripts stop after this many actions, so that every run stays short (a surface entry,
// five actions decoded together, may finish just beyond it).
constexpr std::size_t MaxActions = 64;

std::vector<Action> DecodeScript(const std::uint8_t* data, std::size_t size);

// A readable line for an action, for the message of a broken invariant.
std::string Describe(const Action& action);

} // namespace forms_fuzz
