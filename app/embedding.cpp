// The embedding server attached to the main window.
#include "app/embedding.h"

#include "app/session_folder.h"

#include <QApplication>
#include <QDBusConnection>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/export.h"
#include "app/image_window.h"
#include "app/main_window.h"
#include "ole/native_data.h"
#include "ole/qt/dbus_embedding_bus.h"
#include "ole/registration.h"

namespace vexo {

// Connects the embedding server with the main window. Start creates the bus and then the server,
// joins them and starts the service; from then on the server reaches the window through the
// EmbeddingHost methods, which mainly forward to it. Steps that must not run inside the server's
// own call are posted to the event loop. Without a service server_ stays null, so code that uses
// it tests it first. EmbeddingLinks stands apart: its callbacks build the link data when called
// and refer to the set, which must outlive them.
PictureCopyLinks EmbeddingLinks(const GraphSet& set) {
    auto link = [&set](const char* format) {
        return [&set, format]() -> std::optional<ClipboardItem> {
            return ClipboardItem{format, LinkDataOf(set)};
        };
    };
    return {link(kOwnerLinkFormat), link(kObjectLinkFormat)};
}
namespace {

// The picture at twice the usual screen resolution, like the clipboard's.
constexpr int kPictureDpi = 192;
// How long the server waits for the client's own Release once the class is
// revoked, before it releases itself.
constexpr int kReleaseGraceMs = 500;

}  // namespace

Embedding::Embedding(MainWindow& window, int embeddingMode)
    : window_(window), embeddingMode_(embeddingMode) {}

// Stops the server while the bus still exists. The members are then destroyed in reverse order of
// declaration, the server before the bus it was given.
Embedding::~Embedding() {
    if (server_) server_->StopServer();
}

bool Embedding::Start(const std::string& documentName) {
    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    // Opening files from the desktop and its thumbnails need no bus: the
    // registration is written for this user, where no working one is
    // installed, whether there is a bus or not.
    WriteRegistration(CurrentDataFolders(), program);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() && embeddingMode_ == 0) {
        std::fputs("vexowin: no session bus; graphs cannot be embedded in other programs\n",
                   stderr);
        return true;
    }
    bus_ = std::make_unique<DBusEmbeddingBus>(bus, program, embeddingMode_);
    server_ = std::make_unique<EmbeddingServer>(*this, *bus_);
    bus_->Attach(*server_);
    if (server_->StartServer(embeddingMode_, documentName)) return true;
    server_.reset();
    bus_.reset();
    return false;
}

void Embedding::RevokeAndWait(int milliseconds) {
    // Waits just when the revocation answers WaitForRelease; with any other status, or without a
    // server, it returns at once.
    if (server_ && server_->RevokeServerDoc() == OleStatus::WaitForRelease)
        bus_->WaitForRelease(milliseconds);
}

bool Embedding::KeepsQuiet() const {
    if (bus_ && bus_->Serving()) return true;
    return window_.isHidden() && (StartedForClient(embeddingMode_) || hiddenByServer_);
}

GraphSet& Embedding::Graphs() {
    return window_.Graphs();
}

Services& Embedding::Messages() {
    return window_.Messages();
}

std::string Embedding::TemporaryDirectory() {
    // The session's own folder, so that a kill leaves nothing of the native
    // data elsewhere; the system's when there is none.
    if (std::string folder = MakeSessionFolder(); !folder.empty()) return folder;
    std::error_code error;
    return std::filesystem::temp_directory_path(error).string();
}

bool Embedding::WindowExists() {
    return !window_.Closing();
}

void Embedding::ShowWindow(bool takeFocus) {
    hiddenByServer_ = false;
    window_.showNormal();
    if (!takeFocus) return;
    window_.raise();
    window_.activateWindow();
}

void Embedding::HideWindow() {
    hiddenByServer_ = true;
    window_.hide();
}

void Embedding::SetTitle(const std::string& utf8) {
    window_.setWindowTitle(QString::fromStdString(utf8));
}

void Embedding::GrayOleUpdate(bool grayed) {
    window_.EnableOleUpdate(!grayed);
}

void Embedding::PostRevokeServer() {
    QTimer::singleShot(0, &window_, [this] {
        if (server_) server_->RevokeServerForRelease();
    });
}

void Embedding::PostReleaseServer() {
    QTimer::singleShot(kReleaseGraceMs, &window_, [this] {
        if (!server_ || server_->State().released) return;
        server_->Release();
        bus_->ServerReleased();
    });
}

bool Embedding::OpenDocumentFile(const std::string& path) {
    return window_.OpenDocumentFile(path) == 1;
}

void Embedding::PostDestroyWindow() {
    QTimer::singleShot(0, &window_, [this] { window_.DestroyForServer(); });
}

void Embedding::PostResize(int width, int height) {
    // The menu bar's height is added when the step runs: 400 × 300 with a menu 25 high gives a
    // window of 400 × 325.
    QTimer::singleShot(0, &window_, [this, width, height] {
        // The client area below the menu gets the size asked for.
        window_.resize(width, height + window_.menuBar()->height());
    });
}

int Embedding::ScreenDpiX() {
    return window_.logicalDpiX();
}

int Embedding::ScreenDpiY() {
    return window_.logicalDpiY();
}

void Embedding::DrawColourSwatches(const std::vector<Colour>& colours) {
    ImageWindow* image = window_.findChild<ImageWindow*>();
    if (!image) return;
    image->DrawPixelsImmediately([&colours](QPainter& painter) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Colour c = colours[i];
            // Swatch i is 5 wide and starts at 5 · i, so the fourth covers x 15 to 19. Red is in
            // the low byte of a Colour: 0x0000FF is pure red.
            painter.fillRect(static_cast<int>(5 * i), 0, 5, 101,
                             QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    });
}

std::optional<std::string> Embedding::RenderPicture(OleFormat format) {
    const ExportFormat kind = format == OleFormat::Png   ? ExportFormat::Png
                              : format == OleFormat::Pdf ? ExportFormat::Pdf
                                                         : ExportFormat::Svg;
    const QByteArray bytes = vexo::RenderPicture(window_.Graphs(), window_.Messages(),
                                                 &window_.Curves(), kind, kPictureDpi);
    if (bytes.isEmpty()) return std::nullopt;
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace vexo
