// Start-up in its steps, the message loop and shutdown.
#include "app/application.h"

#include <QTimer>

#include <clocale>

#include "app/interface_language.h"
#include "app/main_window.h"
#include "app/program_paths.h"
#include "app/qt_services.h"
#include "app/window_placement.h"
#include "dialogs/qt/axis_and_entry_forms.h"
#include "dialogs/qt/dialog_qt_forms.h"
#include "dialogs/qt/model_form.h"
#include "dialogs/settings.h"
#include "platform/file_paths.h"
#include "platform/translation.h"
#include "render/qt/qt_fonts.h"

namespace vexo {
namespace {

void ShowAsPlaced(MainWindow& window, const WindowPlacement& placement) {
    switch (placement.state) {
        case WindowState::Maximised:
            window.showMaximized();
            break;
        case WindowState::Minimised:
            window.showMinimized();
            break;
        case WindowState::Normal:
            window.show();
            window.ApplyPlacement(placement);  // the frame is known now
            break;
    }
}

// With VEXOWIN_GRAB set to a file name the program saves a picture of its
// window there once it has painted, and ends (for checking the look without a
// screen of one's own).
void GrabWhenAsked(MainWindow& window) {
    const QString target = qEnvironmentVariable("VEXOWIN_GRAB");
    if (target.isEmpty()) return;
    QTimer::singleShot(1500, &window, [&window, target] {
        window.grab().save(target);
        QApplication::exit(0);
    });
}

// The start file's record path, absolute so that the graph's folder (where
// its data files are looked for and against which they are saved) is the
// one it was named in, its name decoded as the command line gives it (UTF-8,
// or code page 932 bytes); a name the records cannot hold is reported and
// nothing is opened.
std::string StartDocumentName(Services& services, const std::string& argument) {
    if (argument.empty()) return {};
    // A name of one character is never opened (Populate); it stays as it is.
    const std::optional<std::string> record = argument.size() > 1
                                                  ? AbsoluteRecordPathOfArgument(argument)
                                                  : RecordPathOfArgument(argument);
    if (record) return *record;
    ShowError(services, "エラー",
              Arg(Tr("app", "ファイル名に使えない文字が含まれています。(%1)"), {argument}));
    return {};
}

}  // namespace

void PrepareApplication(QApplication& app) {
    std::setlocale(LC_NUMERIC, "C");
    app.setApplicationName(QStringLiteral("vexowin"));
    app.setApplicationDisplayName(QString());
    InstallInterfaceTranslations(app, InterfaceLanguage());
    RegisterFontSubstitutions();
    RegisterDialogQtForms();
    RegisterAxisAndEntryForms();
}

int RunApplication(QApplication& app, int embeddingMode, const std::string& documentName) {
    QtServices services;
    // The forms that choose colours themselves reach the shell's choosers, for
    // as long as the services live.
    struct FormServices {
        explicit FormServices(Services& s) { SetDialogFormServices(&s); }
        ~FormServices() { SetDialogFormServices(nullptr); }
    } formServices(services);

    // Paths: the program base and template in the configuration folder, the
    // shipped template as the fallback.
    ProgramPaths paths = LocateProgramPaths(QApplication::applicationDirPath().toStdString());
    ProgramState state;
    state.programBase = paths.programBase;
    state.templatePath = paths.templatePath;
    state.documentName = StartDocumentName(services, documentName);
    state.embeddingMode = embeddingMode;
    // The options and the default data entry, before any window exists.
    state.settings = LoadSettings();

    const WindowPlacement placement = ReadWindowPlacement();
    MainWindow window(services, std::move(state));
    if (!window.AttachExtensionLibrary()) return 1;
    if (!window.StartEmbedding()) return 1;
    window.resize(800, 600);
    window.Populate();

    // Started for a client, the window stays hidden until the client shows it;
    // a client's document is the client's, so no recovery copies are kept then.
    if (embeddingMode == 0) {
        ShowAsPlaced(window, placement);
        window.StartRecovery();
    }
    GrabWhenAsked(window);
    int code = app.exec();
    // Ending normally, the copies of unsaved work have nothing left to protect.
    window.EndRecovery();
    // The main window goes first (placement stored on closing, graphs freed
    // with the set), then the services it used.
    return code;
}

}  // namespace vexo
