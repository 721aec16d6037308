// The Qt services: each request turned into the matching Qt dialog or call.
#include "app/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>

#include "app/editor_run.h"
#include "app/font_colour_dialog.h"
#include "app/help_window.h"
#include "dialogs/qt/dialog_forms.h"
#include "manual/help_contexts.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// A text of the program as the user reads it, in the interface's language.
QString Shown(const std::string& text) {
    // The text itself is the key looked up in the "app" context.
    return QString::fromStdString(Tr("app", text));
}

// For values that must pass unchanged, such as paths, extensions and the user's own text: UTF-8
// in, no translation.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QMessageBox::Icon IconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return QMessageBox::Ok;
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // Reached only by a value outside the enumeration; the box still gets a button to close it.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ButtonOf(MessageResult result) {
    switch (result) {
        case MessageResult::Ok:
            return QMessageBox::Ok;
        case MessageResult::Cancel:
            return QMessageBox::Cancel;
        case MessageResult::Yes:
            return QMessageBox::Yes;
        case MessageResult::No:
            return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// The answer of a closed box: Escape or the close box count as Cancel, or as No
// in a Yes/No box, as on the old platform.
MessageResult ResultOf(int button, MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Ok:
            return MessageResult::Ok;
        case QMessageBox::Yes:
            return MessageResult::Yes;
        case QMessageBox::No:
            return MessageResult::No;
        default:
            break;
    }
    // Cancel has no case above, so the Cancel button and a dismissed box both arrive here. In a
    // box with only OK, closing it can mean nothing else than OK.
    if (buttons == MessageButtons::YesNo) return MessageResult::No;
    if (buttons == MessageButtons::Ok) return MessageResult::Ok;
    return MessageResult::Cancel;
}

// A save dialog that refuses what the request forbids: a directory that does
// not exist, a read-only file.
class SaveDialog final : public QFileDialog {
  public:
    SaveDialog(QWidget* parent, const SaveFileRequest& request)
        : QFileDialog(parent), request_(request) {}

    // Qt calls this when the user confirms. Returning without the base call keeps the dialog open,
    // so another name can be chosen. The base call comes last because it asks about overwriting,
    // which is pointless for a refused name.
    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            QFileInfo info(files.front());
            // Tests the folder that would hold the file, not the file itself: for /a/b/x.vxp the
            // folder /a/b must exist, and the message names /a/b.
            if (request_.pathMustExist && !info.dir().exists()) {
                Refuse(QCoreApplication::translate("app", "%1\nフォルダが見つかりません。")
                           .arg(info.absolutePath()));
                return;
            }
            // exists() has to be part of the test: QFileInfo reports a missing file as not
            // writable, so without it every new name would be refused.
            if (request_.noReadOnlyReturn && info.exists() && !info.isWritable()) {
                Refuse(QCoreApplication::translate(
                           "app", "%1\nは読み取り専用です。別の名前を指定してください。")
                           .arg(info.fileName()));
                return;
            }
        }
        QFileDialog::accept();
    }

  private:
    void Refuse(const QString& text) { QMessageBox::warning(this, windowTitle(), text); }
    SaveFileRequest request_;
};

// An empty list leaves the dialog's own filter in place; otherwise the first filter is the one
// selected at the start.
void SetFilters(QFileDialog& dialog, const std::vector<FileFilter>& filters) {
    QStringList names;
    for (const FileFilter& filter : filters) names << QtNameFilter(filter);
    if (names.isEmpty()) return;
    dialog.setNameFilters(names);
    dialog.selectNameFilter(names.front());
}

}  // namespace

QString QtNameFilter(const FileFilter& filter) {
    QStringList patterns;
    // Patterns are separated by semicolons in the request and by blanks in Qt. "*.vxp; *.dat;"
    // becomes "*.[vV][xX][pP] *.[dD][aA][tT]": the blank is trimmed and the empty last part
    // skipped.
    for (const QString& pattern : Q(filter.pattern).split(u';', Qt::SkipEmptyParts)) {
        QString insensitive;
        for (QChar c : pattern.trimmed()) {
            // Only letters with two cases become a bracket pair. Digits, dots, asterisks and
            // letters without case, such as kana, are copied as they are.
            if (c.isLetter() && c.toLower() != c.toUpper())
                insensitive += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
            else
                insensitive += c;
        }
        patterns << insensitive;
    }
    // Both values go into a single arg() call, so a "%2" inside the description is not taken for a
    // placeholder.
    return QStringLiteral("%1 (%2)").arg(Shown(filter.description), patterns.join(u' '));
}

MessageResult QtServices::ShowMessage(const MessageRequest& request) {
    // As in the choosers below, the quiet test comes before any widget is made, so a hidden
    // program never waits for an answer.
    if (Quiet()) return headless_.ShowMessage(request);
    // A system-modal message gets no owner. It is made application-modal and kept on top below, so
    // it shows whatever state the main window is in.
    QMessageBox box(IconOf(request.icon), Shown(request.caption), Shown(request.text),
                    ButtonsOf(request.buttons), request.systemModal ? nullptr : Owner());
    // The default button follows DefaultAnswer, so that Enter gives the answer the request names.
    box.setDefaultButton(ButtonOf(DefaultAnswer(request)));
    if (request.systemModal) {
        box.setWindowModality(Qt::ApplicationModal);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    return ResultOf(box.exec(), request.buttons);
}

OpenFileResult QtServices::ChooseOpenFileName(const OpenFileRequest& request) {
    if (Quiet()) return headless_.ChooseOpenFileName(request);
    QFileDialog dialog(Owner(), Shown(request.title), Q(request.initialDirectory));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // An existing file, or several, is all the dialog returns.
    dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    SetFilters(dialog, request.filters);
    // Qt appends the suffix to a typed name that has none, so "data" becomes "data.vxp" for the
    // suffix "vxp". A "*" stands for any extension and must not be appended.
    if (!request.defaultExtension.empty() && request.defaultExtension != "*")
        dialog.setDefaultSuffix(Q(request.defaultExtension));
    OpenFileResult result;
    // A cancelled dialog returns the result as constructed, with no path added.
    if (dialog.exec() != QDialog::Accepted) return result;
    for (const QString& file : dialog.selectedFiles()) result.paths.push_back(file.toStdString());
    result.chosen = !result.paths.empty();
    return result;
}

SaveFileResult QtServices::ChooseSaveFileName(const SaveFileRequest& request) {
    if (Quiet()) return headless_.ChooseSaveFileName(request);
    // SaveDialog's checks depend on its accept() being called, which is why the native dialog is
    // switched off below.
    SaveDialog dialog(Owner(), request);
    dialog.setWindowTitle(Shown(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Qt's option is the negative of the request's flag, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    SetFilters(dialog, request.filters);
    if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(Q(request.defaultExtension));
    // The directory is set before the file is selected: an initial path with a folder of its own
    // then moves the dialog there, while a bare name stays in this directory.
    if (!request.initialDirectory.empty()) dialog.setDirectory(Q(request.initialDirectory));
    if (!request.initialPath.empty()) dialog.selectFile(Q(request.initialPath));
    SaveFileResult result;
    // The second test protects the front() call below from an empty selection.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
    result.chosen = true;
    result.path = dialog.selectedFiles().front().toStdString();
    return result;
}

ColourResult QtServices::ChooseColourValue(const ColourRequest& request) {
    if (Quiet()) return headless_.ChooseColourValue(request);
    // Qt keeps the custom colours for the whole process, not per dialog, so they are loaded before
    // the dialog opens.
    for (int i = 0; i < static_cast<int>(request.customColours.size()); ++i)
        QColorDialog::setCustomColor(i, QColorFromValue(request.customColours[i]));
    QColor chosen = QColorDialog::getColor(QColorFromValue(request.initialColour), Owner(),
                                           QString(), QColorDialog::DontUseNativeDialog);
    ColourResult result;
    // An invalid colour is how getColor reports a cancelled dialog.
    if (!chosen.isValid()) return result;
    result.chosen = true;
    result.colour = ValueFromQColor(chosen);
    return result;
}

FontResult QtServices::ChooseFont(const FontRequest& request) {
    if (Quiet()) return headless_.ChooseFont(request);
    FontColourDialog dialog(request, Owner());
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.Result();
}

DirectoryResult QtServices::ChooseDirectoryName(const DirectoryRequest& request) {
    if (Quiet()) return headless_.ChooseDirectoryName(request);
    QString directory = QFileDialog::getExistingDirectory(
        Owner(), Shown(request.title), Q(request.initialDirectory),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    DirectoryResult result;
    // An empty string is how Qt reports that no directory was chosen.
    if (directory.isEmpty()) return result;
    result.chosen = true;
    result.directory = directory.toStdString();
    return result;
}

TextInputResult QtServices::InputText(const TextInputRequest& request) {
    if (Quiet()) return headless_.InputText(request);
    bool ok = false;
    QString text = QInputDialog::getText(Owner(), Shown(request.caption), Shown(request.prompt),
                                         QLineEdit::Normal, Q(request.initialText), &ok);
    TextInputResult result;
    // The flag, not the text, tells whether the user confirmed: an empty text accepted with OK is
    // still an accepted answer.
    result.accepted = ok;
    if (ok) result.text = text.toStdString();
    return result;
}

bool QtServices::SetClipboard(const std::vector<ClipboardItem>& items) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    // All items go into one data object, because each setMimeData call replaces the whole
    // clipboard content; setting them one by one would leave only the last.
    auto* data = new QMimeData;
    for (const ClipboardItem& item : items) {
        // The length is passed explicitly, so zero bytes inside binary data such as a PNG do not
        // cut it short.
        QByteArray bytes(item.bytes.data(), static_cast<qsizetype>(item.bytes.size()));
        if (item.format == kClipboardTextFormat)
            data->setText(QString::fromUtf8(bytes));
        else
            data->setData(Q(item.format), bytes);
    }
    clipboard->setMimeData(data);  // the clipboard owns the data from here
    return true;
}

// Counterpart of SetClipboard: the text format comes back as UTF-8, any other as its raw bytes. A
// missing format gives nullopt, which callers can tell from a format that is present but empty.
std::optional<std::string> QtServices::GetClipboard(const std::string& format) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data) return std::nullopt;
    if (format == kClipboardTextFormat) {
        if (!data->hasText()) return std::nullopt;
        return data->text().toStdString();
    }
    if (!data->hasFormat(Q(format))) return std::nullopt;
    return data->data(Q(format)).toStdString();
}

QtServices::~QtServices() {
    // The help window is made without a parent, so it is deleted here. If it is already gone the
    // QPointer holds null, and deleting null does nothing.
    delete help_.data();
}

void QtServices::ShowHelp(const HelpRequest& request) {
    // Quit is handled before the quiet test, so that an open help window can be closed even while
    // the program is quiet.
    if (request.command == HelpCommand::Quit) {
        if (help_) help_->close();
        return;
    }
    // While quiet (hidden, or answering an embedding client) no help opens.
    if (Quiet()) return;
    const QString pages = ManualPagesDirectory();
    if (pages.isEmpty()) {
        ShowMessage({"VexoWin",
                     "マニュアルがインストールされていないため、ヘルプを表示できません。",
                     MessageIcon::Information, MessageButtons::Ok, MessageResult::Ok, false});
        return;
    }
    // One window serves all requests. The QPointer turns null when the window is destroyed, and
    // the next request then makes a new one.
    if (!help_) help_ = new HelpWindow(pages);
    // Asked from a modal dialog (F1, its Help button), the window must take
    // input while the dialog stays open.
    help_->StayUsableOver(QApplication::activeModalWidget());
    // Without a target for the request, its keyword is searched for instead.
    if (std::optional<std::string> target = HelpTargetOf(request))
        help_->Open(*target);
    else
        help_->Search(Q(request.keyword));
}

EditorResult QtServices::RunEditor(const EditorRequest& request) {
    return RunEditorProcess(request, Owner());
}

void QtServices::SetStatusText(int field, const std::string& text) {
    // Translation happens here, so the sink receives the text ready to display. Before a sink is
    // set the text is dropped.
    if (status_) status_(field, Tr("app", text));
}

DialogEnding QtServices::RunDialog(DialogModel& model) {
    // A quiet dialog accepted this way ends with OK without touching the model, which keeps the
    // values it came with. Otherwise the headless services decide.
    if (Quiet()) return quietDialogsAccepted_ ? DialogEnding::Ok : headless_.RunDialog(model);
    const DialogForm* form = FindDialogForm(model.TemplateName());
    // Forms are found by the model's template name, so a new dialog needs a registered form before
    // it can be shown here.
    if (!form) return DialogEnding::Failed;
    return (*form)(Owner(), model);
}

}  // namespace vexo
