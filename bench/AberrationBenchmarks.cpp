// The aberrations of a 20-surface lens: the Seidel sums and both real rays, beside the
// paraxial update they are computed from, and the aberration tab's report and chart.
#include "BenchCase.h"
#include "TwentySurfaceLens.h"

#include "firstorder/SeidelChart.h"
#include "firstorder/SeidelReport.h"
#include "optics/Analysis.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <vector>

using namespace optics;

int main(int argc, char** argv) {
    const Lens lens = TwentySurfaceLens();
    const LensAberrations check = Analyse(lens).aberrations;
    if (!check.analysis || !check.analysis->realRays ||
        !check.analysis->realRays->marginal.Passed() || !check.analysis->realRays->chief ||
        !check.analysis->realRays->chief->Passed()) {
        std::fprintf(stderr, "the benchmark lens does not pass both real rays\n");
        return 1;
    }
    return RunBenchCases(
        argc, argv,
        {
            {"BM_ParaxialUpdate",
             {},
             {},
             [&] {
                 benchmark::DoNotOptimize(ComputeImaging(lens, ComputeFirstOrder(lens.surfaces)));
             }},
            {"BM_AberrationUpdate", {}, {}, [&] { benchmark::DoNotOptimize(Analyse(lens)); }},
            {"BM_AberrationTabData",
             {},
             {},
             [&] {
                 const LensAberrations a = Analyse(lens).aberrations;
                 benchmark::DoNotOptimize(BuildSeidelReport(*a.analysis));
                 benchmark::DoNotOptimize(BuildSeidelChart(a.analysis->sums));
             }},
        },
        {
            {"BM_AberrationUpdate", "BM_ParaxialUpdate", 0},
            {"BM_AberrationTabData", "BM_ParaxialUpdate", 0},
        });
}
