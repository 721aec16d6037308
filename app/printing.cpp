// The print job, the printer setup and the abort dialog.
#include "app/printing.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "graphset/graph_set.h"
#include "platform/encoding.h"
#include "platform/file_paths.h"
#include "platform/services.h"
#include "render/qt/qt_surface.h"

namespace vexo {

// The paint rectangle is the page less the printer's margins, in fractional millimetres. The casts
// drop the fraction, so a width of 202.6 gives 202 and the result never exceeds the area the
// printer offers.
PaperSize PrintableSize(const QPrinter& printer) {
    QRectF area = printer.pageLayout().paintRect(QPageLayout::Millimeter);
    return {static_cast<int>(area.width()), static_cast<int>(area.height())};
}

AbortDialog::AbortDialog(const QString& documentTitle, QWidget* owner)
    : QDialog(owner), title_(new QLabel(documentTitle, this)) {
    setObjectName(QStringLiteral("AbortDialog"));
    setWindowTitle(QCoreApplication::translate("app", "印刷"));
    setModal(false);
    title_->setObjectName(QStringLiteral("102"));
    auto* button = new QPushButton(QCoreApplication::translate("app", "中止"), this);
    // A click only raises the flag. The dialog stays open and PrintPage reads the flag once its
    // loop is over.
    connect(button, &QPushButton::clicked, this, [this] { aborted_ = true; });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QCoreApplication::translate("app", "印刷中:"), this));
    layout->addWidget(title_);
    layout->addWidget(button, 0, Qt::AlignHCenter);
}

QString AbortDialog::DocumentTitle() const {
    return title_->text();
}

Printing::Printing() {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // Printers can be installed without one being set as the default; the first in the list then
    // serves.
    if (info.isNull() && !QPrinterInfo::availablePrinters().isEmpty())
        info = QPrinterInfo::availablePrinters().front();
    systemPrinter_ = !info.isNull();
    if (systemPrinter_) {
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    } else {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        printer_->setOutputFileName(QDir::home().filePath(QStringLiteral("VexoWin.pdf")));
    }
}

std::optional<PaperSize> Printing::DefaultPaperSize() const {
    PaperSize size = PrintableSize(*printer_);
    // A printer that reports no usable area gives nullopt, so callers never receive an empty
    // sheet.
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

void Printing::PrintAllGraphs(QWidget* owner, GraphSet& graphs, Services& services,
                              DisplaySettings& settings, const RenderSettings& render) {
    // The question is needed only when some graphs are out of sight: neither the preview nor the
    // show-all mode is on, and there are at least two graphs.
    if (!settings.preview && !settings.showAll && graphs.Count() >= 2) {
        MessageResult answer = services.ShowMessage(
            {"確認", "CRT上に表示されていない\nグラフも印刷されます", MessageIcon::Question,
             MessageButtons::YesNo, MessageResult::Yes, false});
        if (answer != MessageResult::Yes) return;
    }
    // The dialog edits printer_ itself, so the user's choices reach PrintPage and last for the
    // session. The range choices are off because PrintPage draws every graph.
    QPrintDialog dialog(printer_.get(), owner);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintPage(*printer_, owner, graphs, services, settings, render);
}

bool Printing::PrinterSetup(QWidget* owner, DisplaySettings& settings) {
    QPageSetupDialog dialog(printer_.get(), owner);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Read only after acceptance, when the dialog has put the new page layout into the printer.
    PaperSize size = PrintableSize(*printer_);
    settings.paperWidth = size.width;
    settings.paperHeight = size.height;
    return true;
}

bool Printing::PrintPage(QPrinter& printer, QWidget* owner, GraphSet& graphs, Services& services,
                         DisplaySettings& settings, const RenderSettings& render) {
    // Measured again here because the print dialog may have changed the paper. The settings keep
    // this size even if the job then fails or is aborted.
    PaperSize paper = PrintableSize(printer);
    settings.paperWidth = paper.width;
    settings.paperHeight = paper.height;
    const int dpi = printer.resolution();
    PrintMapping mapping =
        GetPrintMapping(paper.width, paper.height, {dpi, dpi}, settings.printSize);

    // The loop below handles events, so the owner is disabled to keep the user from changing the
    // graphs or starting a second job meanwhile.
    if (owner) owner->setEnabled(false);
    QString title =
        graphs.Count() > 0
            ? QString::fromStdString(Cp932ToUtf8(FileTitleOf(graphs.At(0).fileName.view())))
            : QStringLiteral("(Untitled)");
    AbortDialog abort(title, owner);
    abort.setEnabled(true);
    abort.show();
    // Lets the dialog paint itself before drawing occupies the thread.
    QApplication::processEvents();

    printer.setDocName(QStringLiteral("VexoWin"));
    bool printed = false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowError(services, "Error", "Print was canceled");
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        {
            // The surface draws through the painter, so this inner block ends its life before
            // painter.end().
            QtSurface surface(painter);
            // The abort dialog is served between graphs; an abort stops the
            // job, the loop still runs to its end as the driver would.
            for (int i = 0; i < graphs.Count(); ++i) {
                QApplication::processEvents();
                // Each pass hands over a span of one graph. All passes share one painter and one
                // mapping, and no new page is begun here between them.
                RenderPrintPage(graphs.Graphs().subspan(static_cast<std::size_t>(i), 1), services,
                                surface, mapping, render);
            }
            // Picks up a click made while the last graph was being drawn, before the flag is
            // tested.
            QApplication::processEvents();
        }
        QApplication::restoreOverrideCursor();
        // The abort must come while the job is still open, as end() would complete it.
        if (abort.Aborted()) printer.abort();
        // end() stands first in the condition so that it runs for an aborted job too.
        printed = painter.end() && !abort.Aborted();
    }
    abort.close();
    if (owner) {
        // Enabling comes first, since a disabled widget cannot take the focus.
        owner->setEnabled(true);
        owner->activateWindow();
        owner->setFocus();
    }
    return printed;
}

}  // namespace vexo
