/*
 * Writes the notes of a lens file import as one JSON object: the format, the glass found for each
 * listed surface, and the ignored lines with their numbers, both lists in the order the notes hold
 * them.
 */
#include "ImportJson.h"

#include "lensfiles/NumberTexts.h"

namespace cli {

namespace {

// The notes keep nd and vd as text. A text that ReadNumberToken does not accept becomes null, so
// both keys are present for every glass.
void writeNumberOrNull(JsonWriter& json, const std::string& text) {
    if (const auto value = lensfiles::ReadNumberToken(text)) {
        json.Number(*value);
    } else {
        json.Null();
    }
}

} // namespace

void WriteImportJson(JsonWriter& json, const lensfiles::ImportNotes& notes) {
    json.BeginObject();
    json.Key("format").String(notes.format);
    json.Key("glasses").BeginArray();
    for (const lensfiles::ImportedGlass& glass : notes.glasses) {
        json.BeginObject();
        json.Key("surface").Number(glass.surface);
        json.Key("name").String(glass.name);
        writeNumberOrNull(json.Key("nd"), glass.nd);
        writeNumberOrNull(json.Key("vd"), glass.vd);
        json.Key("source").String(lensfiles::GlassSourceName(glass.source));
        json.EndObject();
    }
    json.EndArray();
    json.Key("ignored").BeginArray();
    for (const lensfiles::ZmxLine& line : notes.ignored) {
        json.BeginObject();
        json.Key("line").Number(line.line);
        json.Key("text").String(line.text);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

} // namespace cli
