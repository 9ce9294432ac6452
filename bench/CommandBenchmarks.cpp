// Benchmarks of the commands on the real forms (offscreen), each beside a baseline
// measured in the same run.
#include "RatioReporter.h"

#include "app/FirstOrderWindow.h"
#include "app/Startup.h"
#include "app/Unit1.h"
#include "entry/SurfaceEntry.h"
#include "firstorder/LensPainter.h"
#include "firstorder/LensScene.h"
#include "layout/LayoutCommand.h"
#include "layout/LayoutData.h"
#include "layout/Renderer.h"
#include "layout/Unit2.h"
#include "platform/Application.h"
#include "platform/TextConvert.h"
#include "prescription/PrescriptionTable.h"
#include "trace/FirstOrder.h"
#include "trace/TraceCommands.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int surfaces = MaxSurfaces;

// A 20-surface prescription: alternating glass and air gaps, radii of both signs.
void enterTwentySurfaces(TCellGrid& table) {
    for (int row = FirstSurfaceRow; row <= surfaces; ++row) {
        const int magnitude = 40 + 7 * row;
        table.SetCells(RadiusColumn, row, std::to_string(row % 2 == 1 ? magnitude : -magnitude));
        table.SetCells(DistanceColumn, row, row < surfaces ? std::to_string(2 + row % 5) : "");
        table.SetCells(IndexColumn, row,
                       row < surfaces ? (row % 2 == 1 ? "1.516330" : "1.000000") : "");
    }
}

// The cells a forward trace of `surfaces` surfaces reads, in the order it reads them.
std::vector<std::pair<int, int>> cellsReadByTrace() {
    constexpr int r = RadiusColumn;
    constexpr int d = DistanceColumn;
    constexpr int n = IndexColumn;
    std::vector<std::pair<int, int>> cells{{n, 1}, {r, 1}, {d, 1}, {n, 1}};
    for (int row = 2; row < surfaces; ++row) {
        cells.insert(cells.end(), {{n, row}, {n, row - 1}, {r, row}, {d, row}, {n, row}});
    }
    cells.insert(cells.end(), {{n, surfaces - 1}, {r, surfaces}});
    return cells;
}

TCellGrid& table() {
    return *Form1->sg1;
}

void BM_ParseOnly(benchmark::State& state) {
    enterTwentySurfaces(table());
    const auto cells = cellsReadByTrace();
    for (auto _ : state) {
        for (const auto& [col, row] : cells) {
            benchmark::DoNotOptimize(StrToFloat(table().GetCells(col, row)));
        }
    }
}
BENCHMARK(BM_ParseOnly);

void BM_ForwardTrace(benchmark::State& state) {
    enterTwentySurfaces(table());
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunForwardTrace(table(), "20"));
    }
}
BENCHMARK(BM_ForwardTrace);

void BM_ReverseTrace(benchmark::State& state) {
    enterTwentySurfaces(table());
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunReverseTrace(table(), "20"));
    }
}
BENCHMARK(BM_ReverseTrace);

// The first-order data alone: the table read and traced in extended precision.
void BM_FirstOrderData(benchmark::State& state) {
    enterTwentySurfaces(table());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeFirstOrder(table(), "20"));
    }
}
BENCHMARK(BM_FirstOrderData);

// What the open first-order window does after a command of the main window: the data,
// the comparison with the result boxes, the report, the drawing's geometry and the
// window's tables (painting follows later, in the event loop).
void BM_FirstOrderUpdate(benchmark::State& state) {
    enterTwentySurfaces(table());
    Form1->Edit5->setText("20");
    for (auto _ : state) {
        emit Form1->CommandRun(MainCommand::ForwardTrace);
    }
}
BENCHMARK(BM_FirstOrderUpdate);

// The drawing to scale painted antialiased at the export size.
void BM_FirstOrderPaint(benchmark::State& state) {
    enterTwentySurfaces(table());
    const LensScene scene = BuildLensScene(*ComputeFirstOrder(table(), "20").data).value();
    QImage image(800, 360, QImage::Format_ARGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintLensScene(painter, scene, QRectF(image.rect()));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FirstOrderPaint);

void BM_SurfaceEntry(benchmark::State& state) {
    enterTwentySurfaces(table());
    const SurfaceEntryInput input{"20", "第五面", "25.4", "3", "O_BAH10"};
    for (auto _ : state) {
        EnterSurface(input, table());
    }
}
BENCHMARK(BM_SurfaceEntry);

void BM_LayoutAndRender(benchmark::State& state) {
    enterTwentySurfaces(table());
    for (auto _ : state) {
        FillLayoutRecord(table(), "20", LayoutData);
        DrawLens(LayoutData, Form2->Image1->Canvas());
    }
}
BENCHMARK(BM_LayoutAndRender);

void BM_Wipe(benchmark::State& state) {
    for (auto _ : state) {
        WipeDrawingBand(Form2->Image1->Canvas(), 1017);
    }
}
BENCHMARK(BM_Wipe);

void BM_BandFill(benchmark::State& state) {
    QImage image(1017, 473, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(0, 40, 1017, 311), Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BandFill);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    TApplication application;
    CreateProgramForms(application);
    TFirstOrderWindow::Of(*Form1).Open();

    RatioReporter reporter({
        {"BM_ForwardTrace", "BM_ParseOnly", 2.0},
        {"BM_ReverseTrace", "BM_ParseOnly", 0},
        {"BM_SurfaceEntry", "BM_ParseOnly", 0},
        {"BM_LayoutAndRender", "BM_ParseOnly", 0},
        {"BM_FirstOrderData", "BM_ForwardTrace", 0},
        {"BM_FirstOrderUpdate", "BM_ForwardTrace", 0},
        {"BM_FirstOrderPaint", "BM_ForwardTrace", 0},
        {"BM_Wipe", "BM_BandFill", 3.0},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
