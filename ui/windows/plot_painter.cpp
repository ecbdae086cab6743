// SPDX-License-Identifier: MIT
#include "ui/windows/plot_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "plot/axis_ticks.h"
#include "ui/logic/formatted_number.h"

namespace numora {
namespace {

// Draws a function plot and works out where its area lies among the labels. The area comes first:
// its height settles the y ticks, and their widest label settles the left margin. The grid is then
// drawn, and over it, clipped to the area, the shaded integral, the curves and the marks; the
// frame and the labels come last. Each drawing step maps values to pixels with its own transform,
// made from the same view and area, so the layers line up. No state is kept between calls.
constexpr double x_tick_spacing = 80.0;  // pixels, at most one tick this often
constexpr double y_tick_spacing = 40.0;
constexpr double tick_length = 4.0;
constexpr double label_gap = 4.0;
constexpr double outer_margin = 8.0;

// The colours of one painting, derived from the widget's palette each time, so a change of theme
// shows at the next paint.
struct PlotColours {
    QColor background;
    QColor text;
    QColor frame;
    QColor grid;
    QColor axis;
    QColor curve;
    QColor imaginary;
    QColor area;
    QColor root;
    QColor tangent;
};

// Mixes channel by channel; a share of 1 gives a and 0 gives b. Black text at 0.13 on a white
// background makes a light grey with channels of 0.87.
QColor mixed(const QColor& a, const QColor& b, double share_of_a) {
    const double s = share_of_a;
    return QColor::fromRgbF(static_cast<float>(a.redF() * s + b.redF() * (1 - s)),
                            static_cast<float>(a.greenF() * s + b.greenF() * (1 - s)),
                            static_cast<float>(a.blueF() * s + b.blueF() * (1 - s)));
}

PlotColours colours_for(const QPalette& palette) {
    PlotColours colours;
    colours.background = palette.color(QPalette::Base);
    colours.text = palette.color(QPalette::Text);
    colours.frame = mixed(colours.text, colours.background, 0.55);
    colours.grid = mixed(colours.text, colours.background, 0.13);
    colours.axis = mixed(colours.text, colours.background, 0.4);
    // The background's lightness, from 0 to 255, decides between the two sets of curve colours:
    // lighter ones on a dark background, darker ones on a light one.
    const bool dark = colours.background.lightness() < 128;
    colours.curve = dark ? QColor(0x6f, 0xa8, 0xff) : QColor(0x1f, 0x4f, 0xbf);
    colours.imaginary = dark ? QColor(0xff, 0x80, 0x70) : QColor(0xc0, 0x39, 0x2b);
    colours.area = colours.curve;
    // Partly transparent, so the grid drawn before it shows through the shading.
    colours.area.setAlphaF(dark ? 0.3f : 0.22f);
    colours.root = dark ? QColor(0xff, 0xa8, 0x40) : QColor(0xc8, 0x50, 0x00);
    colours.tangent = dark ? QColor(0x5f, 0xd3, 0x8d) : QColor(0x1e, 0x84, 0x49);
    return colours;
}

QString label(double value, const AnswerFormat& format) {
    return QString::fromStdString(formatted_number(value, format));
}

// The ticks of an axis whose labels, `across` pixels apart at the least, do not crowd.
template <typename Width>
AxisTicks fitting_ticks(double low, double high, double length, double spacing, Width width) {
    // Asks for one tick per spacing, so 400 pixels at 80 give 5; a length shorter than one spacing
    // still asks for 1.
    AxisTicks ticks = axis_ticks(low, high, std::max(1, static_cast<int>(length / spacing)));
    // Each round measures the labels and, if they crowd, takes coarser ticks. It ends when they
    // fit, when a single tick is left or after eight rounds, the last ticks then being used as
    // they are.
    for (int tries = 0; tries < 8 && ticks.count > 1; ++tries) {
        // The pixels between neighbouring ticks: a step of 2 on an axis from 0 to 10 over 400
        // pixels puts them 80 apart. The range must not be empty, as it is the divisor.
        const double apart = length * ticks.step() / (high - low);
        double widest = 0;
        for (int k = 0; k < ticks.count; ++k) {
            widest = std::max(widest, width(ticks.value(k)));
        }
        // Each label needs a gap on both sides: a widest label of 60 pixels takes 68, which fits
        // in 80 but not in 64.
        if (widest + 2 * label_gap <= apart) {
            break;
        }
        ticks = coarser_ticks(ticks, low, high);
    }
    return ticks;
}

AxisTicks y_ticks_of(const PlotScene& scene, double height, const QFontMetricsF& metrics) {
    // Labels on the y axis stand one above another, so the height of a line decides whether they
    // crowd, whatever the value.
    return fitting_ticks(scene.view.y_min, scene.view.y_max, height, y_tick_spacing,
                         [&metrics](double) { return metrics.height(); });
}

// A pixel row kept within some heights of the area, where a pole sends the curve.
double clamped_row(double row, const QRectF& area) {
    // For an area from row 10 to 210 the limits are -790 and 1010. That is far enough out for a
    // line to leave the area steeply, while the coordinates given to the painter stay bounded. The
    // area's height must not be negative, or the limits would cross.
    return std::clamp(row, area.top() - 4 * area.height(), area.bottom() + 4 * area.height());
}

void draw_grid(QPainter& painter, const QRectF& area, const PlotScene& scene,
               const AxisTicks& x_ticks, const AxisTicks& y_ticks, const PlotColours& colours) {
    const ViewTransform to_pixels(scene.view,
                                  {area.left(), area.top(), area.width(), area.height()});
    painter.setPen(QPen(colours.grid, 1.0));
    for (int k = 0; k < x_ticks.count; ++k) {
        const double x = to_pixels.x_pixel(x_ticks.value(k));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (int k = 0; k < y_ticks.count; ++k) {
        const double y = to_pixels.y_pixel(y_ticks.value(k));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    // The axes come after the grid, so that a grid line at 0 does not cover them.
    painter.setPen(QPen(colours.axis, 1.0));
    // An axis is drawn only when 0 lies strictly inside the range; at the very edge the frame
    // takes its place.
    if (scene.view.x_min < 0 && scene.view.x_max > 0) {
        const double x = to_pixels.x_pixel(0);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    if (scene.view.y_min < 0 && scene.view.y_max > 0) {
        const double y = to_pixels.y_pixel(0);
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
}

void draw_labels(QPainter& painter, const QRectF& area, const PlotScene& scene,
                 const AxisTicks& x_ticks, const AxisTicks& y_ticks, const AnswerFormat& format,
                 const PlotColours& colours, const QFontMetricsF& metrics) {
    const ViewTransform to_pixels(scene.view,
                                  {area.left(), area.top(), area.width(), area.height()});
    // The tick marks point outwards from the frame and share its colour; the labels then start
    // beyond them.
    painter.setPen(QPen(colours.frame, 1.0));
    for (int k = 0; k < x_ticks.count; ++k) {
        const double x = to_pixels.x_pixel(x_ticks.value(k));
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + tick_length));
    }
    for (int k = 0; k < y_ticks.count; ++k) {
        const double y = to_pixels.y_pixel(y_ticks.value(k));
        painter.drawLine(QPointF(area.left() - tick_length, y), QPointF(area.left(), y));
    }
    painter.setPen(colours.text);
    for (int k = 0; k < x_ticks.count; ++k) {
        const QString text = label(x_ticks.value(k), format);
        const double width = metrics.horizontalAdvance(text);
        // Half the text's width to the left of the tick, so the label is centred under it.
        const double x = to_pixels.x_pixel(x_ticks.value(k)) - width / 2;
        // drawText takes the baseline, so the ascent is added to put the top of the text below the
        // tick and the gap.
        painter.drawText(QPointF(x, area.bottom() + tick_length + label_gap + metrics.ascent()),
                         text);
    }
    for (int k = 0; k < y_ticks.count; ++k) {
        const QString text = label(y_ticks.value(k), format);
        const double width = metrics.horizontalAdvance(text);
        const double y = to_pixels.y_pixel(y_ticks.value(k));
        // Taking off the whole width aligns the labels at their right ends. The baseline lies
        // about half the ascent below the tick's row, so the digits are centred on it: with an
        // ascent of 12 it is 5 pixels down.
        painter.drawText(
            QPointF(area.left() - tick_length - label_gap - width, y + metrics.ascent() / 2 - 1),
            text);
    }
}

// One part of the function: a polyline for each run of samples that join.
void draw_part(QPainter& painter, const QRectF& area, const PlotScene& scene, bool imaginary) {
    const ViewTransform to_pixels(scene.view,
                                  {area.left(), area.top(), area.width(), area.height()});
    const std::vector<FunctionSample>& samples = scene.sampled.samples;
    QPolygonF run;
    // Ends the current run. A single point makes no line and is dropped, and clearing the run
    // keeps the next one from being joined to it.
    const auto flush = [&painter, &run] {
        if (run.size() > 1) {
            painter.drawPolyline(run);
        }
        run.clear();
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const FunctionSample& s = samples[i];
        // The real and the imaginary part are judged apart, so one can have a gap where the other
        // goes on.
        const bool has = imaginary ? has_imaginary_point(s) : has_real_point(s);
        if (has) {
            const double value = imaginary ? s.value.im : s.value.re;
            run << QPointF(to_pixels.x_pixel(s.x), clamped_row(to_pixels.y_pixel(value), area));
        }
        // The index is tested first, so the last sample never reads past the end; it counts as not
        // joined, which closes its run.
        const bool joins = i + 1 < samples.size() && (imaginary ? joins_imaginary(s, samples[i + 1])
                                                                : joins_real(s, samples[i + 1]));
        if (!joins) {
            flush();
        }
    }
    flush();
}

// integ's area between the real part and the axis, over each run within its interval.
void draw_area(QPainter& painter, const QRectF& area, const PlotScene& scene,
               const PlotColours& colours) {
    const ViewTransform to_pixels(scene.view,
                                  {area.left(), area.top(), area.width(), area.height()});
    // The bounds may come in either order, as for an integral from 3 to 1; the test on each sample
    // needs the lower one first.
    const double low = std::min(scene.shade_from, scene.shade_to);
    const double high = std::max(scene.shade_from, scene.shade_to);
    // When y = 0 is out of view the shading still runs towards it, and the clip set by paint_plot
    // cuts it at the area's edge.
    const double axis = clamped_row(to_pixels.y_pixel(0), area);
    const std::vector<FunctionSample>& samples = scene.sampled.samples;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.area);
    QPolygonF run;
    const auto flush = [&] {
        if (run.size() > 1) {
            // Two corners on the axis, right one first, close the shape: points (10, 50) and (20,
            // 40) with the axis at row 100 gain (20, 100) and (10, 100).
            run << QPointF(run.back().x(), axis) << QPointF(run.front().x(), axis);
            painter.drawPolygon(run);
        }
        run.clear();
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const FunctionSample& s = samples[i];
        // Whole samples are kept or left out, so the shading's edges lie on the outermost samples
        // within the interval.
        if (s.x < low || s.x > high) {
            continue;
        }
        if (has_real_point(s)) {
            run << QPointF(to_pixels.x_pixel(s.x),
                           clamped_row(to_pixels.y_pixel(s.value.re), area));
        }
        if (i + 1 >= samples.size() || !joins_real(s, samples[i + 1])) {
            flush();
        }
    }
    // Samples beyond the interval are skipped before the flush in the loop, so a run that reaches
    // the interval's end may still be open here.
    flush();
    painter.setBrush(Qt::NoBrush);
}

void draw_marks(QPainter& painter, const QRectF& area, const PlotScene& scene,
                const PlotColours& colours) {
    const ViewTransform to_pixels(scene.view,
                                  {area.left(), area.top(), area.width(), area.height()});
    if (scene.tangent) {
        const double x0 = scene.view.x_min;
        const double x1 = scene.view.x_max;
        // The tangent line through its point of contact: at (1, 2) with a slope of 3 it gives -1
        // at x = 0 and 11 at x = 4. Two ends are enough to draw it across the whole view.
        const auto at = [&scene](double x) {
            return scene.tangent_y + scene.tangent_slope * (x - scene.tangent_x);
        };
        painter.setPen(QPen(colours.tangent, 1.5));
        painter.drawLine(
            QPointF(to_pixels.x_pixel(x0), clamped_row(to_pixels.y_pixel(at(x0)), area)),
            QPointF(to_pixels.x_pixel(x1), clamped_row(to_pixels.y_pixel(at(x1)), area)));
        painter.setBrush(colours.tangent);
        painter.drawEllipse(QPointF(to_pixels.x_pixel(scene.tangent_x),
                                    clamped_row(to_pixels.y_pixel(scene.tangent_y), area)),
                            3.5, 3.5);
    }
    painter.setPen(QPen(colours.root, 1.5));
    // Filled with the background colour, the roots appear as rings with the curve and the axis
    // hidden inside them. They are drawn after the tangent and so lie over it.
    painter.setBrush(colours.background);
    for (const double root : scene.roots) {
        painter.drawEllipse(
            QPointF(to_pixels.x_pixel(root), clamped_row(to_pixels.y_pixel(0), area)), 4.0, 4.0);
    }
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

// Both the canvas and paint_plot take the area from here; given the same bounds, scene, format and
// font, the cursor's position is read on the same scale as the drawing.
QRectF plot_area_in(const QRectF& bounds, const PlotScene& scene, const AnswerFormat& format,
                    const QFont& font) {
    const QFontMetricsF metrics(font);
    // Leaves room for both margins and for one line of x labels with its tick and gap: 300 pixels
    // with a line height of 16 leave 260.
    const double height =
        bounds.height() - 2 * outer_margin - metrics.height() - tick_length - label_gap;
    const AxisTicks y_ticks = y_ticks_of(scene, std::max(1.0, height), metrics);
    // Starting from the width of one digit keeps a left margin even when there are no y ticks.
    double widest = metrics.horizontalAdvance(QStringLiteral("0"));
    for (int k = 0; k < y_ticks.count; ++k) {
        widest = std::max(widest, metrics.horizontalAdvance(label(y_ticks.value(k), format)));
    }
    // From the outside in: margin, widest label, gap and tick mark. With a label of 30 pixels the
    // area starts 46 pixels from the left.
    const double left = bounds.left() + outer_margin + widest + label_gap + tick_length;
    // Room on the right for half of the last x label.
    const double right = bounds.right() - outer_margin - 3 * metrics.averageCharWidth();
    // Neither side goes below one pixel, however small the widget; the scales and the limits in
    // clamped_row rely on a positive size.
    return {left, bounds.top() + outer_margin, std::max(1.0, right - left), std::max(1.0, height)};
}

// The order of the calls is the order of the layers, so a step moved earlier may be covered by a
// later one. The painter's own state is saved at the start and restored on both ways out.
void paint_plot(QPainter& painter, const QRectF& bounds, const PlotScene& scene,
                const AnswerFormat& format, const QPalette& palette, const QFont& font) {
    const PlotColours colours = colours_for(palette);
    painter.save();
    painter.setFont(font);
    painter.fillRect(bounds, colours.background);
    // Before anything has been plotted only the background is painted; the view and the samples
    // are not read.
    if (!scene.plotted) {
        painter.restore();
        return;
    }
    const QFontMetricsF metrics(font);
    const QRectF area = plot_area_in(bounds, scene, format, font);
    // Labels on the x axis stand side by side, so their real widths in the current answer format
    // are measured, and longer numbers lead to fewer ticks.
    const AxisTicks x_ticks = fitting_ticks(
        scene.view.x_min, scene.view.x_max, area.width(), x_tick_spacing,
        [&](double value) { return metrics.horizontalAdvance(label(value, format)); });
    // The height is the one plot_area_in chose its y ticks for, so the same ticks come out and
    // their labels fit the margin left for them.
    const AxisTicks y_ticks = y_ticks_of(scene, area.height(), metrics);
    // Upright and level lines stay sharp without antialiasing; it is turned on below for the
    // curves and round marks.
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw_grid(painter, area, scene, x_ticks, y_ticks, colours);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.save();
    // Rows are clamped to well outside the area, so the clip is what keeps steep curves off the
    // margins and labels.
    painter.setClipRect(area);
    if (scene.kind == PlotKind::integ) {
        draw_area(painter, area, scene, colours);
    }
    // The imaginary part goes first and dashed, so the solid real curve lies on top where the two
    // meet.
    if (scene.sampled.complex) {
        QPen dashed(colours.imaginary, 1.5);
        dashed.setStyle(Qt::DashLine);
        painter.setPen(dashed);
        draw_part(painter, area, scene, true);
    }
    painter.setPen(QPen(colours.curve, 1.8));
    draw_part(painter, area, scene, false);
    draw_marks(painter, area, scene, colours);
    // Lifts the clip, which would cut off the labels outside the area, and brings back the pen and
    // brush from before it.
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colours.frame, 1.0));
    painter.drawRect(area);
    draw_labels(painter, area, scene, x_ticks, y_ticks, format, colours, metrics);
    painter.restore();
}

}  // namespace numora
