/*
 * Shows one picture in a dark top-level window with a button bar above it, drawing it on a light
 * frame kFrame pixels wider on each side. LoadPicture reads the file at most twice the screen
 * size, then FitToWindow sizes it into the area below the bar and Centre places it. ZoomIn and
 * ZoomOut scale the shown size by kZoomStep and re-centre without rereading the file. Resizing
 * refits the picture until the user has zoomed, after which it only re-centres at the zoomed size.
 */
#include "display/frmShowChattel.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "core/ErrorHandling.h"
#include "widgets/ThumbnailLoader.h"

namespace {
const char kModule[] = "frmShowChattel";
// Each zoom multiplies or divides both sides by this: a 1000x800 picture zooms in to 1100x880 and
// out to 909x727.
constexpr double kZoomStep = 1.1;
}  // namespace

frmShowChattel::frmShowChattel(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmShowChattel"));
    setWindowTitle(QStringLiteral("Picture"));
    // Closing only hides the window, so the same object can be shown again with another picture.
    setAttribute(Qt::WA_DeleteOnClose, false);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    setPalette(dark);
    setAutoFillBackground(true);

    bar_ = new QWidget(this);
    auto* barLayout = new QHBoxLayout(bar_);
    barLayout->setContentsMargins(8, 4, 8, 4);
    auto* zoomIn = new QPushButton(QStringLiteral("Zoom &In"), bar_);
    zoomIn->setObjectName(QStringLiteral("cmdZoomIn"));
    auto* zoomOut = new QPushButton(QStringLiteral("Zoom &Out"), bar_);
    zoomOut->setObjectName(QStringLiteral("cmdZoomOut"));
    auto* close = new QPushButton(QStringLiteral("&Close"), bar_);
    close->setObjectName(QStringLiteral("lblClose"));
    barLayout->addWidget(zoomIn);
    barLayout->addWidget(zoomOut);
    barLayout->addStretch();
    barLayout->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar_);
    layout->addStretch();

    connect(zoomIn, &QPushButton::clicked, this, &frmShowChattel::ZoomIn);
    connect(zoomOut, &QPushButton::clicked, this, &frmShowChattel::ZoomOut);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

bool frmShowChattel::LoadPicture(const QString& path) {
    // The lambda's result, true when an image was read, is what Guarded hands back.
    return Guarded(kModule, "LoadPicture", [this, &path] {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        // Twice the screen in each direction; without any screen the limit is 4000x4000.
        const QSize limit = screen ? screen->size() * 2 : QSize(4000, 4000);
        picture_ = ThumbnailLoader::Load(path, limit);
        // A new picture starts unzoomed, so later resizes keep fitting it.
        zoomed_ = false;
        FitToWindow();
        update();
        return !picture_.isNull();
    });
}

bool frmShowChattel::ShowFullScreenImage(const QString& path) {
    // Showing first lets the window take its screen before the picture is read; the full-screen
    // size may still arrive later through resizeEvent.
    showFullScreen();
    return LoadPicture(path);
}

QRect frmShowChattel::Area() const {
    // The picture area starts below the bar while the bar is visible.
    const int top = bar_->isVisible() ? bar_->sizeHint().height() : 0;
    return rect().adjusted(0, top, 0, 0);
}

void frmShowChattel::FitToWindow() {
    if (picture_.isNull()) {
        shownSize_ = QSize();
        pictureRect_ = QRect();
        return;
    }
    // Inset by the frame on every side so the frame drawn around the picture stays inside the
    // area; the 1x1 floor keeps the box non-empty when the window is smaller than two frames.
    const QRect area = Area().adjusted(kFrame, kFrame, -kFrame, -kFrame);
    shownSize_ = ThumbnailLoader::FitInBox(picture_.size(), area.size().expandedTo(QSize(1, 1)));
    Centre();
}

void frmShowChattel::Centre() {
    const QRect area = Area();
    // Keeps the current shown size, zoomed or fitted, and only moves it to the centre of the area.
    pictureRect_ = QRect(QPoint(0, 0), shownSize_);
    pictureRect_.moveCenter(area.center());
}

void frmShowChattel::ZoomIn() {
    if (shownSize_.isValid()) {
        zoomed_ = true;
        shownSize_ = QSize(static_cast<int>(std::lround(shownSize_.width() * kZoomStep)),
                           static_cast<int>(std::lround(shownSize_.height() * kZoomStep)));
        Centre();
        update();
    }
}

void frmShowChattel::ZoomOut() {
    // A side of 1 pixel stops zooming out, so the size never rounds down to zero.
    if (shownSize_.isValid() && shownSize_.width() > 1 && shownSize_.height() > 1) {
        zoomed_ = true;
        shownSize_ = QSize(static_cast<int>(std::lround(shownSize_.width() / kZoomStep)),
                           static_cast<int>(std::lround(shownSize_.height() / kZoomStep)));
        Centre();
        update();
    }
}

void frmShowChattel::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect frame = pictureRect_.adjusted(-kFrame, -kFrame, kFrame, kFrame);
    // The frame is filled first, then the image is drawn scaled into pictureRect_ over its middle.
    painter.fillRect(frame, QColor(0xF4, 0xF1, 0xE8));
    painter.drawImage(pictureRect_, picture_);
}

void frmShowChattel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Until the user zooms, the picture keeps fitting the window (the full
    // screen size arrives after the picture has been read).
    if (zoomed_) {
        Centre();
    } else {
        FitToWindow();
    }
}

void frmShowChattel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            close();
            return;
        case Qt::Key_Plus:
        // Both keys zoom in.
        case Qt::Key_Equal:
            ZoomIn();
            return;
        case Qt::Key_Minus:
            ZoomOut();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}
