// The line-type and plot-type combo boxes.
#include "dialogs/qt/style_list_widgets.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "dialogs/qt/bound_form.h"
#include "dialogs/qt/marker_samples.h"
#include "dialogs/qt/model_form.h"
#include "dialogs/style_lists.h"
#include "platform/encoding.h"

namespace vexo {
namespace {

constexpr int kFirstDotShape = 29;
constexpr const char* kDotShapeNames[] = {"連続直線", "多角形", "曲線", "閉曲線"};

// Draws a plot-type item: the marker on the left, the label after it.
class PlotTypeDelegate final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->fillRect(option.rect, Qt::white);
        const int h = option.rect.height();
        const QRect sample(option.rect.left() + 2, option.rect.top(), 2 * h, h);
        PaintPlotTypeSample(*painter, sample, index.row());
        painter->setPen(Qt::black);
        painter->drawText(option.rect.adjusted(2 * h + 6, 0, 0, 0), Qt::AlignVCenter,
                          Utf8Text(PlotTypeItemLabel(index.row())));
        if (selected) {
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

}  // namespace

void FillLineTypeList(QComboBox& combo, bool withArea) {
    combo.clear();
    for (const std::string& name : LineTypeNames(withArea)) combo.addItem(Cp932Text(name));
}

std::string PlotTypeItemLabel(int plotType) {
    if (plotType >= kFirstDotShape && plotType < kFirstDotShape + 4)
        return kDotShapeNames[plotType - kFirstDotShape];
    return Cp932ToUtf8(PlotTypeLabel(plotType));
}

void FillPlotTypeList(QComboBox& combo, int count) {
    combo.clear();
    for (int type = 0; type < count; ++type) combo.addItem(Utf8Text(PlotTypeItemLabel(type)));
    combo.setItemDelegate(new PlotTypeDelegate(&combo));
}

}  // namespace vexo
