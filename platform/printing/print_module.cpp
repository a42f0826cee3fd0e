// The printing library's entry point: a print device on QPrinter.
#include "platform/forms/dialog_frame.h"
#include "platform/forms/hourglass.h"
#include "platform/graphics/print_device.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <optional>

namespace vb {

namespace {

class QtPrintDevice final : public PrintDevice {
public:
    QtPrintDevice()
        : printer_(QPrinter::HighResolution) {}

    QPaintDevice* paintDevice() override { return &printer_; }

    void setPdfOutput(const QString& path) override {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path);
    }

    QString outputFileName() const override { return printer_.outputFileName(); }

    bool printsToPdf() const override { return printer_.outputFormat() == QPrinter::PdfFormat; }

    std::optional<int> choose(QWidget* parent) override {
        std::optional<QPrintDialog> dialog;
        {
            // Made with the hourglass showing: the dialog asks the system for its printers.
            const Hourglass busy;
            dialog.emplace(&printer_, parent);
            // Like the program's other dialogs: kept in front of the main window, a close
            // button but neither minimise nor maximise.
            GiveDialogFrame(*dialog, parent != nullptr ? parent : QApplication::activeWindow());
        }
        if (dialog->exec() != QDialog::Accepted)
            return std::nullopt;
        const int copies = std::max(1, printer_.copyCount());
        printer_.setCopyCount(1);
        return copies;
    }

    QRectF printableInches() const override {
        return printer_.pageLayout().paintRect(QPageLayout::Inch);
    }

    int resolution() const override { return printer_.resolution(); }

    bool newPage() override { return printer_.newPage(); }

    bool failed() const override { return printer_.printerState() == QPrinter::Error; }

    void abort() override { printer_.abort(); }

private:
    QPrinter printer_;
};

} // namespace

} // namespace vb

extern "C" Q_DECL_EXPORT vb::PrintDevice* korvane_new_print_device() {
    return new vb::QtPrintDevice;
}
