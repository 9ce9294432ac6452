/*
 * Writes a lens's first-order data into a JSON object that the caller has already opened and will
 * close. WriteFirstOrderMembers first settles which parts of the result can be used, as pointers
 * that are null where a part is absent, and the members then take their value or their null from
 * them. The keys stay the same for a focal and an afocal lens; a table without usable data adds
 * its errors. The helpers write straight to the same writer, so the order of calls is the order of
 * the output.
 */
#include "FirstOrderJson.h"

#include "JsonNumber.h"

#include "optics/DigitAgreement.h"
#include "optics/FirstOrder.h"

#include <cmath>
#include <optional>
#include <string>

using namespace optics;

namespace cli {

namespace {

// Writes only the items: the caller begins and ends the array, so a lens without data still gets
// an empty one.
void writeSurfaces(JsonWriter& json, const FirstOrderData& data) {
    for (const SurfaceRay& ray : data.rays) {
        json.BeginObject();
        // A plane has an infinite radius, and JSON has no number for infinity.
        if (std::isinf(ray.lens.radius)) {
            json.Key("r").Null();
        } else {
            JsonNumber(json.Key("r"), ray.lens.radius);
        }
        if (ray.last) {
            json.Key("d").Null();
        } else {
            JsonNumber(json.Key("d"), ray.lens.distance);
        }
        JsonNumber(json.Key("nd"), ray.lens.index);
        JsonNumber(json.Key("power"), ray.power);
        JsonNumber(json.Key("y"), ray.height);
        JsonNumber(json.Key("u"), ray.angle);
        JsonNumber(json.Key("nu"), ray.reducedAngle);
        json.EndObject();
    }
}

void writeMatrix(JsonWriter& json, const SystemMatrix& m) {
    json.BeginObject();
    JsonNumber(json.Key("A"), m.A);
    JsonNumber(json.Key("B"), m.B);
    JsonNumber(json.Key("C"), m.C);
    JsonNumber(json.Key("D"), m.D);
    json.EndObject();
}

// Index k means the same quantity here, in extendedResults and in ResultTextsShown, so the three
// orders can only change together.
constexpr std::array<JsonKey, 4> ResultKeys{"bfd", "bpp", "ffd", "fpp"};

// The extended values the four texts stand for, in ResultKeys order.
std::array<Extended, 4> extendedResults(const FocalData& f) {
    return {f.backFocalDistance, f.backPrincipalPlane, f.frontFocalDistance, f.frontPrincipalPlane};
}

// digits and reliable for each text: an afocal lens has nothing its texts could agree
// with, so 0 and false, as the window shows them; null where there is no text or no data.
void writeAgreement(JsonWriter& json, const FirstOrderData* data, const ResultTextsShown& shown) {
    // Worked out once and read by both objects below, so digits and reliable are null for the same
    // keys. With data and only the second text null, bpp is null in both, while the other three
    // get a count and a flag.
    std::array<std::optional<int>, 4> digits;
    for (std::size_t k = 0; k < ResultKeys.size(); ++k) {
        if (data != nullptr && shown[k] != nullptr) {
            digits[k] = data->focal ? AgreeingDigits(*shown[k], extendedResults(*data->focal)[k],
                                                     LengthScale(*data))
                                    : 0;
        }
    }
    json.Key("digits").BeginObject();
    for (std::size_t k = 0; k < ResultKeys.size(); ++k) {
        if (digits[k]) {
            json.Key(ResultKeys[k]).Number(*digits[k]);
        } else {
            json.Key(ResultKeys[k]).Null();
        }
    }
    json.EndObject();
    json.Key("reliable").BeginObject();
    for (std::size_t k = 0; k < ResultKeys.size(); ++k) {
        if (digits[k]) {
            // A count equal to ReliableDigits is already reliable.
            json.Key(ResultKeys[k]).Bool(*digits[k] >= ReliableDigits);
        } else {
            json.Key(ResultKeys[k]).Null();
        }
    }
    json.EndObject();
}

} // namespace

void WriteFirstOrderMembers(JsonWriter& json, const FirstOrderResult& result,
                            const ResultTextsShown& shown) {
    // Data that carries an error counts as no data. The pointers lead into `result` and copy
    // nothing.
    const FirstOrderData* data = result.data && !result.data->error ? &*result.data : nullptr;
    const FocalData* focal = data != nullptr && data->focal ? &*data->focal : nullptr;
    const AfocalData* afocal = data != nullptr && data->afocalData ? &*data->afocalData : nullptr;
    // The member `key`: the member of `from`, null when there is none.
    const auto member = [&json](JsonKey key, const auto* from, auto field) {
        // `from` keeps its type even when null, which `field`, a pointer to a member of that type,
        // needs. The member must be a plain number: telephoto_ratio is an optional and is written
        // apart.
        if (from != nullptr) {
            JsonNumber(json.Key(key), from->*field);
        } else {
            json.Key(key).Null();
        }
    };
    member("efl", focal, &FocalData::efl);
    member("power", data, &FirstOrderData::power);
    member("bfd_extended", focal, &FocalData::backFocalDistance);
    member("ffd_extended", focal, &FocalData::frontFocalDistance);
    member("bpp_extended", focal, &FocalData::backPrincipalPlane);
    member("fpp_extended", focal, &FocalData::frontPrincipalPlane);
    // The same field as fpp_extended, under a second key.
    member("front_principal_point_from_first", focal, &FocalData::frontPrincipalPlane);
    member("back_principal_point_from_first", focal, &FocalData::backPrincipalFromFirst);
    member("principal_point_separation", focal, &FocalData::principalSeparation);
    member("overall_length", data, &FirstOrderData::overallLength);
    member("total_track", focal, &FocalData::totalTrack);
    JsonNumberOrNull(json.Key("telephoto_ratio"),
                     focal != nullptr ? focal->telephotoRatio : std::nullopt);
    if (data != nullptr) {
        json.Key("afocal").Bool(data->afocal);
    } else {
        json.Key("afocal").Null();
    }
    member("angular_magnification", afocal, &AfocalData::angularMagnification);
    member("beam_magnification", afocal, &AfocalData::beamMagnification);
    if (data != nullptr) {
        writeMatrix(json.Key("system_matrix"), data->matrix);
    } else {
        json.Key("system_matrix").Null();
    }
    writeAgreement(json, data, shown);
    json.Key("surfaces").BeginArray();
    if (data != nullptr) {
        writeSurfaces(json, *data);
    }
    json.EndArray();
    // Written only without data, so this key tells a reader that the nulls above come from a
    // failure and not from the kind of lens.
    if (data == nullptr) {
        json.Key("first_order_errors").BeginArray();
        for (const std::string& error : result.Errors()) {
            json.String(error);
        }
        json.EndArray();
    }
}

} // namespace cli
