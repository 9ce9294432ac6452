#include "ExactInput.h"
#include "LensTable.h"
#include "optics/RealRayCheck.h"
#include "optics/RealRayTrace.h"
#include "optics/TransverseAberrations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

using namespace optics;

namespace {

using exact::Q;
using exact::ToExtended;

Extended relative(Extended got, Extended want) {
    return std::fabs(got - want) / std::fabs(want);
}

struct Prediction {
    SeidelResult sums;
    TransverseAberrations third;
    RealRaySetup setup;
};

// The third-order prediction and the real-ray set-up of a lens, both from the exact
// paraxial rays.
Prediction predict(const LensCase& c) {
    const exact::Ray m = exact::Marginal(c.lens, c.setup);
    const exact::Ray b = exact::Chief(c.lens, c.setup);
    Prediction p;
    p.sums = ComputeSeidelSums(SeidelInput(c.lens, m, b));
    const Q imageDistance = -m.y.back() / m.uAfter.back();
    p.third = *ComputeTransverseAberrations(p.sums, 1, ToExtended(m.uAfter.back()));
    p.setup.lens = RealLens(c.lens);
    if (c.setup.objectDistance) {
        p.setup.objectDistance = ToExtended(*c.setup.objectDistance);
    }
    p.setup.stop = static_cast<int>(c.setup.stop) + 1;
    p.setup.marginal = {ToExtended(m.y[0]), ToExtended(m.uBefore[0])};
    if (c.setup.field != 0) {
        p.setup.chief = EnteringRay{ToExtended(b.y[0]), ToExtended(b.uBefore[0])};
    }
    p.setup.imageDistance = ToExtended(imageDistance);
    p.setup.imageHeight = ToExtended(b.y.back() + b.uAfter.back() * imageDistance);
    return p;
}

LensCase scaled(LensCase c, int aperture, int field) {
    c.setup.marginal /= aperture;
    c.setup.field /= field;
    return c;
}

// Coddington's equations along a real ray give the foci of the thin pencils about it: at a
// surface of curvature c met at incidence I (I′ behind), with s and t measured along the
// ray from the point of incidence,
//   n′/s′ − n/s = c (n′ cos I′ − n cos I)   and   n′ cos² I′/t′ − n cos² I/t = the same,
// and from one surface to the next s and t lose the distance the ray runs between them.
// The sagittal and tangential foci behind the last surface, as z from its vertex, of the
// pencil from the object point the ray leaves (from infinity: a parallel pencil).
std::pair<Extended, Extended> coddingtonFoci(const RealRaySetup& setup, const EnteringRay& entering,
                                             const RealRay& ray) {
    const Extended slope = entering.slope;
    Extended sine = slope / std::sqrt(1 + slope * slope);
    Extended cosine = 1 / std::sqrt(1 + slope * slope);
    Extended inverseS = 0;
    if (setup.objectDistance) {
        const RealRayPoint& first = ray.points.front();
        const Extended objectHeight = entering.height - slope * *setup.objectDistance;
        inverseS = -1 / std::hypot(first.sag + *setup.objectDistance, first.height - objectHeight);
    }
    Extended inverseT = inverseS;
    Extended index = 1;
    Extended s = 0;
    Extended t = 0;
    for (std::size_t k = 0; k < setup.lens.size(); ++k) {
        const RealLensSurface& surface = setup.lens[k];
        const RealRayPoint& point = ray.points[k];
        if (k > 0) {
            const RealRayPoint& before = ray.points[k - 1];
            const Extended run = std::hypot(setup.lens[k - 1].distance + point.sag - before.sag,
                                            point.height - before.height);
            inverseS = 1 / (s - run);
            inverseT = 1 / (t - run);
        }
        // The unit normal at the point, (1 − c z, −c y) in (z, y).
        const Extended normalZ = 1 - surface.curvature * point.sag;
        const Extended normalY = -surface.curvature * point.height;
        const Extended cosI = cosine * normalZ + sine * normalY;
        const Extended cosI1 = point.cosine * normalZ + point.sine * normalY;
        const Extended power = surface.curvature * (surface.index * cosI1 - index * cosI);
        s = surface.index / (index * inverseS + power);
        t = surface.index * cosI1 * cosI1 / (index * cosI * cosI * inverseT + power);
        index = surface.index;
        sine = point.sine;
        cosine = point.cosine;
    }
    const RealRayPoint& last = ray.points.back();
    return {last.sag + s * last.cosine, last.sag + t * last.cosine};
}

} // namespace

TEST(RealRayTrace, ReportsTheSurfaceWhereARayStops) {
    const std::vector<RealLensSurface> ball{{1 / 10.0L, 20, 1.5L}, {-1 / 10.0L, 0, 1}};
    struct Case {
        const char* what;
        std::vector<RealLensSurface> lens;
        Extended height;
        Extended slope;
        int surface;
        RayStop stop;
    };
    const std::vector<Case> cases{
        {"above the sphere", ball, 10.5L, 0, 1, RayStop::Miss},
        {"beyond the second sphere",
         {{1 / 10.0L, 2, 1.5L}, {-1 / 3.0L, 0, 1}},
         5,
         0,
         2,
         RayStop::Miss},
        {"totally reflected leaving the glass",
         {{0, 5, 1.5L}, {-1 / 10.0L, 0, 1}},
         9,
         0,
         2,
         RayStop::TotalReflection},
        {"turned back leaving glass near a rim",
         {{1 / 10.0L, 0, 1}},
         502,
         -57.29L,
         1,
         RayStop::TurnsBack},
        {"out of range", {{0, 1e4931L, 1.0001L}, {0, 0, 1}}, 0, 1e3L, 2, RayStop::OutOfRange},
    };
    for (const Case& c : cases) {
        const Extended objectIndex = c.stop == RayStop::TurnsBack ? 1.5L : 1;
        const RealRay ray = TraceRealRay(c.lens, c.height, c.slope, objectIndex);
        ASSERT_TRUE(ray.failure) << c.what;
        EXPECT_EQ(ray.failure->surface, c.surface) << c.what;
        EXPECT_EQ(ray.failure->stop, c.stop) << c.what;
        EXPECT_EQ(ray.points.size(), static_cast<std::size_t>(c.surface - 1)) << c.what;
    }
    // A ray inside glass, beyond the critical angle at a plane.
    const RealRay inside = TraceRealRay({{0, 0, 1}}, 0, 1.2L, 1.8L);
    ASSERT_TRUE(inside.failure);
    EXPECT_EQ(inside.failure->stop, RayStop::TotalReflection);

    const RealRay through = TraceRealRay(ball, 6, 0);
    EXPECT_TRUE(through.Passed());
    EXPECT_EQ(through.points.size(), 2U);
}

TEST(RealRayTrace, RefractsByTheLawOfSines) {
    // At a plane: n sin U = n' sin U'.
    const RealRay plane = TraceRealRay({{0, 4, 1.7L}, {0, 0, 1.2L}}, 3, 0.75L);
    ASSERT_TRUE(plane.Passed());
    const Extended sine = 0.75L / std::sqrt(1 + 0.75L * 0.75L);
    EXPECT_NEAR(1.7L * plane.points[0].sine, sine, 1e-18L);
    EXPECT_NEAR(1.2L * plane.points[1].sine, sine, 1e-18L);
    EXPECT_NEAR(plane.points[1].height, 3 + 4 * plane.points[0].Slope(), 1e-17L);

    // A ray aimed at the centre of curvature meets the sphere along its normal and goes on
    // undeviated, to the centre.
    const RealRay normal = TraceRealRay({{1 / 25.0L, 0, 1.6L}}, 5, -0.2L);
    ASSERT_TRUE(normal.Passed());
    EXPECT_NEAR(normal.points[0].Slope(), -0.2L, 1e-17L);
    EXPECT_NEAR(normal.HeightAt(25), 0, 1e-16L);
    EXPECT_NEAR(*normal.AxisCrossing(), 25, 1e-15L);
    const RealRayPoint& p = normal.points[0];
    EXPECT_NEAR(p.height * p.height + (p.sag - 25) * (p.sag - 25), 625, 1e-14L);
}

// Near the axis the real ray is the paraxial ray of the exact reference.
TEST(RealRayTrace, TendsToTheParaxialRayNearTheAxis) {
    for (const LensCase& c : LensCases()) {
        const Q height = Q(1, 1000000);
        const exact::Ray paraxial = exact::Trace(c.lens, height, 0);
        const RealRay real = TraceRealRay(RealLens(c.lens), ToExtended(height), 0);
        ASSERT_TRUE(real.Passed()) << c.name;
        for (std::size_t k = 0; k < c.lens.size(); ++k) {
            EXPECT_LT(relative(real.points[k].height, ToExtended(paraxial.y[k])), 1e-9L)
                << c.name << " surface " << k + 1;
        }
    }
}

// As the aperture shrinks, the real marginal ray's focus approaches the third-order one,
// and as the field shrinks the real chief ray's distortion does: their ratio within 1e-3
// at a hundredth of the aperture and of the field.
TEST(RealRayCheck, TendsToTheThirdOrderAsApertureAndFieldShrink) {
    for (const LensCase& c : LensCases()) {
        const Prediction full = predict(c);
        const RealRayCheck wide = CheckRealRays(full.setup);
        ASSERT_TRUE(wide.longitudinalSpherical) << c.name;
        ASSERT_TRUE(wide.distortionPercent) << c.name;
        EXPECT_GT(relative(*wide.longitudinalSpherical, full.third.longitudinalSpherical), 1e-3L)
            << c.name << ": no higher orders at full aperture";

        const Prediction small = predict(scaled(c, 100, 100));
        const RealRayCheck narrow = CheckRealRays(small.setup);
        ASSERT_TRUE(narrow.longitudinalSpherical) << c.name;
        EXPECT_LT(relative(*narrow.longitudinalSpherical, small.third.longitudinalSpherical), 1e-3L)
            << c.name;
        ASSERT_TRUE(narrow.distortionPercent && small.third.distortionPercent) << c.name;
        if (std::fabs(*small.third.distortionPercent) > 1e-12L) {
            EXPECT_LT(relative(*narrow.distortionPercent, *small.third.distortionPercent), 1e-3L)
                << c.name;
        }
    }
}

// Two real rays beside the chief ray, a little above and below it in the pupil, cross at
// the tangential focus: as the field shrinks its distance from the paraxial image plane
// tends to the third-order -(3 S3 + S4) / (2 n' u'^2), within 1e-3 at a hundredth of the
// field.
TEST(RealRayCheck, TheTangentialFocusOfRaysBesideTheChiefRayTendsToTheThirdOrder) {
    for (const LensCase& c : LensCases()) {
        if (c.setup.objectDistance) {
            continue; // a fan from infinity: the rays differ in height alone
        }
        const Prediction p = predict(scaled(c, 1, 100));
        const Extended delta = 1e-7L * std::fabs(p.setup.marginal.height);
        const auto ray = [&](Extended offset) {
            return TraceRealRay(p.setup.lens, p.setup.chief->height + offset, p.setup.chief->slope);
        };
        const RealRay above = ray(delta);
        const RealRay below = ray(-delta);
        ASSERT_TRUE(above.Passed() && below.Passed()) << c.name;
        // Where the two lines behind the last surface meet.
        const RealRayPoint& a = above.points.back();
        const RealRayPoint& b = below.points.back();
        const Extended z =
            (b.height - a.height + a.sag * a.Slope() - b.sag * b.Slope()) / (a.Slope() - b.Slope());
        EXPECT_LT(relative(z - *p.setup.imageDistance, p.third.tangentialFocusShift), 1e-3L)
            << c.name << ": real " << static_cast<double>(z - *p.setup.imageDistance)
            << ", third order " << static_cast<double>(p.third.tangentialFocusShift);
    }
}

// As the field shrinks, the sagittal and tangential foci of the pencil about the real chief
// ray (by Coddington's equations) tend to the third-order focus shifts from the paraxial
// image plane: within 1e-3 at a hundredth of the field.
TEST(RealRayCheck, CoddingtonsFociOfTheChiefRayTendToTheThirdOrder) {
    for (const LensCase& c : LensCases()) {
        const Prediction p = predict(scaled(c, 1, 100));
        const RealRay ray = TraceRealRay(p.setup.lens, p.setup.chief->height, p.setup.chief->slope);
        ASSERT_TRUE(ray.Passed()) << c.name;
        const auto [sagittal, tangential] = coddingtonFoci(p.setup, *p.setup.chief, ray);
        const Extended sagittalShift = sagittal - *p.setup.imageDistance;
        const Extended tangentialShift = tangential - *p.setup.imageDistance;
        EXPECT_LT(relative(sagittalShift, p.third.sagittalFocusShift), 1e-3L)
            << c.name << ": real " << static_cast<double>(sagittalShift) << ", third order "
            << static_cast<double>(p.third.sagittalFocusShift);
        EXPECT_LT(relative(tangentialShift, p.third.tangentialFocusShift), 1e-3L)
            << c.name << ": real " << static_cast<double>(tangentialShift) << ", third order "
            << static_cast<double>(p.third.tangentialFocusShift);
    }
}

// The two real rays through the top and the bottom of the pupil meet the paraxial image
// plane, on average, one tangential coma 3 S2 / (2 n' u') away from the ray through its
// centre: within 1e-3 at a hundredth of the aperture and of the field.
TEST(RealRayCheck, TheTangentialComaOfTheRimRaysTendsToTheThirdOrder) {
    for (const LensCase& c : LensCases()) {
        if (c.setup.objectDistance) {
            continue; // a fan from infinity: the rays differ in height alone
        }
        const Prediction p = predict(scaled(c, 100, 100));
        const Extended rim = p.setup.marginal.height;
        const auto imageHeight = [&](Extended offset) {
            const RealRay ray =
                TraceRealRay(p.setup.lens, p.setup.chief->height + offset, p.setup.chief->slope);
            EXPECT_TRUE(ray.Passed()) << c.name;
            return ray.Passed() ? ray.HeightAt(*p.setup.imageDistance) : Extended{0};
        };
        const Extended coma = (imageHeight(rim) + imageHeight(-rim)) / 2 - imageHeight(0);
        EXPECT_LT(relative(coma, p.third.tangentialComa), 1e-3L)
            << c.name << ": real " << static_cast<double>(coma) << ", third order "
            << static_cast<double>(p.third.tangentialComa);
    }
}

TEST(RealRayCheck, AimsTheChiefRayThroughTheCentreOfTheStop) {
    for (const LensCase& c : LensCases()) {
        const Prediction p = predict(c);
        const RealRayCheck check = CheckRealRays(p.setup);
        ASSERT_TRUE(check.chief && check.chief->Passed()) << c.name;
        const Extended atStop = check.chief->points[c.setup.stop].height;
        EXPECT_LT(std::fabs(atStop), 1e-15L * std::fabs(p.setup.imageHeight)) << c.name;
    }
    // Without a field there is no chief ray.
    LensCase onAxis = LensCases()[0];
    onAxis.setup.field = 0;
    const RealRayCheck check = CheckRealRays(predict(onAxis).setup);
    EXPECT_FALSE(check.chief);
    EXPECT_TRUE(check.longitudinalSpherical);
}

// A meniscus with a virtual object 56 behind it and the stop at a plane 26 behind it. From
// a field's edge 10 high the height at the stop has a minimum of 3.45 near the paraxial
// chief ray, which is no root: the one ray through the stop's centre comes in at −23.6°,
// meets surface 1 35.3 from the axis and leaves the lens at −44.5°. From 60 high no ray reaches the
// centre: no chief ray, and no distortion or image height measured along it.
TEST(RealRayCheck, FindsTheChiefRayWhereverOneReachesTheStopsCentre) {
    const auto meniscus = [](const char* objectHeight) {
        return LensCase{
            "meniscus",
            exact::Lens({{"-330", "19", "1.585", ""}, {"-80", "26", "1", ""}, {"inf", "", "", ""}}),
            AtDistance("-56", 2, "0.01", objectHeight)};
    };
    const RealRayCheck found = CheckRealRays(predict(meniscus("10")).setup);
    ASSERT_TRUE(found.chief && found.chief->Passed());
    EXPECT_NEAR(found.chief->points[0].height, 35.3L, 0.05L);
    EXPECT_NEAR(std::atan(found.chief->points[1].Slope()) * 180 / std::numbers::pi_v<Extended>,
                -44.5L, 0.05L);
    EXPECT_LT(std::fabs(found.chief->points[2].height), 1e-15L);
    EXPECT_TRUE(found.distortionPercent);

    const RealRayCheck none = CheckRealRays(predict(meniscus("60")).setup);
    ASSERT_TRUE(none.chief);
    ASSERT_TRUE(none.chief->failure);
    EXPECT_EQ(none.chief->failure->surface, 3);
    EXPECT_EQ(none.chief->failure->stop, RayStop::StopCentreUnreachable);
    EXPECT_TRUE(none.chief->points.empty());
    EXPECT_FALSE(none.distortionPercent);
    EXPECT_FALSE(none.chiefImageHeight);
}

TEST(RealRayCheck, AMarginalRayThatMissesHasNoSphericalAberration) {
    LensCase c = LensCases()[0];
    c.setup.marginal = 70; // above the radius of surface 1
    const RealRayCheck check = CheckRealRays(predict(c).setup);
    ASSERT_TRUE(check.marginal.failure);
    EXPECT_EQ(check.marginal.failure->surface, 1);
    EXPECT_FALSE(check.longitudinalSpherical);
}

TEST(TransverseAberrations, AgreeWithTheRadiusOfThePetzvalSurface) {
    const Prediction p = predict(LensCases()[1]);
    // The Petzval surface's sag at the image height: η'² / (2 R).
    const Extended sag = p.third.imageHeight * p.third.imageHeight / (2 * *p.sums.petzvalRadius);
    EXPECT_LT(relative(p.third.petzvalFocusShift, sag), 1e-15L);
    EXPECT_LT(relative(p.third.tangentialComa, 3 * p.third.sagittalComa), 1e-18L);
}

// The colour sums are the first-order change of the paraxial image with the index: the
// image of the F line minus that of the C line, traced exactly with indices n ± δn/2; the
// lateral colour in the image plane of the mean line.
TEST(TransverseAberrations, ColourSumsPredictTheImagesOfTheTwoLines) {
    for (const LensCase& c : LensCases()) {
        const Prediction p = predict(c);
        ASSERT_TRUE(p.third.longitudinalAxialColour && p.third.transverseAxialColour &&
                    p.third.lateralColour)
            << c.name;
        const exact::Ray mean = exact::Marginal(c.lens, c.setup);
        const Q plane = -mean.y.back() / mean.uAfter.back();
        const Q epsilon = Q(1, 1000000);
        auto line = [&](int sign) {
            std::vector<exact::Surface> lens = c.lens;
            for (exact::Surface& s : lens) {
                if (s.index != 1) {
                    s.index += sign * epsilon * (s.index - 1) / *s.abbe / 2;
                }
            }
            const exact::Ray m = exact::Marginal(lens, c.setup);
            const exact::Ray b = exact::Chief(lens, c.setup);
            return std::tuple<Q, Q, Q>(-m.y.back() / m.uAfter.back(),
                                       m.y.back() + m.uAfter.back() * plane,
                                       b.y.back() + b.uAfter.back() * plane);
        };
        const auto [lF, yF, hF] = line(1);
        const auto [lC, yC, hC] = line(-1);
        EXPECT_LT(relative(*p.third.longitudinalAxialColour, ToExtended((lF - lC) / epsilon)),
                  1e-9L)
            << c.name;
        EXPECT_LT(relative(*p.third.transverseAxialColour, ToExtended((yF - yC) / epsilon)), 1e-9L)
            << c.name;
        EXPECT_LT(relative(*p.third.lateralColour, ToExtended((hF - hC) / epsilon)), 1e-9L)
            << c.name;
    }
}
