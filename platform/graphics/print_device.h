// What the printer needs of Qt Print Support: a page device, the system's print dialog, PDF
// output. The print support library is needed only when the user prints, so the code that
// uses it lives in a library of its own (korvane_printing), loaded at the first printer.
#pragma once

#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class QPaintDevice;
class QWidget;

namespace vb {

class PrintDevice {
public:
    virtual ~PrintDevice() = default;
    // What the painter draws on.
    virtual QPaintDevice* paintDevice() = 0;
    // Prints to this PDF file instead of a printer.
    virtual void setPdfOutput(const QString& path) = 0;
    virtual QString outputFileName() const = 0;
    virtual bool printsToPdf() const = 0;
    // The system's print dialog; the number of copies chosen (each to be printed as a
    // document of its own), or nothing when the user cancels.
    virtual std::optional<int> choose(QWidget* parent) = 0;
    // The printable area of the page, in inches, and the device's dots per inch.
    virtual QRectF printableInches() const = 0;
    virtual int resolution() const = 0;
    virtual bool newPage() = 0;
    // Whether the device has failed since the document started.
    virtual bool failed() const = 0;
    virtual void abort() = 0;
};

// The system's default printer at its full resolution. Nothing, with the reason in
// `failure`, when the printing library cannot be loaded.
std::unique_ptr<PrintDevice> newPrintDevice(QString& failure);

} // namespace vb

// The printing library's one entry point: a new device, owned by the caller.
extern "C" vb::PrintDevice* korvane_new_print_device();
