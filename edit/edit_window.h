// The image window as the interaction logic sees it: its mapping, the pointer,
// drawing at once into what it shows, and repainting. The Qt shell implements
// it; tests use a double that records what was drawn.
#pragma once

#include <functional>

#include "surface/surface_types.h"

namespace vexo {

class Surface;

enum class PointerShape { Arrow, Cross };

class EditWindow {
  public:
    virtual ~EditWindow() = default;

    // The window's screen mapping for interaction (the painting mapping without
    // paper or grid): window and viewport extents, viewport origin (−sx, −sy)
    // with the scroll offsets sx, sy in device pixels.
    virtual SurfaceMapping InteractionMapping() const = 0;
    // The client area's size in device pixels.
    virtual SurfaceSize ClientSize() const = 0;

    // Moves the pointer to a client position.
    virtual void MovePointer(SurfacePoint client) = 0;
    // Keeps every pointer message coming to the window, even outside it, until
    // ReleasePointer.
    virtual void CapturePointer() = 0;
    virtual void ReleasePointer() = 0;
    virtual void SetPointerShape(PointerShape shape) = 0;

    // Runs `draw` on a surface over what the window shows, with the
    // interaction mapping (and the default state: copy mode, opaque white
    // background), and shows the result at once. XOR drawn twice leaves the
    // picture as it was.
    virtual void DrawImmediately(const std::function<void(Surface&)>& draw) = 0;
    // Erases and paints the whole window at once. The paint tells the editor
    // before and after (ImageEditor::BeginPaint, EndPaint).
    virtual void Repaint() = 0;
};

}  // namespace vexo
