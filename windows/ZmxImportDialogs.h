#pragma once

#include "lensfiles/ZmxImport.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

// The window's side of opening a .zmx lens file: the glasses it does not know, and the
// notes of what was read.

// Lists each unknown glass with its line and the numbers the file stores, prefilled, the
// pair 1.5 and 40 marked as a likely placeholder, and gives the glasses as the user
// accepted or typed them; none when the user cancels. A dialog unless replaced, as tests
// do to answer in the user's place (nullptr puts the dialog back).
using UnknownGlassQuestion = std::function<std::optional<std::vector<lensfiles::GivenGlass>>(
    QWidget* parent, const std::vector<lensfiles::UnknownGlass>& glasses)>;
std::optional<std::vector<lensfiles::GivenGlass>>
AskForUnknownGlasses(QWidget* parent, const std::vector<lensfiles::UnknownGlass>& glasses);
void SetUnknownGlassQuestion(UnknownGlassQuestion question);

// Shows the import notes of `file` once its lens is in the table: one dialog with every
// glass surface, the distance to the image that was dropped and, below, the commands not
// used. Replaceable as the question above.
using ImportNotesShower =
    std::function<void(QWidget* parent, const QString& file, const lensfiles::ImportNotes& notes)>;
void ShowImportNotes(QWidget* parent, const QString& file, const lensfiles::ImportNotes& notes);
void SetImportNotesShower(ImportNotesShower shower);
