// SPDX-License-Identifier: MIT
// The plot window driven as a person uses it: F4 and the context menu in the main window, then
// keys, the wheel and the mouse on the plot; and what it draws, looked at in its pixels.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <memory>

#include "engine/engine_state.h"
#include "platform/computation.h"
#include "tests/support/dark_palette.h"
#include "tests/ui/ui_test_support.h"
#include "ui/layouts/main_dialog.h"
#include "ui/layouts/plot_dialog.h"
#include "ui/layouts/window_texts.h"
#include "ui/logic/formatted_number.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/qt_platform.h"
#include "ui/windows/main_dialog.h"
#include "ui/windows/plot_canvas.h"
#include "ui/windows/plot_window.h"

namespace numora::testing {

// Most tests type a line into the main window and press F4 through plot(), then act on the plot
// window that comes back. Results are checked in two ways: in the controller's scene, which holds
// the view, samples and marks, and in the pixels of the drawn canvas. The plot window is a child
// of the main window and is reused by later plots in the same test, so a pointer to it stays good
// until cleanup().
class PlotWindowTest : public QObject {
    Q_OBJECT

  private:
    QLineEdit* expression() const {
        return control_of<QComboBox>(*window_, expression_box)->lineEdit();
    }
    // Types the expression into the main window and presses F4.
    PlotWindow* plot(const QString& text) {
        // The click and selectAll() make the typed text replace the previous line instead of
        // extending it.
        QTest::mouseClick(expression(), Qt::LeftButton);
        expression()->selectAll();
        QTest::keyClicks(expression(), text);
        QTest::keyClick(expression(), Qt::Key_F4);
        // The search also finds a window that was already there, so repeated calls return the same
        // pointer. The result is null when no window exists or when it does not get exposed in
        // time.
        auto* found = window_->findChild<PlotWindow*>();
        if (found != nullptr && !QTest::qWaitForWindowExposed(found)) {
            return nullptr;
        }
        return found;
    }
    // Enters a line as plot() does but ends with Return, which computes it and leaves the answer
    // in the answer box.
    void evaluate(const QString& text) {
        QTest::mouseClick(expression(), Qt::LeftButton);
        expression()->selectAll();
        QTest::keyClicks(expression(), text);
        QTest::keyClick(expression(), Qt::Key_Return);
    }
    // Returns a reference to the live scene. A test that compares before and after has to copy the
    // view first.
    static const PlotScene& scene(const PlotWindow& plot) { return plot.controller().scene(); }
    static QString shown(const PlotWindow& plot, int id) {
        return QString::fromStdString(plot.text(id));
    }
    // The canvas as it is drawn, and where a point of the function lands in it.
    static QImage drawn(PlotWindow& plot) {
        // A grab is made in device pixels. Scaling it to the canvas's logical size lets pixel_of()
        // index it directly: at a ratio of 2, a grab 800 pixels wide becomes 400.
        return plot.canvas().grab().toImage().scaled(plot.canvas().size());
    }
    // Uses the view and plot area of the moment, so call it after the last zoom, pan or resize and
    // together with a picture drawn in that same state.
    static QPoint pixel_of(PlotWindow& plot, double x, double y) {
        const QRectF area = plot.canvas().plot_rect();
        const ViewTransform transform(scene(plot).view,
                                      {area.left(), area.top(), area.width(), area.height()});
        return {static_cast<int>(std::lround(transform.x_pixel(x))),
                static_cast<int>(std::lround(transform.y_pixel(y)))};
    }
    // Read from the canvas's palette instead of being fixed, so it holds for light and dark
    // colours.
    static QColor background(const PlotWindow& plot) {
        return plot.canvas().palette().color(QPalette::Base);
    }
    // Goes through the main window's button, so the main window learns of the change as it would
    // from a person.
    void use_radians() { QTest::mouseClick(window_->control(radians_button), Qt::LeftButton); }

    // The members stand in order of dependence: the saver is built on the preferences of the
    // installation, and the main window on both. Destruction in reverse order keeps each one's
    // foundations alive.
    QtPlatform platform_;
    std::unique_ptr<TestInstallation> installation_;
    std::unique_ptr<DataSaver> saver_;
    std::unique_ptr<MainDialog> window_;

  private slots:
    void initTestCase() {
        install_platform(platform_);
        // Has to be set before a test saves an SVG file. The macro must expand to a string
        // literal, since QStringLiteral accepts nothing else.
        set_svg_module_file(QStringLiteral(NUMORA_SVG_MODULE_FILE));
    }

    void init() {
        installation_ = std::make_unique<TestInstallation>();
        saver_ = std::make_unique<DataSaver>(installation_->preferences());
        window_ = std::make_unique<MainDialog>(*saver_, installation_->preferences());
        // Looks idle but marks the size as set explicitly; without that mark Qt adjusts a
        // top-level window's size when it is first shown.
        window_->resize(window_->size());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        // Destroys the window first, and with it its child plot window, before the saver and
        // preferences it was built on.
        window_.reset();
        saver_.reset();
        installation_.reset();
    }

    void f4_opens_one_modeless_window_for_the_expression() {
        PlotWindow* first = plot(QStringLiteral("sin(@x)*exp(-@x/10)"));
        QVERIFY(first != nullptr);
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QCOMPARE(first->windowTitle(), QStringLiteral("Plot f(@x)"));
        QCOMPARE(shown(*first, plot_function_text), QStringLiteral("Plotted: sin(@x)*exp(-@x/10)"));
        QCOMPARE(shown(*first, plot_from_box), QStringLiteral("-10"));
        QCOMPARE(shown(*first, plot_to_box), QStringLiteral("10"));
        QVERIFY(scene(*first).plotted);
        // More than two samples for each pixel column of the plot: an area 500 wide needs over
        // 1000.
        QVERIFY(scene(*first).sampled.samples.size() >
                2 * static_cast<std::size_t>(first->canvas().plot_rect().width()));
        QTRY_VERIFY(first->canvas().hasFocus());
        // The main window still works beside it; F4 again plots the box anew, in the same window.
        evaluate(QStringLiteral("2+3"));
        QCOMPARE(QString::fromStdString(window_->text(answer_box)), QStringLiteral("5"));
        PlotWindow* second = plot(QStringLiteral("@x^2"));
        // Compares pointers: a second F4 must reuse the window, not replace it by a similar one.
        QCOMPARE(second, first);
        QCOMPARE(window_->findChildren<PlotWindow*>().size(), 1);
        QCOMPARE(shown(*second, plot_function_text), QStringLiteral("Plotted: @x^2"));
        // Close hides it, and F4 brings it back.
        QTest::keyClick(&second->canvas(), Qt::Key_Escape);
        QVERIFY(!second->isVisible());
        QCOMPARE(plot(QStringLiteral("@x")), first);
        QVERIFY(first->isVisible());
    }

    // The same line plotted again keeps the part of the axis it showed; another line starts
    // from its own interval.
    void the_same_line_plotted_again_keeps_its_view() {
        PlotWindow* window = plot(QStringLiteral("sin(@x)"));
        QVERIFY(window != nullptr);
        QTest::keyClick(&window->canvas(), Qt::Key_Right);
        // A copy, because the scene itself changes with the next plot.
        const PlotView panned = scene(*window).view;
        QVERIFY(panned.x_min > -10.0);
        QCOMPARE(plot(QStringLiteral("sin(@x)")), window);
        QCOMPARE(scene(*window).view.x_min, panned.x_min);
        QCOMPARE(scene(*window).view.x_max, panned.x_max);
        plot(QStringLiteral("cos(@x)"));
        QCOMPARE(scene(*window).view.x_min, -10.0);
        QCOMPARE(scene(*window).view.x_max, 10.0);
    }

    void the_context_menu_of_the_expression_box_plots_too() {
        expression()->setText(QStringLiteral("cos(@x)"));
        // The menu runs its own event loop inside the signal emitted below, so the timer has to be
        // started beforehand. It fires while the menu is open and acts as the person choosing the
        // entry.
        QTimer::singleShot(50, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text() == QString::fromUtf8(plot_menu_text)) {
                    action->trigger();
                    // Triggering the action does not close the menu. Without this call its event
                    // loop would go on and the emit would not return.
                    menu->close();
                    return;
                }
            }
            QFAIL("no Plot entry in the menu");
        });
        emit expression()->customContextMenuRequested(QPoint(5, 5));
        auto* plot = window_->findChild<PlotWindow*>();
        QVERIFY(plot != nullptr);
        QCOMPARE(shown(*plot, plot_function_text), QStringLiteral("Plotted: cos(@x)"));
    }

    void zoom_and_pan_change_the_view() {
        PlotWindow* window = plot(QStringLiteral("sin(@x)"));
        PlotCanvas& canvas = window->canvas();
        const PlotView home = scene(*window).view;
        QTest::keyClick(&canvas, Qt::Key_Plus);
        PlotView view = scene(*window).view;
        // One step in shrinks the width to 0.8 of what it was: 20 units become 16, so -10 to 10
        // turns into -8 to 8.
        QCOMPARE(view.x_max - view.x_min, 0.8 * (home.x_max - home.x_min));
        // Equal sums of the two ends mean an unchanged centre.
        QCOMPARE(view.x_min + view.x_max, home.x_min + home.x_max);
        QCOMPARE(shown(*window, plot_from_box), QStringLiteral("-8"));
        QTest::keyClick(&canvas, Qt::Key_Minus);
        view = scene(*window).view;
        // A step out undoes a step in, 16 / 0.8 = 20, but only up to rounding, hence the
        // tolerance.
        QVERIFY(std::fabs(view.x_min - home.x_min) < 1e-12);
        QTest::keyClick(&canvas, Qt::Key_Right);
        // An arrow key moves the view 2 units at this width of 20.
        QCOMPARE(scene(*window).view.x_min, view.x_min + 2);
        QTest::keyClick(&canvas, Qt::Key_Up);
        QVERIFY(scene(*window).view.y_min > view.y_min);
        QTest::keyClick(&canvas, Qt::Key_Home);
        // Home restores both axes, as the whole view is compared.
        QCOMPARE(scene(*window).view, home);
        // The wheel zooms about the point under it, which stays put.
        const QRectF area = canvas.plot_rect();
        // A quarter of the way across, not the middle: a zoom about the centre would keep the
        // middle in place too and pass unnoticed. On the home view this point is x = -5.
        const QPointF at(area.left() + area.width() / 4, area.center().y());
        const double x_at =
            ViewTransform(home, {area.left(), area.top(), area.width(), area.height()})
                .x_at(at.x());
        // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user.
        QWheelEvent wheel(at, canvas.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &wheel);
        view = scene(*window).view;
        QVERIFY(view.x_max - view.x_min < home.x_max - home.x_min);
        const double x_after =
            ViewTransform(view, {area.left(), area.top(), area.width(), area.height()})
                .x_at(at.x());
        QVERIFY(std::fabs(x_after - x_at) < 1e-9);
        // Dragging moves the plot with the mouse: 100 pixels to the left shows what lay right.
        const QPoint from = area.center().toPoint();
        // Converts 100 pixels into units of x at the current zoom. A view 16 units wide on an area
        // of 400 pixels would give 4.
        const double units = 100 * (view.x_max - view.x_min) / area.width();
        QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(&canvas, from - QPoint(100, 0));
        QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, from - QPoint(100, 0));
        QVERIFY(std::fabs(scene(*window).view.x_min - (view.x_min + units)) < 1e-9);
        QVERIFY(shown(*window, plot_readout).startsWith(QStringLiteral("x = ")));
    }

    // Contrasts with panning: a view reached by keys is dropped when another line is plotted,
    // whereas an interval typed into the boxes carries over to it.
    void a_typed_interval_becomes_the_view() {
        PlotWindow* window = plot(QStringLiteral("@x^3"));
        window->set_text(plot_from_box, "0");
        window->set_text(plot_to_box, "2*PI");
        window->control(plot_to_box)->setFocus();
        // Return in one box applies both. The ends may be expressions, so 2*PI becomes about
        // 6.283.
        QTest::keyClick(window->control(plot_to_box), Qt::Key_Return);
        QCOMPARE(scene(*window).view.x_min, 0.0);
        QCOMPARE(scene(*window).view.x_max, 2 * std::acos(-1.0));
        // The next line in @x keeps the typed interval.
        plot(QStringLiteral("@x"));
        QCOMPARE(scene(*window).view.x_max, 2 * std::acos(-1.0));
        // A From past its To is refused with a box, the view kept.
        window->set_text(plot_from_box, "5");
        window->set_text(plot_to_box, "1");
        QString message;
        accept_next_message_box([&message](const QString& text) { message = text; });
        // Uses the Plot command instead of Return, so both ways of applying the boxes are
        // exercised.
        window->send_command(plot_button);
        QCOMPARE(message, QString::fromUtf8(plot_interval_error_text));
        QCOMPARE(scene(*window).view.x_min, 0.0);
    }

    void a_pole_leaves_a_gap() {
        PlotWindow* window = plot(QStringLiteral("1/(@x-0.5)"));
        const std::vector<FunctionSample>& samples = scene(*window).sampled.samples;
        int crossings = 0;
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            // Looks for the neighbouring samples on either side of the pole at 0.5. Both
            // comparisons are strict, so a sample lying exactly on the pole would leave no such
            // pair.
            if (samples[i].x < 0.5 && samples[i + 1].x > 0.5) {
                ++crossings;
                // The two samples have finite values of opposite sign, and joining them would draw
                // a vertical line that is not part of the function.
                QVERIFY(!joins_real(samples[i], samples[i + 1]));
            }
        }
        // Guards the check inside the loop, which would prove nothing if no pair had been found.
        QCOMPARE(crossings, 1);
        // In the picture: the curve's colour on both sides near the pole, but no line down the
        // middle of the plot at it.
        const QImage image = drawn(*window);
        const QPoint pole = pixel_of(*window, 0.5, 0);
        const QRectF area = window->canvas().plot_rect();
        int curve_pixels_in_the_middle_band = 0;
        // Scans the pole's own pixel column from 30 to 70 percent of the height. The ends are left
        // out because the branches run off there.
        for (int y = static_cast<int>(area.top() + area.height() * 0.3);
             y < area.top() + area.height() * 0.7; ++y) {
            const QColor seen = image.pixelColor(pole.x(), y);
            // Strong blue with little red is taken as the curve's colour; the comparison adds 1
            // for such a pixel and 0 otherwise.
            curve_pixels_in_the_middle_band += seen.blue() > 150 && seen.red() < 100;
        }
        QCOMPARE(curve_pixels_in_the_middle_band, 0);
    }

    void the_shaded_area_spans_integs_interval() {
        use_radians();
        PlotWindow* window = plot(QStringLiteral("integ(@x^2, 1, 3)"));
        QCOMPARE(scene(*window).kind, PlotKind::integ);
        QCOMPARE(scene(*window).shade_from, 1.0);
        QCOMPARE(scene(*window).shade_to, 3.0);
        QCOMPARE(shown(*window, plot_status),
                 QStringLiteral("Shaded: the area integ adds up from 1 to 3."));
        // The view holds the interval with a margin, and the axis the area stands on.
        QVERIFY(scene(*window).view.x_min < 1 && scene(*window).view.x_max > 3);
        // The area stands on y = 0, so the view has to reach down to it although x^2 is at least 1
        // on the interval.
        QVERIFY(scene(*window).view.y_min <= 0);
        const QImage image = drawn(*window);
        const QColor empty = background(*window);
        // Under the curve inside the interval, the area's tint; outside it, the background.
        for (const double x : {1.03, 1.57, 2.21, 2.97}) {
            // The point lies at 37 percent of the curve's height. At x = 2.21 the curve is at
            // about 4.88 and the point at about 1.81, well inside the area.
            QVERIFY2(image.pixelColor(pixel_of(*window, x, 0.37 * x * x)) != empty,
                     qPrintable(QString::number(x)));
        }
        for (const double x : {0.93, 3.07}) {
            // At 0.93 and 3.07 the height 0.37 is still below the curve, so it is the interval's
            // end alone that keeps these points untinted.
            QCOMPARE(image.pixelColor(pixel_of(*window, x, 0.37)), empty);
        }
    }

    void the_marked_roots_are_roots_answers() {
        use_radians();
        PlotWindow* window = plot(QStringLiteral("root(sin(@x), 0.5, 10)"));
        const std::vector<double>& roots = scene(*window).roots;
        // Between 0.5 and 10 the sine vanishes at pi, 2 pi and 3 pi, about 9.42. Zero lies before
        // the interval and 4 pi, about 12.57, after it.
        QCOMPARE(roots.size(), std::size_t{3});
        QCOMPARE(shown(*window, plot_status),
                 QStringLiteral("Marked: the 3 root(s) that root finds from 0.5 to 10."));
        // "=" gives the first; each mark is where a sign change of sin lies.
        evaluate(QStringLiteral("root(sin(@x), 0.5, 10)"));
        QCOMPARE(QString::fromStdString(window_->text(answer_box)),
                 QString::fromStdString(formatted_number(roots[0], AnswerFormat{})));
        QCOMPARE(engine.last_result.re, roots[0]);
        for (int k = 0; k < 3; ++k) {
            QVERIFY(std::fabs(roots[k] - (k + 1) * std::acos(-1.0)) < 1e-12);
        }
        // A marker is drawn at each, on the axis.
        const QImage image = drawn(*window);
        for (const double root : roots) {
            // Four pixels to the right of the root, to hit the marker's ring and not its centre.
            const QPoint at = pixel_of(*window, root, 0) + QPoint(4, 0);
            const QColor ring = image.pixelColor(at);
            // A clear surplus of red over blue tells the marker from the curve, which the pole
            // test recognises by its blue.
            QVERIFY2(ring.red() > ring.blue() + 60, qPrintable(ring.name()));
        }
    }

    void the_tangent_needs_radians_and_follows_the_main_windows_mode() {
        // Set before plotting, so the first scene is built in degrees and has to go without a
        // tangent.
        installation_->preferences().trig_mode = TrigMode::degrees;
        PlotWindow* window = plot(QStringLiteral("slope(@x^2, 1)"));
        QVERIFY(!scene(*window).tangent);
        QVERIFY(shown(*window, plot_status).startsWith(QStringLiteral("No tangent: ")));
        use_radians();
        // No F4 in between: the open plot must follow the mode by itself. The check retries
        // because the update may come through the event loop.
        QTRY_VERIFY(scene(*window).tangent);
        // The derivative of x^2 at 1 is 2, here found numerically and therefore compared with a
        // tolerance.
        QVERIFY(std::fabs(scene(*window).tangent_slope - 2) < 1e-9);
        QCOMPARE(scene(*window).tangent_y, 1.0);
        // slope's own answer, as "=" shows it.
        evaluate(QStringLiteral("slope(@x^2, 1)"));
        // The slope in the status line must read exactly as the answer box prints it, so the
        // expected text is built from that box.
        QCOMPARE(shown(*window, plot_status),
                 QStringLiteral("Tangent at x = 1, slope %1.")
                     .arg(QString::fromStdString(window_->text(answer_box))));
    }

    void complex_values_and_lines_without_a_function() {
        PlotWindow* window = plot(QStringLiteral("(@x+2i)^2"));
        // The square is x^2 - 4 + 4xi, whose imaginary part vanishes at x = 0 alone.
        QVERIFY(scene(*window).sampled.complex);
        plot(QStringLiteral("2+3"));
        // A line without @x still brings the window up, but with nothing plotted and the reason in
        // the status line.
        QVERIFY(!scene(*window).plotted);
        QCOMPARE(shown(*window, plot_status), QString::fromUtf8(plot_no_variable_text));
        plot(QStringLiteral("sin(@x"));
        QVERIFY(shown(*window, plot_status).startsWith(QString::fromUtf8(plot_error_prefix)));
    }

    // The history, the variables and the error that "=" left are the plot's to read only.
    void plotting_changes_nothing_of_the_main_window() {
        evaluate(QStringLiteral("a=2"));
        evaluate(QStringLiteral("1/0"));
        QVERIFY(window_->is_enabled(debug_button));
        // Counted after both lines were entered, so an entry added by F4 would show as a
        // difference.
        const int history = window_->item_count(expression_box);
        PlotWindow* window = plot(QStringLiteral("a*@x"));
        // The line reaches 2 * 10 = 20 at the right end, and the view adds room above it.
        QVERIFY(scene(*window).view.y_max > 20);  // a is 2
        QTest::keyClick(&window->canvas(), Qt::Key_Plus);
        QTest::mouseMove(&window->canvas(), window->canvas().plot_rect().center().toPoint());
        // The plot evaluates a*@x many times in the meantime. The shared engine must still report
        // the error that 1/0 left, or Debug would no longer match it.
        QCOMPARE(engine.error.code, 2017);
        QCOMPARE(window_->item_count(expression_box), history);
        QVERIFY(window_->is_enabled(debug_button));
    }

    void nothing_moves_while_a_computation_runs() {
        PlotWindow* window = plot(QStringLiteral("sin(@x)"));
        const PlotView before = scene(*window).view;
        {
            // Stands for a running computation for as long as it lives. The inner block ends its
            // life before the key is tried again.
            ComputationGuard guard;
            QTest::keyClick(&window->canvas(), Qt::Key_Plus);
            window->send_command(plot_button);
        }
        QCOMPARE(scene(*window).view, before);
        QTest::keyClick(&window->canvas(), Qt::Key_Plus);
        // The same key now works, which shows that the guard was what held the view before.
        QVERIFY(scene(*window).view != before);
    }

    void the_picture_goes_to_the_clipboard_and_into_png_and_svg_files() {
        PlotWindow* window = plot(QStringLiteral("sin(@x)*exp(-@x/10)"));
        window->copy_picture();
        // The picture is kept in device pixels: at a ratio of 1.5, a canvas 600 wide gives an
        // image 900 wide.
        QCOMPARE(QGuiApplication::clipboard()->image().size(),
                 window->canvas().size() * window->canvas().devicePixelRatioF());
        QTemporaryDir folder;
        const QString png = folder.filePath(QStringLiteral("plot.png"));
        QVERIFY(window->save_png(png));
        QCOMPARE(QImage(png).size(),
                 window->canvas().size() * window->canvas().devicePixelRatioF());
        const QString svg = folder.filePath(QStringLiteral("plot.svg"));
        QVERIFY(window->save_svg(svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray document = file.readAll();
        QVERIFY(document.contains("<svg"));
        // The curve may be written as either element, so the test accepts both.
        QVERIFY(document.contains("<polyline") || document.contains("<path"));
        // A folder that is not there: an error box, and false.
        QString message;
        accept_next_message_box([&message](const QString& text) { message = text; });
        // The folder none is never created inside the temporary folder, so the write has to fail.
        QVERIFY(!window->save_png(folder.filePath(QStringLiteral("none/plot.png"))));
        QVERIFY(message.startsWith(QStringLiteral("The picture could not be saved: ")));
    }

    // For a person to look at: the kinds of plot, light and dark.
    void screenshots() {
        // The palette belongs to the whole application, so it is put back at the end for the tests
        // that follow.
        const QPalette light = QApplication::palette();
        use_radians();
        for (const bool dark : {false, true}) {
            QApplication::setPalette(dark ? dark_palette() : light);
            const QString folder = dark ? QStringLiteral("dark/") : QStringLiteral("light/");
            const struct {
                const char* expression;
                const char* name;
            } plots[] = {
                {"sin(@x)*exp(-@x/10)", "plot-function"},
                {"tan(@x)", "plot-poles"},
                {"integ(sin(@x)*exp(-@x/10), 0, 3*PI)", "plot-integ"},
                {"root(cos(@x)*exp(-@x/10), 0, 12)", "plot-root"},
                {"slope(@x^3-3*@x, 0.5)", "plot-slope"},
                {"(@x+2i)^2/10", "plot-complex"},
            };
            for (const auto& row : plots) {
                PlotWindow* window = plot(QString::fromLatin1(row.expression));
                window->resize(QSize(640, 480));
                // Lets the resize and repaint go through, so that the plot area read next is the
                // final one.
                QTest::qWait(20);
                const QPointF middle = window->canvas().plot_rect().center();
                // A move with no button down brings up the readout at the middle of the plot
                // without starting a drag.
                QMouseEvent move(QEvent::MouseMove, middle, window->canvas().mapToGlobal(middle),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(&window->canvas(), &move);
                save_screenshot(*window, folder + QString::fromLatin1(row.name));
            }
        }
        QApplication::setPalette(light);
    }
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::PlotWindowTest)
#include "plot_window_test.moc"
