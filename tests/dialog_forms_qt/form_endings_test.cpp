// Every registered form ends in the system's three ways: OK, the close box and
// Cancel (its button, or Escape where the form has none); a model of the wrong
// type for its template cannot be shown.
#include <QTest>
#include <memory>

#include "analysis/curve_range_dialog.h"
#include "analysis/entry_choice.h"
#include "analysis/lsq_dialog.h"
#include "analysis/peak_fit_dialog.h"
#include "analysis/result_dialog.h"
#include "analysis/user_constant_dialog.h"
#include "analysis/user_function_dialog.h"
#include "dialogs/about_dialog.h"
#include "dialogs/annotation_lists.h"
#include "dialogs/directory_dialog.h"
#include "dialogs/dot_dialog.h"
#include "dialogs/frame_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/shape_dialogs.h"
#include "dialogs/size_dialog.h"
#include "dialogs/subscript_dialog.h"
#include "dialogs/text_dialog.h"
#include "dialogs/trimming_dialog.h"
#include "gra/font_mapping_dialog.h"
#include "platform/encoding.h"
#include "platform/scripted_services.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Runs the registered forms through their endings and checks the registry that finds a form by its
// template name. Cases() is the table behind both: a row holds the template name, the expected
// caption and a factory for the model, and FormEndings takes one row at a time, with a new model
// for each call of Drive. Factories that need a services object, a graph or an entry share the
// function-local statics below, which live until the program ends. The FormRegistry tests call the
// found form directly instead of going through Drive.
ScriptedServices& Scripted() {
    static ScriptedServices services;
    return services;
}
// The graph is created on the first call and then shared by all rows that need one, so a change a
// form makes to it is still there for the rows that follow.
Graph& SomeGraph() {
    static std::unique_ptr<Graph> graph = CreateGraph("A.VXP");
    return *graph;
}
DataEntry& SomeEntry() {
    static DataEntry entry;
    return entry;
}

// Moves a model returned by value onto the heap as its own type T. Because make_unique is given T
// and not DialogModel, the derived part is kept and only the pointer is converted to the base.
template <typename T>
std::unique_ptr<DialogModel> Own(T model) {
    return std::make_unique<T>(std::move(model));
}

std::string Cp932(const char* utf8) {
    return Utf8ToCp932(utf8).value();
}

// One row of the table. The last two fields have defaults that suit most forms, so a row names
// them only when it differs: DIRDIALOG gives 7 as its OK control, and AboutDialog and
// InformationDialog give false for the Cancel button.
struct FormCase {
    const char* templateName;
    const char* caption;  // UTF-8
    // A factory and not a finished model, because an ending may change the model and the next
    // ending must start from an unused one.
    std::function<std::unique_ptr<DialogModel>()> make;
    int okControl = kOkButton;
    bool hasCancelButton = true;
};

// Building the table makes no model: Scripted(), SomeGraph() and SomeEntry() are reached only when
// a row's make is called. The captions here must equal those given to the models, as
// CaptionIsTheModels compares the two.
std::vector<FormCase> Cases() {
    return {
        {"LISTDIALOG", "File の選択",
         [] {
             EntryListDialog list;
             list.caption = "File の選択";
             list.items = {{0, "A.DAT", nullptr}};
             // The flags run parallel to items, so one item needs exactly one flag.
             list.selected = {false};
             return Own(std::move(list));
         }},
        {"LISTDIALOG2", "参照するファイル",
         [] {
             EntryListDialog list;
             list.single = true;
             list.caption = "参照するファイル";
             list.items = {{0, "A.DAT", nullptr}};
             list.selected = {false};
             return Own(std::move(list));
         }},
        {"DIRDIALOG", "一時ファイル用ディレクトリ",
         [] { return std::make_unique<DirectoryDialog>(Cp932("一時ファイル用ディレクトリ"), "/"); },
         7},
        {"MY_INPUTDIALOG", "ワイルドカードの設定",
         [] {
             return std::make_unique<InputDialog>(Cp932("ワイルドカードの設定"), "", "*.dat", 80);
         }},
        {"SET_POSITION", "枠の設定",
         [] { return std::make_unique<FrameDialog>(Scripted(), SomeGraph()); }},
        {"SET_SUBSCRIPT", "サブスクリプト文字の設定",
         [] { return std::make_unique<SubscriptDialog>(SubscriptSetting{}); }},
        {"SET_PRINTSIZE", "印刷サイズの設定",
         [] { return std::make_unique<SizeDialog>(SizeKind::Print, 100); }},
        {"AboutDialog", "Vexo for Windows について", [] { return std::make_unique<AboutDialog>(); },
         kOkButton, false},
        {"LSQ_DIALOG", "最小二乗の条件",
         [] { return Own(LsqDialog::From(SomeEntry(), Kind::Polynomial)); }},
        {"SET_USERFUNCTION", "最小二乗関数の定義",
         [] { return Own(UserFunctionDialog::From(GeneralFitBlock{})); }},
        {"SET_RENZOKU", "描画範囲のセット",
         [] { return Own(CurveRangeDialog::From(SomeEntry(), true)); }},
        {"InformationDialog", "最小二乗の結果",
         [] { return Own(ResultDialog::From(SomeEntry(), "Result")); }, kOkButton, false},
        {"SET_USERCONSTANT", "定数の設定",
         [] { return Own(UserConstantDialog::From(SomeGraph())); }},
        {"SET_GAUSS", "Fitting Cond.",
         [] { return Own(PeakFitDialog::From(VexoExtPeakSettings{})); }},
        {"FONT_MAPPING", "Font Mapping", [] { return std::make_unique<FontMappingDialog>(); }},
        {"SetLegend", "Title",
         [] { return std::make_unique<TextDialog>(Scripted(), SomeGraph(), 0); }},
        {"SET_DOT", "点の描き方",
         [] { return std::make_unique<DotDialog>(Scripted(), SomeGraph().dots[0]); }},
        {"SET_ARROW", "矢印の描き方",
         [] { return std::make_unique<ArrowDialog>(Scripted(), SomeGraph().arrows[0]); }},
        {"SET_RECTANGLE", "枠の描き方",
         [] { return std::make_unique<RectangleDialog>(Scripted(), SomeGraph().arrows[0]); }},
        {"SET_GRAFILE", "Gra-fileの貼りつけ方",
         [] {
             // The callback answers true for each string it is handed, so its answer does not
             // depend on a file being present.
             return std::make_unique<FigureDialog>(Scripted(), SomeGraph().arrows[0],
                                                   [](const std::string&) { return true; });
         }},
        {"SET_TRIMING", "スケールの設定",
         [] { return std::make_unique<TrimmingDialog>(SomeGraph(), TrimCorners{}); }},
    };
}

class FormEndings : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormEndings, OkCloseBoxAndCancel) {
    const FormCase& c = GetParam();
    std::unique_ptr<DialogModel> model = c.make();
    // Stops the test before a form is driven if the row's factory makes a model for another
    // template.
    ASSERT_STREQ(model->TemplateName(), c.templateName);
    EXPECT_EQ(Drive(*model, [&](QDialog& d) { Click(d, c.okControl); }), DialogEnding::Ok);
    model = c.make();
    EXPECT_EQ(Drive(*model, CloseBox), DialogEnding::Close);
    model = c.make();
    EXPECT_EQ(Drive(*model,
                    [&](QDialog& d) {
                        if (c.hasCancelButton)
                            Cancel(d);
                        else
                            QTest::keyClick(&d, Qt::Key_Escape);
                    }),
              DialogEnding::Cancel);
    // Escape is tried on each form, not only on those without a Cancel button, so a form that has
    // the button is checked for both ways of cancelling.
    model = c.make();
    EXPECT_EQ(Drive(*model, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }),
              DialogEnding::Cancel);
}

TEST_P(FormEndings, CaptionIsTheModels) {
    const FormCase& c = GetParam();
    std::unique_ptr<DialogModel> model = c.make();
    QString caption;
    // The title is copied out while the dialog is up, as d belongs to Drive's run. reject() closes
    // the form without a button, which matters for the two forms that have no Cancel.
    Drive(*model, [&](QDialog& d) {
        caption = d.windowTitle();
        d.reject();
    });
    EXPECT_EQ(caption.toStdString(), c.caption);
}

// The template name becomes the last part of the test name, as in
// EveryForm/FormEndings.CaptionIsTheModels/SET_DOT. GoogleTest therefore needs the names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryForm, FormEndings, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.templateName); });

// A model that is not the template's type.
struct Impostor final : DialogModel {
    // Owns the characters that TemplateName() points to, so the returned pointer holds only until
    // name is changed or the object is gone.
    std::string name;
    const char* TemplateName() const override { return name.c_str(); }
};

TEST(FormRegistry, EveryTemplateHasAFormAndAWrongModelFails) {
    for (const FormCase& c : Cases()) {
        const DialogForm* form = FindDialogForm(c.templateName);
        ASSERT_NE(form, nullptr) << c.templateName;
        if (std::string_view(c.templateName) == "FONT_MAPPING") continue;  // found by name alone
        // The impostor carries the right name but the wrong type, so a Failed ending shows that
        // the form looks at the model's type and does not rely on its name.
        Impostor impostor;
        impostor.name = c.templateName;
        EXPECT_EQ((*form)(nullptr, impostor), DialogEnding::Failed) << c.templateName;
    }
    EXPECT_EQ(FindDialogForm("NO_SUCH_TEMPLATE"), nullptr);
}

TEST(FormRegistry, ASecondRegistrationReplacesTheFirst) {
    // The name is not in Cases(), so registering it leaves the real forms alone. The two functions
    // return different endings, which tells which of them the registry kept: Close can only come
    // from the second.
    RegisterDialogForm("TEST_ONLY", [](QWidget*, DialogModel&) { return DialogEnding::Ok; });
    RegisterDialogForm("TEST_ONLY", [](QWidget*, DialogModel&) { return DialogEnding::Close; });
    Impostor model;
    model.name = "TEST_ONLY";
    EXPECT_EQ((*FindDialogForm("TEST_ONLY"))(nullptr, model), DialogEnding::Close);
}

}  // namespace
}  // namespace vexo::test
