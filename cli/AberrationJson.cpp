#include "AberrationJson.h"

#include "JsonNumber.h"

#include "optics/LensAberrations.h"

#include <optional>
#include <string>

using namespace optics;

namespace cli {

namespace {

void writeTerms(JsonWriter& json, const SeidelTerms& t) {
    json.BeginObject();
    JsonNumber(json.Key("S1"), t.s1);
    JsonNumber(json.Key("S2"), t.s2);
    JsonNumber(json.Key("S3"), t.s3);
    JsonNumber(json.Key("S4"), t.s4);
    JsonNumber(json.Key("S5"), t.s5);
    json.EndObject();
}

void writeColour(JsonWriter& json, const std::optional<ColourTerms>& c) {
    if (!c) {
        json.Null();
        return;
    }
    json.BeginObject();
    JsonNumber(json.Key("C1"), c->axial);
    JsonNumber(json.Key("C2"), c->lateral);
    json.EndObject();
}

void writeTransverse(JsonWriter& json, const TransverseAberrations& t) {
    json.BeginObject();
    JsonNumber(json.Key("spherical"), t.spherical);
    JsonNumber(json.Key("sagittal_coma"), t.sagittalComa);
    JsonNumber(json.Key("tangential_coma"), t.tangentialComa);
    JsonNumber(json.Key("sagittal_field_curvature"), t.sagittalFieldCurvature);
    JsonNumber(json.Key("tangential_field_curvature"), t.tangentialFieldCurvature);
    JsonNumber(json.Key("petzval_field_curvature"), t.petzvalFieldCurvature);
    JsonNumber(json.Key("distortion"), t.distortion);
    JsonNumberOrNull(json.Key("distortion_percent"), t.distortionPercent);
    JsonNumber(json.Key("longitudinal_spherical"), t.longitudinalSpherical);
    JsonNumber(json.Key("sagittal_focus_shift"), t.sagittalFocusShift);
    JsonNumber(json.Key("tangential_focus_shift"), t.tangentialFocusShift);
    JsonNumber(json.Key("petzval_focus_shift"), t.petzvalFocusShift);
    JsonNumber(json.Key("image_height"), t.imageHeight);
    JsonNumberOrNull(json.Key("longitudinal_axial_colour"), t.longitudinalAxialColour);
    JsonNumberOrNull(json.Key("transverse_axial_colour"), t.transverseAxialColour);
    JsonNumberOrNull(json.Key("lateral_colour"), t.lateralColour);
    json.EndObject();
}

void writeSeidel(JsonWriter& json, const AberrationAnalysis& a) {
    json.BeginObject();
    json.Key("surfaces").BeginArray();
    for (const SeidelTerms& terms : a.sums.surfaces) {
        writeTerms(json, terms);
    }
    json.EndArray();
    writeTerms(json.Key("sums"), a.sums.sums);
    JsonNumber(json.Key("petzval_sum"), a.sums.petzvalSum);
    JsonNumberOrNull(json.Key("petzval_radius"), a.sums.petzvalRadius);
    json.Key("colour").BeginObject();
    json.Key("surfaces").BeginArray();
    for (std::size_t k = 0; k < a.sums.surfaces.size(); ++k) {
        writeColour(json, a.sums.colourSurfaces[k]);
    }
    json.EndArray();
    writeColour(json.Key("sums"), a.sums.colourSums);
    json.EndObject();
    if (a.transverse) {
        writeTransverse(json.Key("transverse"), *a.transverse);
    } else {
        json.Key("transverse").Null();
    }
    if (a.transverseProblem) {
        json.Key("transverse_problem").String(*a.transverseProblem);
    } else {
        json.Key("transverse_problem").Null();
    }
    json.EndObject();
}

const char* reasonOf(RayStop stop) {
    switch (stop) {
    case RayStop::Miss:
        return "miss";
    case RayStop::TotalReflection:
        return "total_reflection";
    case RayStop::TurnsBack:
        return "turns_back";
    case RayStop::OutOfRange:
        return "out_of_range";
    case RayStop::StopCentreUnreachable:
        return "stop_centre_unreachable";
    }
    return "";
}

void writeRay(JsonWriter& json, const RealRay& ray) {
    json.BeginObject();
    json.Key("points").BeginArray();
    for (std::size_t k = 0; k < ray.points.size(); ++k) {
        const RealRayPoint& p = ray.points[k];
        json.BeginObject();
        json.Key("surface").Number(static_cast<double>(k + 1));
        JsonNumber(json.Key("y"), p.height);
        JsonNumber(json.Key("z"), p.sag);
        JsonNumber(json.Key("sine"), p.sine);
        JsonNumber(json.Key("cosine"), p.cosine);
        json.EndObject();
    }
    json.EndArray();
    json.Key("stopped");
    if (ray.failure) {
        json.BeginObject();
        json.Key("surface").Number(ray.failure->surface);
        json.Key("reason").String(reasonOf(ray.failure->stop));
        json.EndObject();
    } else {
        json.Null();
    }
    json.EndObject();
}

// The command line always checks the real rays; null stands for rays not traced.
void writeRealRays(JsonWriter& json, const AberrationAnalysis& a) {
    if (!a.realRays) {
        json.Null();
        return;
    }
    const RealRayCheck& real = *a.realRays;
    const TransverseAberrations* third = a.transverse ? &*a.transverse : nullptr;
    json.BeginObject();
    writeRay(json.Key("marginal"), real.marginal);
    if (real.chief) {
        writeRay(json.Key("chief"), *real.chief);
    } else {
        json.Key("chief").Null();
    }
    JsonNumberOrNull(json.Key("longitudinal_spherical"), real.longitudinalSpherical);
    if (third != nullptr) {
        JsonNumber(json.Key("longitudinal_spherical_third_order"), third->longitudinalSpherical);
    } else {
        json.Key("longitudinal_spherical_third_order").Null();
    }
    JsonNumberOrNull(json.Key("distortion_percent"), real.distortionPercent);
    JsonNumberOrNull(json.Key("distortion_percent_third_order"),
                     third != nullptr ? third->distortionPercent : std::nullopt);
    JsonNumberOrNull(json.Key("chief_image_height"), real.chiefImageHeight);
    json.EndObject();
}

} // namespace

void WriteAberrationMembers(JsonWriter& json, const AberrationAnalysis& analysis) {
    writeSeidel(json.Key("seidel"), analysis);
    writeRealRays(json.Key("real_rays"), analysis);
}

void WriteAberrationMembers(JsonWriter& json, const LensAberrations& aberrations) {
    if (aberrations.analysis) {
        WriteAberrationMembers(json, *aberrations.analysis);
        return;
    }
    json.Key("seidel").Null();
    json.Key("real_rays").Null();
    json.Key("aberration_errors").BeginArray();
    for (const std::string& problem : aberrations.problems) {
        json.String(problem);
    }
    json.EndArray();
}

} // namespace cli
