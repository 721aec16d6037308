// The editor's process, the file watch and the box that ends a launcher's edit.
#include "app/editor_run.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cerrno>

namespace vexo {
namespace {

constexpr int kWatchInterval = 500;  // ms

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Disables the window for as long as it lives; it keeps painting.
class DisabledWindow {
  public:
    explicit DisabledWindow(QWidget* window) : window_(window) {
        if (window_) window_->setEnabled(false);
    }
    ~DisabledWindow() {
        if (!window_) return;
        window_->setEnabled(true);
        window_->activateWindow();
        window_->setFocus();
    }
    DisabledWindow(const DisabledWindow&) = delete;
    DisabledWindow& operator=(const DisabledWindow&) = delete;

  private:
    QWidget* window_;
};

// Calls `changed` whenever the file's time or size differs from the last
// look. Polling sees a file replaced by a rename as well as one rewritten.
class FileWatch {
  public:
    FileWatch(const std::string& file, std::function<void()> changed)
        : file_(Q(file)), changed_(std::move(changed)), stamp_(Stamp()) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        if (changed_) timer_.start(kWatchInterval);
    }
    void Look() {
        const auto now = Stamp();
        if (now == stamp_) return;
        stamp_ = now;
        if (changed_) changed_();
    }

  private:
    std::pair<QDateTime, qint64> Stamp() const {
        const QFileInfo info(file_);
        return {info.lastModified(), info.exists() ? info.size() : -1};
    }
    QString file_;
    std::function<void()> changed_;
    std::pair<QDateTime, qint64> stamp_;
    QTimer timer_;
};

// The box a launcher's edit waits in: the file is in the desktop's editor,
// and the edit ends when the user says so.
void WaitForTheUser(const std::string& file, QWidget* owner) {
    QMessageBox box(owner);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QStringLiteral("VexoWin"));
    box.setText(QCoreApplication::translate("app",
                                            "「%1」をエディタで開きました。\n"
                                            "保存するたびにグラフを描き直します。"
                                            "編集が終わったら［編集終了］を押してください。")
                    .arg(QFileInfo(Q(file)).fileName()));
    box.addButton(QCoreApplication::translate("app", "編集終了"), QMessageBox::AcceptRole);
    box.setEnabled(true);  // its owner is disabled
    box.exec();
}

}  // namespace

EditorResult RunEditorProcess(const EditorRequest& request, QWidget* owner) {
    EditorResult result;
    QProcess process;
    process.setProgram(Q(request.program));
    QStringList arguments;
    for (const std::string& argument : request.arguments) arguments << Q(argument);
    process.setArguments(arguments << Q(request.file));
    process.start();
    if (!process.waitForStarted()) {
        // Qt does not hand on the errno of the failed start: a missing or
        // unstartable program is reported as not found.
        result.error = process.error() == QProcess::FailedToStart ? ENOENT : EIO;
        return result;
    }
    result.started = true;
    DisabledWindow disabled(owner);
    FileWatch watch(request.file, request.fileChanged);
    if (process.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    result.exitStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (request.launcher) WaitForTheUser(request.file, owner);
    watch.Look();
    return result;
}

}  // namespace vexo
