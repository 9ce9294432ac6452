#pragma once

#include "JsonWriter.h"
#include "platform/Extended.h"

#include <optional>

namespace cli {

// An extended value as a JSON number in double precision (null when it is not finite),
// and null for a value a lens does not have.
inline void JsonNumber(JsonWriter& json, Extended value) {
    json.Number(static_cast<double>(value));
}

inline void JsonNumberOrNull(JsonWriter& json, const std::optional<Extended>& value) {
    if (value) {
        JsonNumber(json, *value);
    } else {
        json.Null();
    }
}

} // namespace cli
