// Topic printing: the page of the current window and its word-wrapped notes.
#include "common/framework/topic_printing.h"

#include "common/framework/controls_by_name.h"
#include "common/framework/shared_windows.h"
#include "common/shared_state.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/hourglass.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/message_box.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/printer.h"
#include "platform/values/vb_error.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace {

// The page, in twips from its top-left corner.
constexpr int TitleLeft = 1000;
constexpr int TitleTop = 650;
constexpr int MakerLineLeft = 8000;
constexpr int MakerLineDrop = 300;
constexpr int PictureDrop = 500;
constexpr int PictureLeft = 600;
constexpr int BelowPictureTop = 8000;
constexpr int BelowChartTop = 6500;
constexpr int NotesWidth = 100; // characters
constexpr int ChartWidth = 4200;
constexpr int ChartHeight = 2568;
constexpr int LineSpacing = 200;
constexpr int ParagraphGap = 400;
// A paragraph's first line starts a few characters in, as printed paragraphs do.
constexpr int IndentSpaces = 4;

const QString PageFont = QStringLiteral("Comic Sans MS");
constexpr double TitleFontSize = 12;
constexpr double MakerLineFontSize = 7;
constexpr double NotesFontSize = 9;

// The graphs topic, which shows its sub-topics 2 to 6 in a chart of its own.
const QString GraphsTopic = QStringLiteral("Graphing");
constexpr int GraphsTopicNumber = 73;

QString makerLine() {
    return QChar(169) + QStringLiteral(" Quillbrook 2026. Quillbrook online.");
}

TopicPrinterSource& printerSource() {
    static TopicPrinterSource source;
    return source;
}

std::unique_ptr<vb::Printer> askUserForPrinter() {
    ShowBusyUntilPrintDialog();
    QWidget* parent = nullptr;
    vb::skipOnError([&] { parent = &vb::forms().frame(); });
    auto printer = std::make_unique<vb::Printer>();
    if (!printer->ChoosePrinter(parent))
        return nullptr;
    return printer;
}

// The graphs topic shows its chart instead of its picture in the sub-topics whose chart the
// copy button copies too (2 to 6), so that the page shows what the screen shows.
bool showsOwnChart(const vb::Form& window) {
    if (window.Name() != GraphsTopic)
        return false;
    const std::int32_t subTopic = SubTopic[GraphsTopicNumber];
    return subTopic >= 2 && subTopic <= 6;
}

// The hidden page's picture, holding `chart` for printing.
vb::PictureBox& holdOnPrintingPage(const vb::Picture& chart) {
    vb::PictureBox* page = SharedWindowPicture(QStringLiteral("Printing"));
    if (page == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectDoesNotSupport);
    page->SetPicture(chart);
    return *page;
}

// Moves `y` to the top of a new page when a block `height` twips tall would run past the foot
// of the printable area from there (unless it is at the top already and cannot fit anyway).
void startNewPageUnlessItFits(vb::Printer& printer, int& y, int height) {
    if (y <= TitleTop || y + height <= printer.ScaleHeight())
        return;
    printer.NewPage();
    y = TitleTop;
}

// The chart follows what is printed, at the left margin, while it fits on the page; otherwise
// it starts the next page, across the width of the text, where it can be read. Gives where
// printing goes on below it.
int printChartAfter(vb::Printer& printer, const vb::Picture& chart, int y) {
    if (y + ChartHeight <= printer.ScaleHeight()) {
        printer.PaintPicture(chart, PictureLeft, y, ChartWidth, ChartHeight);
        return y + ChartHeight + ParagraphGap;
    }
    printer.NewPage();
    const double width = printer.ScaleWidth() - 2 * PictureLeft;
    const double height = width * ChartHeight / ChartWidth;
    printer.PaintPicture(chart, PictureLeft, TitleTop, width, height);
    return TitleTop + static_cast<int>(height) + ParagraphGap;
}

void printText(vb::Printer& printer, int x, int y, const QString& text) {
    printer.SetCurrentX(x);
    printer.SetCurrentY(y);
    printer.Print(text);
}

} // namespace

void ShowBusyUntilPrintDialog() {
    if (printerSource())
        return; // no dialog comes
    // The first print dialog of a run loads the printing library, asks the system for its
    // printers and lays itself out, a moment with nothing new on the screen. The pointer
    // turns busy at once and stays so until events next run: once the dialog is up and waits
    // for the user, or once the click's work is done where it brings no dialog.
    auto busy = std::make_shared<vb::Hourglass>();
    QTimer::singleShot(0, QCoreApplication::instance(), [busy]() mutable { busy.reset(); });
}

TopicPrinterSource SetTopicPrinterSource(TopicPrinterSource source) {
    TopicPrinterSource previous = std::move(printerSource());
    printerSource() = std::move(source);
    return previous;
}

namespace {

// The paragraph's lines, each shorter than `width` characters, broken at spaces (a word that
// fills a line is broken there, between two whole characters); a line feed starts a new line.
QStringList wrappedParagraph(const QString& text, int width) {
    const int longest = width - 1;
    QStringList lines;
    QString indented = QString(IndentSpaces, QLatin1Char(' ')) + text;
    const QStringList parts = indented.remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (const QString& part : parts) {
        QString remaining = part;
        while (remaining.size() >= width) {
            const qsizetype space = remaining.lastIndexOf(QLatin1Char(' '), longest - 1);
            qsizetype taken = space + 1;
            if (space < 0) {
                QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, remaining);
                characters.setPosition(longest);
                taken = characters.isAtBoundary() ? longest : characters.toPreviousBoundary();
                if (taken <= 0)
                    taken = longest;
            }
            QString shown = remaining.left(taken);
            while (shown.endsWith(QLatin1Char(' ')))
                shown.chop(1);
            lines.append(shown);
            remaining = remaining.mid(taken);
        }
        lines.append(remaining);
    }
    return lines;
}

} // namespace

void PrintWrappedLines(vb::Printer& printer, const QString& text, int width, int& y) {
    printer.SetFontSize(NotesFontSize);
    // A line holds fewer than `width` characters; a word that fills it is broken there.
    const QStringList lines = wrappedParagraph(text, std::max(width, 2));
    int line = y;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (k > 0)
            line += LineSpacing;
        // A line that would run past the foot of the page starts the next page, and the
        // paragraph's last line never stands there alone: the line before goes with it.
        const bool beforeLast = k + 2 == lines.size();
        startNewPageUnlessItFits(printer, line, beforeLast ? 2 * LineSpacing : LineSpacing);
        printText(printer, PictureLeft, line, lines[k]);
    }
    y = line + ParagraphGap;
}

void PrintTopicPage(vb::Printer& printer) {
    const vb::Form* window = CurrentForm.data();
    if (window == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectVariableNotSet);
    printer.SetFontName(PageFont);
    printer.SetFontSize(TitleFontSize);
    printer.SetFontBold(false);
    printer.SetFontItalic(false);

    int y = TitleTop;
    printer.SetForeColor(vb::rgb(0, 0, 0));
    printText(printer, TitleLeft, y, window->Caption());
    printer.SetFontSize(MakerLineFontSize);
    printText(printer, MakerLineLeft, y + MakerLineDrop, makerLine());
    y += PictureDrop;

    if (showsOwnChart(*window)) {
        const auto& chart = ControlByName<vb::Chart>(window, QStringLiteral("MSChart1"));
        const vb::PictureBox& held = holdOnPrintingPage(chart.Image());
        const double height = held.ScaleHeight() * vb::TwipsPerPixel;
        printer.PaintPicture(held.Picture(), PictureLeft, y, held.ScaleWidth() * vb::TwipsPerPixel,
                             height);
        // What follows starts below the picture, however tall it is.
        y = std::max(BelowChartTop, static_cast<int>(y + height) + ParagraphGap);
    } else {
        const auto& picture = ControlByName<vb::PictureBox>(window, QStringLiteral("Picture1"));
        const vb::Picture shown = picture.ImageWithControls();
        printer.PaintPicture(shown, PictureLeft, y);
        y = std::max(BelowPictureTop, y + shown.size().height() * vb::TwipsPerPixel + ParagraphGap);
    }

    // What the page shows comes first, the picture, its calculations and its chart, and the
    // notes that explain it follow: the chart stands with the drawing it belongs to, never
    // alone on a page after the notes.
    if (CalcsButtonOn != 0) {
        const auto& calcbox = ControlByName<vb::PictureBox>(window, QStringLiteral("Calcbox"));
        const vb::Picture calculations = calcbox.Image();
        const int height = calculations.size().height() * vb::TwipsPerPixel;
        startNewPageUnlessItFits(printer, y, height);
        printer.PaintPicture(calculations, PictureLeft, y);
        y += height + ParagraphGap;
    }
    // The chart the sub-topic set up on the chart window; none is printed when it set none up.
    if (GraphButtonOn != 0) {
        if (const vb::Form* chartWindow = vb::forms().loaded(QStringLiteral("Plotform"))) {
            const auto& chart = ControlByName<vb::Chart>(chartWindow, QStringLiteral("MSChart1"));
            y = printChartAfter(printer, holdOnPrintingPage(chart.Image()).Picture(), y);
        }
    }
    for (const QString* notes : {&TopicNotes1, &TopicNotes2, &TopicNotes3, &TopicNotes4})
        PrintWrappedLines(printer, *notes, NotesWidth, y);
    printer.EndDoc();
}

std::unique_ptr<vb::Printer> ChooseProgramPrinter() {
    const TopicPrinterSource& source = printerSource();
    return source ? source() : askUserForPrinter();
}

void PrintTopic() {
    std::unique_ptr<vb::Printer> printer = ChooseProgramPrinter();
    if (printer == nullptr)
        return;
    PrintTopicOn(*printer);
}

void PrintTopicOn(vb::Printer& printer) {
    try {
        for (int copy = 0; copy < printer.Copies(); ++copy)
            PrintTopicPage(printer);
    } catch (const vb::Error&) {
        printer.KillDoc();
        vb::MsgBox(QStringLiteral("There was a problem printing to your printer."), vb::vbOKOnly);
    }
}
