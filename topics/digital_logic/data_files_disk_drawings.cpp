// The data files window's disk drawings: the index sequential file's three indexes, the hash
// tables with their overflow table and hashing methods, and a record located in its bucket.
#include "common/drawing/primitives.h"
#include "common/drawing/rich_text.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/shared_state.h"
#include "platform/values/format.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"
#include "topics/digital_logic/DataFiles.h"
#include "topics/digital_logic/data_files_disk_pack.h"
#include "topics/digital_logic/double_text.h"

#include <cmath>

namespace {

// Draws three pictures of disk storage for the data files window: an index sequential lookup, hash
// addressing and a record located in its bucket. Each drawing gets its lookup results from the
// dataFiles helper functions and then lays out labels, rows and arrows around the disk pack. They
// share the entered values, and the hash drawing also reads InvoiceKeys and OverflowTable. The
// hash and bucket drawings finish the main picture first, then call useCalcbox and repeat the
// working there with the actual numbers. Text placed with draw::afterLast depends on what was
// drawn just before it, so those calls must keep their order.
QString keysText(int first, int last) {
    return QStringLiteral("Keys ") + str(first) + QStringLiteral(" to ") + str(last);
}

// The disk pack beside the hash tables and the buckets, with its labels.
void drawSmallDiskPack() {
    // The lowest platter is centred at y 110 and reaches 28 units further down, to 138, so the
    // pack's name at y 140 just clears it.
    DrawDiskPack(200, 60);
    draw::text(100, 25, QStringLiteral("Sectors"), plainText(Blue));
    draw::text(40, 80, QStringLiteral("Surfaces"), plainText(Green));
    draw::text(270, 30, QStringLiteral("Cylinders"), plainText(Red));
    draw::text(150, 140, QStringLiteral("Hard Disk Pack"), plainText(Black));
}

} // namespace

// ---- index sequential file ----

void DataFiles::DrawIndexSequentialFile() {
    DrawDiskPack(380, 210);
    draw::text(210, 280, QStringLiteral("Sector ") + Times + " 8", plainText(Blue));
    // The fourth argument of draw::line tells how the end is read: -1 takes it as a point in the
    // picture, 0 as a distance from the start.
    draw::line(0, 245, 280, -1, 285, 270, Blue);
    draw::text(190, 230, QStringLiteral("Surfaces ") + Times + " 10", plainText(Green));
    draw::text(420, 175, QStringLiteral("Cylinders ") + Times + " 10", plainText(Red));
    draw::macro(465, 200, QStringLiteral("y2 c4 u10 r30 d90 l30 u10"));
    draw::text(340, 290, QStringLiteral("Hard Disk Pack"), plainText(Black));

    draw::text(20, 20, QStringLiteral("Cylinder Index."), underlinedText(Red));
    // Rows count from 1 but cylinders are numbered from 0, 200 keys to each: row 3 is cylinder 2
    // with keys 401 to 600. The lookup must use the same split, or the arrow points at the wrong
    // row.
    for (int m = 1; m <= 10; ++m) {
        const auto y = static_cast<std::int16_t>(24 * m + 20);
        draw::text(20, y, str(m - 1), plainText(Red));
        draw::text(40, y, keysText(200 * m - 199, 200 * m), plainText(Red));
    }

    // Key 450 shows how the tables connect: it lies in cylinder 2 (401 to 600), whose first key is
    // 401, and there in surface 2 (441 to 460).
    const DataFilesIndexLocation found = dataFilesIndexLocation(static_cast<int>(values.IndexKey));
    // Cylinder n is written at y 24n + 44, and the arrow runs 6 units lower, through the middle of
    // the text: cylinder 2 has its text at 92 and its arrow at 98.
    const float cylinderY = float(50 + 24 * found.cylinder);
    // Three joined strokes lead from the found row to the surface table: right to x 180, up or
    // down to y 85, then right again. Each starts where the one before ended, so a change to one
    // end needs the next start changed too.
    draw::line(0, 155, cylinderY, 0, 25, 0, LightBlue);
    draw::line(0, 180, cylinderY, -1, 180, 85, LightBlue);
    draw::line(0, 180, 85, 0, 25, 0, LightBlue);
    draw::macro(220, 25, QStringLiteral("c9 g5 d49 g5 f5 d49 f5"));

    draw::text(250, 5, QStringLiteral("Surface Index."), underlinedText(Green));
    // This table covers the found cylinder only, 20 keys to a surface. With a first key of 401,
    // row 3 reads 401 + 40 = 441 to 401 + 60 - 1 = 460.
    for (int l = 1; l <= 10; ++l) {
        const auto y = static_cast<std::int16_t>(12 * l + 10);
        draw::text(230, y, str(l - 1), plainText(Green));
        draw::text(
            250, y,
            keysText(found.cylinderFirstKey + 20 * (l - 1), found.cylinderFirstKey + 20 * l - 1),
            plainText(Green));
    }

    // The last surface's arrow sits a unit lower, clear of the row above.
    const float surfaceY = found.surface == 9 ? 137.0f : float(28 + 12 * found.surface);
    // The same three-stroke path as between the first two tables, now from the found surface's row
    // to the sector table.
    draw::line(0, 370, surfaceY, 0, 15, 0, Brown);
    draw::line(0, 385, surfaceY, -1, 385, 74, Brown);
    draw::line(0, 385, 74, 0, 13, 0, Brown);
    draw::macro(410, 25, QStringLiteral("c6 g5 d38 g5 f5 d38 f5"));

    draw::text(440, 5, QStringLiteral("Sector Index."), underlinedText(Blue));
    // The ranges come from the lookup instead of being worked out here, because a surface's 20
    // keys do not divide evenly among 8 sectors.
    for (int k = 1; k <= 8; ++k) {
        const auto y = static_cast<std::int16_t>(12 * k + 10);
        const DataFilesSector& sector = found.sectors[static_cast<std::size_t>(k - 1)];
        draw::text(420, y, str(k - 1), plainText(Blue));
        draw::text(440, y, keysText(sector.firstKey, sector.lastKey), plainText(Blue));
    }

    // The sector is optional, so the sentence appears only when the lookup gave one; without this
    // test, reading *found.sector would be undefined.
    if (found.sector.has_value())
        draw::text(210, 155,
                   QStringLiteral("Record '") + vb::Str(values.IndexKey) +
                       QStringLiteral(" ' found in cylinder ") + str(found.cylinder) +
                       QStringLiteral(", surface ") + str(found.surface) +
                       QStringLiteral(", sector ") + str(*found.sector) + QStringLiteral("."),
                   plainText(LightRed));
}

// ---- hash tables ----

void DataFiles::DrawHashTables() {
    drawSmallDiskPack();
    draw::text(470, 20, QStringLiteral("Vehicle Invoice Records."), plainText(Black));
    draw::text(335, 20, QStringLiteral("Key (Invoice No.)"), plainText(Blue));

    // The rows count from 1 and InvoiceKeys from 0, hence the i - 1. Each bar is filled before its
    // texts, which would otherwise be covered.
    for (int i = 1; i <= 7; ++i) {
        const auto y = static_cast<std::int16_t>(15 * i + 19);
        draw::line(0, 350, y, 0, 340, 12, LightRed, QStringLiteral("BF"));
        draw::text(365, y, InvoiceKeys[static_cast<std::size_t>(i - 1)].text(), plainText(White));
        draw::text(440, y, QStringLiteral("Vehicle Type"), plainText(LightCyan));
        draw::text(530, y, QStringLiteral("Reg. No"), plainText(Yellow));
        draw::text(600, y, QStringLiteral("Work done etc."), plainText(LightBlue));
    }

    draw::text(280, 170, QStringLiteral("Record keys."), underlinedText(Blue));
    // Only the first four of the seven keys are listed with their addresses, which leaves room for
    // the decoded address below.
    for (int i = 1; i <= 4; ++i) {
        const auto y = static_cast<std::int16_t>(12 * i + 180);
        const QString key = InvoiceKeys[static_cast<std::size_t>(i - 1)].text();
        draw::text(280, y, key, plainText(Blue));
        draw::text(420, y, dataFilesHashAddress(key), plainText(Brown));
    }
    draw::text(400, 170, QStringLiteral("Disk Addresses."), underlinedText(Brown));
    draw::text(540, 170, QStringLiteral("Overflow Table."), underlinedText(Red));

    // The first record's address decoded: three digits of cylinder, one of surface, two of
    // sector.
    const QString firstKey = InvoiceKeys[0].text();
    // This address serves both the decoded labels and the squaring line in the calculation box, so
    // the two agree.
    const QString address = dataFilesHashAddress(firstKey);
    draw::textRight(534, 260, QStringLiteral("Record address ") + address, boldText(Grey, 10));
    // For a key of 1234 the square is 1522756 and the address 522756, which splits into cylinder
    // 522, surface 7 and sector 56. The slices rely on the address having six digits.
    draw::text(560, 275, QStringLiteral("Sector.  ") + address.right(2), plainText(LightBlue));
    draw::text(560, 289, QStringLiteral("Surface.  ") + address.mid(3, 1), plainText(Green));
    draw::text(560, 303, QStringLiteral("Cylinder or track.  ") + address.left(3), plainText(Red));
    draw::macro(475, 280,
                QStringLiteral("c4 f3 r23 e3 bl14 bd3 d30 r68 bu14 c2 l48 u16 bu3 br7 c9 f3 r15 "
                               "e4 bl10 bd4 d3 r25"));

    // Entries are used from index 1, so entry 0 is not drawn. Entry n stands level with the nth
    // key and address, since all three lists use y 12n + 180, and an empty entry leaves its row
    // blank.
    for (std::size_t n = 1; n <= 4; ++n) {
        if (!OverflowTable[n].isEmpty())
            draw::text(560, static_cast<std::int16_t>(12 * n + 180), OverflowTable[n],
                       plainText(Red));
    }

    draw::text(20, 230, QStringLiteral("Methods of creating addresses."), underlinedText(Grey));
    draw::text(20, 250, QStringLiteral("Squaring:  Record key ") + Squared, plainText(Brown));
    draw::fraction(20, 275, QStringLiteral("Prime number division:"), QStringLiteral("Record Key"),
                   QStringLiteral("Any Prime Number"), plainText(Magenta), draw::Equals::Hidden);
    draw::step(PrintSquareRoot, 20, 300, 8, QStringLiteral("Square Root:"), Cyan, 0,
               QStringLiteral("Record key"), 0);
    // Continues the square root line, so it must come straight after it.
    draw::text(draw::afterLast(), 300, QStringLiteral(" + 1"), plainText(Cyan));

    // From here on the drawing goes to the calculation box, which has its own coordinates starting
    // again near the top left.
    useCalcbox();
    const double square = dataFilesKeySquared(firstKey);
    // The address is part of the square, not equal to it: the line says which part in words.
    draw::text(10, 25,
               QStringLiteral("Hash address = ") + firstKey + " " + Times + " " + firstKey +
                   QStringLiteral(" = ") + str(square) + QStringLiteral(", last six digits: ") +
                   address,
               CalculationText);
    // Both addresses are whole numbers: the whole part of the quotient and of the root, which
    // the lines say with Int( ) rather than equate a fraction with its whole part.
    draw::fraction(10, 60, QStringLiteral("Hash address = Int("), firstKey, QStringLiteral("569"),
                   CalculationText, draw::Equals::Hidden);
    // The 569 above is only text, while the result comes from dataFilesPrimeDivisionAddress, so
    // the two must change together. Key 1234 gives Int(1234 / 569) = 2.
    draw::text(draw::afterLast(), 60,
               QStringLiteral(") = ") + str(dataFilesPrimeDivisionAddress(firstKey)),
               CalculationText);
    draw::step(PrintSquareRoot, 10, 95, 8, QStringLiteral("Hash address = Int("), LightBlue, 0,
               firstKey, 0);
    // The address already includes the + 1 shown before it: key 1234 has a root of about 35.1, so
    // the line ends in 36.
    draw::text(draw::afterLast(5), 95,
               QStringLiteral(") + 1 = ") + str(dataFilesSquareRootAddress(firstKey)),
               CalculationText);
}

// ---- records in buckets ----

void DataFiles::DrawBucketRecordLocation() {
    const TextStyle example = plainText(Black);
    draw::text(450, 60, QStringLiteral("Example."), underlinedText(Black));
    draw::text(450, 75, QStringLiteral("Search for Record No. 12764"), example);
    draw::text(450, 90, QStringLiteral("From Bucket No. 1200 onward."), example);
    draw::text(450, 105, QStringLiteral("No Records in a Bucket = 10"), example);
    draw::text(450, 120, QStringLiteral("1st key in Bucket = 1425"), example);
    drawSmallDiskPack();

    // The first key never lies above the key sought; the entry limits keep it so.
    if (values.FirstBucketKey > values.BucketSearchKey)
        values.FirstBucketKey = values.BucketSearchKey;
    // The first key may just have been lowered in the stored values, so the labels below show the
    // lowered key too. When both keys are equal their difference is 0, and the location is the
    // bucket number itself.
    const DataFilesBucketLocation found =
        dataFilesBucketLocation(values.BucketSearchKey, values.FirstBucketKey,
                                values.RecordsPerBucket, values.BucketNumber);
    // The location to one decimal, rounded once from its worked value: rounded to two decimals
    // first, 217.449 would read 217.5.
    const QString locationText = vb::Format(found.location, QStringLiteral("0.0"));
    // Taken from the result, not from the entered value, so that the working shows the count the
    // lookup reports.
    const QString factor = vb::CStr(found.recordsPerBucket);
    // Positions count from 1, while fraction times bucket size counts from 0. In the printed
    // example (12764 - 1425) / 10 + 1200 = 2333.9, so .9 × 10 = 9 and the record is No. 10 in
    // bucket 2333.
    const int positionDigit = found.position - 1;
    // The step the arrow points to, from the location's fraction: written with its operand,
    // so that it reads as a step of its own (".5 × 12 = 6"), not as the location times 12.
    const QString fractionText = dataFilesFractionText(found.fraction);
    const QString positionStep = fractionText.trimmed() + " " + Times + " " + factor +
                                 QStringLiteral(" = ") + str(positionDigit);

    draw::text(240, 163, QStringLiteral("Exploded view of Disk Cylinder (track)."),
               plainText(Blue));
    draw::line(0, 20, 180, 0, 520, 20, LightCyan, QStringLiteral("BF"));
    // Each divider closes a cell 85 units wide, and the key text starts 12 units inside it: the
    // first cell runs from 20 to 105 with its text at 32. The keys shown simply count up from the
    // first key.
    for (int k = 1; k <= 5; ++k) {
        draw::line(0, float(85 * k + 20), 180, 0, 0, 20, Blue);
        draw::text(static_cast<std::int16_t>(85 * k - 53), 185,
                   QStringLiteral("Key ") + vb::Str(values.FirstBucketKey + float(k - 1)),
                   plainText(Blue));
    }
    draw::text(455, 185, QStringLiteral("... Record n."), plainText(Blue));
    // The outline is drawn after the fill and the dividers so that neither covers it.
    draw::line(0, 20, 180, 0, 520, 20, Blue, QStringLiteral("B"));
    draw::macro(20, 205, QStringLiteral("c6 f10 r240 f10 e10 r240,e10"));
    draw::text(180, 230, QStringLiteral("Block of records on sector track (Bucket)."),
               plainText(Brown));

    draw::text(20, 163, QStringLiteral("Bucket number ") + vb::Str(values.BucketNumber),
               plainText(Magenta));
    draw::text(20, 220, QStringLiteral("No records in bucket ") + vb::Str(found.recordsPerBucket),
               plainText(LightBlue));
    draw::text(350, 30, QStringLiteral("Search for Record.") + vb::Str(values.BucketSearchKey),
               plainText(LightRed));

    draw::fraction(20, 255, QStringLiteral("Record location"),
                   QStringLiteral("Record key - First key in Bucket"),
                   QStringLiteral("No Records in Bucket"), plainText(LightRed));
    draw::text(draw::afterLast(10), 255, QStringLiteral("+ Bucket number = ") + locationText,
               plainText(LightRed));
    // Read before anything else is drawn, as it depends on the location text just printed.
    // Stepping back 5 units starts the arrow under the end of that text, at the decimal which the
    // step explains.
    const std::int16_t arrowX = draw::afterLast(-5);
    draw::macro(arrowX, 275, QStringLiteral("c3 d10 r30"));
    // The arrow runs 30 units to the right, so 35 leaves a gap of 5 before the text.
    draw::text(static_cast<std::int16_t>(arrowX + 35), 275, positionStep, plainText(Cyan));
    draw::text(20, 278,
               QStringLiteral("Record position in bucket = (fraction ") + Times + " " + factor +
                   QStringLiteral(") + 1 = ") + str(found.position),
               plainText(Cyan));
    draw::text(20, 301,
               QStringLiteral("Record is No. ") + QString::number(found.position) +
                   QStringLiteral(" in Bucket ") + str(found.bucket),
               plainText(Magenta));

    // The same working again in the calculation box, with the entered numbers in place of the
    // names.
    useCalcbox();
    draw::fraction(10, 30, QStringLiteral("Record location"),
                   vb::Str(values.BucketSearchKey) + QStringLiteral(" - ") +
                       vb::Str(values.FirstBucketKey),
                   vb::Str(found.recordsPerBucket), CalculationText);
    draw::text(draw::afterLast(10), 30,
               QStringLiteral("+ ") + vb::Str(values.BucketNumber) + QStringLiteral(" = ") +
                   locationText,
               CalculationText);
    const std::int16_t calcArrowX = draw::afterLast(-5);
    draw::macro(calcArrowX, 45, QStringLiteral("c9 d10 r30"));
    draw::text(static_cast<std::int16_t>(calcArrowX + 35), 47, positionStep, CalculationText);
    draw::text(10, 60,
               QStringLiteral("Record position in Bucket = (") + fractionText + " " + Times + " " +
                   factor + QStringLiteral(") + 1 = ") + str(found.position),
               CalculationText);
}
