// The printer: a page addressed in twips from the top-left corner of its printable area, with
// a current point, a font and a fore colour, on which texts and pictures are placed. Texts go
// through the same renderer as a picture's, laid out with the same metrics.
//
// The document starts with the first output and is sent by EndDoc; output after EndDoc starts
// a new document. Anything the printer refuses (no printer, an unwritable file, a page that
// cannot be started, the printing library missing) raises error 482, which the caller can
// catch; the half-done document is then abandoned.
#pragma once

#include "platform/forms/convert.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/font_spec.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/print_device.h"

#include <QPainter>
#include <QPointF>
#include <QString>
#include <memory>

class QWidget;

namespace vb {

class Printer {
public:
    // The system's default printer, at its full resolution.
    Printer();
    // A document that was started but not ended is abandoned.
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Prints to this PDF file instead of a printer.
    void SetOutputFileName(const QString& path);
    QString OutputFileName() const;

    // Lets the user choose the printer, the copies and the page through the system's print
    // dialog (which can also print to a PDF file). False when the user cancels.
    bool ChoosePrinter(QWidget* parent);
    // The number of copies chosen in the dialog; each copy is printed as a document of its own.
    int Copies() const { return copies_; }

    // The printable area of the page, in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;

    double CurrentX() const { return current_.x(); }
    double CurrentY() const { return current_.y(); }
    void SetCurrentX(double x) { current_.setX(x); }
    void SetCurrentY(double y) { current_.setY(y); }

    QString FontName() const { return font_.name; }
    void SetFontName(const QString& name) { font_.name = name; }
    double FontSize() const { return font_.size; }
    void SetFontSize(double points); // above 0 and up to 2160, else error 380
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool bold) { font_.bold = bold; }
    bool FontItalic() const { return font_.italic; }
    void SetFontItalic(bool italic) { font_.italic = italic; }
    bool FontUnderline() const { return font_.underline; }
    void SetFontUnderline(bool underline) { font_.underline = underline; }
    ColourValue ForeColor() const { return foreColour_; }
    void SetForeColor(ColourValue colour) { foreColour_ = colour; }

    // Width of the widest line and height of all lines of `text`, in twips.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;

    // Prints text at the current point, one line per line of the text; afterwards the
    // current point is at the start of the next line (x 0, y one text height lower).
    void Print(const QString& text);

    // Draws a picture with its top-left corner at (x, y), at its own size (fifteen twips to
    // the pixel) or stretched to width x height twips. A null picture draws nothing.
    void PaintPicture(const Picture& picture, double x, double y);
    void PaintPicture(const Picture& picture, double x, double y, double width, double height);

    void NewPage();
    // Ends the document and sends it to the printer.
    void EndDoc();
    // Abandons the document: nothing of it is printed (a PDF file being written is removed).
    void KillDoc();

    // The number of the page being printed, 0 when no document has been started.
    int Page() const { return page_; }

private:
    PrintDevice& device() const; // error 482 without the printing library
    void startDocument();
    void draw(Shape shape);
    void fail();
    LogicalScale pageScale() const;

    QString deviceFailure_; // why there is no device
    std::unique_ptr<PrintDevice> device_;
    QPainter painter_;
    int copies_ = 1;
    int page_ = 0;
    QPointF current_;
    FontSpec font_;
    ColourValue foreColour_ = rgb(0, 0, 0);
};

} // namespace vb
