// SPDX-License-Identifier: MIT
// What one redraw of the plot window costs: a plot of sin(@x)*exp(-@x/10) over [0, 100] with a
// plot area 1000 pixels wide, sampled (two points a column, refined where it bends) and drawn
// with QPainter into an image, as a pan or a zoom redraws it. The goal is under 20 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/process_state.h"
#include "plot/function_samples.h"
#include "ui/windows/plot_painter.h"

namespace {

using namespace numora;

constexpr int area_width = 1000;

// The window's canvas for that area: the margins of the labels on the left and right.
const QSize canvas(1080, 600);

struct Plot {
    PlotScene scene;
    PlottedFunction function;
    QImage image{canvas, QImage::Format_ARGB32_Premultiplied};

    Plot() {
        reset_process_state();
        PlotError error;
        if (read_plotted_function("sin(@x)*exp(-@x/10)", TrigMode::radians, function, error) !=
            PlotReading::plotted) {
            std::abort();
        }
        scene.plotted = true;
        scene.view = {0, 100, -1, 1};
    }
    // The view moved by a little, as a drag does, so nothing is reused.
    void sample(double shift) {
        SamplingGoal goal;
        goal.x_min = shift;
        goal.x_max = 100 + shift;
        goal.columns = area_width;
        goal.rows = 540;
        sample_function(function, goal, scene.sampled);
        scene.view = {goal.x_min, goal.x_max, scene.sampled.y_min, scene.sampled.y_max};
    }
    void paint() {
        QPainter painter(&image);
        paint_plot(painter, QRectF(QPointF(0, 0), QSizeF(canvas)), scene, AnswerFormat{},
                   QGuiApplication::palette(), QGuiApplication::font());
    }
};

void report(benchmark::State& state, const Plot& plot) {
    state.counters["samples"] = static_cast<double>(plot.scene.sampled.samples.size());
}

void sample(benchmark::State& state) {
    Plot plot;
    double shift = 0;
    for (auto _ : state) {
        plot.sample(shift += 1e-3);
        benchmark::ClobberMemory();
    }
    report(state, plot);
}

void paint(benchmark::State& state) {
    Plot plot;
    plot.sample(0);
    for (auto _ : state) {
        plot.paint();
        benchmark::ClobberMemory();
    }
    report(state, plot);
}

void redraw(benchmark::State& state) {
    Plot plot;
    double shift = 0;
    for (auto _ : state) {
        plot.sample(shift += 1e-3);
        plot.paint();
        benchmark::ClobberMemory();
    }
    report(state, plot);
}

BENCHMARK(sample)->Unit(benchmark::kMillisecond);
BENCHMARK(paint)->Unit(benchmark::kMillisecond);
BENCHMARK(redraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    // Drawing text needs the fonts of a running application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
