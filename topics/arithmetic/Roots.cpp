// The roots topic window: its sub-topic table and the three drawings.
#include "topics/arithmetic/Roots.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/draw_macro.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/restated_result.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/number_text.h"
#include "platform/values/whole_numbers.h"
#include "topics/arithmetic/RootsNotes.h"
#include "topics/arithmetic/drawn_field.h"
#include "topics/arithmetic/root_calculations.h"

#include <algorithm>
#include <cmath>

namespace {

// The roots drawings are a little flatter than the other topic drawings.
constexpr float RootsYScale = 1.2f;
// The drawn cube's edge, the same whatever the volume.
constexpr float CubeEdge = 100;

QString rootValueText(float value) {
    return FormatValue(value, 0);
}

QString rootValueText(double value) {
    return FormatValue(value, 0);
}

// A radical over `term`, after `label` (and " = " when equals is set).
void squareRoot(std::int16_t x, std::int16_t y, std::int16_t size, const QString& label,
                std::int32_t colour, bool equals, const QString& term, bool bold) {
    draw::step(PrintSquareRoot, x, y, size, label, colour,
               static_cast<std::int16_t>(equals ? -1 : 0), term,
               static_cast<std::int16_t>(bold ? -1 : 0));
}

void drawEditorExample(std::int16_t x, std::int16_t y, const QString& typed) {
    draw::text(x, y, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(x, static_cast<std::int16_t>(y + 20), typed, plainText(Grey));
}

} // namespace

Roots::Roots()
    : EquationEditorWindow({.name = formName(),
                            .title = QStringLiteral("ROOTS"),
                            .formNumber = FormNumber,
                            .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                            .triggers = 3,
                            .xOffset = 0}) {
    const TriggerButtons editorButton = EquationEditorWindow::editorButton();
    const auto decimalPair = [](const QString& caption, float& variable,
                                std::optional<InputLimit> limit = std::nullopt) {
        return ValuePair{.caption = caption,
                         .quantity = Quantity::PositiveDecimalNumber,
                         .variable = variable,
                         .format = [](float v) { return FormatDecimalKeepingFigures(v, -1); },
                         .limit = limit};
    };
    // Beyond a million the three factors under one root run off the picture.
    const InputLimit factorLimit{1e6, -1};
    const int withCalculations = PrintBit | CopyBit | NotesBit | CalcsBit;
    setSubTopics({
        {.heading = QStringLiteral("Square Roots."),
         .draw = procedure(&Roots::DrawSquareRoot),
         .values = {decimalPair(QStringLiteral("Number"), values.RootNumber)},
         .toolbar = withCalculations,
         .triggers = editorButton,
         .notes = RootsNotes::SquareRoots},
        {.heading = QStringLiteral("Square Root of a Product."),
         .draw = procedure(&Roots::DrawRootOfProduct),
         .values = {decimalPair(QStringLiteral("Value a"), values.FactorA, factorLimit),
                    decimalPair(QStringLiteral("Value b"), values.FactorB, factorLimit),
                    decimalPair(QStringLiteral("Value c"), values.FactorC, factorLimit)},
         .toolbar = withCalculations,
         .triggers = editorButton,
         .notes = RootsNotes::RootOfProduct},
        {.heading = QStringLiteral("Cube Roots."),
         .draw = procedure(&Roots::DrawCubeRoot),
         .values = {{.caption = QStringLiteral("Number"),
                     .quantity = Quantity::Cubed,
                     .variable = values.RootNumber,
                     .format = rootsCubedText}},
         .triggers = editorButton,
         .notes = RootsNotes::CubeRoots},
    });
}

void Roots::DrawSquareRoot() {
    YScale = RootsYScale;
    const float number = values.RootNumber;
    draw::step(DrawDivider, std::int16_t{50}, Brown);
    draw::step(DrawDivider, std::int16_t{220}, Brown);
    draw::text(120, 70, QStringLiteral("Number ... ") + plainDecimal(number), boldText(Green, 10));
    const float root = rootsSquareRoot(number);
    squareRoot(120, 110, 10, {}, Magenta, true, plainDecimal(number), true);
    draw::text(120, 160, QStringLiteral("Square root = ") + rootsValueText(root),
               boldText(LightRed, 10));
    squareRoot(20, 275, 10, QStringLiteral("N"), LightBlue, true, QStringLiteral("n"), true);
    draw::text(draw::afterLast(10), 275, QStringLiteral("when N² = n"), boldText(LightBlue, 10));
    draw::text(425, 240, QStringLiteral("Example."), underlinedText(Grey));
    // The root of 27 to three decimals, said with "≈": 5.196 is no exact root.
    squareRoot(425, 260, 8, QStringLiteral("5.196 ≈ "), Grey, false, QStringLiteral("27"), false);
    drawEditorExample(425, 285, QStringLiteral("Sqr(27)"));

    // The check multiplies the root by itself, back to the number: the root carries the
    // figures that give the number as printed (1.594 × 1.594 = 2.54, where 1.59 × 1.59 is
    // 2.5281).
    useCalcbox();
    const TextStyle line = plainText(LightBlue);
    const QString rootText = rootsCheckOperand(root, plainDecimal(number));
    draw::text(10, 25, QStringLiteral("Check."), line);
    draw::text(10, 50,
               QStringLiteral("= ") + rootText + SpacedTimes + rootText + QStringLiteral(" = ") +
                   plainDecimal(number),
               line);
}

void Roots::DrawRootOfProduct() {
    YScale = RootsYScale;
    const float a = values.FactorA;
    const float b = values.FactorB;
    const float c = values.FactorC;
    draw::step(DrawDivider, std::int16_t{50}, Cyan);
    draw::step(DrawDivider, std::int16_t{220}, Cyan);
    draw::text(100, 30, QStringLiteral("a = ") + plainDecimal(a), boldText(LightBlue, 10));
    draw::text(draw::afterLast(100), 30, QStringLiteral("b = ") + plainDecimal(b),
               boldText(Green, 10));
    draw::text(draw::afterLast(100), 30, QStringLiteral("c = ") + plainDecimal(c),
               boldText(LightRed, 10));

    const QString product =
        rootValueText(a) + SpacedTimes + rootValueText(b) + SpacedTimes + rootValueText(c);
    squareRoot(120, 115, 10, {}, Magenta, false, product, true);
    squareRoot(draw::afterLast(10), 115, 10, {}, Red, true, rootValueText(a), true);
    squareRoot(draw::afterLast(10), 115, 10, SpacedTimes, Green, false, rootValueText(b), true);
    squareRoot(draw::afterLast(10), 115, 10, SpacedTimes, LightRed, false, rootValueText(c), true);
    // In double on the values as entered: the product of three large values is beyond a Single.
    const double productValue = vb::asShown(a) * vb::asShown(b) * vb::asShown(c);
    const double root = std::sqrt(productValue);
    draw::text(150, 145, QStringLiteral(" = ") + rootValueText(root), boldText(Blue, 10));

    squareRoot(20, 275, 10, {}, Brown, false, QStringLiteral(" a × b × c"), true);
    squareRoot(draw::afterLast(10), 275, 10, {}, Brown, true, QStringLiteral("a"), true);
    squareRoot(draw::afterLast(10), 275, 10, SpacedTimes, Brown, false, QStringLiteral("b"), true);
    squareRoot(draw::afterLast(10), 275, 10, SpacedTimes, Brown, false, QStringLiteral("c"), true);
    draw::text(425, 240, QStringLiteral("Example."), underlinedText(Grey));
    draw::text(425, 260, QStringLiteral("a = 25 : b = 12 : c = 56"), plainText(Grey));
    drawEditorExample(425, 285, QStringLiteral("Sqr(a) × Sqr(b) × Sqr(c)"));

    // The worked line's product carries the figures its root is worked to, and the factors
    // those of the product: "√{0.0216} = 0.15", not "√{0.022} = 0.15".
    useCalcbox();
    const QString rootText = rootValueText(root);
    const QString productText = FormatCarriedFor(productValue, rootText);
    const int figures = std::max(LeastCarriedFigures, FiguresShown(productText));
    const QString factors = FormatCarried(vb::asShown(a), figures) + SpacedTimes +
                            FormatCarried(vb::asShown(b), figures) + SpacedTimes +
                            FormatCarried(vb::asShown(c), figures);
    squareRoot(10, 25, 8, {}, LightBlue, false, factors, false);
    squareRoot(draw::afterLast(5), 25, 8, {}, LightBlue, true, productText, false);
    draw::text(draw::afterLast(10), 25, QStringLiteral(" = ") + rootText, plainText(LightBlue));
}

void Roots::DrawCubeRoot() {
    YScale = RootsYScale;
    const float number = values.RootNumber;
    const QString volume = rootsCubedText(number);
    writeDrawnField(InputLabel[0], volume);
    draw::text(280, 15, QStringLiteral("Cube number = ") + volume, boldText(LightBlue, 10));
    const float side = rootsCubeSide(number);
    const QString sideText = FormatLength(side);

    // The side under the root carries the figures whose cube gives the number as printed.
    const QString numberText = rootsCubedNumberText(number);
    const QString sideFactor = rootsCheckOperand(side, numberText, 3);
    squareRoot(300, 110, 10, {}, Green, true, numberText, true);
    draw::text(311, 102, QStringLiteral("3"), boldText(Green));
    squareRoot(300, 160, 10, {}, Brown, true,
               sideFactor + SpacedTimes + sideFactor + SpacedTimes + sideFactor, true);
    draw::text(311, 152, QStringLiteral("3"), boldText(Brown));

    // The cube in oblique view, the same size for every volume: vertical extents are divided
    // by the scale so that they come out at their size on the picture.
    const float rise = CubeEdge / 3 / RootsYScale;
    const float height = CubeEdge / RootsYScale;
    draw::line(0, 100, 70, 0, CubeEdge, height, Black, QStringLiteral("B"));
    draw::line(0, 100, 70, 0, CubeEdge / 3, -rise, Black);
    draw::line(-2, 0, 0, 0, CubeEdge, 0, Black);
    draw::line(-2, 0, 0, 0, 0, height, Black);
    draw::line(0, 100 + CubeEdge, 70, 0, CubeEdge / 3, -rise, Black);
    draw::line(0, 100 + CubeEdge, 70 + height, 0, CubeEdge / 3, -rise, Black);

    // Its three dimensions, each marked with the side.
    std::int16_t labelWidth = 0;
    draw::step([&] { labelWidth = RichTextWidth(sideText, 8, 0); });
    // The depth's label stands in the gap of its slanting arrow, ending short of the arrow's
    // upper half (from x 116), so a long length reaches out to the left instead.
    const float depthLabelX = std::min(85.0f, 113.0f - labelWidth);
    draw::step([&] {
        draw::text(vb::CInt(depthLabelX), vb::CInt(75 - CubeEdge / 3), sideText,
                   plainText(LightRed));
    });
    // The height's label is centred on its arrow: the arrow stands far enough left of the
    // cube's front edge (x 100) for the label to clear it.
    const float heightArrowX = std::min(92.0f, 100.0f - 4 - labelWidth / 2.0f);
    draw::step(DrawVerticalLabelArrow, heightArrowX, 154.0f, 40 / RootsYScale, LightRed,
               std::int16_t{-1}, sideText, std::int16_t{-1}, std::int16_t{-1});
    // The width's label stands in the gap of its arrow while it fits there; a longer length
    // stands centred above an unbroken arrow, which keeps the cube's width.
    if (labelWidth + 8 <= 90) {
        draw::step(DrawHorizontalLabelArrow, 138.0f, 30.0f, std::int16_t{45}, LightRed, sideText,
                   std::int16_t{-1}, std::int16_t{-1});
    } else {
        draw::line(0, 138, 30, 0, 92, 0, LightRed);
        draw::step(DrawArrowLeft, std::int16_t{138}, std::int16_t{30}, LightRed, std::int16_t{5});
        draw::step(DrawArrowRight, std::int16_t{230}, std::int16_t{30}, LightRed, std::int16_t{5});
        draw::textCentred(184, 12, sideText, plainText(LightRed));
    }
    draw::step(DrawPhasor, std::int16_t{0}, std::int16_t{92}, std::int16_t{68}, std::int16_t{20},
               45.0f, LightRed, std::int16_t{0});
    draw::step(DrawArrowHeadAt, std::int16_t{92}, std::int16_t{68}, 15.0f, LightRed,
               std::int16_t{7});
    draw::step(DrawPhasor, std::int16_t{0}, std::int16_t{116}, std::int16_t{43}, std::int16_t{15},
               44.0f, LightRed, std::int16_t{0});
    draw::step([&] {
        const vb::PictureBox& picture = TargetPicture();
        DrawArrowHeadAt(vb::CInt(picture.CurrentX()), vb::CInt(picture.CurrentY()), 205, LightRed,
                        7);
    });
    draw::text(280, 35, QStringLiteral("Side = ") + sideText, boldText(LightRed, 10));

    draw::text(120, 210, QStringLiteral("Example."), underlinedText(Grey));
    squareRoot(120, 240, 8, {}, Grey, true, QStringLiteral("64"), false);
    draw::text(129, 232, QStringLiteral("3"), plainText(Grey));
    squareRoot(120, 270, 8, {}, Grey, true, QStringLiteral("4 × 4 × 4"), false);
    draw::text(130, 262, QStringLiteral("3"), plainText(Grey, 7));
    draw::text(120, 295, QStringLiteral(" = 4"), plainText(Grey));
    draw::text(535, 265, QStringLiteral("Equation Editor."), underlinedText(Grey));
    draw::text(535, 285, QStringLiteral("64 ^(1 / 3)"), plainText(Grey));
}

KORVANE_WINDOW_FACTORY(Roots)
