// The data files window's error checks: the modulo-11 check digit of a customer number, a
// parity bit over a link that may invert one bit, and a packet's polynomial checksum.
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/format/number_conversion.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "common/shared_state.h"
#include "common/symbols/logic_symbols.h"
#include "platform/values/number_text.h"
#include "platform/values/single_pi.h"
#include "platform/values/whole_numbers.h"
#include "topics/digital_logic/DataFiles.h"
#include "topics/digital_logic/double_text.h"

#include <cmath>

namespace {

// Draws three pages on catching transmission and keying errors, each from the window's current
// values and independently of the other two. The pages take parity, polynomial and entry sums from
// the data files models and turn them into text, lines and arrows. Many x positions come from
// draw::afterLast, which depends on what was drawn just before, so the order of the drawing calls
// is part of the layout. Several results are saved in a variable before the next text is drawn for
// that reason.
constexpr int Modulus = 11;

// The weighted-sum digits: size 10, bold.
constexpr TextStyle digitText(std::int32_t colour) {
    return boldText(colour, 10);
}

// Rounds perStep x FontStep to whole drawing units. Offsets that include it widen as FontStep
// grows: with a FontStep of 1.5, 10 becomes 15.
std::int16_t fontStepUnits(int perStep) {
    return static_cast<std::int16_t>(std::lround(double(perStep) * FontStep));
}

} // namespace

// ---- modulo-11 check digits ----

void DataFiles::DrawCheckDigits() {
    // The number is handled as text from here on, because the page works digit by digit and its
    // length sets the number of columns for both the stored number and the operator's entry.
    const QString stored = dataFilesCustomerDigits(StoredCustomerNumber);
    const int length = static_cast<int>(stored.size());
    draw::text(20, 20, QStringLiteral("Stored Data Value (i.e. customer number) = ") + stored,
               digitText(Magenta));
    for (int i = 1; i <= length; ++i)
        draw::text(static_cast<std::int16_t>(40 * i + 100), 60, stored.at(i - 1),
                   digitText(LightRed));
    // The weight w stands under the w-th digit from the right.
    const std::int16_t x = draw::afterLast(32);
    // Columns are measured back from the end of the last digit drawn above: weight 1 stands at x -
    // 40, weight 2 at x - 80. x has to be taken before any other text is drawn, or the weights
    // would no longer stand under their digits.
    const auto column = [x](int weight) { return static_cast<std::int16_t>(x - 40 * weight); };
    // Each column's dotted guide runs from under its "×" and its "=" (each 12 units high) down
    // to the number below, so that neither sign stands on a line.
    for (int w = 1; w <= length; ++w) {
        draw::line(2, float(column(w) + 3), 92, 0, 0, 9, Grey);
        draw::line(2, float(column(w) + 3), 132, 0, 0, 9, Grey);
    }
    int storedSum = 0;
    for (int w = 1; w <= length; ++w) {
        // For a stored 124 the products are 1 x 4, 2 x 2 and 3 x 1, with the sum 11. The sum is
        // built here because each product is also printed; its weights must stay the same as those
        // in dataFilesWeightedSum, which adds up the operator's entry for the comparison further
        // down.
        const int product = w * stored.at(length - w).digitValue();
        draw::text(column(w), 100, str(w), digitText(LightBlue));
        draw::text(static_cast<std::int16_t>(column(w) - 1), 80, Times, digitText(Black));
        draw::text(static_cast<std::int16_t>(column(w) - 1), 120, QStringLiteral("= "),
                   digitText(Black));
        // Centred on the column because a product can have one digit or two, such as 8 x 9 = 72.
        draw::textCentred(static_cast<std::int16_t>(column(w) + 4), 140, str(product),
                          digitText(Green));
        storedSum += product;
    }
    // A number from dataFilesDrawCustomerNumber never leaves the remainder 10, so its check digit
    // is a single character.
    const int checkDigit = storedSum % Modulus;
    // Half of the 40-unit spacing puts a plus midway between two neighbouring products. The total
    // goes the same distance to the right of the weight 1 column.
    for (int w = 1; w <= length; ++w)
        draw::text(static_cast<std::int16_t>(column(w) - 20), 140, QStringLiteral("+"),
                   digitText(Black));
    draw::text(static_cast<std::int16_t>(x - 20), 140, QStringLiteral(" = ") + str(storedSum),
               digitText(Brown));

    draw::fraction(static_cast<std::int16_t>(x - 285), 180,
                   QStringLiteral("Modulo 11 (note remainder)"), str(storedSum),
                   QStringLiteral("11"), digitText(Magenta));
    // Must directly follow the fraction, since the remainder is placed from where the fraction
    // ended.
    draw::text(draw::afterLast(10), 180, QStringLiteral(" = ") + str(checkDigit),
               digitText(Magenta));
    // Saved before the label is drawn, because the label and the pointer are both placed from the
    // end of the remainder.
    const std::int16_t x2 = draw::afterLast();
    draw::text(static_cast<std::int16_t>(x2 + 40 + fontStepUnits(10)), 195,
               QStringLiteral("Check digit"), plainText(Magenta));
    // Contains the same fontStepUnits(10) as the label's x, so the pointer's corner moves right
    // along with the label.
    const float pointerEnd = float(x2 + 5 + 65 + fontStepUnits(10));
    draw::line(0, float(x2 + 5), 187, -1, pointerEnd, 187, Magenta);
    // The moves add up to 7 + 15 + 8 = 30 down and 35 left, which ends at y 217 and pointerEnd -
    // 35, exactly where the arrow head is drawn next. The middle 15 is moved without drawing and
    // leaves a gap at the height of the label. A change to the string needs the same change in the
    // arrow's position.
    draw::macro(pointerEnd, 187, QStringLiteral("c5 d7 bd15 d8 l35"));
    draw::step(DrawArrowLeft, static_cast<std::int16_t>(pointerEnd - 35), 217, Magenta, 6);

    // The stored key with its check digit appended at the least significant end.
    for (int i = 1; i <= length; ++i)
        draw::text(static_cast<std::int16_t>(40 * i + 50), 210, stored.at(i - 1),
                   digitText(LightRed));
    // The extra 30 units set the check digit apart from the number's own digits, which are 40
    // apart.
    draw::text(static_cast<std::int16_t>(40 * (length + 1) + 50 + 30), 210, str(checkDigit),
               digitText(Magenta));
    draw::line(0, 35, 230, 0, 500, 0, Black);

    // The operator's entry, as long as the stored number, checked digit by digit.
    const auto drawEntryCheck = [&](const QString& entry) {
        // The entry must have at least `length` characters, because the loop reads entry.at(i - 1)
        // up to that length. The weights count down from `length` at the left to 1 at the right,
        // matching the stored number's columns.
        draw::text(10, 235, QStringLiteral("Operator key entry = ") + entry, boldText(Blue));
        for (int i = 1; i <= length; ++i)
            draw::text(static_cast<std::int16_t>(55 * i - 40), 260,
                       QStringLiteral("+ (") + entry.at(i - 1) + " " + Times + " " +
                           QString::number(length - i + 1) + QStringLiteral(")"),
                       plainText(Blue));
        const int entrySum = dataFilesWeightedSum(entry);
        draw::text(draw::afterLast(10), 260, QStringLiteral(" = ") + str(entrySum),
                   plainText(Blue));
        draw::fraction(45, 290, QStringLiteral("Check digit (Modulo 11)"), str(entrySum),
                       QStringLiteral("11"), plainText(Cyan));
        draw::text(draw::afterLast(10), 290, QStringLiteral(" = ") + str(entrySum % Modulus),
                   plainText(Cyan));
        // The remainders are compared, not the numbers. With 124 stored the remainder is 0; keying
        // 125 gives the sum 12 and the remainder 1, so the entry is refused.
        draw::text(290, 290,
                   entrySum % Modulus == checkDigit
                       ? QStringLiteral("Same check digit. Valid data.")
                       : QStringLiteral("Data entry invalid (re-key)."),
                   boldText(LightRed));
    };
    // A number turned into text has no leading zeros, so an entry may be shorter than the stored
    // number. dataFilesEntryDigits then fills it up to `length`, as drawEntryCheck needs.
    const QString keyed = QString::number(values.CustomerNumber);
    if (keyed.size() > length) {
        // An entry with more digits than the stored number is not that number, whatever its
        // last digits sum to: it is shown whole and refused, never cut to the stored length.
        draw::text(10, 235, QStringLiteral("Operator key entry = ") + keyed, boldText(Blue));
        draw::text(45, 260,
                   QStringLiteral("%1 digits keyed for a stored number of %2 digits.")
                       .arg(keyed.size())
                       .arg(length),
                   plainText(Blue));
        draw::text(290, 290, QStringLiteral("Data entry invalid (re-key)."), boldText(LightRed));
    } else {
        drawEntryCheck(dataFilesEntryDigits(keyed, length));
    }

    draw::text(10, 85, QStringLiteral("Multiply each digit"), plainText(Black));
    draw::text(10, 100, QStringLiteral("by a weighting"), plainText(Black));
    draw::text(10, 115, QStringLiteral("value and add."), plainText(Black));
    draw::text(10, 165, QStringLiteral("Divide total by 11, remainder becomes the check digit."),
               plainText(Black));
    useCalcbox();
}

// ---- parity ----

void DataFiles::DrawParityCheck() {
    draw::text(100, 15, QStringLiteral("Original Data Byte"), boldUnderlinedText(Red, 10));
    // Padding and then cutting to the last eight digits gives exactly eight characters, which the
    // loops over bits.at(i) rely on. The value 5 becomes 00000101, and a value above 255 keeps its
    // lowest eight bits.
    const QString bits =
        (QStringLiteral("00000000") + FormatBinary(vb::CLng(values.ParityData)).trimmed()).right(8);
    for (int i = 0; i < 8; ++i) {
        draw::text(static_cast<std::int16_t>(100 + 30 * i), 40,
                   QStringLiteral("b") + FormatValue(float(7 - i), 0), boldText(Red));
        // DrawLogicLevel is given -1 for a 1 and 0 for a 0, here and for the other two bytes.
        // Index 0 of the text is b7, so the levels run from the most significant bit at the left.
        draw::step(DrawLogicLevel, static_cast<std::int16_t>(103 + 30 * i), 60, Red,
                   static_cast<std::int16_t>(bits.at(i) == QLatin1Char('1') ? -1 : 0));
    }

    // The stored value must use the enum's numbers, 0 for even and 1 for odd. Any other value is
    // treated as no parity, both in dataFilesParity and in the last branch below.
    const auto mode = static_cast<DataFilesParityMode>(ParityMode);
    // Sending and receiving are worked out together here, before anything of the link is drawn, so
    // the texts, the received levels and the verdict agree with one another.
    const DataFilesParity sent = dataFilesParity(bits, mode, values.ErrorBit, ErrorCleared != 0);
    const auto evenOrOdd = [](int ones) {
        return ones % 2 != 0 ? QStringLiteral("Odd") : QStringLiteral("Even");
    };
    const QString sentLine =
        QStringLiteral("Total number of binary 1s sent = ") + str(sent.sentOnes);
    const TextStyle heading = underlinedText(Black, 12);
    if (mode == DataFilesParityMode::Even) {
        draw::text(500, 20, QStringLiteral("Even Parity Selected."), heading);
        draw::text(400, 85, QStringLiteral("For Even Parity, Parity Bit set to ") + sent.parityBit,
                   boldText(LightRed));
        // The word Even can be fixed text because the parity bit has already made the count even:
        // three 1s in the data get a parity bit of 1 and make four. Odd mode works the same way,
        // while without parity the word has to be worked out from the count.
        draw::text(400, 125, sentLine + QStringLiteral(", is Even"), plainText(Grey));
    } else if (mode == DataFilesParityMode::Odd) {
        draw::text(500, 20, QStringLiteral("Odd Parity Selected."), heading);
        draw::text(400, 85, QStringLiteral("For Odd Parity, Parity Bit set to ") + sent.parityBit,
                   boldText(LightRed));
        draw::text(400, 125, sentLine + QStringLiteral(", is Odd"), plainText(Grey));
    } else {
        draw::text(500, 20, QStringLiteral("No Parity Selected."), heading);
        draw::text(400, 125, sentLine + QStringLiteral(", is ") + evenOrOdd(sent.sentOnes),
                   plainText(Grey));
    }
    // Used for both the transmitted and the received byte, as the link leaves the parity bit
    // alone. Without parity the brackets are drawn empty.
    const QString bracketed = QStringLiteral("[ ") + sent.parityBit + QStringLiteral(" ]");

    draw::text(100, 100, QStringLiteral("Transmitted Data Byte"), boldUnderlinedText(Green, 10));
    draw::text(65, 125, bracketed, boldText(LightRed));
    for (int i = 0; i < 8; ++i)
        draw::step(DrawLogicLevel, static_cast<std::int16_t>(103 + 30 * i), 125, Green,
                   static_cast<std::int16_t>(bits.at(i) == QLatin1Char('1') ? -1 : 0));

    // The link, a loop from the transmitter round to the receiver.
    draw::circle(12, 330, 165, 45, Green, 1.5f * SinglePi, 0.5f * SinglePi);
    // The two half circles have their centres at x 330 and x 50. The straight run at y 200 joins
    // them, so it starts at 50 and is 280 long; with an error its two pieces cover 50 to 110 and
    // 290 to 330.
    draw::circle(12, 50, 235, 45, Green, 0.5f * SinglePi, 1.5f * SinglePi);
    const bool cleanLink = ErrorCleared != 0;
    if (cleanLink) {
        draw::line(12, 50, 200, 0, 280, 0, Green);
    } else {
        // The error's ellipse (x 110 to 290) stands on the link: the link stops at its edges.
        draw::line(12, 50, 200, 0, 60, 0, Green);
        draw::line(12, 290, 200, 0, 40, 0, Green);
    }
    draw::step(DrawArrowRight, 55, 269, Green, 15);

    // A window without the second value pair has nothing to enable.
    vb::skipOnError([&] { SelectButton[1].SetEnabled(!cleanLink); });
    // Wrapped separately from the button, so that a failure there does not keep the label from
    // being set.
    vb::skipOnError([&] { InputLabel[1].SetEnabled(!cleanLink); });
    if (!cleanLink) {
        draw::circle(-3, 200, 200, 90, Yellow, 0, 0, 0.3f);
        draw::textCentred(200, 194,
                          QStringLiteral("bit") + str(values.ErrorBit) + QStringLiteral(" error."),
                          boldText(LightRed));
    }

    draw::text(100, 240, QStringLiteral("Received Data Byte"), boldUnderlinedText(Blue, 10));
    draw::text(65, 265, bracketed, boldText(LightRed));
    // Reads receivedBits where the transmitted row reads bits; the two rows differ in the inverted
    // bit, if there is one.
    for (int i = 0; i < 8; ++i)
        draw::step(DrawLogicLevel, static_cast<std::int16_t>(103 + 30 * i), 265, Blue,
                   static_cast<std::int16_t>(sent.receivedBits.at(i) == QLatin1Char('1') ? -1 : 0));
    draw::text(380, 265,
               QStringLiteral("Total number of received binary 1s = ") + str(sent.receivedOnes) +
                   QStringLiteral(", is ") + evenOrOdd(sent.receivedOnes),
               plainText(Grey));
    // The verdict comes from comparing the counts of 1s. For 00000101 with even parity two 1s are
    // sent; if bit 0 is inverted one arrives, the count turns odd and the data is reported as
    // wrong.
    const QString verdict =
        sent.correct ? QStringLiteral("Data Correct.") : QStringLiteral("Data Error.");
    vb::skipOnError([&] {
        DrawVerticalLabelArrowB(630, 260, 50, Brown, -1, verdict, -1, -1, std::int16_t{-1});
    });
}

// ---- packet checksum ----

void DataFiles::DrawPacketChecksum() {
    draw::text(200, 10, QStringLiteral("Assembling a Data Packet for Serial Transmission."),
               boldUnderlinedText(Green));
    draw::text(10, 50, QStringLiteral("Data Values."), plainText(Grey));
    const TextStyle column = boldText(Blue);
    for (int i = 0; i < 8; ++i) {
        const auto x = static_cast<std::int16_t>(120 + 60 * i);
        const int byte = PacketBytes[static_cast<std::size_t>(i)];
        draw::textCentred(x, 35, QStringLiteral("Byte") + str(i + 1), boldText(Green));
        draw::textCentred(x, 50, str(byte), column);
        draw::textCentred(x, 65, str(PacketCoefficient) + " " + Times + str(byte) + Squared,
                          column);
        draw::textCentred(x, 80, QStringLiteral("="), column);
        // Converting the coefficient to double first makes the whole product a double, so it
        // cannot overflow an integer type.
        draw::textCentred(x, 95, str(double(PacketCoefficient) * byte * byte), boldText(Cyan));
        // The plus signs stand 30 units right of a column, midway to the next one, and the last
        // column gets none.
        if (i < 7)
            draw::textCentred(static_cast<std::int16_t>(150 + 60 * i), 95, QStringLiteral("+"),
                              boldText(Cyan));
    }
    // Calculated once from the same bytes and coefficient as the columns above, then reused for
    // the summary line, the packet's checksum field and the receiver's steps.
    const float polynomial = dataFilesPolynomial(PacketBytes, PacketCoefficient);

    draw::text(30, 120, QStringLiteral("Address = ") + str(PacketAddress), boldText(Cyan));
    // Each item on this line starts 20 units after the one before, so a longer number pushes the
    // rest along and the calls must stay in this order.
    draw::text(draw::afterLast(20), 120, QStringLiteral("Coefficient = ") + str(PacketCoefficient),
               boldText(Red));
    draw::text(draw::afterLast(20), 120, QStringLiteral("Polynomial = ") + vb::Str(polynomial),
               boldText(LightRed));
    draw::text(draw::afterLast(20), 120,
               QStringLiteral("Cyclic Redundancy Checksum = ") + str(PacketCoefficient) +
                   QStringLiteral(" : ") + vb::Str(polynomial),
               boldText(Magenta));

    draw::text(70, 143, QStringLiteral("Simplified Data Packet."), boldUnderlinedText(Grey));
    draw::line(0, 70, 160, 0, 560, 50, ButtonFace, QStringLiteral("BFS"));
    // The dividers are drawn after the box so that its fill does not cover them. They split its
    // width, 70 to 630, at 150 and 435 into address, data and checksum.
    draw::line(0, 150, 160, 0, 0, 50, Black);
    draw::line(0, 435, 160, 0, 0, 50, Black);

    const auto binary = [](double number, std::int16_t width) {
        // The format 'f' with no decimals writes all the digits. The default format would turn a
        // large polynomial into exponent form, such as 1e+06, which is not a plain row of digits
        // to convert.
        return DecimalToBinary(QString::number(number, 'f', 0), width);
    };
    draw::text(80, 165, QStringLiteral("Address"), boldUnderlinedText(Cyan));
    draw::text(80, 177, binary(PacketAddress, 8), plainText(Cyan));
    draw::text(170, 165, QStringLiteral("Data bytes"), boldUnderlinedText(LightBlue));
    QStringList firstHalf;
    QStringList secondHalf;
    // Four bytes go on each of two rows, because eight groups of binary digits in one row would
    // run past the data field.
    for (std::size_t i = 0; i < 8; ++i)
        (i < 4 ? firstHalf : secondHalf) << binary(PacketBytes[i], 8);
    draw::text(170, 177, firstHalf.join(QStringLiteral(" + ")), plainText(LightBlue));
    draw::text(170, 193, secondHalf.join(QStringLiteral(" + ")), plainText(LightBlue));
    // These two texts are printed in the packet and again in the receiver's steps 2 and 3, so both
    // ends show identical values. The receiver's repeat of the calculation is shown with the
    // sender's result, not calculated again.
    const QString coefficientBits = binary(PacketCoefficient, 4);
    const QString polynomialBits = binary(polynomial, 16);
    draw::text(450, 165, QStringLiteral("Checksum"), boldUnderlinedText(Magenta));
    draw::text(450, 177, QStringLiteral("Coefficient = ") + coefficientBits, plainText(Red));
    draw::text(450, 193, QStringLiteral("Polynomial = ") + polynomialBits, plainText(LightRed));

    draw::text(140, 220, QStringLiteral("Make Cyclic Redundancy Check on Received Data Packet."),
               boldUnderlinedText(Brown));
    draw::text(150, 240,
               QStringLiteral("1. Check destination address ours? YES, accept data packet."),
               plainText(Cyan));
    // From (140, 245) the macro goes 40 left and 25 up and ends at (100, 220), where the arrow
    // head is drawn under the address field.
    draw::macro(140, 245, QStringLiteral("c3 l40 u25"));
    draw::step(DrawArrowUp, 100, 220, Cyan, 7);

    // Each step points back at the field it reads.
    draw::text(150, 260,
               QStringLiteral("2. Read Coefficient = (") +
                   vb::CStr(std::int32_t{PacketCoefficient}) + QStringLiteral(") ") +
                   coefficientBits,
               plainText(Red));
    // Taken before the arrow is drawn, as the arrow, the line and the upright are all placed from
    // the end of this text.
    const std::int16_t coefficientEnd = draw::afterLast();
    draw::step(DrawArrowLeft, static_cast<std::int16_t>(coefficientEnd + 5), 265, Red, 7);
    // The upright stands 220 units beyond the start of the line, so it shifts with the length of
    // the step's text. It rises to y 220, just below the packet box, whose lower edge is at 160 +
    // 50 = 210.
    const float coefficientRise = float(coefficientEnd + 10 + 220);
    draw::line(0, float(coefficientEnd + 10), 265, -1, coefficientRise, 265, Red);
    draw::line(0, coefficientRise, 265, -1, coefficientRise, 220, Red);
    draw::step(DrawArrowUp, static_cast<std::int16_t>(coefficientRise), 220, Red, 7);

    draw::text(150, 280,
               QStringLiteral("3. Repeat above polynomial calculation = (") + vb::CStr(polynomial) +
                   QStringLiteral(") ") + polynomialBits,
               plainText(LightRed));
    const std::int16_t polynomialEnd = draw::afterLast();
    draw::step(DrawArrowLeft, static_cast<std::int16_t>(polynomialEnd + 5), 285, LightRed, 7);
    // Built like the coefficient's pointer but with a shorter run, 30 units plus a part that grows
    // with FontStep. Its line lies at y 285, level with step 3, and its upright also ends at 220.
    const float polynomialRise = float(polynomialEnd + 10 + 30 + fontStepUnits(10));
    draw::line(0, float(polynomialEnd + 10), 285, -1, polynomialRise, 285, LightRed);
    draw::line(0, polynomialRise, 285, -1, polynomialRise, 220, LightRed);
    draw::step(DrawArrowUp, static_cast<std::int16_t>(polynomialRise), 220, LightRed, 7);

    draw::text(150, 300,
               QStringLiteral("4. Compare results, same then READ DATA. Else request resend."),
               plainText(Brown));
    useCalcbox();
}
