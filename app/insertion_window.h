// The image window as the annotation insertion sees it: the editor's
// selection and placing, drawing at once into the window, and the pointer.
#pragma once

#include <functional>

#include "dialogs/annotation_insertion.h"

namespace vexo {

class GraphSet;
class ImageEditor;
class ImageWindow;

class InsertionWindow final : public InsertionView {
  public:
    // Everything given must outlive the adapter. `repaint` repaints the whole
    // window; `documentModified` may be empty.
    InsertionWindow(GraphSet& graphs, ImageWindow& image, ImageEditor& editor,
                    std::function<void()> repaint, std::function<void()> documentModified);

    void ClearSelection() override;
    void Select(int kind, int index, int point, SelectionDrawing drawing) override;
    void LayOutText(int index, bool draw) override;
    void LayOutDot(int index) override;
    void EraseBox(const Box& box) override;
    void EraseShape(const Arrow& old) override;
    void Repaint() override { repaint_(); }
    void DocumentModified() override {
        if (documentModified_) documentModified_();
    }
    bool CanPlace() const override { return true; }
    PagePoint Pointer() const override;
    void StartPlacement(int kind, int index, PagePoint anchor, bool awaitFirstPoint) override;

  private:
    GraphSet& graphs_;
    ImageWindow& image_;
    ImageEditor& editor_;
    std::function<void()> repaint_;
    std::function<void()> documentModified_;
};

}  // namespace vexo
