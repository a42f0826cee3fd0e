// The data files window's record drawings: the fixed-length vehicle record and the record
// strip of the sequential search with its compare box and search key.
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/number_text.h"
#include "topics/digital_logic/DataFiles.h"

namespace {

constexpr std::int16_t CellSpacing = 115; // the search strip's record cells
constexpr std::int16_t FieldCellWidth = 20;

QString recordKeyText(int record) {
    return QStringLiteral("Record key.") + vb::Str(std::int32_t{record});
}

// The sunken edges of a strip: dark along its top and left, light along its bottom and right.
void drawSunkenEdges(float left, float top, float width, float height) {
    draw::line(0, left, top, 0, width, 0, Black);
    draw::line(0, left, top, 0, 0, height, Black);
    draw::line(0, left, top + height, 0, width, 0, White);
    draw::line(0, left + width, top, 0, 0, height, White);
}

} // namespace

// ---- fixed-length record ----

void DataFiles::DrawFixedLengthRecord() {
    Picture1->SetBackColor(vb::standardColour(ButtonFace));
    // A raised frame.
    draw::line(0, 30, 20, 0, 640, 0, White);
    draw::line(0, 30, 20, 0, 0, 255, White);
    draw::line(0, 30, 275, 0, 640, 0, Black);
    draw::line(0, 670, 20, 0, 0, 255, Black);
    draw::text(390, 30, QStringLiteral("Company Transport Record."), boldUnderlinedText(Black, 10));
    draw::text(220, 25, QStringLiteral("Record key."), plainText(Grey));

    DrawRecordField(50, 40, QStringLiteral("Vehicle Reg. No."), 8, Green);
    DrawRecordField(50, 80, QStringLiteral("Model."), 10, Cyan);
    DrawRecordField(50, 120, QStringLiteral("Colour."), 6, Red);
    DrawRecordField(50, 160, QStringLiteral("Chassis No."), 15, Magenta);
    DrawRecordField(250, 210, QStringLiteral("Employee No."), 12, Blue);
    DrawRecordField(350, 105, QStringLiteral("Mileage."), 6, LightBlue);

    draw::text(50, 280, QStringLiteral("Record File."), boldText(Black));
    draw::text(250, 260,
               QStringLiteral("Record Length = 8 + 10 + 6 + 15 + 12 + 6 = 57 characters."),
               plainText(Grey));

    // The record file between its markers.
    draw::line(0, 10, 295, 0, 680, 20, LightRed, QStringLiteral("BF"));
    draw::text(30, 299, QStringLiteral("BOF"), plainText(White));
    draw::text(642, 299, QStringLiteral("EOF"), plainText(White));
    for (int i = 1; i <= 6; ++i)
        draw::line(0, float(110 * i - 35), 295, 0, 0, 20, Grey);
    for (int i = 1; i <= 5; ++i)
        draw::text(static_cast<std::int16_t>(110 * i - 20), 299, recordKeyText(i),
                   plainText(White));
    drawSunkenEdges(10, 295, 680, 20);

    useCalcbox();
    draw::text(10, 25, QStringLiteral("File Length = 57 characters ") + Times + " No. Records.",
               CalculationText);
}

// One field of `width` character cells after its label, with the width written after it.
void DataFiles::DrawRecordField(std::int16_t x, std::int16_t y, const QString& label,
                                std::int16_t width, std::int32_t colour) {
    draw::text(x, static_cast<std::int16_t>(y + 2), label, boldText(Black));
    // The field starts a fixed 8 units a character after the label, whatever its printed width.
    const float left = float(x) + 8.0f * float(label.size());
    const float length = float(FieldCellWidth * width);
    draw::line(0, left, y, 0, length, 20, colour, QStringLiteral("BF"));
    draw::line(0, left, y, 0, length, 0, Black);
    draw::line(0, left, y, 0, 0, 20, Black);
    draw::line(0, left, float(y + 20), 0, length, 0, White);
    draw::line(0, left + length, y, 0, 0, 21, White);
    draw::text(static_cast<std::int16_t>(left + length + 10), static_cast<std::int16_t>(y + 2),
               Times + " " + vb::Str(std::int32_t{width}), boldText(Black));
    for (int i = 1; i < width; ++i)
        draw::line(0, left + float(FieldCellWidth * i), y, 0, 0, 20, ButtonFace);
}

// ---- sequential search ----

// The strip, the compare box, the paths of the keys and the key sought, drawn as the search
// stands: the strip where the last tick left it, the found message once the record is found.
void DataFiles::DrawSequentialSearch() {
    Picture1->SetBackColor(vb::standardColour(White));
    draw::text(20, 50, QStringLiteral("Search Direction."), boldText(Black));
    draw::line(0, 20, 70, 0, 100, 0, Black);
    draw::step(DrawArrowRight, 120, 70, Black, 7);

    drawRecordStrip(true);

    draw::line(0, 250, 140, 0, 200, 50, LightGreen, QStringLiteral("BFS"));
    draw::line(0, 250, 140, 0, 200, 50, Green, QStringLiteral("B"));
    draw::text(288, 158, QStringLiteral("Compare keys."), boldText(Green, 10));

    // The key's path comes up from below the picture: it starts at the bottom edge, and passes
    // behind the key sought (the ellipse from y KeyTop to KeyBottom) rather than through its
    // texts.
    constexpr int KeyTop = 208;
    constexpr int KeyBottom = 272;
    constexpr int PathTurn = 168;
    const int pathBottom = std::min<int>(330, draw::bottomEdge());
    const QString belowKey =
        pathBottom > KeyBottom
            ? QStringLiteral("u%1 bu%2").arg(pathBottom - KeyBottom).arg(KeyBottom - KeyTop)
            : QStringLiteral("bu%1").arg(pathBottom - KeyTop);
    draw::macro(
        569, static_cast<float>(pathBottom),
        QStringLiteral("C9 %1 u%2 l117 bl202 c12 l165 u45").arg(belowKey).arg(KeyTop - PathTurn));
    draw::step(DrawArrowLeft, 452, 168, LightBlue, 7);
    draw::step(DrawArrowRight, 248, 168, LightRed, 7);

    draw::step(&DataFiles::DrawSearchKey, this);
    if (SearchFound)
        drawFoundMessage();
}

// Six records from the one after StripPosition, the first at the compare box; "Record BOF"
// stands before the first record.
void DataFiles::drawRecordStrip(bool shadow) {
    draw::line(0, 5, 90, 0, 690, 30, Yellow, shadow ? QStringLiteral("BFS") : QStringLiteral("BF"));
    draw::line(0, 10, 95, 0, 680, 20, LightRed, QStringLiteral("BF"));
    for (int i = 1; i <= 6; ++i)
        draw::line(0, float(CellSpacing * i), 95, 0, 0, 20, Grey);
    for (int i = 1; i <= 6; ++i) {
        const int record = StripPosition + i;
        const QString text = record == 0 ? QStringLiteral("Record BOF") : recordKeyText(record);
        draw::text(static_cast<std::int16_t>(CellSpacing * i - 95), 99, text, plainText(White));
    }
    drawSunkenEdges(10, 95, 680, 20);
}

void DataFiles::drawFoundMessage() {
    draw::line(0, 260, 194, 0, 180, 60, White, QStringLiteral("BF"));
    draw::line(0, 350, 194, 0, 0, 25, Brown);
    draw::step(DrawArrowDown, 350, 219, Brown, 7);
    draw::text(280, 225,
               QStringLiteral("Record ") + vb::Str(std::int32_t{SearchPosition}) +
                   QStringLiteral(" found."),
               boldText(Brown, 10));
}

void DataFiles::DrawSearchKey() {
    draw::circle(-2, 570, 240, 80, LightBlue, 0, 0, 0.4f);
    draw::text(510, 230, QStringLiteral("Search for record key."), plainText(White));
    draw::textCentred(570, 245, vb::Str(std::int32_t{values.SearchKey}), plainText(White));
}
