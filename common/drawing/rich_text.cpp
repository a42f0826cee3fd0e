// Formula printing: sub- and superscript markup, fractions, reciprocal sums and roots.
#include "common/drawing/rich_text.h"

#include "common/drawing/coordinate_sum.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/fraction_layout.h"
#include "common/drawing/primitives.h"
#include "common/drawing/text_placement.h"
#include "common/drawing/text_printing.h"
#include "common/shared_state.h"
#include "platform/values/whole_numbers.h"

#include <cmath>

namespace {

// The three pieces of a label around its one markup group.
struct RichTextPieces {
    QString before;
    QString group;
    QString after;
    bool lowered = false; // a "sub(" group; otherwise a raised "sup(" group, or none
};

// The first "sub(" group wins over any "sup(" group; a group runs to the first ")" after it
// (or, left unclosed, to the end of the text). Further markup is ordinary text.
RichTextPieces splitRichText(const QString& text) {
    RichTextPieces pieces;
    qsizetype open = text.indexOf(u"sub(");
    pieces.lowered = open >= 0;
    if (open < 0)
        open = text.indexOf(u"sup(");
    if (open < 0) {
        pieces.before = text;
        return pieces;
    }
    const qsizetype groupStart = open + 4;
    const qsizetype close = text.indexOf(u')', groupStart);
    pieces.before = text.left(open);
    if (close < 0) {
        pieces.group = text.mid(groupStart);
    } else {
        pieces.group = text.mid(groupStart, close - groupStart);
        pieces.after = text.mid(close + 1);
    }
    return pieces;
}

double normalSizeWidth(const vb::PictureBox& picture, const RichTextPieces& pieces) {
    return picture.TextWidth(pieces.before) + picture.TextWidth(pieces.group) +
           picture.TextWidth(pieces.after);
}

void printAt(vb::PictureBox& picture, double x, double y, const QString& text) {
    picture.SetCurrentX(x);
    picture.SetCurrentY(y);
    picture.Print(text);
}

QString labelText(const QString& label, std::int16_t equals) {
    if (equals == 0)
        return label;
    // A label may end in the space that keeps it off a term printed without an equals sign;
    // before the sign that space would read doubled ("Total L  =").
    QString text = label;
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text + QStringLiteral(" = ");
}

// Where the numerator and denominator of a fraction start and how long its bar is: the
// narrower term is centred over or under the wider one.
struct FractionLayout {
    std::int16_t numeratorIndent = 0;
    std::int16_t denominatorIndent = 0;
    std::int16_t barLength = 0;
};

FractionLayout layOutFraction(std::int16_t numeratorWidth, std::int16_t denominatorWidth) {
    FractionLayout layout;
    if (numeratorWidth > denominatorWidth) {
        layout.denominatorIndent = vb::CInt((numeratorWidth - denominatorWidth) / 2.0);
        layout.barLength = numeratorWidth;
    } else {
        layout.numeratorIndent = vb::CInt((denominatorWidth - numeratorWidth) / 2.0);
        layout.barLength = denominatorWidth;
    }
    return layout;
}

// The clear rows, in pixels, between a fraction's bar and the ink of the terms above and
// below it: enough that the bar never touches a digit, a descender or an accent.
constexpr double BarClearancePixels = 2.0;

// How far a fraction set under another may be lowered to stand clear of it, in units.
constexpr int MostRowsLowered = 200;

// Where the numerator and denominator of a fraction stand, in the caller's frame: their ink
// just clear of the bar at `barY`, measured from the glyphs of the picture's current font.
struct TermRows {
    std::int16_t numeratorTop = 0;
    std::int16_t denominatorTop = 0;
};

TermRows termRowsAround(const vb::PictureBox& picture, std::int16_t barY, const QString& numerator,
                        const QString& denominator) {
    // The bar is one pixel thick, centred on its row.
    const double clearance = (BarClearancePixels + 0.5) * PixelHeight(picture);
    const double bar = static_cast<double>(barY) * YScale;
    const InkRows above = TextInkRows(picture, numerator);
    const InkRows below = TextInkRows(picture, denominator);
    // Rounded away from the bar, as the text printers round the row onto the picture.
    const double numeratorTop = std::floor((bar - clearance - above.bottom) / YScale);
    const double denominatorTop = std::ceil((bar + clearance - below.top) / YScale);
    return TermRows{vb::checkedInteger(static_cast<std::int64_t>(numeratorTop)),
                    vb::checkedInteger(static_cast<std::int64_t>(denominatorTop))};
}

} // namespace

std::int16_t FractionIndent(std::int16_t Size) {
    return vb::CInt(Size - vb::CInt(FontStep) / 2.0);
}

std::int16_t RichTextWidth(const QString& Text, std::int16_t Size, std::int16_t Bold) {
    vb::PictureBox& picture = TargetPicture();
    SetPrinterFont(picture, Size, Bold != 0);
    return vb::CInt(normalSizeWidth(picture, splitRichText(TrimBlanks(Text))));
}

void PrintRichText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                   std::int16_t Size, std::int16_t& Bold) {
    const PenResetOnError resetOnError;
    vb::PictureBox& picture = TargetPicture();
    const QString text = TrimBlanks(Text);
    SetDrawColour(Colour);
    const std::int16_t x = PictureX(X);
    const std::int16_t y = PictureY(Y);
    const RichTextPieces pieces = splitRichText(text);

    SetPrinterFont(picture, Size, Bold != 0);
    const double normalPoints = picture.FontSize();
    printAt(picture, x, y, pieces.before);
    const std::int16_t beforeWidth = RoundedTextWidth(picture, pieces.before);
    const double width = normalSizeWidth(picture, pieces);

    picture.SetFontSize(normalPoints - 1);
    const float shift = 0.25f * static_cast<float>(Size) * YScale;
    printAt(picture, x + beforeWidth, pieces.lowered ? y + shift : y - shift, pieces.group);
    const std::int16_t groupWidth = RoundedTextWidth(picture, pieces.group);

    picture.SetFontSize(normalPoints);
    printAt(picture, sum16(x, beforeWidth) + groupWidth, y, pieces.after);

    Bold = vb::CInt(width);
    picture.SetCurrentX(sum16(x, Bold));
    picture.SetForeColor(vb::rgb(0, 0, 0));
}

void PrintRichText(std::int16_t X, std::int16_t Y, const QString& Text, std::int32_t Colour,
                   std::int16_t Size, std::int16_t&& Bold) {
    PrintRichText(X, Y, Text, Colour, Size, Bold);
}

void PrintFraction(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                   std::int32_t Colour, std::int16_t Equals, const QString& Num, const QString& Den,
                   std::int16_t& Bold) {
    const PenResetOnError resetOnError;
    vb::PictureBox& picture = TargetPicture();
    const std::int16_t bold = Bold;
    SetPrinterFont(picture, Size, bold != 0);
    const std::int16_t numeratorWidth = RoundedTextWidth(picture, TrimBlanks(Num));
    const std::int16_t denominatorWidth = RoundedTextWidth(picture, TrimBlanks(Den));
    const std::int16_t k = FractionIndent(Size);
    const std::int16_t base = sum16(Y, k);

    std::int16_t labelWidth = bold;
    PrintRichText(X, Y, labelText(Label, Equals), Colour, Size, labelWidth);

    const std::int16_t start = sum16(sum16(X, labelWidth), k);
    const FractionLayout layout = layOutFraction(numeratorWidth, denominatorWidth);
    const std::int16_t barY = sum16(base, -1);
    DrawLine(0, start, barY, 0, layout.barLength, 0, Colour, QString());
    SetPrinterFont(picture, Size, bold != 0);
    const TermRows rows = termRowsAround(picture, barY, TrimBlanks(Num), TrimBlanks(Den));
    PrintText(sum16(start, layout.numeratorIndent), rows.numeratorTop, Num, Colour, Size,
              std::int16_t{bold}, 0);
    PrintText(sum16(start, layout.denominatorIndent), rows.denominatorTop, Den, Colour, Size,
              std::int16_t{bold}, 0);

    Bold = sum16(start, layout.barLength);
    picture.SetCurrentX(Bold);
}

void PrintFraction(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                   std::int32_t Colour, std::int16_t Equals, const QString& Num, const QString& Den,
                   std::int16_t&& Bold) {
    PrintFraction(X, Y, Size, Label, Colour, Equals, Num, Den, Bold);
}

std::int16_t FractionWidth(std::int16_t Size, const QString& Label, std::int16_t Equals,
                           const QString& Num, const QString& Den, std::int16_t Bold) {
    vb::PictureBox& picture = TargetPicture();
    SetPrinterFont(picture, Size, Bold != 0);
    const std::int16_t numeratorWidth = RoundedTextWidth(picture, TrimBlanks(Num));
    const std::int16_t denominatorWidth = RoundedTextWidth(picture, TrimBlanks(Den));
    const std::int16_t k = FractionIndent(Size);
    const std::int16_t labelWidth = RichTextWidth(labelText(Label, Equals), Size, Bold);
    const FractionLayout layout = layOutFraction(numeratorWidth, denominatorWidth);
    return sum16(sum16(labelWidth, k), layout.barLength);
}

std::int16_t FractionRowBelow(std::int16_t AboveY, std::int16_t Y, std::int16_t Size,
                              std::int16_t Bold, const QString& AboveDen, const QString& Num) {
    vb::PictureBox& picture = TargetPicture();
    SetPrinterFont(picture, Size, Bold != 0);
    const QString denominator = TrimBlanks(AboveDen);
    const QString numerator = TrimBlanks(Num);
    const std::int16_t barBelowY = FractionIndent(Size) - 1;
    const double denominatorInkBottom =
        termRowsAround(picture, sum16(AboveY, barBelowY), denominator, denominator).denominatorTop *
            YScale +
        TextInkRows(picture, denominator).bottom;
    const double numeratorInkTop = TextInkRows(picture, numerator).top;
    // Half a line apart, two fractions read as two; nearer, as one continued fraction.
    const double gap = picture.TextHeight(QStringLiteral("1")) / 2;
    // Lowered a unit at a time: the rows the terms are rounded to move unevenly with YScale.
    std::int16_t y = Y;
    for (int tries = 0; tries < MostRowsLowered; ++tries) {
        const double top =
            termRowsAround(picture, sum16(y, barBelowY), numerator, numerator).numeratorTop *
                YScale +
            numeratorInkTop;
        if (top - denominatorInkBottom >= gap)
            break;
        y = sum16(y, 1);
    }
    return y;
}

namespace {

// The reciprocal sum, with `continuation` (" + ...") after the third fraction under the long
// bar when it is not empty.
void printReciprocalSum(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                        std::int32_t Colour, const QString& A, const QString& B, const QString& C,
                        const QString& continuation, std::int16_t& Bold) {
    const PenResetOnError resetOnError;
    vb::PictureBox& picture = TargetPicture();
    const std::int16_t bold = Bold;
    SetPrinterFont(picture, 8, false); // 9 + FontStep points, the label's line
    const std::int16_t lineHeight = vb::CInt(picture.TextHeight(Label));
    PrintRichText(X, sum16(Y, -lineHeight), labelText(Label, -1), Colour, Size,
                  std::int16_t{bold});

    const std::int16_t start = vb::CInt(picture.CurrentX() - XOffset);
    PrintFraction(start, Y, Size, QString(), Colour, 0, QStringLiteral("1"), A, std::int16_t{bold});
    PrintFraction(vb::CInt(picture.CurrentX() + 10), Y, Size, QStringLiteral("+"), Colour, 0,
                  QStringLiteral("1"), B, std::int16_t{bold});
    PrintFraction(vb::CInt(picture.CurrentX() + 10), Y, Size, QStringLiteral("+"), Colour, 0,
                  QStringLiteral("1"), C, std::int16_t{bold});
    if (!continuation.isEmpty())
        PrintText(vb::CInt(picture.CurrentX() + 10), Y, continuation, Colour, Size,
                  std::int16_t{bold}, 0);
    const std::int16_t span = vb::CInt(picture.CurrentX() - start);

    // The long bar half a line above the fractions, or higher where the fractions' numerators
    // reach up to it; the big "1" stands clear above it.
    SetPrinterFont(picture, Size, bold != 0);
    const QString one = QStringLiteral("1");
    const double clearance = (BarClearancePixels + 0.5) * PixelHeight(picture);
    const std::int16_t smallBarY = sum16(Y, FractionIndent(Size) - 1);
    const std::int16_t smallNumeratorTop = termRowsAround(picture, smallBarY, one, A).numeratorTop;
    const InkRows oneInk = TextInkRows(picture, one);
    const double smallNumeratorInk = smallNumeratorTop * YScale + oneInk.top;
    const float longBarY = static_cast<float>(std::min(static_cast<double>(Y - lineHeight / 2.0f),
                                                       (smallNumeratorInk - clearance) / YScale));
    const double bigOneTop = std::floor((longBarY * YScale - clearance - oneInk.bottom) / YScale);
    PrintText(vb::CInt(start + span / 2.0),
              vb::checkedInteger(static_cast<std::int64_t>(bigOneTop)), one, Colour, Size, Bold, 0);
    DrawLine(0, start + lineHeight / 2.0f, longBarY, 0, span, 0, Colour, QString());
    Bold = vb::CInt(picture.CurrentX());
}

} // namespace

void PrintReciprocalSum(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                        std::int32_t Colour, std::int16_t /*Unused*/, const QString& A,
                        const QString& B, const QString& C, std::int16_t& Bold) {
    printReciprocalSum(X, Y, Size, Label, Colour, A, B, C, QString(), Bold);
}

void PrintReciprocalSeries(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                           std::int32_t Colour, const QString& A, const QString& B,
                           const QString& C, std::int16_t Bold) {
    printReciprocalSum(X, Y, Size, Label, Colour, A, B, C, QStringLiteral("+ ..."), Bold);
}

void PrintReciprocalSum(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                        std::int32_t Colour, std::int16_t Unused, const QString& A,
                        const QString& B, const QString& C, std::int16_t&& Bold) {
    PrintReciprocalSum(X, Y, Size, Label, Colour, Unused, A, B, C, Bold);
}

void PrintSquareRoot(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                     std::int32_t Colour, std::int16_t Equals, const QString& Term,
                     std::int16_t Bold) {
    const PenResetOnError resetOnError;
    vb::PictureBox& picture = TargetPicture();
    SetPrinterFont(picture, Size, Bold != 0);
    const std::int16_t centre = vb::CInt(Y + Size / 2.0);
    const std::int16_t top = vb::CInt(centre - Size / 2.0);

    std::int16_t labelWidth = Bold;
    PrintRichText(X, top, labelText(Label, Equals), Colour, Size, labelWidth);
    const std::int16_t termStart = sum16(sum16(X, labelWidth), 2 * std::int64_t{Size});
    std::int16_t termWidth = Bold;
    PrintText(termStart, top, Term, Colour, Size, termWidth, 0);

    const QString radical = "c" + NumText(Colour) + "f5 m+5,-" + NumText(vb::CInt(2.5 * Size)) +
                            "r" + NumText(vb::CInt(std::int64_t{Size} + termWidth));
    DrawMacro(sum16(X, labelWidth) + Size / 4.0f, sum16(centre, Size), radical);
}

namespace {

// What both root-of-a-fraction printers measure, and the label they print first.
struct RootFractionStart {
    std::int16_t bold = 0;
    std::int16_t numeratorWidth = 0;
    std::int16_t denominatorWidth = 0;
    std::int16_t height = 0;
    std::int16_t base = 0;  // the fraction's bar
    std::int16_t start = 0; // the fraction's left end
};

// Sets the font, measures the terms and prints Label (and " = "); Bold receives its width.
RootFractionStart printRootFractionLabel(std::int16_t X, std::int16_t Y, std::int16_t Size,
                                         const QString& Label, std::int32_t Colour,
                                         std::int16_t Equals, const QString& Num,
                                         const QString& Den, std::int16_t& Bold) {
    vb::PictureBox& picture = TargetPicture();
    RootFractionStart at;
    at.bold = Bold;
    SetPrinterFont(picture, Size, at.bold != 0);
    at.numeratorWidth = RoundedTextWidth(picture, TrimBlanks(Num));
    at.denominatorWidth = RoundedTextWidth(picture, TrimBlanks(Den));
    at.height = vb::CInt(picture.TextHeight(Label));
    at.base = vb::CInt(Y + at.height / 2.0);
    std::int16_t labelWidth = at.bold;
    PrintText(X, vb::CInt(at.base - at.height / 2.0), labelText(Label, Equals), Colour, Size,
              labelWidth, 0);
    Bold = labelWidth;
    at.start = sum16(sum16(X, labelWidth), at.height);
    return at;
}

void printRootFraction(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                       std::int32_t Colour, std::int16_t Equals, const QString& Num,
                       const QString& Den, std::int16_t& Bold) {
    const PenResetOnError resetOnError;
    const RootFractionStart at =
        printRootFractionLabel(X, Y, Size, Label, Colour, Equals, Num, Den, Bold);
    const std::int16_t bold = at.bold;
    const std::int16_t height = at.height;
    const std::int16_t base = at.base;
    const std::int16_t start = at.start;

    const FractionLayout layout = layOutFraction(at.numeratorWidth, at.denominatorWidth);
    PrintText(sum16(start, layout.numeratorIndent), sum16(base, 2 - height), Num, Colour, Size,
              std::int16_t{bold}, 0);
    PrintText(sum16(start, layout.denominatorIndent), sum16(base, 1), Den, Colour, Size,
              std::int16_t{bold}, 0);
    DrawLine(0, start, base, 0, layout.barLength, 0, Colour, QString());

    DrawMacro(sum16(X, Bold), base + height / 2.0f,
              "c" + NumText(Colour) + "f5 m+5,-" + NumText(vb::CInt(1.8 * height)) + "r" +
                  NumText(std::int32_t{layout.barLength} + 5));
}

// The width the radical's tick and rising stroke take before its bar ("f5 m+5,…").
constexpr std::int16_t RadicalSignWidth = 10;

// Label, then Num over the square root of Den: the root stands over the denominator alone,
// its bar between the fraction's bar and the denominator, so that what is drawn is the
// number the callers work out (a correlation over the root of its variances, a side over
// the root of its square).
void printDenominatorRootFraction(std::int16_t X, std::int16_t Y, std::int16_t Size,
                                  const QString& Label, std::int32_t Colour, std::int16_t Equals,
                                  const QString& Num, const QString& Den, std::int16_t& Bold) {
    const PenResetOnError resetOnError;
    const RootFractionStart at =
        printRootFractionLabel(X, Y, Size, Label, Colour, Equals, Num, Den, Bold);
    const std::int16_t bold = at.bold;
    const std::int16_t height = at.height;
    const std::int16_t base = at.base;
    const std::int16_t start = at.start;

    // The root's bar is as long as the denominator and a little over, past its sign.
    const std::int16_t rootBarLength = sum16(at.denominatorWidth, 2);
    const FractionLayout layout =
        layOutFraction(at.numeratorWidth, sum16(RadicalSignWidth, rootBarLength));
    const std::int16_t rootLeft = sum16(start, layout.denominatorIndent);
    const std::int16_t rootBarY = sum16(base, 3);
    const std::int16_t denominatorTop = sum16(rootBarY, 2);
    const std::int16_t strokeBottom = sum16(denominatorTop, height);

    PrintText(sum16(start, layout.numeratorIndent), sum16(base, -height), Num, Colour, Size,
              std::int16_t{bold}, 0);
    PrintText(sum16(rootLeft, RadicalSignWidth + 1), denominatorTop, Den, Colour, Size,
              std::int16_t{bold}, 0);
    DrawMacro(rootLeft, sum16(strokeBottom, -5),
              "c" + NumText(Colour) + " f5 m+5,-" + NumText(strokeBottom - rootBarY) + " r" +
                  NumText(rootBarLength));
    DrawLine(0, start, base, 0, layout.barLength, 0, Colour, QString());
    TargetPicture().SetCurrentX(sum16(start, layout.barLength));
}

} // namespace

void PrintRootFraction(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                       std::int32_t Colour, std::int16_t Equals, const QString& Num,
                       const QString& Den, std::int16_t& Bold) {
    printRootFraction(X, Y, Size, Label, Colour, Equals, Num, Den, Bold);
}

void PrintRootFraction(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                       std::int32_t Colour, std::int16_t Equals, const QString& Num,
                       const QString& Den, std::int16_t&& Bold) {
    PrintRootFraction(X, Y, Size, Label, Colour, Equals, Num, Den, Bold);
}

void PrintRootFractionFixed(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                            std::int32_t Colour, std::int16_t Equals, const QString& Num,
                            const QString& Den, std::int16_t& Bold) {
    printDenominatorRootFraction(X, Y, Size, Label, Colour, Equals, Num, Den, Bold);
}

void PrintRootFractionFixed(std::int16_t X, std::int16_t Y, std::int16_t Size, const QString& Label,
                            std::int32_t Colour, std::int16_t Equals, const QString& Num,
                            const QString& Den, std::int16_t&& Bold) {
    PrintRootFractionFixed(X, Y, Size, Label, Colour, Equals, Num, Den, Bold);
}
