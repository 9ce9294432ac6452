#pragma once

#include <string>

class QComboBox;
class QLineEdit;

// The text a command reads from a control, as UTF-8: an input box's text, or the edit
// text of a drop-down list, typed or picked.
std::string TextOf(const QLineEdit& box);
std::string TextOf(const QComboBox& box);
