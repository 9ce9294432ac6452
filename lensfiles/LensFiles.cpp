#include "LensFiles.h"

#include "LensText.h"
#include "ZmxWrite.h"
#include "entry/PrescriptionFileTable.h"
#include "platform/FileBytes.h"
#include "prescription/Utf8Text.h"

#include <algorithm>

namespace lensfiles {

std::optional<LensFileFormat> FormatOfFileName(const std::filesystem::path& path) {
    const std::string extension = AsciiLowerCase(path.extension().string());
    if (extension == ".csv") {
        return LensFileFormat::Csv;
    }
    if (extension == ".zmx") {
        return LensFileFormat::Zmx;
    }
    return std::nullopt;
}

ImportedLens ReadAnyLensFile(std::string_view bytes, const GlassChoices& choices,
                             const SettingsCheck& checkSettings) {
    if (bytes.size() > MaxPrescriptionFileBytes) {
        throw EPrescriptionFileError(TooLargeMessage(MaxPrescriptionFileBytes));
    }
    // A CSV file is told at its header row, and read as it always was.
    if (!IsUtf16LensText(bytes) && !IsZmxText(bytes)) {
        return {ReadLensFile(bytes, checkSettings), std::nullopt};
    }
    const std::string text = Utf8LensText(bytes);
    if (!IsZmxText(text)) {
        return {ReadLensFile(bytes, checkSettings), std::nullopt};
    }
    if (const auto bad = FirstInvalidUtf8(text)) {
        const auto line =
            1 + std::count(text.begin(), text.begin() + static_cast<long>(*bad), '\n');
        RefuseZmxLine(static_cast<int>(line), "不是 UTF-8 文字", "not UTF-8 text");
    }
    return ImportZmx(text, choices);
}

ImportedLens LoadAnyLensFile(const std::filesystem::path& path, const std::string& shownName,
                             const GlassChoices& choices, InterruptedSave interrupted,
                             const SettingsCheck& checkSettings) {
    try {
        if (interrupted == InterruptedSave::Refuse) {
            if (const auto copy = InterruptedSaveCopy(path)) {
                throw Exception(InterruptedSaveMessage(*copy));
            }
        }
        return ReadAnyLensFile(ReadFileBytes(path, MaxPrescriptionFileBytes), choices,
                               checkSettings);
    } catch (const EUnknownGlasses& error) {
        throw EUnknownGlasses(error.Glasses(), shownName);
    } catch (const EPrescriptionFileError& error) {
        throw EPrescriptionFileError(shownName + ": " + error.Message());
    } catch (const Exception& error) {
        throw Exception(shownName + ": " + error.MessageLine());
    }
}

std::string FormatLensFileAs(const LensFile& lens, LensFileFormat format,
                             std::optional<double> imageDistance) {
    return format == LensFileFormat::Zmx ? FormatZmx(lens, imageDistance) : FormatLensFile(lens);
}

void WriteLensFileAs(const std::filesystem::path& path, const std::string& shownName,
                     const LensFile& lens, LensFileFormat format,
                     std::optional<double> imageDistance, ReadOnlyTarget readOnly) {
    WriteNamedFile(path, shownName, FormatLensFileAs(lens, format, imageDistance), readOnly);
}

} // namespace lensfiles
