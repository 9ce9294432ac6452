#pragma once

#include "GlassResolution.h"
#include "ZmxImport.h"
#include "entry/PrescriptionFileTable.h"
#include "platform/SafeFileWriter.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lensfiles {

// Lens files of both formats: the CSV lens file (lensfiles/csv/PrescriptionFile.h) and the
// sequential command text of other tools (.zmx, ZmxImport.h and ZmxWrite.h). A file is
// told by its content, whatever its name.

enum class LensFileFormat { Csv, Zmx };

// The format a file name's extension names (".csv" or ".zmx", letters in any case), or
// none.
std::optional<LensFileFormat> FormatOfFileName(const std::filesystem::path& path);

// Reads a lens file of either format: a .zmx text (UTF-8 with or without a byte-order
// mark, or UTF-16 with one) with the glasses resolved as `choices` say, else a CSV lens
// file exactly as entry/PrescriptionFileTable.h reads it, its settings checked by
// `checkSettings` (by default the lens model's reader). Raises EPrescriptionFileError
// (EUnknownGlasses for glasses the tool does not know).
ImportedLens ReadAnyLensFile(std::string_view bytes, const GlassChoices& choices,
                             const SettingsCheck& checkSettings = {});

// As ReadAnyLensFile for the file at `path` of at most 1 MiB; every refusal's message
// starts with `shownName` and ": ". A file beside the copy an interrupted save left is
// refused or read as `interrupted` says (entry/PrescriptionFileTable.h).
ImportedLens LoadAnyLensFile(const std::filesystem::path& path, const std::string& shownName,
                             const GlassChoices& choices,
                             InterruptedSave interrupted = InterruptedSave::Refuse,
                             const SettingsCheck& checkSettings = {});

// The text of `lens` in `format`; a .zmx text puts the image `imageDistance` behind the
// last surface (ZmxWrite.h). Raises Exception for a lens the .zmx writer refuses.
std::string FormatLensFileAs(const LensFile& lens, LensFileFormat format,
                             std::optional<double> imageDistance = std::nullopt);

// Writes FormatLensFileAs to `path` with the safe writer; a file that cannot be
// written raises a message starting with `shownName` and ": ".
void WriteLensFileAs(const std::filesystem::path& path, const std::string& shownName,
                     const LensFile& lens, LensFileFormat format,
                     std::optional<double> imageDistance = std::nullopt,
                     ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse);

} // namespace lensfiles
