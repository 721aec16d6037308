// The GRA library's font-mapping form: six combo boxes of the installed
// families, the Greek replacement check box, storing on OK and the close box,
// and the whole round through the library's SETGRAFILEFONT.
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>

#include "dialogs/qt/font_mapping_form.h"
#include "gra/font_mapping_dialog.h"
#include "gra/pictor.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Checks the font-mapping form by driving it over a FontMappingDialog and comparing the slots
// before and after each ending. Three tests take the six filled slots from Model() and hand Drive
// a lambda that works the controls while the dialog is up; Drive returns the ending, and the model
// is read afterwards. The last test enters through SETGRAFILEFONT instead, so its lambda is queued
// with ActOnNextForm before the call and its result is read from the ini file.
FontMappingDialog Model() {
    FontMappingDialog model;
    const char* faces[] = {"Liberation Serif", "Liberation Sans", "ＭＳ 明朝",
                           "ＭＳ ゴシック",    "Liberation Mono", "Symbol"};
    for (std::size_t i = 0; i < model.slots.size(); ++i) {
        model.slots[i].lfHeight = -24;
        model.slots[i].lfFaceName = faces[i];
    }
    return model;
}

TEST(FontMappingForm, CombosListTheFamiliesAndSelectTheSlotsFaces) {
    FontMappingDialog model = Model();
    Drive(model, [&](QDialog& d) {
        const QStringList families = QFontDatabase::families();
        for (int slot = 0; slot < 6; ++slot) {
            // Combo ids follow the slot index, so slot 0 is 1001 and slot 4 is 1005 in the literal
            // ids used below.
            auto& combo = Control<QComboBox>(d, kFontSlotCombo + slot);
            ASSERT_EQ(combo.count(), families.size());
            EXPECT_EQ(combo.itemText(0), families.front());
        }
        EXPECT_EQ(Control<QComboBox>(d, 1001).currentText(), QString("Liberation Serif"));
        EXPECT_EQ(Control<QComboBox>(d, 1005).currentText(), QString("Liberation Mono"));
        EXPECT_EQ(Control<QComboBox>(d, 1003).currentIndex(), -1);  // not installed
        EXPECT_FALSE(Control<QCheckBox>(d, kGreekReplacementCheck).isChecked());
        EXPECT_EQ(Control<QCheckBox>(d, kGreekReplacementCheck).text(),
                  QString("ｷﾞﾘｼｬ文字を 1byte 系文字で置き換え"));
        QStringList labels;
        for (QLabel* label : d.findChildren<QLabel*>()) labels << label->text();
        for (const char* label :
             {"Times", "Helvetica", "明朝", "ゴシック", "Courier", "ギリシャ文字"})
            EXPECT_TRUE(labels.contains(label)) << label;
        Cancel(d);
    });
}

TEST(FontMappingForm, OkStoresTheChosenFamiliesAndTheFlag) {
    FontMappingDialog model = Model();
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        Control<QComboBox>(d, 1004).setCurrentText("Noto Sans CJK JP");
        Control<QCheckBox>(d, kGreekReplacementCheck).click();
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_TRUE(model.greekReplacement);
    // Combo 1004 belongs to slots[3], since 1004 - 1001 = 3.
    EXPECT_EQ(model.slots[3].lfFaceName, "Noto Sans CJK JP");
    EXPECT_EQ(model.slots[3].lfCharSet, 128);
    // The height set by Model() survives OK: choosing a family replaces the face name but not the
    // size.
    EXPECT_EQ(model.slots[3].lfHeight, -24);
    EXPECT_EQ(model.slots[2].lfFaceName, "ＭＳ 明朝");  // no family chosen: the slot stays
    // Slots 4 and 0 were not touched in the form, yet OK fills in their other font fields too;
    // Model() gave them only a height and a face name.
    EXPECT_EQ(model.slots[4].lfPitchAndFamily, 49);     // fixed pitch
    EXPECT_EQ(model.slots[0].lfPitchAndFamily, 18);
    EXPECT_EQ(model.slots[0].lfWeight, 400);
    EXPECT_EQ(model.slots[0].lfCharSet, 0);
}

TEST(FontMappingForm, CloseBoxStoresAndCancelDoesNot) {
    FontMappingDialog model = Model();
    EXPECT_EQ(Drive(model,
                    [&](QDialog& d) {
                        Control<QComboBox>(d, 1001).setCurrentText("Liberation Sans");
                        CloseBox(d);
                    }),
              DialogEnding::Close);
    EXPECT_EQ(model.slots[0].lfFaceName, "Liberation Sans");
    // The same model goes into the second round, so it starts from the Liberation Sans just
    // stored. Liberation Mono is picked to differ from it, which makes a wrongly stored Cancel
    // visible.
    EXPECT_EQ(Drive(model,
                    [&](QDialog& d) {
                        Control<QComboBox>(d, 1001).setCurrentText("Liberation Mono");
                        Control<QCheckBox>(d, kGreekReplacementCheck).click();
                        Cancel(d);
                    }),
              DialogEnding::Cancel);
    EXPECT_EQ(model.slots[0].lfFaceName, "Liberation Sans");
    EXPECT_FALSE(model.greekReplacement);
}

// The model made inside the GRA library binds through its header alone.
TEST(FontMappingForm, TheLibrarysDialogRunsOnTheFormAndWritesItsFile) {
    FormServices services;
    // The action has to be queued first, because SETGRAFILEFONT returns only after the form has
    // ended: 1 for OK here, 0 for Cancel below.
    ActOnNextForm([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString("Font Mapping"));
        Control<QComboBox>(d, 1002).setCurrentText("Liberation Sans");
        Ok(d);
    });
    EXPECT_EQ(SETGRAFILEFONT(&services), 1);
    ASSERT_EQ(services.dialogsShown, std::vector<std::string>{"FONT_MAPPING"});
    QFile ini(qEnvironmentVariable("XDG_CONFIG_HOME") + "/vexowin/pictor.ini");
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Names in the file count from 1: combo 1002 is slots[1] and is written as Font2Name.
    EXPECT_TRUE(ini.readAll().contains("Font2Name=Liberation Sans"));
    ActOnNextForm(Cancel);
    EXPECT_EQ(SETGRAFILEFONT(&services), 0);
}

}  // namespace
}  // namespace vexo::test
