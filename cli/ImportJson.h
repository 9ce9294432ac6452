#pragma once

#include "JsonWriter.h"
#include "lensfiles/ZmxImport.h"

namespace cli {

// The import notes as --json prints them under "import": {"format", "glasses":
// [{surface, name, nd, vd (null for none), source}], "ignored": [{line, text}]}.
void WriteImportJson(JsonWriter& json, const lensfiles::ImportNotes& notes);

} // namespace cli
