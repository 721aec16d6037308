// The line-type and plot-type combo boxes.
#include "dialogs/qt/style_list_widgets.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "dialogs/qt/bound_form.h"
#include "dialogs/qt/marker_samples.h"
#include "dialogs/qt/model_form.h"
#include "dialogs/style_lists.h"
#include "platform/encoding.h"

namespace vexo {
namespace {

// Fills the two combo boxes in type order, so that an item's index is its type number. Plot-type
// items are painted by one function, which the delegate calls for the open list and the event
// filter for the closed box, so both look alike. Their labels come either from the dot-shape names
// here or from the shared code page 932 table, converted to UTF-8.
constexpr int kFirstDotShape = 29;
constexpr const char* kDotShapeNames[] = {"連続直線", "多角形", "曲線", "閉曲線"};

// One plot-type item in `rect`: the marker on the left, the label after it.
void PaintPlotTypeItem(QPainter& painter, const QRect& rect, int plotType) {
    painter.fillRect(rect, Qt::white);
    const int h = rect.height();
    // In a row 20 high the marker gets a box 40 wide starting at 2, and the label starts at 46, 4
    // clear of it.
    PaintPlotTypeSample(painter, QRect(rect.left() + 2, rect.top(), 2 * h, h), plotType);
    painter.setPen(Qt::black);
    painter.drawText(rect.adjusted(2 * h + 6, 0, 0, 0), Qt::AlignVCenter,
                     ShownText(PlotTypeItemLabel(plotType)));
}

// Draws the items of the open list.
class PlotTypeDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->save();
        // The row number is taken as the plot type, so sorting the items or inserting one would
        // draw wrong markers.
        PaintPlotTypeItem(*painter, option.rect, index.row());
        if (selected) {
            // XOR with white inverts the finished item, marker included. The restore below keeps
            // this mode from reaching the next item.
            painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter->fillRect(option.rect, Qt::white);
        }
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        const int h = option.fontMetrics.height() + 2;
        return {8 * h, h};
    }
};

// Draws the closed combo box: its frame and arrow, and the chosen item as in the list.
class PlotTypeBoxPainter final : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only painting is replaced; returning true below stops the combo's own paint, so frame,
        // arrow and item must all be drawn here.
        if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
        // The cast is unchecked: install this filter on a QComboBox only.
        auto* combo = static_cast<QComboBox*>(watched);
        QStylePainter painter(combo);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        option.frame = true;
        option.subControls = QStyle::SC_All;
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // The index is -1 when nothing is chosen, and the field then stays blank.
        if (combo->currentIndex() >= 0) PaintPlotTypeItem(painter, field, combo->currentIndex());
        return true;
    }
};

}  // namespace

void FillLineTypeList(QComboBox& combo, bool withArea) {
    combo.clear();
    for (const std::string& name : LineTypeNames(withArea)) combo.addItem(ShownCp932Text(name));
}

std::string PlotTypeItemLabel(int plotType) {
    // Types 29 to 32 take names 0 to 3: 31 gives "曲線", while 28 and 33 go to the table.
    if (plotType >= kFirstDotShape && plotType < kFirstDotShape + 4)
        return kDotShapeNames[plotType - kFirstDotShape];
    return Cp932ToUtf8(PlotTypeLabel(plotType));
}

void FillPlotTypeList(QComboBox& combo, int count) {
    combo.clear();
    for (int type = 0; type < count; ++type) combo.addItem(ShownText(PlotTypeItemLabel(type)));
    // With the combo as their parent, the delegate and the filter are deleted along with it.
    combo.setItemDelegate(new PlotTypeDelegate(&combo));
    combo.installEventFilter(new PlotTypeBoxPainter(&combo));
}

}  // namespace vexo
