// The axis and data-entry forms end in the system's three ways: OK, the close
// box and Cancel (its button and Escape); a model of another type than the
// template's cannot be shown.
#include <QTest>

#include "dialogs/axis_dialog.h"
#include "dialogs/axis_tick_dialogs.h"
#include "dialogs/entry_dialog.h"
#include "dialogs/reading_details_dialog.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

struct Models {
    ScriptedServices services;
    std::unique_ptr<Graph> graph = CreateGraph("A.VXP");
    std::array<Flag, 4> links{};
    DataEntry entry;
    AxisDialog axis{services, *graph, links, kAxisY};
    TickMarksDialog tickMarks{services};
    TickLabelsDialog tickLabels;
    EntryDialog entryDialog{services, entry, -1};
    ReadingDetailsDialog details;

    // Each filled from its records, as its opener fills it.
    std::vector<DialogModel*> All() {
        tickMarks.Fill(graph->axes[kAxisY]);
        tickLabels.Fill(*graph, kAxisY);
        entryDialog.Fill(entry);
        details.Fill(entry);
        return {&axis, &tickMarks, &tickLabels, &entryDialog, &details};
    }
};

struct Ending {
    const char* name;
    std::function<void(QDialog&)> act;
    DialogEnding expected;
};

TEST(AxisAndEntryForms, EndInTheThreeWays) {
    const Ending endings[] = {
        {"OK", [](QDialog& d) { Ok(d); }, DialogEnding::Ok},
        {"close box", [](QDialog& d) { CloseBox(d); }, DialogEnding::Close},
        {"Cancel", [](QDialog& d) { Cancel(d); }, DialogEnding::Cancel},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, DialogEnding::Cancel},
    };
    Models models;
    for (DialogModel* model : models.All()) {
        for (const Ending& ending : endings) {
            EXPECT_EQ(Drive(*model, ending.act), ending.expected)
                << model->TemplateName() << ", " << ending.name;
        }
    }
}

struct OtherModel final : DialogModel {
    const char* TemplateName() const override { return "OTHER"; }
};

TEST(AxisAndEntryForms, RefuseAModelOfAnotherType) {
    OtherModel wrong;
    for (const char* name :
         {"SET_SCALE", "SetScaleSub1", "SetScaleSub2", "UPDATEDIALOG", "UPDATEDIALOG2"}) {
        const DialogForm* form = FindDialogForm(name);
        ASSERT_NE(form, nullptr) << name;
        EXPECT_EQ((*form)(nullptr, wrong), DialogEnding::Failed) << name;
    }
}

}  // namespace
}  // namespace vexo::test
