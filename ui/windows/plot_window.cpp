// SPDX-License-Identifier: MIT
#include "ui/windows/plot_window.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLibrary>
#include <QSaveFile>
#include <QVBoxLayout>

#include "platform/computation.h"
#include "platform/message_boxes.h"
#include "ui/help/help.h"
#include "ui/layouts/plot_dialog.h"
#include "ui/layouts/window_texts.h"
#include "ui/svg/svg_module.h"
#include "ui/windows/plot_canvas.h"
#include "ui/windows/plot_painter.h"

namespace numora {
namespace {

// Moves plots from the controller to the screen, the clipboard and files. plot(),
// follow_preferences() and the plot button let the controller work first and then ask the canvas
// to repaint. The clipboard and PNG share the image made by picture(), while SVG is written by a
// function looked up in a separate library, which draws through a callback. These exports end in
// paint_plot with the canvas's palette and font.
QString svg_module;

// A file named by set_svg_module_file wins; an empty name means the module beside the program. The
// path is worked out anew at each SVG save.
QString svg_module_path() {
    if (!svg_module.isEmpty()) {
        return svg_module;
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" NUMORA_SVG_MODULE);
}

constexpr char file_error_message[] = "The picture could not be saved: ";

// Carries the arguments of paint_plot through the callback's untyped pointer. The scene and format
// are borrowed from the controller, so a Drawing must not outlive the save that fills it; palette,
// font and size are copies.
struct Drawing {
    const PlotScene* scene;
    const AnswerFormat* format;
    QPalette palette;
    QFont font;
    QSize size;
};

void draw_picture(QPainter& painter, void* context) {
    const auto& drawing = *static_cast<const Drawing*>(context);
    paint_plot(painter, QRectF(QPointF(0, 0), QSizeF(drawing.size)), *drawing.scene,
               *drawing.format, drawing.palette, drawing.font);
}

}  // namespace

void set_svg_module_file(const QString& file) {
    svg_module = file;
}

PlotWindow::PlotWindow(QWidget* owner, const Preferences& preferences)
    : TemplateDialog(plot_layout, owner), controller_(*this, preferences) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(false);
    set_accelerators(plot_accelerators);
    QWidget* place = control(plot_area);
    // The layout on the placeholder control, with no margins, keeps the canvas filling it as the
    // window is resized.
    auto* fill = new QVBoxLayout(place);
    fill->setContentsMargins(0, 0, 0, 0);
    canvas_ = new PlotCanvas(controller_, place);
    fill->addWidget(canvas_);
    canvas_->installEventFilter(this);
    set_accessible_name(plot_from_box, QStringLiteral("From"));
    set_accessible_name(plot_to_box, QStringLiteral("To"));
}

PlotWindow::~PlotWindow() = default;

void PlotWindow::plot(const QString& expression) {
    show();
    raise();
    activateWindow();
    controller_.Plot(expression.toStdString(), window_id());
    canvas_->setFocus(Qt::OtherFocusReason);
    canvas_->update();
}

void PlotWindow::follow_preferences() {
    controller_.FollowPreferences(window_id());
    canvas_->update();
}

QImage PlotWindow::picture() const {
    const qreal ratio = canvas_->devicePixelRatioF();
    // The image holds device pixels while the painter works in the canvas's units: at ratio 1.5 a
    // canvas of 600 by 400 gives 900 by 600 pixels. The ratio must be set before the painter is
    // opened on the image.
    QImage image(canvas_->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paint_plot(painter, QRectF(canvas_->rect()), controller_.scene(), controller_.answer_format(),
               canvas_->palette(), canvas_->font());
    return image;
}

void PlotWindow::copy_picture() {
    QGuiApplication::clipboard()->setImage(picture());
}

bool PlotWindow::save_png(const QString& file) {
    QSaveFile out(file);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
    // before that leaves an existing file as it was.
    if (!out.open(QIODevice::WriteOnly) || !picture().save(&out, "PNG") || !out.commit()) {
        show_error_box(window_id(), (file_error_message + out.errorString()).toUtf8().constData(),
                       error_caption);
        return false;
    }
    return true;
}

bool PlotWindow::save_svg(const QString& file) {
    QLibrary module(svg_module_path());
    const auto write = reinterpret_cast<WriteSvg>(module.resolve(write_svg_symbol));
    // resolve() loads the library on demand and gives null both when it cannot be loaded and when
    // it lacks the symbol.
    if (write == nullptr) {
        show_error_box(window_id(),
                       (file_error_message + module.errorString()).toUtf8().constData(),
                       error_caption);
        return false;
    }
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    Drawing drawing{&controller_.scene(), &controller_.answer_format(), canvas_->palette(),
                    canvas_->font(), canvas_->size()};
    QSaveFile out(file);
    // The document is completed in memory before the target is opened, and a short write counts as
    // a failure before commit() can replace an existing file.
    if (!write(document, drawing.size, windowTitle(), draw_picture, &drawing) ||
        !out.open(QIODevice::WriteOnly) || out.write(document.data()) != document.size() ||
        !out.commit()) {
        show_error_box(window_id(), (file_error_message + out.errorString()).toUtf8().constData(),
                       error_caption);
        return false;
    }
    return true;
}

void PlotWindow::save_with_dialog(const char* title, const char* filter, const char* suffix,
                                  bool (PlotWindow::*save)(const QString&)) {
    QFileDialog dialog(this, QString::fromUtf8(title), QString(), QString::fromUtf8(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromUtf8(suffix));
    dialog.selectFile(QStringLiteral("plot.") + QString::fromUtf8(suffix));
    // Cancelling saves nothing. The result of the save is dropped because save_png and save_svg
    // show their own error box.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        (this->*save)(dialog.selectedFiles().constFirst());
    }
}

void PlotWindow::on_command(int id) {
    switch (id) {
        case plot_button:
            controller_.OnCommand(id, window_id());
            canvas_->update();
            break;
        case plot_copy_button:
            copy_picture();
            break;
        case plot_png_button:
            save_with_dialog("Save as PNG", "PNG pictures (*.png)", "png", &PlotWindow::save_png);
            break;
        case plot_svg_button:
            save_with_dialog("Save as SVG", "SVG pictures (*.svg)", "svg", &PlotWindow::save_svg);
            break;
        case plot_help_button:
            OpenHelpTopic(plot_help_topic);
            break;
        case plot_close_button:
            hide();
            break;
        default:
            break;
    }
}

}  // namespace numora
