// The owner-drawn combo boxes of the data-entry form: plot types drawn as their
// markers (five with a text beside), line types as their names, in the list and
// in the closed box alike; the file-name label and the marker preview button.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <functional>

namespace vexo {

class EntryDialog;

enum class StyleComboKind { PlotType, LineType };

// Paints item `index` of a style combo into `rect`: cleared to white, the
// plot type's marker (black, a third of the item high) at the middle with its
// text beside it, or the line type's name `text`; a selected item merged with
// the highlight colour of `palette`; the focus rectangle dotted black when the
// item has the focus, else solid white.
void PaintStyleItem(QPainter& painter, const QRect& rect, StyleComboKind kind, int index,
                    const QString& text, bool selected, bool focused, const QPalette& palette);

class StyleItemDelegate final : public QStyledItemDelegate {
  public:
    StyleItemDelegate(QObject* parent, StyleComboKind kind);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The font's line height + 2.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    StyleComboKind kind_;
};

// A combo box whose items and current item are drawn by PaintStyleItem. The
// items themselves (their texts) come from the model binding.
class StyleCombo final : public QComboBox {
  public:
    StyleCombo(QWidget* parent, StyleComboKind kind);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    StyleComboKind kind_;
};

// A label that shows its whole text when it fits and elides the middle of a
// longer one (a long path keeps its file name in view); text() stays whole.
class ElidedLabel final : public QLabel {
  public:
    explicit ElidedLabel(QWidget* parent);
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// The disabled button 792 that shows DrawEntryPreview of `model`, which must
// outlive it; update() after any change of plot type, line type, brush or colour.
class EntryPreviewButton final : public QPushButton {
  public:
    EntryPreviewButton(QWidget* parent, const EntryDialog& model);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const EntryDialog& model_;
};

}  // namespace vexo
