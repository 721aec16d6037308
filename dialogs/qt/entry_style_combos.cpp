// The owner-drawn style combos and the marker preview of the data-entry form.
#include "dialogs/qt/entry_style_combos.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

#include "dialogs/entry_dialog.h"
#include "dialogs/qt/model_form.h"
#include "render/markers.h"
#include "render/qt/qt_surface.h"

namespace vexo {
namespace {

// The marker of `plotType` in black at the middle of `rect`; the item's text,
// if any, goes right of the marker.
void PaintPlotTypeItem(QPainter& painter, const QRect& rect, int plotType, const QString& text) {
    // Marker size comes from the row height: an 18-pixel row gives 18 / 3 = 6 on each side of the
    // centre, and the floor of 2 applies to rows under 6 pixels high.
    const int h = rect.height();
    const int halfSize = std::max(2, h / 3);
    const QPoint centre = rect.center();
    // Index 0 and anything outside the table of plot types gets no marker.
    if (plotType > 0 && plotType < kPlotTypeCount) {
        QtSurface surface(painter);
        DrawMarkerSample(surface, plotType, centre.x(), centre.y(), halfSize, kBlack, 0, 0, 0, 0, 0,
                         0, kBlack);
    }
    if (text.isEmpty()) return;
    painter.setPen(Qt::black);
    // Text clears a marker by 4 pixels; without one it starts where the marker's left edge would
    // be. With the centre at 50 and a half size of 6 that is 60 or 44.
    const int left = plotType > 0 ? centre.x() + halfSize + 4 : centre.x() - halfSize;
    painter.drawText(QRect(left, rect.top(), rect.right() - left, h), Qt::AlignVCenter, text);
}

}  // namespace

void PaintStyleItem(QPainter& painter, const QRect& rect, StyleComboKind kind, int index,
                    const QString& text, bool selected, bool focused, const QPalette& palette) {
    // The save and restore pair keeps the pen, brush and composition mode set here from leaking
    // into the caller's next painting.
    painter.save();
    painter.fillRect(rect, Qt::white);
    if (kind == StyleComboKind::PlotType) {
        PaintPlotTypeItem(painter, rect, index, text);
    } else {
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(4, 0, 0, 0), Qt::AlignVCenter, text);
    }
    if (selected) {
        // Merged: white takes the highlight colour, black stays black.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.fillRect(rect, palette.color(QPalette::Active, QPalette::Highlight));
        // Back to normal drawing before the frame: under Multiply the white outline of an
        // unfocused item would leave no trace.
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(focused ? QPen(Qt::black, 0, Qt::DotLine) : QPen(Qt::white, 0));
    // An outline reaches one pixel past its rectangle on the right and bottom, so shrinking by 1
    // keeps it inside the item.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

StyleItemDelegate::StyleItemDelegate(QObject* parent, StyleComboKind kind)
    : QStyledItemDelegate(parent), kind_(kind) {}

void StyleItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    painter->setFont(option.font);
    // The row number doubles as the plot type, so the items of a plot type combo must stand in
    // plot type order from 0.
    PaintStyleItem(*painter, option.rect, kind_, index.row(), index.data().toString(),
                   (option.state & QStyle::State_Selected) != 0,
                   (option.state & QStyle::State_HasFocus) != 0, option.palette);
}

QSize StyleItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int h = option.fontMetrics.height() + 2;
    return {8 * h, h};
}

StyleCombo::StyleCombo(QWidget* parent, StyleComboKind kind) : QComboBox(parent), kind_(kind) {
    setItemDelegate(new StyleItemDelegate(this, kind));
    setMinimumWidth(fontMetrics().height() * 8);
}

// The style draws only the box itself from an option without text or icon; PaintStyleItem then
// fills the edit field, so the closed box matches the list.
void StyleCombo::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0) return;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Focus stands in for selection here, which gives a focused closed box the highlight of a
    // selected row.
    PaintStyleItem(painter, field, kind_, currentIndex(), currentText(), hasFocus(), hasFocus(),
                   palette());
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    // Ignoring the horizontal size hint keeps a long text from widening the dialog.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize ElidedLabel::minimumSizeHint() const {
    return {fontMetrics().height() * 10, QLabel::minimumSizeHint().height()};
}

// Elides anew at each paint from the current width, so resizing needs no extra handling.
void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect();
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

EntryPreviewButton::EntryPreviewButton(QWidget* parent, const EntryDialog& model)
    : QPushButton(parent), model_(model) {
    setObjectName(ControlName(kEntryPreview));
    // Pressing Enter in the dialog must not pick the preview as its default button.
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(120, 64);
}

// The base class does not paint, so no button frame appears; the model is read afresh on each
// paint.
void EntryPreviewButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QtSurface surface(painter);
    DrawEntryPreview(model_, surface, width(), height());
}

}  // namespace vexo
