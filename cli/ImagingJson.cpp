/*
 * Gives one imaging result in two forms, a JSON object and lines of text. The JSON form writes the
 * quantities first, then the elements and problems, which belong to the result itself and so
 * appear even when it has no data. The text form puts the problems first, then the single numbers
 * and the warnings, and leaves out elements, rays and overfilled surfaces. Each form has its own
 * list of keys, in scalarsOf and in writeQuantities, so a new quantity has to be added to both;
 * the names of the settings are shared.
 */
#include "ImagingJson.h"

#include "JsonNumber.h"

#include "optics/Imaging.h"

#include "platform/TextConvert.h"

#include <optional>

using namespace optics;

namespace cli {

namespace {

// The switch has no default, so a compiler that checks for missing cases can point out a new
// setting. Lens leaves the switch for the return at the end, which also covers a value outside the
// enumeration.
const char* settingName(ImagingSetting setting) {
    switch (setting) {
    case ImagingSetting::ObjectDistance:
        return "object_distance";
    case ImagingSetting::Aperture:
        return "aperture";
    case ImagingSetting::Field:
        return "field";
    case ImagingSetting::Stop:
        return "stop";
    case ImagingSetting::SemiDiameter:
        return "semi_diameter";
    case ImagingSetting::AbbeNumber:
        return "vd";
    case ImagingSetting::Lens:
        break;
    }
    return "lens";
}

void writeElements(JsonWriter& json, const ImagingResult& result) {
    json.BeginArray();
    for (const ElementFocalLength& element : result.elements) {
        json.BeginObject();
        json.Key("first").Number(element.first);
        json.Key("last").Number(element.last);
        JsonNumberOrNull(json.Key("efl"), element.efl);
        json.EndObject();
    }
    json.EndArray();
}

void writeProblems(JsonWriter& json, const ImagingResult& result) {
    json.BeginArray();
    for (const ImagingProblem& problem : result.problems) {
        json.BeginObject();
        json.Key("setting").String(settingName(problem.setting));
        json.Key("message").String(problem.message);
        // Surface 0 stands for no particular surface: the key is then left out, not written as
        // null.
        if (problem.surface != 0) {
            json.Key("surface").Number(problem.surface);
        }
        json.EndObject();
    }
    json.EndArray();
}

// The quantities that are one number, in the order both outputs give them.
std::vector<std::pair<std::string, std::optional<Extended>>> scalarsOf(const ImagingData& d) {
    // Each pupil is spread over two keys, since a line of text holds one number. The stop is an
    // integer and is cast so that it fits the same list; an empty optional stays empty here and
    // becomes "none" in ImagingText.
    return {
        {"object_distance", d.objectDistance},
        {"image_distance", d.imageDistance},
        {"magnification", d.magnification},
        {"object_to_image", d.objectToImage},
        {"entrance_pupil_position", d.entrancePupil.position},
        {"entrance_pupil_diameter", d.entrancePupil.diameter},
        {"exit_pupil_position", d.exitPupil.position},
        {"exit_pupil_diameter", d.exitPupil.diameter},
        {"pupil_magnification", d.pupilMagnification},
        {"stop", static_cast<Extended>(d.stop)},
        {"f_number", d.fNumber},
        {"working_f_number", d.workingFNumber},
        {"na_object", d.naObject},
        {"na_image", d.naImage},
        {"lagrange_invariant", d.lagrangeInvariant},
        {"image_height", d.imageHeight},
        {"field_of_view", d.fieldOfView},
        {"angular_magnification", d.angularMagnification},
    };
}

// Position and diameter become null separately, so a pupil at infinity is still an object. The
// pupil itself is null only when there is no data at all.
void writePupil(JsonWriter& json, const Pupil& p) {
    json.BeginObject();
    JsonNumberOrNull(json.Key("position"), p.position);
    JsonNumberOrNull(json.Key("diameter"), p.diameter);
    json.EndObject();
}

// One item for each surface and none skipped, so the place in the array tells the surface; the
// items carry no number.
void writeRays(JsonWriter& json, const ImagingData& d) {
    for (const ImagingSurface& s : d.surfaces) {
        json.BeginObject();
        JsonNumber(json.Key("y"), s.marginal.height);
        JsonNumber(json.Key("u"), s.marginal.angleAfter);
        JsonNumber(json.Key("y_chief"), s.chief.height);
        JsonNumber(json.Key("u_chief"), s.chief.angleAfter);
        json.EndObject();
    }
}

// Surfaces without overfill are skipped, so each item has to name its surface. If only surface 2
// of three is overfilled, by the chief ray, the list is one item: surface 2, marginal false, chief
// true.
void writeOverfilled(JsonWriter& json, const ImagingData& d) {
    for (const ImagingSurface& s : d.surfaces) {
        if (s.marginalOverfills || s.chiefOverfills) {
            json.BeginObject();
            json.Key("surface").Number(s.surface);
            json.Key("marginal").Bool(s.marginalOverfills);
            json.Key("chief").Bool(s.chiefOverfills);
            json.EndObject();
        }
    }
}

// The quantities of `d`; without `d` the same members, every quantity null and every list
// empty, so a reader finds them all.
void writeQuantities(JsonWriter& json, const ImagingData* d) {
    const auto quantity = [&json, d](JsonKey key, auto member) {
        json.Key(key);
        if (d == nullptr) {
            json.Null();
        } else if constexpr (requires { (d->*member).has_value(); }) {
            JsonNumberOrNull(json, d->*member);
        } else {
            JsonNumber(json, d->*member);
        }
    };
    const auto pupil = [&json, d](JsonKey key, Pupil ImagingData::*member) {
        if (d == nullptr) {
            json.Key(key).Null();
        } else {
            writePupil(json.Key(key), d->*member);
        }
    };
    // Begins and ends the array itself and calls `write` only with data, so the writers need no
    // null check. `write` is a plain function pointer, which a lambda can become only if it
    // captures nothing.
    const auto list = [&json, d](JsonKey key, void (*write)(JsonWriter&, const ImagingData&)) {
        json.Key(key).BeginArray();
        if (d != nullptr) {
            write(json, *d);
        }
        json.EndArray();
    };
    quantity("object_distance", &ImagingData::objectDistance);
    quantity("image_distance", &ImagingData::imageDistance);
    quantity("magnification", &ImagingData::magnification);
    quantity("object_to_image", &ImagingData::objectToImage);
    pupil("entrance_pupil", &ImagingData::entrancePupil);
    pupil("exit_pupil", &ImagingData::exitPupil);
    quantity("pupil_magnification", &ImagingData::pupilMagnification);
    // Written apart from quantity() because the stop is a surface number and goes out as an
    // integer.
    if (d == nullptr) {
        json.Key("stop").Null();
    } else {
        json.Key("stop").Number(d->stop);
    }
    quantity("f_number", &ImagingData::fNumber);
    quantity("working_f_number", &ImagingData::workingFNumber);
    quantity("na_object", &ImagingData::naObject);
    quantity("na_image", &ImagingData::naImage);
    quantity("lagrange_invariant", &ImagingData::lagrangeInvariant);
    quantity("image_height", &ImagingData::imageHeight);
    quantity("field_of_view", &ImagingData::fieldOfView);
    quantity("angular_magnification", &ImagingData::angularMagnification);
    list("rays", writeRays);
    list("overfilled", writeOverfilled);
    // Takes the writer and the data as parameters instead of capturing them, as list() requires.
    list("warnings", [](JsonWriter& json, const ImagingData& d) {
        for (const std::string& warning : d.warnings) {
            json.String(warning);
        }
    });
}

} // namespace

void WriteImagingJson(JsonWriter& json, const ImagingResult& result) {
    json.BeginObject();
    writeQuantities(json, result.data ? &*result.data : nullptr);
    writeElements(json.Key("elements"), result);
    writeProblems(json.Key("problems"), result);
    json.EndObject();
}

std::string ImagingText(const ImagingResult& result) {
    std::string text;
    for (const ImagingProblem& problem : result.problems) {
        // The first piece is made a std::string because two C strings cannot be joined with +.
        text += std::string("imaging.problem\t") + settingName(problem.setting) + ": " +
                problem.message + '\n';
    }
    // Without data the quantities give no lines at all, where the JSON form keeps their keys with
    // null.
    if (result.data) {
        for (const auto& [key, value] : scalarsOf(*result.data)) {
            text += "imaging." + key + '\t' + (value ? FloatToStr(*value) : "none") + '\n';
        }
        for (const std::string& warning : result.data->warnings) {
            text += "imaging.warning\t" + warning + '\n';
        }
    }
    return text;
}

} // namespace cli
