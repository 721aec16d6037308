// Printing every graph on one sheet: the print dialog, the printer setup, the
// abort dialog, and the paper size the print preview shows.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <memory>
#include <optional>

#include "render/painting.h"

class QLabel;

namespace vexo {

class GraphSet;
class Services;

// The printable area of a printer in whole millimetres (HORZSIZE, VERTSIZE).
struct PaperSize {
    int width = 0;
    int height = 0;
};
PaperSize PrintableSize(const QPrinter& printer);

// The modeless "AbortDialog": caption "印刷", the text "印刷中:", the title of
// the document in control 102, and the one button "中止", which sets the abort flag.
class AbortDialog final : public QDialog {
    Q_OBJECT
  public:
    AbortDialog(const QString& documentTitle, QWidget* owner);
    bool Aborted() const { return aborted_; }
    QString DocumentTitle() const;

  private:
    QLabel* title_;
    bool aborted_ = false;
};

// The printer chosen for the session: the default printer, or a PDF file
// printer where none is installed.
class Printing {
  public:
    Printing();
    QPrinter& Printer() { return *printer_; }
    // Whether a real printer is installed (else the PDF printer stands in).
    bool HasSystemPrinter() const { return systemPrinter_; }
    // The default printer's printable area, asked without a dialog.
    std::optional<PaperSize> DefaultPaperSize() const;

    // "印刷(&P)": asks about graphs not on screen, shows the print dialog and
    // prints every graph; the paper size is stored into `settings`.
    void PrintAllGraphs(QWidget* owner, GraphSet& graphs, Services& services,
                        DisplaySettings& settings, const RenderSettings& render);
    // "プリンタの設定(&R)...": the page set-up of the printer; on OK the paper
    // size is stored. True when the user confirmed.
    bool PrinterSetup(QWidget* owner, DisplaySettings& settings);

    // Prints every graph onto `printer` at the print size with the abort dialog
    // (steps after the print dialog). False when the job could not be started
    // ("Print was canceled" has been shown) or was aborted.
    static bool PrintPage(QPrinter& printer, QWidget* owner, GraphSet& graphs, Services& services,
                          DisplaySettings& settings, const RenderSettings& render);

  private:
    std::unique_ptr<QPrinter> printer_;
    bool systemPrinter_ = false;
};

}  // namespace vexo
