#include "SkewRayTrace.h"

#include <algorithm>
#include <cmath>

namespace rays {

namespace {

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Extended dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 unit(const Vector3& v) {
    const Extended length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

Extended plusZero(Extended value) {
    return value == 0 ? Extended{0} : value;
}

} // namespace

Vector3 SkewRay::AtPlane(Extended z) const {
    const SkewRayPoint& last = points.back();
    const Extended along = (z - last.point.z) / last.direction.z;
    return {last.point.x + along * last.direction.x, last.point.y + along * last.direction.y, z};
}

SkewRay TraceSkewRay(const std::vector<RaySurface>& surfaces, Vector3 start, Vector3 direction,
                     std::size_t throughSurfaces, bool clip) {
    SkewRay ray;
    Vector3 d = unit(direction);
    ray.startDirection = d;
    Vector3 p = start;
    if (!finite(d) || !finite(p) || !(d.z > 0)) {
        ray.lost = LostRay{1, RayLoss::OutOfRange};
        return ray;
    }
    Extended index = 1;
    const std::size_t count = std::min(surfaces.size(), throughSurfaces);
    ray.points.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const int surface = static_cast<int>(k) + 1;
        const auto lose = [&](RayLoss reason) {
            ray.lost = LostRay{surface, reason};
            return ray;
        };
        const RaySurface& s = surfaces[k];
        if (k > 0) {
            p.z -= surfaces[k - 1].distance;
        }
        // To the plane tangent at the vertex first, so that the meeting point is not the
        // small difference of two long distances.
        const Extended toPlane = -p.z / d.z;
        p = {p.x + toPlane * d.x, p.y + toPlane * d.y, 0};
        // The sphere c (x² + y² + z²) − 2 z = 0 meets the ray at t with
        // c t² − 2 G t + F = 0; the root (G − √(G² − c F)) / c is the one where the ray
        // runs along the normal (1 − c z, −c x, −c y)'s side, written without cancellation.
        const Extended c = s.curvature;
        const Extended f = c * (p.x * p.x + p.y * p.y);
        const Extended g = d.z - c * (p.x * d.x + p.y * d.y);
        const Extended discriminant = g * g - c * f;
        if (!std::isfinite(discriminant)) {
            return lose(RayLoss::OutOfRange);
        }
        if (discriminant <= 0) {
            return lose(RayLoss::Misses);
        }
        const Extended root = std::sqrt(discriminant);
        const Extended along = g >= 0 ? f / (g + root) : (g - root) / c;
        p = {p.x + along * d.x, p.y + along * d.y, along * d.z};
        if (!finite(p)) {
            return lose(RayLoss::OutOfRange);
        }
        if (!(1 - c * p.z > 0)) {
            return lose(RayLoss::BeyondHemisphere);
        }
        if (clip && s.semiDiameter && std::hypot(p.x, p.y) > *s.semiDiameter) {
            return lose(RayLoss::BeyondSemiDiameter);
        }
        // Snell's law: n′ D′ = n D + (n′ cos I′ − n cos I) N with N the unit normal.
        const Vector3 normal = unit({-c * p.x, -c * p.y, 1 - c * p.z});
        const Extended cosIncidence = dot(d, normal);
        const Extended ratio = index / s.index;
        const Extended sine2Refracted = ratio * ratio * (1 - cosIncidence * cosIncidence);
        if (!std::isfinite(sine2Refracted)) {
            return lose(RayLoss::OutOfRange);
        }
        if (sine2Refracted > 1) {
            return lose(RayLoss::TotalReflection);
        }
        const Extended cosRefracted = std::sqrt(1 - sine2Refracted);
        const Extended kick = cosRefracted - ratio * cosIncidence;
        d = unit({ratio * d.x + kick * normal.x, ratio * d.y + kick * normal.y,
                  ratio * d.z + kick * normal.z});
        if (!finite(d)) {
            return lose(RayLoss::OutOfRange);
        }
        if (!(d.z > 0)) {
            return lose(RayLoss::TurnsBack);
        }
        p = {plusZero(p.x), plusZero(p.y), plusZero(p.z)};
        ray.points.push_back({p, {plusZero(d.x), plusZero(d.y), d.z}});
        index = s.index;
    }
    return ray;
}

const char* RayLossName(RayLoss reason) {
    switch (reason) {
    case RayLoss::Misses:
        return "misses";
    case RayLoss::BeyondHemisphere:
        return "beyond_hemisphere";
    case RayLoss::BeyondSemiDiameter:
        return "beyond_semi_diameter";
    case RayLoss::TotalReflection:
        return "total_reflection";
    case RayLoss::TurnsBack:
        return "turns_back";
    case RayLoss::OutOfRange:
        return "out_of_range";
    case RayLoss::StopCentreUnreachable:
        return "stop_centre_unreachable";
    }
    return "";
}

} // namespace rays
