// An EditWindow for tests: one client pixel is one page unit, the pointer and
// its capture are recorded, and the screen keeps what XOR drawing left on it
// (each XOR rectangle or line toggles), so that debris shows.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "edit/edit_window.h"
#include "edit/image_editor.h"
#include "surface/recording_surface.h"

namespace vexo::test {

class FakeEditWindow final : public EditWindow {
  public:
    ImageEditor* editor = nullptr;
    bool picturesValid = true;  // what the next paint tells the editor

    std::set<std::string> xorShapes;  // what XOR drawing left on the screen
    std::vector<SurfacePoint> pointerMoves;
    bool captured = false;
    PointerShape pointer = PointerShape::Arrow;
    int repaints = 0;
    int immediateTexts = 0;  // texts drawn at once (placing)

    SurfaceMapping InteractionMapping() const override { return {}; }
    SurfaceSize ClientSize() const override { return {30000, 30000}; }
    void MovePointer(SurfacePoint client) override { pointerMoves.push_back(client); }
    void CapturePointer() override { captured = true; }
    void ReleasePointer() override { captured = false; }
    void SetPointerShape(PointerShape shape) override { pointer = shape; }

    void DrawImmediately(const std::function<void(Surface&)>& draw) override {
        RecordingSurface surface;
        draw(surface);
        bool xorMode = false;
        std::string from;
        for (std::size_t i = 0; i < surface.Size(); ++i) {
            const RecordedCall call = surface.Call(i);
            if (call.kind == SurfaceCall::RasterOp)
                xorMode = call.line.find("xor") != std::string::npos;
            if (call.kind == SurfaceCall::Text) ++immediateTexts;
            if (!xorMode) continue;
            if (call.kind == SurfaceCall::MoveTo) from = call.line;
            if (call.kind == SurfaceCall::Rectangle) Toggle(call.line);
            if (call.kind == SurfaceCall::LineTo) Toggle(from + call.line);
        }
    }

    void Repaint() override {
        ++repaints;
        if (editor) editor->BeginPaint(picturesValid);
        xorShapes.clear();
        if (editor) editor->EndPaint();
    }

  private:
    void Toggle(const std::string& shape) {
        if (!xorShapes.erase(shape)) xorShapes.insert(shape);
    }
};

}  // namespace vexo::test
