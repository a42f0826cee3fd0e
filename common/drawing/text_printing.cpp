// The text printers: plain, centred, right-aligned, small, digit, spaced, vertical and logic rows.
#include "common/drawing/text_printing.h"

#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rgb_black.h"
#include "common/shared_state.h"
#include "platform/values/whole_numbers.h"

namespace {

// Prints single lines of text on the current target picture and leaves its pen ready for the next
// piece. Most printers hand the work to printLine, which converts the caller's coordinates,
// measures, marks and prints; the printer then passes back the width where it has an argument for
// it, sets the current point and calls finishText. PrintSmallText takes similar steps itself with
// its own font size. The spaced, vertical and logic printers loop over PrintText or
// PrintTextCentred and advance the position between calls. Font, colour, underline and current
// point are state of the shared picture, so the order of calls matters.
enum class Alignment { Left, Centred, Right };

// Which marks a printer draws for a style: PrintText's and the centred printer's underline,
// overbar and double overbar, the digit printer's underline and wider single bar, or none.
enum class StyleMarks { Text, Digit, None };

// A filled bar one unit high, width units long, its top-left corner at (x, y).
void drawBar(vb::PictureBox& picture, double x, double y, double width, std::int32_t colour) {
    picture.Line(vb::PicturePoint{x, y, false}, vb::Step(width, 1), StandardColourOrValue(colour),
                 vb::BoxOption::FilledBox);
}

// Expects x and y already in picture coordinates, so the offsets of one and two units below are
// not stretched again. A style without a branch for the given marks draws nothing.
void drawStyleMarks(vb::PictureBox& picture, StyleMarks marks, std::int16_t style, double x,
                    std::int16_t y, std::int16_t width, std::int32_t colour) {
    if (marks == StyleMarks::None)
        return;
    if (style == 1) {
        // Underline is a font setting, not a drawn bar: it takes effect at the later Print and
        // stays on until finishText clears it.
        picture.SetFontUnderline(true);
    } else if (style == 2 && marks == StyleMarks::Text) {
        drawBar(picture, x, y + 1, width - 2, colour);
    } else if (style == 3 && marks == StyleMarks::Text) {
        drawBar(picture, x, y - 2, width - 2, colour);
        drawBar(picture, x, y + 1, width - 2, colour);
    } else if (style == 2 && marks == StyleMarks::Digit) {
        drawBar(picture, x - 1, y - 1, width, colour);
    }
}

// What printing one line leaves for its printer: the rounded width of the trimmed text, and
// the horizontal position the printer leaves (caller's frame for left-aligned text, picture
// frame otherwise).
struct PrintedLine {
    std::int16_t width = 0;
    std::int16_t nextX = 0;
};

// Sets colour and font, measures, marks and prints one line. Every sum is checked before
// anything is drawn, so an overflow leaves no half-printed text.
PrintedLine printLine(std::int16_t X, std::int16_t Y, const QString& text, std::int32_t colour,
                      std::int16_t size, bool bold, std::int16_t style, Alignment alignment,
                      StyleMarks marks) {
    vb::PictureBox& picture = TargetPicture();
    SetDrawColour(colour);
    const std::int16_t x = PictureX(X);
    const std::int16_t y = PictureY(Y);
    const QString trimmed = TrimBlanks(text);
    // The font must be set before the width is taken, because the measurement depends on it.
    SetPrinterFont(picture, size, bold);
    const std::int16_t width = RoundedTextWidth(picture, trimmed);
    double start = x;
    std::int16_t nextX = x;
    // Dividing by 2.0 keeps the half unit: with x 100 and width 25, centred text starts at 87.5
    // and right-aligned text at 75. Only the left-aligned branch moves nextX, and it adds the
    // width to the unshifted X, so a caller can pass the result on as its next X.
    if (alignment == Alignment::Centred)
        start = x - width / 2.0;
    else if (alignment == Alignment::Right)
        start = x - width;
    else
        nextX = vb::checkedInteger(std::int64_t{X} + width);
    drawStyleMarks(picture, marks, style, start, y, width, colour);
    // Set after the marks, since drawing a bar with Line moves the current point that Print starts
    // from.
    picture.SetCurrentX(start);
    picture.SetCurrentY(y);
    picture.Print(trimmed);
    return PrintedLine{width, nextX};
}

void finishText(vb::PictureBox& picture) {
    picture.SetForeColor(RgbBlack);
    picture.SetFontUnderline(false);
}

} // namespace

void PrintText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
               std::int16_t Size, std::int16_t& Bold, std::int16_t Style) {
    const PenResetOnError resetOnError;
    const PrintedLine printed =
        printLine(X, Y, Text, Colour, Size, Bold != 0, Style, Alignment::Left, StyleMarks::Text);
    // Written only once printLine has returned, so a failed print leaves the caller's flag as it
    // was.
    Bold = printed.width;
    vb::PictureBox& picture = TargetPicture();
    // Replaces the position that Print left behind.
    picture.SetCurrentX(printed.nextX);
    finishText(picture);
}

// Inside the body the named Bold is an lvalue, so the call selects the reference overload rather
// than this one again. The returned width is dropped with the temporary.
void PrintText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
               std::int16_t Size, std::int16_t&& Bold, std::int16_t Style) {
    PrintText(X, Y, Text, Colour, Size, Bold, Style);
}

void PrintTextCentred(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                      std::int16_t Size, std::int16_t Bold, std::int16_t Style) {
    const PenResetOnError resetOnError;
    const PrintedLine printed =
        printLine(X, Y, Text, Colour, Size, Bold != 0, Style, Alignment::Centred, StyleMarks::Text);
    vb::PictureBox& picture = TargetPicture();
    picture.SetCurrentX(printed.nextX);
    finishText(picture);
}

void PrintTextRight(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t Size, std::int16_t& Bold) {
    const PenResetOnError resetOnError;
    const PrintedLine printed =
        printLine(X, Y, Text, Colour, Size, Bold != 0, 0, Alignment::Right, StyleMarks::None);
    Bold = printed.width;
    vb::PictureBox& picture = TargetPicture();
    picture.SetCurrentX(printed.nextX);
    finishText(picture);
}

void PrintTextRight(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t Size, std::int16_t&& Bold) {
    PrintTextRight(X, Y, Text, Colour, Size, Bold);
}

void PrintSmallText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t& Width) {
    const PenResetOnError resetOnError;
    vb::PictureBox& picture = TargetPicture();
    picture.SetForeColor(StandardColourOrValue(Colour));
    const std::int16_t x = PictureX(X);
    const std::int16_t y = PictureY(Y);
    const QString trimmed = TrimBlanks(Text);
    picture.SetFontName(QStringLiteral("Comic Sans MS"));
    // The sum is formed in 64 bits and then checked: a FontStep of 2 gives 9 points.
    picture.SetFontSize(vb::checkedInteger(std::int64_t{vb::CInt(FontStep)} + 7));
    picture.SetFontBold(false);
    picture.SetFontItalic(false);
    picture.SetCurrentX(x);
    picture.SetCurrentY(y);
    picture.Print(trimmed);
    // Measured while the small font is still set. The incoming Width is never read, so it has no
    // effect on weight.
    Width = RoundedTextWidth(picture, trimmed);
    picture.SetCurrentX(vb::checkedInteger(std::int64_t{x} + Width));
    picture.SetForeColor(RgbBlack);
}

void PrintSmallText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t&& Width) {
    PrintSmallText(X, Y, Text, Colour, Width);
}

// Differs from PrintText only in asking for Digit marks; style 3 then prints without any bar.
void PrintDigitText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t Size, std::int16_t& Bold, std::int16_t Style) {
    const PenResetOnError resetOnError;
    const PrintedLine printed =
        printLine(X, Y, Text, Colour, Size, Bold != 0, Style, Alignment::Left, StyleMarks::Digit);
    Bold = printed.width;
    vb::PictureBox& picture = TargetPicture();
    picture.SetCurrentX(printed.nextX);
    finishText(picture);
}

void PrintDigitText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                    std::int16_t Size, std::int16_t&& Bold, std::int16_t Style) {
    PrintDigitText(X, Y, Text, Colour, Size, Bold, Style);
}

void PrintCharsSpaced(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Colour,
                      std::int16_t Size, std::int16_t& Width, std::int16_t /*Unused*/) {
    const PenResetOnError resetOnError;
    // Size is both the font size and the column pitch. For "123" with X 100 and Size 10, the 3
    // goes to 90, the 2 to 80 and the 1 to 70, so the last digit keeps its column whatever the
    // length.
    std::int16_t position = vb::checkedInteger(std::int64_t{X} - Size);
    std::int16_t total = 0;
    for (qsizetype i = Text.size() - 1; i >= 0; --i) {
        // The width of each character is the bold flag of the next.
        PrintText(position, Y, Text.at(i), Colour, Size, Width, 0);
        // Kept apart from Width, which each PrintText call overwrites. Three characters 6 wide
        // give 3 × (6 + 2) = 24.
        total = vb::checkedInteger(std::int64_t{total} + Width + 2);
        position = vb::checkedInteger(std::int64_t{position} - Size);
    }
    // Empty text skips the loop and returns 0.
    Width = total;
}

void PrintCharsSpaced(std::int16_t X, std::int16_t Y, const QString& Text, std::int16_t Colour,
                      std::int16_t Size, std::int16_t&& Width, std::int16_t Unused) {
    PrintCharsSpaced(X, Y, Text, Colour, Size, Width, Unused);
}

void PrintCharByChar(std::int16_t X, std::int16_t& Y, const QString& Text, std::int32_t Colour,
                     std::int16_t Bold) {
    // Covers the addition to Y as well, which runs outside PrintText's own guard.
    const PenResetOnError resetOnError;
    for (const QChar c : Text) {
        // The braces make a temporary copy, which selects the value overload. Passing Bold itself
        // would let each character's width become the weight of the next.
        PrintText(X, Y, c, Colour, 8, std::int16_t{Bold}, 0);
        // Y stays in the caller's frame: "ABC" from 20 prints at 20, 29 and 38 and leaves 47.
        Y = vb::checkedInteger(std::int64_t{Y} + 9);
    }
}

void PrintCharByChar(std::int16_t X, std::int16_t&& Y, const QString& Text, std::int32_t Colour,
                     std::int16_t Bold) {
    PrintCharByChar(X, Y, Text, Colour, Bold);
}

void PrintLogicTerms(std::int16_t& X, std::int16_t Y, const QString& Terms, std::int16_t Colour,
                     std::int16_t Size, std::int16_t Bold) {
    const PenResetOnError resetOnError;
    // Empty parts are kept, so "A--B" leaves its middle column blank, and an empty Terms still
    // counts as one term.
    for (const QString& term : Terms.split(u'-')) {
        if (term.startsWith(u'O'))
            PrintTextCentred(X, Y, term.mid(1), Colour, Size, Bold, 2);
        else
            PrintTextCentred(X, Y, term, Colour, Size, Bold, 0);
        // "A-OB-C" from 100 prints A at 100, an overbarred B at 136 and C at 172, and leaves X at
        // 208.
        X = vb::checkedInteger(std::int64_t{X} + 36);
    }
}

void PrintLogicTerms(std::int16_t&& X, std::int16_t Y, const QString& Terms, std::int16_t Colour,
                     std::int16_t Size, std::int16_t Bold) {
    PrintLogicTerms(X, Y, Terms, Colour, Size, Bold);
}
