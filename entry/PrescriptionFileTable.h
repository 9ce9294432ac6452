#pragma once

#include "lensfiles/csv/PrescriptionFile.h"
#include "platform/SafeFileWriter.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TCellGrid;

// Parses prescription file bytes; an `nd` field naming a catalog medium, letters in any
// case, becomes that medium's index text. Raises EPrescriptionFileError.
std::vector<lensfiles::SurfaceTexts> ReadPrescription(std::string_view bytes);

// As ReadPrescription, with the file's imaging settings, which `checkSettings` checks (by
// default the lens model's reader of the settings alone).
lensfiles::LensFile ReadLensFile(std::string_view bytes,
                                 const lensfiles::SettingsCheck& checkSettings = {});

// Reads and parses the file at `path`; every refusal's message starts with `shownName`
// and ": ". The file is read only if it is a regular file of at most 1 MiB.
std::vector<lensfiles::SurfaceTexts> LoadPrescriptionFile(const std::filesystem::path& path,
                                                          const std::string& shownName);

// Whether a file beside which an interrupted save left the copy of its old content
// (platform/SafeFileWriter.h) is refused, as the command line does, or read as it is, as
// the window does once the user has chosen it over the copy.
enum class InterruptedSave { Refuse, Read };

// As LoadPrescriptionFile, with the file's imaging settings, checked as ReadLensFile
// checks them.
lensfiles::LensFile LoadLensFile(const std::filesystem::path& path, const std::string& shownName,
                                 InterruptedSave interrupted = InterruptedSave::Refuse,
                                 const lensfiles::SettingsCheck& checkSettings = {});

// "上次儲存被中斷… / an interrupted save may have left the file torn; …" naming `copy`.
std::string InterruptedSaveMessage(const std::filesystem::path& copy);

// Puts a parsed prescription of N surfaces into the table as the surface entry command
// would have left it after entering each surface: column 0 numbers rows 1 to N, rows 1
// to N get their texts, rows N+1 to 20 are emptied, and row N's distance and index are
// emptied, as the last surface has no gap behind it (whatever the file held there). The
// header row is not touched. Cannot fail: parse first, then apply. Returns the count
// text for "輸入面數".
std::string ApplyPrescription(const std::vector<lensfiles::SurfaceTexts>& surfaces,
                              TCellGrid& table);

// Saves rows 1 to N of the table (N read from `countText`) with the imaging `settings`
// (none: the file of the surfaces alone) to `path` with the safe writer
// (platform/SafeFileWriter.h). A refused count raises its message; a file that cannot be
// written raises a message starting with `shownName` and ": ", a read-only one
// EReadOnlyFile unless `readOnly` is ReadOnlyTarget::Replace.
void SavePrescriptionFile(const std::filesystem::path& path, const std::string& shownName,
                          const TCellGrid& table, const std::string& countText,
                          ReadOnlyTarget readOnly = ReadOnlyTarget::Refuse,
                          const ImagingSettingTexts& settings = {});
