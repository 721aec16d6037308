// The help window: the manual's pages in Qt's text browser, with the contents,
// back and forward, a search over every page, and the links between topics.
// It opens at the section a help context names.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <string>

#include "manual/manual.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTreeWidget;

namespace vexo {

// The folder of the manual's pages (the Japanese ones, "ja"): under
// $VEXO_HELP_DIR when it is set, else under "help" beside the program (the build
// tree) or ../share/doc/vexowin (an installed program); empty when none holds
// the index page.
QString ManualPagesDirectory();

// The browser of the pages: "page.html" in the pages' folder is the page
// "page.md" converted; pictures and other files are read as they are.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
  public:
    HelpBrowser(const QString& pagesDirectory, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;

    // The page and anchor ("markup.md#codes") as a source URL of the browser.
    QUrl SourceOf(const std::string& target) const;
    // The page ("markup.md") and anchor shown now.
    std::string CurrentTarget() const;

  private:
    QString directory_;
};

class HelpWindow final : public QMainWindow {
    Q_OBJECT
  public:
    explicit HelpWindow(const QString& pagesDirectory, QWidget* parent = nullptr);

    // Shows "page.md" or "page.md#anchor" and brings the window up.
    void Open(const std::string& target);
    // Shows the search tab with the sections that hold every word of `query`.
    void Search(const QString& query);
    // Keeps the window usable above `modal` (an open modal dialog): it becomes
    // that dialog's window until the dialog closes. nullptr: a window of its own.
    void StayUsableOver(QWidget* modal);

    HelpBrowser* Browser() const { return browser_; }
    QListWidget* SearchResults() const { return results_; }
    QTreeWidget* Contents() const { return contents_; }
    const Manual& Pages() const { return manual_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildContents();
    void RunSearch();
    // Opens a search result at its section, with the first word found selected.
    void OpenHit(QListWidgetItem* item);
    void Raise();

    Manual manual_;
    HelpBrowser* browser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* query_ = nullptr;
    QListWidget* results_ = nullptr;
    QPointer<QWidget> modal_;
};

}  // namespace vexo
