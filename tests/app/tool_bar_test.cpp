// The tool bar on its own: layout, button pictures, the commands the buttons
// send, the hover help and the comment field's limit.
#include "app/tool_bar.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "app/tool_bar_images.h"

namespace vexo {
namespace {

class ToolBarTest : public ::testing::Test {
  protected:
    ToolBarTest()
        : bar(
              nullptr, [this](int command) { commands.push_back(command); },
              [this](int field, const std::string& text) { writes.emplace_back(field, text); }) {}

    std::vector<int> commands;
    std::vector<std::pair<int, std::string>> writes;
    ToolBar bar;
};

TEST_F(ToolBarTest, HeightFollowsTheFontAndTheControlsAreCentred) {
    for (int pixels : {8, 12, 30}) {
        QFont font = bar.font();
        font.setPixelSize(pixels);
        bar.setFont(font);
        const int h = QFontMetrics(font).height();
        const int height = std::max(h + 6, 23) + 2;
        EXPECT_EQ(bar.PlaceToolBar(QRect(0, 0, 900, 300)), height) << pixels;
        EXPECT_EQ(bar.geometry(), QRect(0, 0, 900, height));
        for (int id = 1; id <= 10; ++id)
            EXPECT_EQ(bar.Button(id)->geometry(),
                      QRect(3 + 23 * (id - 1), (height - 23) / 2, 23, 23))
                << pixels << " " << id;
        const QRect field = bar.CommentField()->geometry();
        EXPECT_EQ(field.left(), 240);
        EXPECT_EQ(field.height(), h + 6);
        EXPECT_EQ(field.top(), (height - (h + 6)) / 2);
        EXPECT_EQ(field.width(), 64 * QFontMetrics(font).averageCharWidth());
    }
}

TEST_F(ToolBarTest, EveryButtonHasItsOwnNormalAndPressedPicture) {
    std::vector<QImage> seen;
    for (int id = 1; id <= 10; ++id) {
        const QImage normal = ToolButtonImage(id, false).toImage();
        const QImage pressed = ToolButtonImage(id, true).toImage();
        EXPECT_EQ(normal.size(), QSize(23, 23)) << id;
        EXPECT_EQ(pressed.size(), QSize(23, 23)) << id;
        EXPECT_NE(normal, pressed) << id;
        for (const QImage& other : seen) EXPECT_NE(normal, other) << id;
        seen.push_back(normal);
    }
    EXPECT_NE(ToolButtonImage(1, false).toImage(), ToolButtonImage(0, false).toImage());
}

TEST_F(ToolBarTest, ButtonsSendTheirMenuCommands) {
    bar.resize(900, 40);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    for (int id = 1; id <= 10; ++id) QTest::mouseClick(bar.Button(id), Qt::LeftButton);
    EXPECT_EQ(commands, (std::vector<int>{238, 224, 117, 106, 51, 53, 52, 651, 54, 653}));
    for (int id = 1; id <= 10; ++id)
        EXPECT_EQ(bar.Button(id)->focusPolicy(), Qt::NoFocus) << id;  // the main window keeps it
}

TEST_F(ToolBarTest, HoverHelpIsWrittenOncePerButton) {
    const char* helps[] = {"全消去",   "ファイルを開く", "プレビュー", "印刷",   "文字の挿入",
                           "枠の挿入", "矢印の挿入",     "トリミング", "再描画", "ヘルプを開く"};
    for (int id = 1; id <= 10; ++id) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(bar.Button(id), &enter);
        bar.PointerOver(id);  // moving within the same button
    }
    ASSERT_EQ(writes.size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(writes[i], std::make_pair(1, std::string(helps[i])));

    // Over the comment field no button is under the pointer: coming back to
    // the last button writes its help again.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(bar.CommentField(), &enter);
    bar.PointerOver(10);
    EXPECT_EQ(writes.size(), 11u);
    bar.PointerOver(0);
    bar.PointerOver(10);
    EXPECT_EQ(writes.size(), 12u);
    EXPECT_EQ(writes.back().second, "ヘルプを開く");
}

TEST_F(ToolBarTest, CommentFieldHoldsTheSixtyThreeBytesOfTheRecord) {
    QLineEdit* field = bar.CommentField();
    EXPECT_EQ(field->objectName(), "21");
    bar.show();
    field->setFocus();
    QTest::keyClicks(field, QString(70, u'x'));
    EXPECT_EQ(field->text(), QString(63, u'x'));
    EXPECT_EQ(bar.CommentText(), std::string(63, 'x'));

    // Each full-width character is two bytes of code page 932.
    auto type = [field](const QString& text) {
        for (QChar c : text) field->insert(QString(c));  // one keystroke each
    };
    field->clear();
    type(QString(40, u'あ'));
    EXPECT_EQ(field->text(), QString(31, u'あ'));
    field->clear();
    type(QStringLiteral("a") + QString(40, u'あ'));
    EXPECT_EQ(field->text(), QStringLiteral("a") + QString(31, u'あ'));

    // A character the records cannot hold is refused.
    field->clear();
    type(QStringLiteral("ok\u00e9"));
    EXPECT_EQ(field->text(), "ok");

    // A longer comment shown from a graph is read back cut at a character.
    std::string wide;
    for (int i = 0; i < 32; ++i) wide += "あ";
    bar.SetCommentText("x" + wide);
    std::string expected = "x";
    for (int i = 0; i < 31; ++i) expected += "あ";
    EXPECT_EQ(bar.CommentText(), expected);
}

}  // namespace
}  // namespace vexo
