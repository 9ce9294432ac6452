#include "PrescriptionFileTable.h"

#include "GlassCatalog.h"
#include "optics/LensReading.h"
#include "platform/CellGrid.h"
#include "platform/FileBytes.h"
#include "platform/SafeFileWriter.h"
#include "prescription/PrescriptionTable.h"
#include "prescription/Utf8Text.h"

namespace {

// Runs `step`; a refusal comes back with the file's name in front of its message.
template <class Step> auto namingTheFile(const std::string& shownName, Step step) {
    try {
        return step();
    } catch (const lensfiles::EPrescriptionFileError& error) {
        throw lensfiles::EPrescriptionFileError(shownName + ": " + error.Message());
    } catch (const Exception& error) {
        throw Exception(shownName + ": " + error.MessageLine());
    }
}

} // namespace

std::vector<lensfiles::SurfaceTexts> ReadPrescription(std::string_view bytes) {
    return ReadLensFile(bytes).surfaces;
}

lensfiles::LensFile ReadLensFile(std::string_view bytes,
                                 const lensfiles::SettingsCheck& checkSettings) {
    const lensfiles::SettingsCheck settingsAlone = [](const lensfiles::LensFile& file) {
        return optics::SettingProblems(file.settings, static_cast<int>(file.surfaces.size()));
    };
    return lensfiles::ParseLensFile(bytes, LookUpIndexTextInAnyCase,
                                    checkSettings ? checkSettings : settingsAlone);
}

std::vector<lensfiles::SurfaceTexts> LoadPrescriptionFile(const std::filesystem::path& path,
                                                          const std::string& shownName) {
    return LoadLensFile(path, shownName).surfaces;
}

lensfiles::LensFile LoadLensFile(const std::filesystem::path& path, const std::string& shownName,
                                 InterruptedSave interrupted,
                                 const lensfiles::SettingsCheck& checkSettings) {
    return namingTheFile(shownName, [&path, interrupted, &checkSettings] {
        if (interrupted == InterruptedSave::Refuse) {
            if (const auto copy = InterruptedSaveCopy(path)) {
                throw Exception(InterruptedSaveMessage(*copy));
            }
        }
        return ReadLensFile(ReadFileBytes(path, lensfiles::MaxPrescriptionFileBytes),
                            checkSettings);
    });
}

std::string InterruptedSaveMessage(const std::filesystem::path& copy) {
    const std::string name = copy.string();
    return "上次儲存被中斷, 檔案可能不完整, 舊內容在 " + name +
           " / an interrupted save may have left the file torn; its old content is in " + name;
}

std::string ApplyPrescription(const std::vector<lensfiles::SurfaceTexts>& surfaces,
                              TCellGrid& table) {
    const int count = static_cast<int>(surfaces.size());
    NumberSurfaceRows(count, table);
    const lensfiles::SurfaceTexts empty;
    for (int row = FirstSurfaceRow; row <= MaxSurfaces; ++row) {
        const lensfiles::SurfaceTexts& surface =
            row <= count ? surfaces[row - FirstSurfaceRow] : empty;
        table.SetCells(RadiusColumn, row, surface.radius);
        table.SetCells(DistanceColumn, row, surface.distance);
        table.SetCells(IndexColumn, row, surface.index);
    }
    CloseLastSurface(count, table);
    return std::to_string(count);
}

void SavePrescriptionFile(const std::filesystem::path& path, const std::string& shownName,
                          const TCellGrid& table, const std::string& countText,
                          ReadOnlyTarget readOnly, const ImagingSettingTexts& settings) {
    const std::string text =
        lensfiles::FormatLensFile({lensfiles::SurfacesOfTable(table, countText), settings});
    WriteNamedFile(path, shownName, text, readOnly);
}
