// The list dialog form: owner-drawn items with their marker samples.
#include "dialogs/qt/list_dialog_form.h"

#include <QEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/entry_choice.h"
#include "dialogs/annotation_lists.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/marker_samples.h"
#include "dialogs/qt/model_form.h"

namespace vexo {
namespace {

// Draws one item as the list dialogs do: cleared, the samples (an entry's marker
// sample and, for an analysed entry, its curve; a dot's sample), the text, then a
// selected item inverted by a white XOR and the focus rectangle.
class ListItemDelegate final : public QStyledItemDelegate {
  public:
    // Holds references, so the model must outlive the delegate; `dots` is null for lists that are
    // not annotation lists.
    ListItemDelegate(QObject* parent, const EntryListDialog& model,
                     const AnnotationListDialog* dots)
        : QStyledItemDelegate(parent), model_(model), dots_(dots) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto row = static_cast<std::size_t>(index.row());
        // Rows without a model item are left unpainted; this also catches an invalid index, whose
        // -1 turns into a huge unsigned number.
        if (row >= model_.items.size()) return;
        const EntryListDialog::Item& item = model_.items[row];
        painter->save();
        const QRect rect = option.rect;
        painter->fillRect(rect, Qt::white);
        const int h = rect.height();
        // Running left edge: each sample takes 2 * h plus a gap of 2. With h = 18 and the
        // rectangle at 0, the first sample starts at 2, a curve at 40, and the text at 80 after
        // both, at 42 after one sample, or at 4 after none.
        int x = rect.left() + 2;
        if (item.entry != nullptr) {
            PaintEntrySample(*painter, QRect(x, rect.top(), 2 * h, h), *item.entry);
            x += 2 * h + 2;
            if (item.entry->kind != Kind::Plain) {
                PaintCurveSample(*painter, QRect(x, rect.top(), 2 * h, h), *item.entry);
                x += 2 * h + 2;
            }
        } else if (dots_ != nullptr && row < dots_->dots.size() && dots_->dots[row] != nullptr) {
            PaintDotSample(*painter, QRect(x, rect.top(), 2 * h, h), *dots_->dots[row]);
            x += 2 * h + 2;
        }
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        painter->drawText(QRect(x + 2, rect.top(), rect.right() - x, h), Qt::AlignVCenter,
                          Utf8Text(item.text));
        if ((option.state & QStyle::State_Selected) != 0) {
            painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter->fillRect(rect, Qt::white);
            painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        if ((option.state & QStyle::State_HasFocus) != 0) {
            painter->setPen(QPen(Qt::black, 0, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    // The system font's line height + 2.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // A line height of 16 gives a row 18 high and 360 wide.
        const int h = option.fontMetrics.height() + 2;
        return {20 * h, h};
    }

  private:
    const EntryListDialog& model_;
    const AnnotationListDialog* dots_;
};

// The flags of the selected rows, one per item.
void CollectSelection(const QListWidget& list, EntryListDialog& model) {
    // Rebuilds the flags from scratch, so earlier selections do not linger, and the loop stops at
    // the shorter of list and model.
    model.selected.assign(model.items.size(), false);
    for (int row = 0; row < list.count() && row < static_cast<int>(model.items.size()); ++row)
        if (list.item(row)->isSelected()) model.selected[static_cast<std::size_t>(row)] = true;
}

// Shows the model's items and reports back through its `selected` flags and `newPressed`. Choosing
// and closing copy the list's selection into the model, while a double click writes the flags
// directly.
class ListForm final : public ModelForm {
  public:
    ListForm(QWidget* parent, EntryListDialog& model)
        : ModelForm(parent, model.caption), model_(model) {
        auto* column = new QVBoxLayout(this);
        list_ = new QListWidget(this);
        list_->setObjectName(ControlName(kListControl));
        list_->setSelectionMode(model.single ? QAbstractItemView::SingleSelection
                                             : QAbstractItemView::MultiSelection);
        // The cast yields null for a plain entry list, which turns the dot samples off in the
        // delegate.
        list_->setItemDelegate(
            new ListItemDelegate(list_, model, dynamic_cast<const AnnotationListDialog*>(&model)));
        list_->setMinimumWidth(360);
        for (std::size_t k = 0; k < model.items.size(); ++k) {
            // Constructing the item with the list as parent inserts it at once, in model order, so
            // row k stays items[k]; setSelected also needs the item to be in a list already.
            auto* item = new QListWidgetItem(Utf8Text(model.items[k].text), list_);
            // The flags may be shorter than the items; the rest start unselected.
            item->setSelected(k < model.selected.size() && model.selected[k]);
        }
        // Lets eventFilter below see the list's focus events.
        list_->installEventFilter(this);
        column->addWidget(list_);
        auto* buttons = new QHBoxLayout;
        QPushButton* choose = AddButton(kOkButton, "選択(&S)");
        choose->setDefault(true);
        choose->setProperty(kEndsDialogProperty, true);
        QPushButton* add = AddButton(kListNewButton, model.newText);
        add->setEnabled(model.newEnabled);
        buttons->addWidget(choose);
        buttons->addWidget(add);
        buttons->addWidget(AddEndButton(kCancelButton, "&Cancel", DialogEnding::Cancel));
        column->addLayout(buttons);
        connect(choose, &QPushButton::clicked, this, [this] { EndStoring(DialogEnding::Ok); });
        connect(add, &QPushButton::clicked, this, [this] {
            // The ending is Cancel here too, so a caller can tell this button from a real cancel
            // only by `newPressed`.
            model_.newPressed = true;
            End(DialogEnding::Cancel);
        });
        connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            // A double click chooses that item alone.
            model_.selected.assign(model_.items.size(), false);
            const int row = list_->row(item);
            // If the row is not found, all flags stay false and the dialog still ends with Ok.
            if (row >= 0 && row < static_cast<int>(model_.items.size()))
                model_.selected[static_cast<std::size_t>(row)] = true;
            // Ends directly, because EndStoring would replace the single flag with the list's own
            // selection.
            End(DialogEnding::Ok);
        });
    }

  protected:
    // Closing the window also keeps the selection, stored before the base class handles the event.
    void closeEvent(QCloseEvent* event) override {
        CollectSelection(*list_, model_);
        ModelForm::closeEvent(event);
    }

    // The item with the focus frame is the one "選択" takes: a list that gets
    // the focus with nothing selected selects its current item (the first one
    // when it has none).
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_ && event->type() == QEvent::FocusIn && list_->count() > 0 &&
            list_->selectedItems().isEmpty()) {
            // currentRow is -1 when there is no current item, which becomes row 0; the count check
            // above guarantees that this row exists.
            const int row = std::max(list_->currentRow(), 0);
            // NoUpdate moves only the focus frame; the selection is then made explicitly, which
            // works alike in single and multi selection mode.
            list_->setCurrentRow(row, QItemSelectionModel::NoUpdate);
            list_->item(row)->setSelected(true);
        }
        // The focus event is passed on rather than consumed.
        return ModelForm::eventFilter(watched, event);
    }

  private:
    // The selection has to be in the model before the form ends, since the caller reads it from
    // there.
    void EndStoring(DialogEnding ending) {
        CollectSelection(*list_, model_);
        End(ending);
    }

    EntryListDialog& model_;
    QListWidget* list_ = nullptr;
};

DialogEnding RunListForm(QWidget* parent, DialogModel& model) {
    auto* list = dynamic_cast<EntryListDialog*>(&model);
    // A model of another type is refused before a form is built.
    if (list == nullptr) return DialogEnding::Failed;
    ListForm form(parent, *list);
    return form.Run();
}

}  // namespace

// Both templates share one runner; caption, selection mode, button text and dot samples all follow
// from the model.
void RegisterListDialogForms() {
    RegisterDialogForm("LISTDIALOG", RunListForm);
    RegisterDialogForm("LISTDIALOG2", RunListForm);
}

}  // namespace vexo
