// The help window on the manual built beside the program: every context the
// program can ask for (the help command, F1 in the main window and in each
// dialog, the text dialog's Help button) opens a section that exists; the
// contents, search, history and links; F1 in a dialog asks for its own topic.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/qt_services.h"
#include "dialogs/about_dialog.h"
#include "dialogs/qt/axis_and_entry_forms.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/dialog_qt_forms.h"
#include "dialogs/qt/model_form.h"
#include "manual/help_contexts.h"
#include "platform/scripted_services.h"
#include "tests/app/main_window_fixture.h"

namespace vexo {
namespace {

// The window over the manual beside the test programs (bin/help/ja).
std::unique_ptr<HelpWindow> BuiltManual() {
    // An empty path is reported as a failure, but the window is still made, so the calling test
    // goes on.
    const QString pages = ManualPagesDirectory();
    EXPECT_FALSE(pages.isEmpty());
    return std::make_unique<HelpWindow>(pages);
}

// The text of the heading the browser shows at the top of its view.
QString HeadingAtTop(HelpBrowser& browser) {
    // The fixed size settles the layout first. The point (4, 4) lies just inside the top left
    // corner, so the block found there is the first one visible after scrolling.
    browser.resize(700, 500);
    QTextCursor cursor = browser.cursorForPosition(QPoint(4, 4));
    return cursor.block().text();
}

TEST(HelpContexts, EveryContextTheProgramAsksForOpensASection) {
    // The loop below takes its names from the registry, so the forms have to be registered before
    // it is read.
    RegisterDialogQtForms();
    RegisterAxisAndEntryForms();
    auto window = BuiltManual();
    const Manual& manual = window->Pages();
    ASSERT_FALSE(manual.pages.empty());
    std::vector<HelpRequest> requests = {{HelpCommand::Index, {}},
                                         {HelpCommand::Keyword, "コマンド"},
                                         {HelpCommand::Keyword, "文字列の書き方"}};
    for (const std::string& name : RegisteredDialogTemplates())
        requests.push_back({HelpCommand::Keyword, name});
    // Guards against a registry that is nearly empty: with the three fixed requests above, more
    // than 25 means at least 23 dialog templates.
    EXPECT_GT(requests.size(), 25u);
    for (const HelpRequest& request : requests) {
        // Two steps can fail separately: the request may have no target at all, or its target may
        // name a page or section the manual does not have.
        std::optional<std::string> target = HelpTargetOf(request);
        ASSERT_TRUE(target) << request.keyword;
        EXPECT_TRUE(manual.Resolves(*target)) << request.keyword << " → " << *target;
    }
}

TEST(HelpWindow, OpensAtTheSectionAndKeepsTheHistory) {
    auto window = BuiltManual();
    // Opened first to give the history an entry to go back to.
    window->Open("markup.md");
    EXPECT_EQ(window->Browser()->CurrentTarget(), "markup.md");
    EXPECT_FALSE(window->Browser()->toPlainText().isEmpty());

    window->Open(*HelpTargetOf({HelpCommand::Keyword, "SET_SCALE"}));
    EXPECT_EQ(window->Browser()->CurrentTarget(), "axes.md#axis-dialog");
    // The target alone would match even if the view had not moved; the heading at the top shows
    // that the page really scrolled to the section.
    EXPECT_TRUE(HeadingAtTop(*window->Browser()).contains(QStringLiteral("軸の設定")));

    // Going back must restore the page without a section, and going forward must restore the
    // section along with its page.
    window->Browser()->backward();
    EXPECT_EQ(window->Browser()->CurrentTarget(), "markup.md");
    window->Browser()->forward();
    EXPECT_EQ(window->Browser()->CurrentTarget(), "axes.md#axis-dialog");
}

TEST(HelpWindow, ALinkBetweenTopicsOpensTheOtherPage) {
    auto window = BuiltManual();
    window->Open("index.md");
    // The index links every page; following its link to the markup page.
    window->Browser()->setSource(window->Browser()->SourceOf("markup.md"),
                                 QTextDocument::UnknownResource);
    EXPECT_EQ(window->Browser()->CurrentTarget(), "markup.md");
    // A table element in the result shows that the page's Markdown was rendered and not shown as
    // plain text.
    EXPECT_TRUE(window->Browser()->toHtml().contains(QStringLiteral("<table")));
}

TEST(HelpWindow, ContentsListEveryPageAndSearchFindsSections) {
    auto window = BuiltManual();
    // Each page has one entry at the top level of the contents.
    EXPECT_EQ(window->Contents()->topLevelItemCount(),
              static_cast<int>(window->Pages().pages.size()));
    window->Search(QStringLiteral("上付き"));
    ASSERT_GT(window->SearchResults()->count(), 0);
    QListWidgetItem* first = window->SearchResults()->item(0);
    // Emitting the signal stands in for a mouse click, so the item needs no position on the
    // screen.
    emit window->SearchResults()->itemClicked(first);
    // A result carries its target in the user role, in the same form the browser reports.
    EXPECT_EQ(window->Browser()->CurrentTarget(),
              first->data(Qt::UserRole).toString().toStdString());
    // The word found is selected in the page.
    EXPECT_EQ(window->Browser()->textCursor().selectedText(), QStringLiteral("上付き"));

    window->Search(QStringLiteral("zzqqxx"));
    // A search without a hit still gives one row, which holds the message and not a result.
    ASSERT_EQ(window->SearchResults()->count(), 1);
    EXPECT_EQ(window->SearchResults()->item(0)->text(), QStringLiteral("見つかりませんでした"));
    const std::string shown = window->Browser()->CurrentTarget();
    // The message row has nowhere to lead, so clicking it must leave the current page in place.
    emit window->SearchResults()->itemClicked(window->SearchResults()->item(0));
    EXPECT_EQ(window->Browser()->CurrentTarget(), shown);
}

TEST(HelpWindow, StaysUsableOverAModalDialogAndOutlivesIt) {
    auto window = BuiltManual();
    // A plain pointer, because the test itself decides when the dialog is deleted.
    auto* dialog = new QDialog;
    dialog->show();
    window->StayUsableOver(dialog);
    window->Open("index.md");
    // A modal dialog blocks input to other windows but not to its own children, so the help window
    // becomes a child of the dialog.
    EXPECT_EQ(window->parentWidget(), dialog);
    // Having a parent must not embed it in the dialog; it remains a window of its own.
    EXPECT_TRUE(window->isWindow());
    dialog->hide();
    // Hiding the dialog has to release the help window. Qt deletes children with their parent, so
    // otherwise the deletion below would destroy a window that the unique_ptr also owns.
    EXPECT_EQ(window->parentWidget(), nullptr);
    EXPECT_TRUE(window->isVisible());
    delete dialog;
    EXPECT_TRUE(window->isVisible());
}

TEST(HelpWindow, QtServicesOpenTheManualAtTheTextMarkup) {
    QtServices services;
    services.ShowHelp({HelpCommand::Keyword, "文字列の書き方"});
    // The services keep the window to themselves, so it is looked up among the top-level widgets.
    // Hidden ones are passed over, as an earlier help window could still exist.
    auto* window = qobject_cast<HelpWindow*>([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<HelpWindow*>(w) && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    }());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Browser()->CurrentTarget(), "markup.md");
    // F1 in the text dialog asks for its template name: the markup too.
    services.ShowHelp({HelpCommand::Keyword, "SetLegend"});
    EXPECT_EQ(window->Browser()->CurrentTarget(), "markup.md");
    // An unknown keyword is searched for.
    services.ShowHelp({HelpCommand::Keyword, "上付き"});
    EXPECT_GT(window->SearchResults()->count(), 0);
    // Quit hides the window but does not destroy it at once, as the check below still uses the
    // pointer.
    services.ShowHelp({HelpCommand::Quit, {}});
    EXPECT_FALSE(window->isVisible());
}

TEST(HelpWindow, F1InADialogAsksForItsOwnTopic) {
    RegisterDialogQtForms();
    ScriptedServices services;
    SetDialogFormServices(&services);
    AboutDialog about;
    // Queued before the form opens, because the call that opens it does not return until the
    // dialog is closed. The timer fires once the dialog's event loop is running.
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QTest::keyClick(dialog, Qt::Key_F1);
        // Ends the dialog's event loop, so that the form call below returns.
        dialog->close();
    });
    const DialogForm* form = FindDialogForm("AboutDialog");
    ASSERT_NE(form, nullptr);
    (*form)(nullptr, about);
    // The services object is local to this test, so the shared pointer to it is cleared before it
    // goes out of scope.
    SetDialogFormServices(nullptr);
    ASSERT_EQ(services.helpRequests.size(), 1u);
    EXPECT_EQ(services.helpRequests[0].command, HelpCommand::Keyword);
    EXPECT_EQ(services.helpRequests[0].keyword, "AboutDialog");
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class HelpFromTheMainWindow : public test::MainWindowFixture {};

TEST_F(HelpFromTheMainWindow, F1AsksForTheCommandsAndTheHelpCommandForTheIndex) {
    CreateWindow(640, 480);
    ASSERT_TRUE(ShowWindow());
    QTest::keyClick(window.get(), Qt::Key_F1);
    // Sends the help command by its number, without going through the menu. It yields the second
    // request, the index, while F1 before it yields the first.
    window->Dispatch(653);
    ASSERT_EQ(services.helpRequests.size(), 2u);
    EXPECT_EQ(services.helpRequests[0].keyword, "コマンド");
    EXPECT_EQ(services.helpRequests[1].command, HelpCommand::Index);
    // Closing the window closes the help too.
    window->close();
    // Closing adds exactly one request to the two above.
    ASSERT_EQ(services.helpRequests.size(), 3u);
    EXPECT_EQ(services.helpRequests[2].command, HelpCommand::Quit);
}

}  // namespace
}  // namespace vexo
