/*
 * Turns options of the form --name=VALUE into changes to a lens's setting texts. One table ties
 * each option to the setting it writes and to a kind, the group in which a lens holds one setting.
 * ConflictingImagingOptions has to see the whole list to find two options of one kind, because
 * ApplyImagingOption handles one at a time and lets a later one replace an earlier one without a
 * message.
 */
#include "ImagingOptions.h"

#include "lensfiles/csv/LensFileSettings.h"

#include <algorithm>

namespace cli {

namespace {

struct OptionKey {
    std::string_view option;
    std::string_view key;  // the lens file's setting key
    std::string_view kind; // what it replaces: the aperture, the field or itself
};

const std::vector<OptionKey>& optionKeys() {
    static const std::vector<OptionKey> keys{
        {"--object-distance", "object_distance", "object_distance"},
        {"--epd", "epd", "aperture"},
        {"--f-number", "f_number", "aperture"},
        {"--na", "na", "aperture"},
        {"--field-angle", "field_angle", "field"},
        {"--object-height", "object_height", "field"},
        {"--stop", "stop", "stop"},
    };
    return keys;
}

// Without "=" find gives npos and the whole text is the name. The result points into the static
// table, so two pointers are equal exactly when the option is the same.
const OptionKey* keyOf(std::string_view option) {
    const std::string_view name = option.substr(0, option.find('='));
    const auto found = std::ranges::find(optionKeys(), name, &OptionKey::option);
    return found == optionKeys().end() ? nullptr : &*found;
}

} // namespace

const std::vector<std::string_view>& ImagingOptionNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> list;
        for (const OptionKey& key : optionKeys()) {
            list.push_back(key.option);
        }
        return list;
    }();
    return names;
}

ImagingOptionResult ApplyImagingOption(const std::string& option, ImagingSettingTexts& settings) {
    const std::size_t equals = option.find('=');
    const std::string_view name = std::string_view(option).substr(0, equals);
    const OptionKey* found = keyOf(option);
    if (found == nullptr) {
        return {};
    }
    // Catches both "--epd" and "--epd=": in the second, "=" is at 5 and the size is 6.
    if (equals == std::string::npos || equals + 1 == option.size()) {
        return {true, std::string(name) + " needs a value"};
    }
    // The whole kind is emptied before the new text is stored: --na=0.1 clears epd, f_number and
    // na, then sets na.
    for (const OptionKey& other : optionKeys()) {
        if (other.kind == found->kind) {
            lensfiles::SettingText(settings, other.key).clear();
        }
    }
    lensfiles::SettingText(settings, found->key) = option.substr(equals + 1);
    return {true, std::nullopt};
}

std::optional<std::string> ConflictingImagingOptions(const std::vector<std::string>& options) {
    std::vector<const OptionKey*> given;
    for (const std::string& option : options) {
        const OptionKey* key = keyOf(option);
        if (key == nullptr) {
            continue;
        }
        for (const OptionKey* earlier : given) {
            // Repeating one option is no conflict: --epd=5 with --epd=6 passes, --epd=5 with
            // --na=0.1 is refused.
            if (earlier->kind == key->kind && earlier != key) {
                return std::string(earlier->option) + " and " + std::string(key->option) +
                       " cannot be given together: the lens has one " + std::string(key->kind);
            }
        }
        given.push_back(key);
    }
    return std::nullopt;
}

} // namespace cli
