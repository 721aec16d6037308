// The help window: pages converted from the manual's Markdown as the browser
// asks for them, the contents tree, the search tab and the history buttons.
#include "app/help_window.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "manual/markdown.h"

namespace vexo {
namespace {

// Shows the manual in a window that converts its Markdown pages on demand. Tree items, search
// results and Open name a place as "page.md#anchor"; the browser turns that into a file URL ending
// in .html, and setting it as the source leads to loadResource, which reads the .md file and hands
// back HTML. The contents and the search work on manual_, loaded once in the constructor, not on
// the page shown. While a modal dialog is open the window can become its child, and an event
// filter frees it again when the dialog hides.
constexpr const char* kLanguage = "ja";
// Tree items and search results keep their target, "page.md" or "page.md#anchor", under this role.
constexpr int kTargetRole = Qt::UserRole;

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A folder counts only when the index page is in it; one that merely exists is passed over.
bool HoldsPages(const QString& folder) {
    return QFileInfo::exists(folder + QStringLiteral("/") + Utf8(std::string(kManualIndexPage)));
}

// "page.md" from a source URL's file name "page.html".
QString PageOfHtml(const QString& fileName) {
    QString page = fileName;
    if (page.endsWith(QStringLiteral(".html"))) page.chop(5);
    return page + QStringLiteral(".md");
}

// Where the anchor `name` stands in `document`; 0 for none (the page's top).
int AnchorPosition(const QTextDocument& document, const QString& name) {
    // Anchors are part of the character format, so each block's fragments are walked until one
    // carries the name; the result is a position that QTextDocument::find can start from.
    if (name.isEmpty()) return 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorNames().contains(name)) return fragment.position();
        }
    }
    return 0;
}

}  // namespace

QString ManualPagesDirectory() {
    const QString language = QString::fromLatin1(kLanguage);
    const QString configured = qEnvironmentVariable("VEXO_HELP_DIR");
    // A configured folder is final: when it lacks the index page the result is empty, and the
    // places beside the program are not tried. With VEXO_HELP_DIR=/x the pages must be in /x/ja.
    if (!configured.isEmpty()) {
        const QString pages = configured + QStringLiteral("/") + language;
        return HoldsPages(pages) ? QDir(pages).canonicalPath() : QString();
    }
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString& base :
         {program + QStringLiteral("/help"), program + QStringLiteral("/../share/doc/vexowin")}) {
        const QString pages = base + QStringLiteral("/") + language;
        // The canonical path has the ".." of the second candidate and any symbolic links resolved.
        if (HoldsPages(pages)) return QDir(pages).canonicalPath();
    }
    return QString();
}

HelpBrowser::HelpBrowser(const QString& pagesDirectory, QWidget* parent)
    : QTextBrowser(parent), directory_(pagesDirectory) {
    setOpenExternalLinks(true);
    // The default style sheet affects only HTML set after it, so it is installed before the first
    // page is loaded.
    document()->setDefaultStyleSheet(QStringLiteral(
        "code, pre { background-color: #f0f0f0; } pre { margin-left: 12px; }"
        "th { background-color: #e4e8f0; } h1 { color: #203060; } h2 { color: #203060; }"));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QFileInfo file(name.toLocalFile());
    if (type == QTextDocument::HtmlResource && file.suffix() == QStringLiteral("html")) {
        QFile markdown(file.absolutePath() + QStringLiteral("/") + PageOfHtml(file.fileName()));
        // An invalid QVariant tells the browser that there is no such page.
        if (!markdown.open(QIODevice::ReadOnly)) return QVariant();
        // Returned as a QString, not bytes, so the browser has no encoding to guess.
        return Utf8(MarkdownToHtml(markdown.readAll().toStdString()));
    }
    return QTextBrowser::loadResource(type, name);
}

// "markup.md#codes" becomes the file URL of markup.html in directory_ with the fragment "codes".
// The .html ending is what makes loadResource convert the page; CurrentTarget turns the name back.
QUrl HelpBrowser::SourceOf(const std::string& target) const {
    const QString text = Utf8(target);
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    QString page = hash < 0 ? text : text.left(hash);
    if (page.endsWith(QStringLiteral(".md"))) page = page.chopped(3) + QStringLiteral(".html");
    QUrl url = QUrl::fromLocalFile(directory_ + QStringLiteral("/") + page);
    if (hash >= 0) url.setFragment(text.mid(hash + 1));
    return url;
}

std::string HelpBrowser::CurrentTarget() const {
    const QUrl url = source();
    std::string target = PageOfHtml(QFileInfo(url.toLocalFile()).fileName()).toStdString();
    if (url.hasFragment()) target += "#" + url.fragment().toStdString();
    return target;
}

HelpWindow::HelpWindow(const QString& pagesDirectory, QWidget* parent)
    : QMainWindow(parent), manual_(LoadManual(pagesDirectory.toStdString())) {
    setWindowTitle(tr("VexoWin ヘルプ"));
    browser_ = new HelpBrowser(pagesDirectory, this);

    tabs_ = new QTabWidget(this);
    contents_ = new QTreeWidget(tabs_);
    contents_->setHeaderHidden(true);
    tabs_->addTab(contents_, tr("目次"));
    auto* searchTab = new QWidget(tabs_);
    auto* searchColumn = new QVBoxLayout(searchTab);
    query_ = new QLineEdit(searchTab);
    query_->setPlaceholderText(tr("探す言葉"));
    query_->setClearButtonEnabled(true);
    results_ = new QListWidget(searchTab);
    results_->setWordWrap(true);
    searchColumn->addWidget(query_);
    searchColumn->addWidget(results_);
    tabs_->addTab(searchTab, tr("検索"));

    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // Index 1 is the browser: a wider window gives the added width to the page, not to the tabs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    setCentralWidget(splitter);

    QToolBar* bar = addToolBar(tr("ヘルプ"));
    bar->setMovable(false);
    QAction* back = bar->addAction(tr("◀ 戻る"), browser_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    QAction* forward = bar->addAction(tr("進む ▶"), browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    bar->addAction(tr("目次"), this, [this] { Open(std::string(kManualIndexPage)); });
    QAction* find = bar->addAction(tr("検索"), this, [this] {
        // The search tab is number 1 because it is added after the contents; Search relies on the
        // same order.
        tabs_->setCurrentIndex(1);
        query_->setFocus();
    });
    find->setShortcut(QKeySequence::Find);
    // There is no history yet; from here on the browser's signals switch the two buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    BuildContents();
    // Activation covers the keyboard, the click signal below covers styles where a single click
    // does not activate. Where both fire, the second Open finds the page already shown and does
    // not load it again.
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        Open(item->data(0, kTargetRole).toString().toStdString());
    });
    connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        Open(item->data(0, kTargetRole).toString().toStdString());
    });
    connect(query_, &QLineEdit::returnPressed, this, &HelpWindow::RunSearch);
    connect(results_, &QListWidget::itemActivated, this, &HelpWindow::OpenHit);
    connect(results_, &QListWidget::itemClicked, this, &HelpWindow::OpenHit);
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QSize room = screen->availableSize();
        // At most nine tenths of the free screen: 1024 × 768 gives 921 × 691, while a large screen
        // gives 960 × 720.
        resize(qMin(960, room.width() * 9 / 10), qMin(720, room.height() * 9 / 10));
    }
}

void HelpWindow::BuildContents() {
    for (const ManualPage& page : manual_.pages) {
        auto* top = new QTreeWidgetItem(contents_, {Utf8(page.title)});
        top->setData(0, kTargetRole, Utf8(page.name));
        for (const ManualHeading& heading : page.headings) {
            // Only second-level headings become children, and one without an anchor is left out
            // because nothing could link to it.
            if (heading.level != 2 || heading.anchor.empty()) continue;
            auto* child = new QTreeWidgetItem(top, {Utf8(heading.title)});
            child->setData(0, kTargetRole, Utf8(page.name + "#" + heading.anchor));
        }
    }
}

void HelpWindow::Open(const std::string& target) {
    const QUrl url = browser_->SourceOf(target);
    // The page is loaded only when the URL differs. For the same URL the browser just scrolls back
    // to the anchor, which helps a reader who has scrolled away; without an anchor the position
    // stays.
    if (url != browser_->source())
        browser_->setSource(url, QTextDocument::HtmlResource);
    else if (url.hasFragment())
        browser_->scrollToAnchor(url.fragment());
    Raise();
}

void HelpWindow::Search(const QString& query) {
    // RunSearch reads the query from this box, so the text must be set first.
    query_->setText(query);
    RunSearch();
    tabs_->setCurrentIndex(1);
    Raise();
}

void HelpWindow::RunSearch() {
    results_->clear();
    const std::vector<ManualHit> hits = SearchManual(manual_, query_->text().toStdString());
    for (const ManualHit& hit : hits) {
        const ManualPage* page = manual_.Find(hit.page);
        QString heading = Utf8(hit.heading);
        // The page title is added in brackets to tell apart equal headings of different pages, and
        // left out when the heading is the title itself.
        if (page != nullptr && page->title != hit.heading)
            heading += QStringLiteral("（") + Utf8(page->title) + QStringLiteral("）");
        auto* item = new QListWidgetItem(heading + QStringLiteral("\n") + Utf8(hit.excerpt));
        item->setData(kTargetRole,
                      Utf8(hit.anchor.empty() ? hit.page : hit.page + "#" + hit.anchor));
        results_->addItem(item);
    }
    // A blank query leaves the list empty without a message. The message item carries no target,
    // which is how OpenHit knows to ignore it.
    if (hits.empty() && !query_->text().trimmed().isEmpty())
        results_->addItem(tr("見つかりませんでした"));
}

void HelpWindow::OpenHit(QListWidgetItem* item) {
    const QString target = item->data(kTargetRole).toString();
    if (target.isEmpty()) return;  // the "nothing found" line
    Open(target.toStdString());
    // The first word searched for, from the section on, is selected and shown.
    const QString word = query_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    if (word.isEmpty()) return;
    // Read after Open, so both the fragment and the document searched belong to the page of the
    // hit. Starting at its anchor keeps an earlier occurrence on the same page from being
    // selected.
    const QString anchor = browser_->source().fragment();
    const QTextCursor found =
        browser_->document()->find(word, AnchorPosition(*browser_->document(), anchor));
    if (!found.isNull()) browser_->setTextCursor(found);
}

// A modal dialog blocks input to windows that are not its descendants, so the help window is made
// a child window of the dialog. Calling it again for the dialog it already belongs to changes
// nothing.
void HelpWindow::StayUsableOver(QWidget* modal) {
    if (modal == modal_.data() && (modal == nullptr || parentWidget() == modal)) return;
    // Visibility and place are noted before setParent, which hides the widget; they are put back
    // at the end.
    const bool shown = isVisible();
    const QRect place = geometry();
    if (modal_) modal_->removeEventFilter(this);
    modal_ = modal;
    setParent(modal, Qt::Window);
    if (modal) modal->installEventFilter(this);
    setGeometry(place);
    if (shown) show();
}

// Hide arrives however the dialog is closed, by OK, Cancel or its frame. Letting go at that moment
// keeps the window from being deleted as a child of the dialog. The event itself is still passed
// on.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The dialog the window was kept usable over closes: the window lives on
    // by itself rather than with the dialog.
    if (watched == modal_.data() && event->type() == QEvent::Hide) StayUsableOver(nullptr);
    return QMainWindow::eventFilter(watched, event);
}

void HelpWindow::Raise() {
    show();
    // A minimised window stays minimised through show() and raise(), so it is restored explicitly.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

}  // namespace vexo
