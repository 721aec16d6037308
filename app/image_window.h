// The image window: the graphs on screen (normal view or print preview) with
// both scroll bars. It paints into a backing image, which immediate drawing
// (markers, rubber bands, XOR) also goes into before an update. Its mouse
// goes to the interaction logic (ImageEditor), for which it is the EditWindow.
#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <functional>
#include <optional>

#include "edit/edit_window.h"
#include "render/painting.h"

class QPainter;

namespace vexo {

class GraphSet;
class ImageEditor;
class Services;
class Surface;

class ImageWindow final : public QAbstractScrollArea, public EditWindow {
    Q_OBJECT
  public:
    // `graphs`, `services` and `settings` must outlive the window.
    ImageWindow(GraphSet& graphs, Services& services, DisplaySettings& settings, QWidget* parent);

    // The interaction logic the mouse goes to and the paints tell (may be null).
    void SetEditor(ImageEditor* editor) { editor_ = editor; }

    // Invalidates the window with erasing and paints it at once.
    void Repaint() override;
    // Recomputes the scroll maxima for the client size and sets the bars.
    void UpdateScrollRanges();

    // --- Zoom: the screen size ("表示の拡大/縮小(&Z)"), never the graph files ----
    // Sets the screen size to `percent` (held in 50 … 300), keeping the page
    // point under client position `around` where it is; the cached pictures
    // are replayed at the new size, not rendered again.
    void SetScreenSize(int percent, SurfacePoint around);
    // `steps` sizes up or down the zoom list, about `around` (the window's
    // centre when none).
    void ZoomSteps(int steps, std::optional<SurfacePoint> around = std::nullopt);
    // The size at which the page (the paper, or what the shown graphs drew)
    // fits the window, scrolled to its corner.
    void FitPage();
    // Told the new size after every change of it.
    std::function<void(int percent)> screenSizeChanged;
    // One scroll request of a bar (the keys of the main window come here).
    void Scroll(ScrollBar bar, ScrollRequest request, int thumb = 0);
    const ScrollState& Scrolling() const { return scroll_; }

    // Draws at once into the backing image on a surface with the screen
    // mapping for interaction, then updates the window.
    void DrawImmediately(const std::function<void(Surface&)>& draw) override;
    // The same in the window's own pixels, without a mapping.
    void DrawPixelsImmediately(const std::function<void(QPainter&)>& draw);

    // --- EditWindow ---------------------------------------------------------------
    SurfaceMapping InteractionMapping() const override;
    SurfaceSize ClientSize() const override;
    void MovePointer(SurfacePoint client) override;
    void CapturePointer() override;
    void ReleasePointer() override;
    void SetPointerShape(PointerShape shape) override;

    // The screen's resolution the mapping uses (logical dots per inch).
    SurfaceSize ScreenDpi() const;
    // The backing image as last painted.
    const QImage& Backing() const { return backing_; }
    // How many graph bodies the paints so far have rendered (not replayed).
    int BodyRenders() const { return bodyRenders_; }

    RenderSettings render;  // analyses and subscripts handed to the renderer

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    // The left button and every move go to the editor.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Keys belong to the main window: the image window passes them on.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Ctrl with the wheel zooms about the pointer; the wheel alone scrolls.
    void wheelEvent(QWheelEvent* event) override;

  private:
    // The erase and paint of a full repaint, into the backing image.
    void PaintBacking();
    // Fills the client area with the background colour (opaque, brush origin 0, 0).
    void EraseImageBackground(QPainter& painter);
    // The graphs onto the backing image: mapping, cached pictures, annotations.
    void PaintImageWindow(QPainter& painter);
    void SetBars();

    GraphSet& graphs_;
    Services& services_;
    DisplaySettings& settings_;
    ScrollState scroll_;
    QImage backing_;
    bool stale_ = true;  // the backing image must be painted again
    bool settingBars_ = false;
    bool painting_ = false;  // the backing image is being painted: no update yet
    ImageEditor* editor_ = nullptr;
    int bodyRenders_ = 0;
    int wheelZoom_ = 0;  // Ctrl+wheel angle not yet a whole step (1/8 degrees)
};

}  // namespace vexo
