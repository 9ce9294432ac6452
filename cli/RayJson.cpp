#include "RayJson.h"

#include "JsonNumber.h"

#include "platform/TextConvert.h"

using namespace rays;

namespace cli {

namespace {

void writeFans(JsonWriter& json, const std::vector<FieldFans>& fans) {
    json.BeginArray();
    for (const FieldFans& fan : fans) {
        json.BeginObject();
        JsonNumber(json.Key("field"), fan.field);
        json.Key("tangential").BeginArray();
        for (const FanRay& ray : fan.tangential) {
            json.BeginObject();
            JsonNumber(json.Key("py"), ray.pupil);
            JsonNumberOrNull(json.Key("ey"), ray.ey);
            json.EndObject();
        }
        json.EndArray();
        json.Key("sagittal").BeginArray();
        for (const FanRay& ray : fan.sagittal) {
            json.BeginObject();
            JsonNumber(json.Key("px"), ray.pupil);
            JsonNumberOrNull(json.Key("ex"), ray.ex);
            JsonNumberOrNull(json.Key("ey"), ray.ey);
            json.EndObject();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void writeSpots(JsonWriter& json, const std::vector<SpotDiagram>& spots) {
    json.BeginArray();
    for (const SpotDiagram& spot : spots) {
        json.BeginObject();
        JsonNumber(json.Key("field"), spot.field);
        json.Key("rays").Number(spot.rays);
        json.Key("lost").Number(spot.lost);
        json.Key("centroid");
        if (spot.centroid) {
            json.BeginObject();
            JsonNumber(json.Key("x"), spot.centroid->x);
            JsonNumber(json.Key("y"), spot.centroid->y);
            json.EndObject();
        } else {
            json.Null();
        }
        JsonNumberOrNull(json.Key("rms_radius"), spot.rmsRadius);
        JsonNumberOrNull(json.Key("geo_radius"), spot.geoRadius);
        json.EndObject();
    }
    json.EndArray();
}

void writeCurves(JsonWriter& json, const std::vector<FieldCurvePoint>& curves) {
    json.BeginArray();
    for (const FieldCurvePoint& point : curves) {
        json.BeginObject();
        JsonNumber(json.Key("field"), point.field);
        JsonNumberOrNull(json.Key("tangential_focus"), point.tangentialFocus);
        JsonNumberOrNull(json.Key("sagittal_focus"), point.sagittalFocus);
        JsonNumberOrNull(json.Key("distortion_percent"), point.distortionPercent);
        json.EndObject();
    }
    json.EndArray();
}

std::string valueText(const std::optional<Extended>& value) {
    return value ? FloatToStr(*value) : "none";
}

} // namespace

void WriteRayMembers(JsonWriter& json, const optics::RayResults& results) {
    if (!results.analysis) {
        json.Key("ray_fans").Null();
        json.Key("spots").Null();
        json.Key("field_curves").Null();
        json.Key("ray_errors").BeginArray();
        for (const std::string& problem : results.problems) {
            json.String(problem);
        }
        json.EndArray();
        return;
    }
    writeFans(json.Key("ray_fans"), results.analysis->fans);
    writeSpots(json.Key("spots"), results.analysis->spots);
    writeCurves(json.Key("field_curves"), results.analysis->fieldCurves);
}

std::string RayText(const optics::RayResults& results, bool ownProblems) {
    std::string text;
    if (!results.analysis) {
        for (const std::string& problem :
             ownProblems ? results.problems : std::vector<std::string>{}) {
            text += "rays.problem\t" + problem + '\n';
        }
        return text;
    }
    const RayAnalysis& analysis = *results.analysis;
    for (const SpotDiagram& spot : analysis.spots) {
        text += "rays.spot_rms_radius." + FloatToStr(spot.field) + '\t' +
                valueText(spot.rmsRadius) + '\n';
    }
    for (const FieldCurvePoint& point : analysis.atFields) {
        text += "rays.distortion_percent." + FloatToStr(point.field) + '\t' +
                valueText(point.distortionPercent) + '\n';
    }
    return text;
}

} // namespace cli
