// Printing on the printing library's device through the drawing renderer.
#include "platform/graphics/printer.h"

#include "platform/graphics/draw_renderer.h"
#include "platform/values/vb_error.h"

#include <QFile>
#include <algorithm>
#include <cmath>

namespace vb {

namespace {

// Page sizes come from the device in inches and are used here in twips: a printable width of 8
// inches gives a ScaleWidth of 11520.
constexpr double TwipsPerInch = 1440.0;

} // namespace

// Construction does not throw when there is no device: the reason stays in deviceFailure_ until
// device() is called. deviceFailure_ must be initialised before device_, whose initialiser writes
// to it.
Printer::Printer()
    : device_(newPrintDevice(deviceFailure_)) {}

// A document not ended with EndDoc is discarded here, not printed.
Printer::~Printer() {
    KillDoc();
}

PrintDevice& Printer::device() const {
    if (device_ == nullptr)
        throw Error(ErrorNumber::PrinterError, deviceFailure_);
    return *device_;
}

void Printer::SetOutputFileName(const QString& path) {
    device().setPdfOutput(path);
}

QString Printer::OutputFileName() const {
    return device_ != nullptr ? device_->outputFileName() : QString();
}

// Cancelling the dialog leaves copies_ as it was.
bool Printer::ChoosePrinter(QWidget* parent) {
    const std::optional<int> copies = device().choose(parent);
    if (!copies)
        return false;
    // The caller prints each copy as a document of its own.
    copies_ = *copies;
    return true;
}

double Printer::ScaleWidth() const {
    return device().printableInches().width() * TwipsPerInch;
}

double Printer::ScaleHeight() const {
    return device().printableInches().height() * TwipsPerInch;
}

LogicalScale Printer::pageScale() const {
    return LogicalScale{0, 0, ScaleWidth(), ScaleHeight()};
}

void Printer::SetFontSize(double points) {
    if (!isValidFontSize(points))
        throw Error(ErrorNumber::InvalidPropertyValue);
    font_.size = points;
}

// Measured without the device, so it works even when no printer could be loaded.
double Printer::TextWidth(const QString& text) const {
    double widest = 0;
    for (const QString& line : textLines(text))
        widest = std::max(widest, textWidthDots(font_, line, PrinterDotsPerInch));
    return widest; // one dot is one twip
}

double Printer::TextHeight(const QString& text) const {
    return lineHeightDots(font_, PrinterDotsPerInch) * textLines(text).size();
}

void Printer::Print(const QString& text) {
    if (!std::isfinite(current_.x()) || !std::isfinite(current_.y()))
        throw Error(ErrorNumber::Overflow);
    for (const QString& line : textLines(text)) {
        // Relies on textLines giving one line for an empty text; with none the height would be 0
        // and the lines would print over each other.
        const double lineHeight = TextHeight(QString());
        if (!line.isEmpty())
            draw(TextShape{current_, line, font_, foreColour_, TextWidth(line), lineHeight,
                           PrinterDotsPerInch});
        else
            startDocument(); // an empty line is output too: it starts the document
        current_ = QPointF(0, current_.y() + lineHeight);
    }
}

void Printer::PaintPicture(const Picture& picture, double x, double y) {
    PaintPicture(picture, x, y, picture.size().width() * TwipsPerPixel,
                 picture.size().height() * TwipsPerPixel);
}

void Printer::PaintPicture(const Picture& picture, double x, double y, double width,
                           double height) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) || !std::isfinite(height))
        throw Error(ErrorNumber::InvalidProcedureCall);
    draw(PictureShape{QRectF(x, y, width, height), picture});
}

// Each output path calls this first, so the document begins with the first output; while the
// painter is active it does nothing.
void Printer::startDocument() {
    if (painter_.isActive())
        return;
    if (!painter_.begin(device().paintDevice()))
        fail();
    page_ = 1;
}

void Printer::draw(Shape shape) {
    startDocument();
    // The whole printable area is the picture; one pixel is fifteen twips.
    const LogicalScale scale = pageScale();
    // At 600 dots per inch this is 600 / 1440, so a page 11520 twips wide covers 4800 device dots
    // and counts as 768 pixels.
    const double devicePerTwip = device().resolution() / TwipsPerInch;
    const RenderTarget target{
        QRectF(0, 0, scale.width * devicePerTwip, scale.height * devicePerTwip),
        QSizeF(scale.width / TwipsPerPixel, scale.height / TwipsPerPixel), false};
    renderEntry(painter_, DrawEntry{std::move(shape), scale}, target);
}

// Called before any output, this starts the document first, so page 1 stays blank and page_
// becomes 2.
void Printer::NewPage() {
    startDocument();
    if (!device().newPage())
        fail();
    ++page_;
}

void Printer::EndDoc() {
    if (!painter_.isActive())
        return;
    // The result is kept so that page_ is reset before an error is raised.
    const bool ended = painter_.end();
    page_ = 0;
    if (!ended || device().failed())
        throw Error(ErrorNumber::PrinterError);
}

void Printer::KillDoc() {
    if (!painter_.isActive())
        return;
    // The painter is active only on a device, so there is one here.
    device_->abort();
    painter_.end();
    page_ = 0;
    if (device_->printsToPdf() && !device_->outputFileName().isEmpty())
        QFile::remove(device_->outputFileName());
}

// Never returns, so callers carry on only after success. If begin() failed, the painter is
// inactive and KillDoc does nothing.
void Printer::fail() {
    KillDoc();
    throw Error(ErrorNumber::PrinterError);
}

} // namespace vb
