// Painting, scrolling and immediate drawing of the image window.
#include "app/image_window.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/picture_cache.h"
#include "edit/image_editor.h"
#include "edit/pointer_mapping.h"
#include "graphset/graph_set.h"
#include "render/qt/qt_surface.h"
#include "render/screen_zoom.h"
#include "surface/surface.h"

namespace vexo {

// Shows the graphs through a backing image: the graphs are painted into it when stale_ is set or
// the size has changed, and paint events only copy from it. Zooming, scrolling and resizing change
// settings_.screenSize or scroll_, bring the scroll bars into line and mark the image stale. The
// same two values give the mapping between page and client pixels, used for painting, for the
// editor's pointer positions and for its immediate drawing into the backing image. Mouse events go
// to the editor, if there is one.
ImageWindow::ImageWindow(GraphSet& graphs, Services& services, DisplaySettings& settings,
                         QWidget* parent)
    : QAbstractScrollArea(parent), graphs_(graphs), services_(services), settings_(settings) {
    setFrameShape(QFrame::Box);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The backing image covers the whole viewport, so Qt need not clear it before each paint,
    // which would flicker.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setMouseTracking(true);  // the pointer read-out follows every move
    setFocusPolicy(Qt::StrongFocus);
}

SurfaceSize ImageWindow::ScreenDpi() const {
    return {viewport()->logicalDpiX(), viewport()->logicalDpiY()};
}

void ImageWindow::Repaint() {
    stale_ = true;
    // repaint() paints before it returns, unlike the update() in Scroll. If the window is hidden
    // nothing is painted, and stale_ waits for the next paint event.
    viewport()->repaint();
}

void ImageWindow::UpdateScrollRanges() {
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    vexo::UpdateScrollRanges(scroll_, settings_, ScreenDpi(), viewport()->width(),
                             viewport()->height());
    SetBars();
}

void ImageWindow::SetBars() {
    // Changing a range or value makes Qt call scrollContentsBy. The flag has those calls ignored;
    // otherwise a half-updated pair of bars would be taken for the user's scrolling and written
    // back to scroll_.
    settingBars_ = true;
    horizontalScrollBar()->setRange(0, scroll_.maxX);
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
    horizontalScrollBar()->setSingleStep(50);
    horizontalScrollBar()->setValue(scroll_.x);
    verticalScrollBar()->setRange(0, scroll_.maxY);
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
    verticalScrollBar()->setSingleStep(40);
    verticalScrollBar()->setValue(scroll_.y);
    settingBars_ = false;
}

void ImageWindow::SetScreenSize(int percent, SurfacePoint around) {
    percent = std::clamp(percent, kMinScreenSize, kMaxScreenSize);
    if (percent != settings_.screenSize) {
        // Must come before the new size is stored: it reads the page point under `around` with the
        // old mapping.
        const SurfacePoint page = PointerToPage(InteractionMapping(), around);
        settings_.screenSize = percent;
        UpdateScrollRanges();
        // Where that page point lies now, without the scroll limits of the
        // client rectangle: the offsets move it back under `around`.
        NullSurface mapping;
        SetScreenMapping(mapping, ScreenDpi(), settings_, scroll_, true);
        const SurfaceMapping m = mapping.Mapping();
        const auto along = [](int value, int window, int viewport) {
            return static_cast<int>(std::int64_t{value} * viewport / std::max(1, window));
        };
        // Example: page.x 1000 at a window extent of 100 to a viewport extent of 200 lies at pixel
        // 2000; to stay under around.x 300 the offset becomes 1700. The product is taken in 64
        // bits so that it cannot overflow an int.
        scroll_.x = along(page.x, m.windowExt.cx, m.viewportExt.cx) - around.x;
        scroll_.y = along(page.y, m.windowExt.cy, m.viewportExt.cy) - around.y;
        // The first call set the ranges for the new size; this one takes the moved offsets to the
        // bars.
        UpdateScrollRanges();
        Repaint();
    }
    // Called even when the size did not change, so that a control in which an out-of-range value
    // was entered gets back the value in force.
    if (screenSizeChanged) screenSizeChanged(settings_.screenSize);
}

void ImageWindow::ZoomSteps(int steps, std::optional<SurfacePoint> around) {
    const SurfacePoint centre{viewport()->width() / 2, viewport()->height() / 2};
    SetScreenSize(SteppedScreenSize(settings_.screenSize, steps), around.value_or(centre));
}

void ImageWindow::FitPage() {
    std::vector<Graph*> shown;
    const bool all = settings_.showAll || settings_.preview;
    for (int i = 0; i < graphs_.Count(); ++i)
        if (all || i == graphs_.CurrentIndex()) shown.push_back(&graphs_.At(i));
    const SurfaceRect page = PageToFit(settings_, shown);
    // The page's size in pixels at a screen size, through the mapping itself
    // (its extents are whole numbers, so the size is not quite proportional).
    const auto extentAt = [&](int percent) {
        // Sizes are tried on a copy; settings_ keeps its old value until the final one is found.
        DisplaySettings at = settings_;
        at.screenSize = percent;
        NullSurface mapping;
        SetScreenMapping(mapping, ScreenDpi(), at, {}, true);
        const SurfaceMapping m = mapping.Mapping();
        const auto pixels = [](int length, int window, int viewport) {
            return static_cast<int>(std::int64_t{length} * viewport / std::max(1, window));
        };
        return SurfaceSize{pixels(page.right - page.left, m.windowExt.cx, m.viewportExt.cx),
                           pixels(page.bottom - page.top, m.windowExt.cy, m.viewportExt.cy)};
    };
    const SurfaceSize client{viewport()->width(), viewport()->height()};
    int percent = FittingScreenSize(settings_.screenSize, extentAt(settings_.screenSize), client);
    // Rounding can leave the first result a little too large, so it is lowered by one percent at a
    // time until both sides fit. It stops at kMinScreenSize even if the page is still larger than
    // the window.
    for (SurfaceSize e = extentAt(percent);
         percent > kMinScreenSize && (e.cx > client.cx || e.cy > client.cy); e = extentAt(percent))
        --percent;
    settings_.screenSize = percent;
    scroll_.x = 0;
    scroll_.y = 0;
    UpdateScrollRanges();
    Repaint();
    if (screenSizeChanged) screenSizeChanged(percent);
}

void ImageWindow::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // 120 eighths of a degree are one notch, one step; a touchpad's smaller
    // angles add up to it.
    wheelZoom_ += event->angleDelta().y();
    // Angles of 50, 50 and 50 add up to 150: one step, with 30 kept for the next event. Division
    // truncates toward zero, so -150 likewise gives one step back and keeps -30.
    const int steps = wheelZoom_ / 120;
    wheelZoom_ -= steps * 120;
    const QPoint at = event->position().toPoint();
    if (steps != 0) ZoomSteps(steps, SurfacePoint{at.x(), at.y()});
    // Accepted even when no step was reached, so that the parent does not act on the same turn of
    // the wheel.
    event->accept();
}

void ImageWindow::Scroll(ScrollBar bar, ScrollRequest request, int thumb) {
    int step = ScrollImage(scroll_, bar, request, thumb, viewport()->height());
    // Nothing moved, so the backing image is still right and no paint is asked for.
    if (step == 0) return;
    SetBars();
    // The uncovered part comes from the cached pictures: the whole backing
    // image is painted again from them.
    stale_ = true;
    viewport()->update();
}

void ImageWindow::scrollContentsBy(int, int) {
    // The distances Qt passes are not needed, because the bars already hold their new values.
    if (settingBars_) return;
    // The bar moved by the user (thumb, arrows, wheel): its value is the thumb.
    Scroll(ScrollBar::Horizontal, ScrollRequest::ThumbPosition, horizontalScrollBar()->value());
    Scroll(ScrollBar::Vertical, ScrollRequest::ThumbPosition, verticalScrollBar()->value());
}

void ImageWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollRanges();
    stale_ = true;
}

void ImageWindow::paintEvent(QPaintEvent* event) {
    // The size test also covers the first paint, when there is no backing image yet.
    if (stale_ || backing_.size() != viewport()->size()) PaintBacking();
    QPainter painter(viewport());
    painter.drawImage(event->rect(), backing_, event->rect());
}

void ImageWindow::PaintBacking() {
    // At least one pixel each way, since a painter cannot work on an empty image.
    QSize size = viewport()->size().expandedTo(QSize(1, 1));
    if (backing_.size() != size) backing_ = QImage(size, QImage::Format_RGB32);
    if (editor_) editor_->BeginPaint(PictureCacheValid());
    {
        // The painter must be gone before EndPaint: an image takes one painter at a time, and
        // drawing through DrawImmediately opens its own.
        QPainter painter(&backing_);
        EraseImageBackground(painter);
        // The bars may move here during a paint event; settingBars_ keeps that from marking the
        // image stale again.
        UpdateScrollRanges();
        PaintImageWindow(painter);
    }
    stale_ = false;
    // While set, DrawImmediately asks for no further update: paintEvent copies the backing image
    // right after this, and an update from here would cause another paint.
    painting_ = true;
    if (editor_) editor_->EndPaint();
    painting_ = false;
}

void ImageWindow::EraseImageBackground(QPainter& painter) {
    const Colour c = settings_.background;
    painter.setBrushOrigin(0, 0);
    // The lowest byte is red: 0x000080FF gives red 255, green 128, blue 0.
    painter.fillRect(QRect(QPoint(0, 0), backing_.size()),
                     QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                            static_cast<int>((c >> 16) & 0xFF)));
}

void ImageWindow::PaintImageWindow(QPainter& painter) {
    // Asked before painting, and kept so that setting and restoring the wait cursor stay paired
    // whatever the cache's state is afterwards.
    const bool rendering = !PictureCacheValid();
    if (rendering) QApplication::setOverrideCursor(Qt::WaitCursor);
    render.clipping = settings_.clipping;
    QtPictureRecorder recorder(painter);
    {
        QtSurface screen(painter);
        screen.SaveState();
        SetScreenMapping(screen, ScreenDpi(), settings_, scroll_, false);
        PaintGraphs(graphs_.Graphs(), graphs_.CurrentIndex(), services_, screen, settings_, scroll_,
                    recorder, render);
        screen.RestoreState();
    }
    bodyRenders_ += recorder.Recordings();
    if (rendering) QApplication::restoreOverrideCursor();
}

void ImageWindow::DrawImmediately(const std::function<void(Surface&)>& draw) {
    // Before the first paint there is nothing to draw on, and the call is dropped. What is drawn
    // later stays in the backing image until PaintBacking rebuilds it.
    if (backing_.isNull()) return;
    {
        QPainter painter(&backing_);
        QtSurface screen(painter);
        SetScreenMapping(screen, ScreenDpi(), settings_, scroll_, true);
        draw(screen);
    }
    if (!painting_) viewport()->update();
}

SurfaceMapping ImageWindow::InteractionMapping() const {
    // The null surface only holds the mapping and draws nothing. The arguments are those of
    // DrawImmediately, so a pointer position and what is drawn for it agree.
    NullSurface mapping;
    SetScreenMapping(mapping, ScreenDpi(), settings_, scroll_, true);
    return mapping.Mapping();
}

SurfaceSize ImageWindow::ClientSize() const {
    return {viewport()->width(), viewport()->height()};
}

void ImageWindow::MovePointer(SurfacePoint client) {
    QCursor::setPos(viewport()->mapToGlobal(QPoint(client.x, client.y)));
}

void ImageWindow::CapturePointer() {
    // Moves and the release keep arriving when a drag leaves the window; each capture needs its
    // ReleasePointer.
    viewport()->grabMouse();
}

void ImageWindow::ReleasePointer() {
    viewport()->releaseMouse();
}

void ImageWindow::SetPointerShape(PointerShape shape) {
    viewport()->setCursor(shape == PointerShape::Cross ? Qt::CrossCursor : Qt::ArrowCursor);
}

namespace {

SurfacePoint ClientPoint(const QMouseEvent* event) {
    // The scroll area delivers mouse events in viewport coordinates, so no offset is needed.
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

}  // namespace

void ImageWindow::mousePressEvent(QMouseEvent* event) {
    if (editor_ && event->button() == Qt::LeftButton)
        editor_->OnImageButtonDown(ClientPoint(event));
}

void ImageWindow::mouseMoveEvent(QMouseEvent* event) {
    // Passed on with or without a button held, because mouse tracking is on.
    if (editor_) editor_->OnImageMouseMove(ClientPoint(event));
}

void ImageWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (editor_ && event->button() == Qt::LeftButton) editor_->OnImageButtonUp(ClientPoint(event));
}

void ImageWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this in place of the second press, so the editor sees a button up after it without
    // a second button down.
    if (editor_ && event->button() == Qt::LeftButton)
        editor_->OnImageDoubleClick(ClientPoint(event));
}

// Like DrawImmediately but without the page mapping: `draw` works in the viewport's pixels.
void ImageWindow::DrawPixelsImmediately(const std::function<void(QPainter&)>& draw) {
    if (backing_.isNull()) return;
    {
        QPainter painter(&backing_);
        draw(painter);
    }
    viewport()->update();
}

void ImageWindow::keyPressEvent(QKeyEvent* event) {
    // The base class would use the arrow and page keys for scrolling; ignoring the event passes it
    // to the parent.
    event->ignore();
}

bool ImageWindow::focusNextPrevChild(bool) {
    // Tab then does not move the focus but arrives as an ordinary key press, and so reaches the
    // parent too.
    return false;
}

}  // namespace vexo
