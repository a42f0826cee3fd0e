// Complex-number formulas as tables: the part texts, polar and rectangular conversion in
// every quadrant and on the axes, sums and differences, products and quotients, the RC series
// circuit, the circuit an impedance stands for, and the corrections of an impedance's parts.
#include "common/format/carried_operand.h"
#include "common/format/number_format.h"
#include "common/format/unit_format.h"
#include "topics/ac_quantities/ac_measurement_restated.h"
#include "topics/ac_quantities/complex_numbers_calculations.h"

#include <QTest>
#include <cmath>
#include <limits>

// Calls the complex-number functions with literal inputs and compares what they return, numbers
// within a tolerance and texts character for character. Qt Test pairs a slot with the one of the
// same name ending in _data: that one fills a table, and the test then runs once per row, fetching
// the columns by name. Most tests call a function that computes numbers and another that writes
// the worked lines with the same inputs, so that figures and text are held to the same case. The
// class has no fields, so the tests share no state and do not depend on their order.
class TestComplexNumbersCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void productsBeyondTheSingleRange_data();
    void productsBeyondTheSingleRange();
    void impedanceCircuitTexts_data();
    void impedanceCircuitTexts();
    void partTexts_data();
    void partTexts();
    void toPolar_data();
    void toPolar();
    void polarToRectangularLines();
    void sums_data();
    void sums();
    void products_data();
    void products();
    void rcSeries();
    void rcSeriesQuantitiesAreOneText_data();
    void rcSeriesQuantitiesAreOneText();
    void impedanceCircuit_data();
    void impedanceCircuit();
    void corrections_data();
    void corrections();
};

// One value goes through both text functions, so a row holds the real and the imaginary reading of
// the same number. The rows run from plain figures through the limit of two decimals to exponent
// form and values that are no number.
void TestComplexNumbersCalculations::partTexts_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("real");
    QTest::addColumn<QString>("imaginary");
    QTest::newRow("6.2") << 6.2f << "6.2"
                         << "+j6.2";
    QTest::newRow("100") << 100.0f << "100.0"
                         << "+j100.0";
    // The zero before the point is dropped in both texts: 0.5 reads ".5" and "+j.5".
    QTest::newRow("below one") << 0.5f << ".5"
                               << "+j.5";
    QTest::newRow("zero") << 0.0f << ".0"
                          << "+j.0";
    // A negative real part stands in brackets so that it can follow an operator, as in "3.3 +
    // (-6.9)". The imaginary text has no brackets: its sign goes in front of the j, and a positive
    // part carries a plus there.
    QTest::newRow("negative") << -2.6f << "(-2.6)"
                              << "-j2.6";
    QTest::newRow("two decimals") << 4.3841f << "4.38"
                                  << "+j4.38";
    // A non-zero part never reads ".0": it shows its own figures, tiny ones written plain.
    QTest::newRow("small negative") << -0.004f << "(-.004)"
                                    << "-j.004";
    // At two decimals 0.0049 would round to .00 and look like zero, so a further decimal is shown,
    // which gives .005.
    QTest::newRow("small positive") << 0.0049f << ".005"
                                    << "+j.005";
    QTest::newRow("four decimals") << 0.0004f << ".0004"
                                   << "+j.0004";
    QTest::newRow("tiny, written plain") << -2.5e-5f << "(-.000025)"
                                         << "-j.000025";
    // Far below the values written plain, the text changes to exponent form; the brackets and the
    // place of the sign stay as they are for ordinary numbers.
    QTest::newRow("tiny negative") << -1e-30f << "(-1E-30)"
                                   << "-j1E-30";
    QTest::newRow("tiny positive") << 1e-30f << "1E-30"
                                   << "+j1E-30";
    // The other side of the limit from 0.0049: 0.006 rounds to .01 at two decimals, which is not
    // zero, so no further figures are added.
    QTest::newRow("two decimals reach it") << 0.006f << ".01"
                                           << "+j.01";
    // Infinity and NaN give the bare word in both texts, with no sign, bracket or j around it.
    QTest::newRow("infinite is no number") << std::numeric_limits<float>::infinity() << "undefined"
                                           << "undefined";
    QTest::newRow("undefined") << std::numeric_limits<float>::quiet_NaN() << "undefined"
                               << "undefined";
}

void TestComplexNumbersCalculations::partTexts() {
    QFETCH(float, value);
    QFETCH(QString, real);
    QFETCH(QString, imaginary);
    QCOMPARE(complexRealText(value), real);
    QCOMPARE(complexImaginaryText(value), imaginary);
}

// The angle is in degrees. The angleLine column holds the text from the equals sign or the 180°
// correction onwards, and the correction column holds that correction alone, empty where the
// arctangent needs none.
void TestComplexNumbersCalculations::toPolar_data() {
    QTest::addColumn<float>("real");
    QTest::addColumn<float>("imaginary");
    QTest::addColumn<float>("amplitude");
    QTest::addColumn<float>("angle");
    QTest::addColumn<QString>("angleLine");
    QTest::addColumn<QString>("correction");
    // The amplitude is the root of 2.6² + 5.4² = 35.92, about 5.9933. The arctangent of 5.4/-2.6
    // is -64.29005°, which points into the fourth quadrant, while the number lies in the second,
    // so 180° is added to reach 115.71°.
    QTest::newRow("defaults") << -2.6f << 5.4f << 5.9933f << 115.71f
                              << " + 180° = -64.29005° + 180° = 115.71°"
                              << "+ 180°";
    QTest::newRow("first quadrant") << 3.0f << 4.0f << 5.0f << 53.13f << " = 53.13°"
                                    << "";
    // The ratio of two negative parts is positive, so the arctangent alone gives 53.1301° as for 3
    // + j4. Taking 180° away gives -126.87°, which keeps the angle between -180° and 180°.
    QTest::newRow("both negative")
        << -3.0f << -4.0f << 5.0f << -126.87f << " - 180° = 53.1301° - 180° = -126.87°"
        << "- 180°";
    // An imaginary part of 0 counts with the positive ones: 180° is added, so the negative real
    // axis reads 180° and not -180°.
    QTest::newRow("negative real axis")
        << -3.0f << 0.0f << 3.0f << 180.0f << " + 180° = 0° + 180° = 180°"
        << "+ 180°";
    // A real part of 0 is kept: the number lies on the imaginary axis.
    QTest::newRow("on +j") << 0.0f << 5.0f << 5.0f << 90.0f
                           << " = undefined; on the +j axis ø = 90°"
                           << "";
    // With a real part of 0 the ratio has no value, so the angle comes from the sign of the
    // imaginary part, and no 180° correction is shown.
    QTest::newRow("on -j") << 0.0f << -5.0f << 5.0f << -90.0f
                           << " = undefined; on the -j axis ø = -90°"
                           << "";
    // The angle returned as a number is 0 although the line says undefined. Code that shows the
    // angle of a zero number has to take the text, not the number.
    QTest::newRow("zero") << 0.0f << 0.0f << 0.0f << 0.0f << " = undefined"
                          << "";
}

void TestComplexNumbersCalculations::toPolar() {
    QFETCH(float, real);
    QFETCH(float, imaginary);
    QFETCH(float, amplitude);
    QFETCH(float, angle);
    QFETCH(QString, angleLine);
    QFETCH(QString, correction);
    const ComplexPolar polar = complexToPolar(real, imaginary);
    QVERIFY2(std::abs(polar.amplitude - amplitude) < 1e-3f,
             qPrintable(QString::number(polar.amplitude)));
    QVERIFY2(std::abs(polar.angle - angle) < 1e-2f, qPrintable(QString::number(polar.angle)));
    // The worked lines are built from the two parts, not from the polar result above, so a change
    // to the quadrant rule has to hold in both functions.
    const ComplexToPolarWorkedLines lines = complexToPolarWorkedLines(real, imaginary);
    QCOMPARE(lines.angle.text, angleLine);
    QCOMPARE(lines.correction, correction);
    // Back to rectangular form, the number is the one we started from.
    const ComplexRectangular back = complexFromPolar(polar.amplitude, polar.angle);
    // The way back is compared within a tolerance because the cosine of 90° worked in floating
    // point need not come out as exactly 0.
    QVERIFY(std::abs(back.real - real) < 1e-3f);
    QVERIFY(std::abs(back.imaginary - imaginary) < 1e-3f);
}

void TestComplexNumbersCalculations::polarToRectangularLines() {
    const std::vector<QString> lines = complexPolarToRectangularLines(6.2f, 45);
    // The size is checked first because a failed QCOMPARE leaves the test, so the indexing below
    // cannot run past the end of a shorter list.
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0], QStringLiteral("r = V * Cos ø = 6.20 × 0.7071 = 4.38"));
    QCOMPARE(lines[2], QStringLiteral("= 4.38 +j4.38"));
    // At 180° the imaginary part is exactly 0: no sign of a residue.
    const std::vector<QString> negative = complexPolarToRectangularLines(2, 180);
    // The sine of 180° in floating point leaves a tiny residue, and a part that is not zero is
    // printed with its own figures. The residue must therefore be gone before the text is made, or
    // the line would end in an exponent instead of "+j.0".
    QCOMPARE(negative[2], QStringLiteral("= (-2.0) +j.0"));
}

// The first number is fixed at 3.3 - j2.5 and the second has the imaginary part 7.3; the rows vary
// its real part and the operation. The scale is 300 divided by the sum of the three amplitudes,
// for the addition 4.14 + 10.04 + 6.0 = 20.18, which gives about 14.87.
void TestComplexNumbersCalculations::sums_data() {
    QTest::addColumn<float>("r2");
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<float>("angle");
    QTest::addColumn<float>("scale");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("addition") << -6.9f << false << 126.87f << 300 / (4.14f + 10.04f + 6.0f)
                              << QStringList{"Resultant real value = 3.3 + (-6.9) = (-3.6)",
                                             "Resultant imaginary value = -j2.5 + +j7.3 = +j4.8",
                                             "Rectangular Result = (-3.6) +j4.8"};
    // The sign of the second number is kept in the text and the operator stands before it: -2.5 -
    // 7.3 = -9.8 prints as "-j2.5 - +j7.3 = -j9.8". The result's amplitude grows to 14.14, so the
    // scale falls to about 10.59.
    QTest::newRow("subtraction") << -6.9f << true << -43.85f << 300 / (4.14f + 10.04f + 14.14f)
                                 << QStringList{"Resultant real value = 3.3 - (-6.9) = 10.2",
                                                "Resultant imaginary value = -j2.5 - +j7.3 = -j9.8",
                                                "Rectangular Result = 10.2 -j9.8"};
    // A result on the imaginary axis keeps its real part 0 and stands at 90 degrees.
    QTest::newRow("real parts cancel")
        << -3.3f << false << 90.0f << 300 / (4.14f + 8.01f + 4.8f)
        << QStringList{"Resultant real value = 3.3 + (-3.3) = .0",
                       "Resultant imaginary value = -j2.5 + +j7.3 = +j4.8",
                       "Rectangular Result = .0 +j4.8"};
}

void TestComplexNumbersCalculations::sums() {
    QFETCH(float, r2);
    QFETCH(bool, subtract);
    QFETCH(float, angle);
    QFETCH(float, scale);
    QFETCH(QStringList, lines);
    const ComplexSum sum = complexSum(3.3f, -2.5f, r2, 7.3f, subtract);
    QVERIFY2(std::abs(sum.resultPolar.angle - angle) < 1e-2f,
             qPrintable(QString::number(sum.resultPolar.angle)));
    // The tolerance leaves room for the table's amplitudes, which are rounded to two decimals:
    // they give 14.866 for the addition, where the unrounded ones give 14.863.
    QVERIFY2(std::abs(sum.scale - scale) < 1e-2f, qPrintable(QString::number(sum.scale)));
    const std::vector<QString> worked = complexSumWorkedLines(3.3f, -2.5f, r2, 7.3f, subtract);
    // Comparing whole lists also checks the number of lines and their order, not just their
    // wording.
    QCOMPARE(QStringList(worked.begin(), worked.end()), lines);
}

// A is fixed at amplitude 2 and 45°, B at 250°; the rows vary B's amplitude and the operation.
void TestComplexNumbersCalculations::products_data() {
    QTest::addColumn<float>("amplitudeB");
    QTest::addColumn<bool>("divide");
    QTest::addColumn<QString>("amplitudeLine");
    QTest::addColumn<QString>("phaseLine");
    QTest::addColumn<float>("scale");
    // The phases are added without being brought back into one turn: 45 + 250 stays 295°, not
    // -65°. The scale is 300 over 2 + 3 + 6 = 11, about 27.27.
    QTest::newRow("multiplication") << 3.0f << false << "Resultant Amplitude = 2.0 × 3.0 = 6.0"
                                    << "Resultant Phase = 45.0 + 250.0 = 295°" << 300 / 11.0f;
    // The quotient's phase is left as it comes too, -205° and not 155°. Its amplitude prints as
    // .67, but the scale uses the unrounded 2/3.
    QTest::newRow("division") << 3.0f << true << "Resultant Amplitude = 2.0/3.0 = .67"
                              << "Resultant Phase = 45.0 - 250.0 = -205°" << 300 / (5 + 2 / 3.0f);
    // Dividing by nothing (which the window refuses) has no amplitude: no scale.
    QTest::newRow("division by 0") << 0.0f << true << "Resultant Amplitude = 2.0/.0 = undefined"
                                   << "Resultant Phase = 45.0 - 250.0 = -205°" << 0.0f;
    // An amplitude too small for two decimals is shown with its own figures, not as ".0".
    QTest::newRow("division by a tiny amplitude")
        << 1e-30f << true << "Resultant Amplitude = 2.0/1E-30 = 2E+30"
        << "Resultant Phase = 45.0 - 250.0 = -205°" << 300 / (2 + 1e-30f + 2e30f);
    // The sign stays with the amplitude and does not turn the phase by 180°. The scale takes sizes
    // without sign: 2 + 3 + 6 = 11, as for +3. With signs the sum would be 2 - 3 - 6 = -7 and the
    // scale negative.
    QTest::newRow("negative amplitude")
        << -3.0f << false << "Resultant Amplitude = 2.0 × (-3.0) = (-6.0)"
        << "Resultant Phase = 45.0 + 250.0 = 295°" << 300 / 11.0f;
}

void TestComplexNumbersCalculations::products() {
    QFETCH(float, amplitudeB);
    QFETCH(bool, divide);
    QFETCH(QString, amplitudeLine);
    QFETCH(QString, phaseLine);
    QFETCH(float, scale);
    const ComplexProduct product = complexProduct(2, 45, amplitudeB, 250, divide);
    QVERIFY2(std::abs(product.scale - scale) < 1e-3f, qPrintable(QString::number(product.scale)));
    const std::vector<WorkedLine> lines = complexProductWorkedLines(2, 45, amplitudeB, 250, divide);
    // The amplitude line comes first and the phase line second. A line that holds a fraction is
    // flattened to a single string, with a slash between its parts.
    QCOMPARE(lines[0].flattened(), amplitudeLine);
    QCOMPARE(lines[1].flattened(), phaseLine);
}

// The arguments are voltage, resistance, capacitance and frequency, in that order. Xc = 1/(2 ×
// 3.1416 × 12 × 0.00035) = 37.894, Z is the root of 60² + 37.894², about 70.96, and the current is
// 100/70.96 = 1.4092.
void TestComplexNumbersCalculations::rcSeries() {
    const ComplexRcSeries circuit = complexRcSeries(100, 60, 0.00035f, 12);
    QVERIFY(std::abs(circuit.xc - 37.89f) < 0.01f);
    QVERIFY(std::abs(circuit.z - 70.96f) < 0.01f);
    // The circuit holds the phase angle as a positive size, 32.28; the minus sign of a capacitive
    // circuit appears in the worked line, which reads -32.28°.
    QVERIFY(std::abs(circuit.angle - 32.28f) < 0.01f);
    const ComplexRcWorkedLines lines = complexRcWorkedLines(100, 60, 0.00035f, 12);
    QCOMPARE(lines.xc.flattened(),
             QStringLiteral("Xc = 1/2 × 3.1416 × 12 × 0.00035 = 37.894 = 37.894R"));
    QCOMPARE(lines.zRootResult, QStringLiteral(" = 70.96 = 70.96R"));
    QCOMPARE(lines.angle.text, QStringLiteral(" ) = -32.28°"));
    QCOMPARE(lines.current.text, QStringLiteral(" = 1.4092 = 1.4092A"));
    QCOMPARE(lines.vr, QStringLiteral("Vr = 1.4092 × 60 = 84.55 = 84.55V"));
    QCOMPARE(lines.vc, QStringLiteral("Vc = 1.4092 × 37.894 = 53.40 = 53.40V"));
}

// Xc, Z and I each read one way on the RC page: the picture's texts stand for the numbers every
// line carries, and Z, the angle, Vr and Vc read as the circuit gives them. Once the picture
// and Xc's line said "37.89" while Z's line squared 37.894, and I read "1.41" beside "1.4092 ×".
void TestComplexNumbersCalculations::rcSeriesQuantitiesAreOneText_data() {
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("resistance");
    QTest::addColumn<float>("capacitance");
    QTest::addColumn<float>("frequency");
    QTest::newRow("defaults") << 100.0f << 60.0f << 0.00035f << 12.0f;
    // Here Xc is only about 0.37 ohms beside 1000, so Z is almost the resistance alone and the
    // current is close to 100mA.
    QTest::newRow("1k at 1234Hz") << 100.0f << 1000.0f << 0.00035f << 1234.0f;
    // Xc is about 31.8 kilohms, so 230V drives only about 7.1mA: the current's unit text needs a
    // prefix while the operand in the lines has none.
    QTest::newRow("milliamperes") << 230.0f << 4700.0f << 1e-7f << 50.0f;
    QTest::newRow("kilohms of Xc") << 10.0f << 150.0f << 1e-8f << 400.0f;
}

void TestComplexNumbersCalculations::rcSeriesQuantitiesAreOneText() {
    QFETCH(float, voltage);
    QFETCH(float, resistance);
    QFETCH(float, capacitance);
    QFETCH(float, frequency);
    const ComplexRcSeries circuit = complexRcSeries(voltage, resistance, capacitance, frequency);
    const ComplexRcWorkedLines lines =
        complexRcWorkedLines(voltage, resistance, capacitance, frequency);
    // The operands are cut out of the line by its spaces. In "Vc = 1.4092 × 37.894 = ..." the
    // pieces count from 0, so piece 2 is the current and piece 4 is Xc. Another spacing of that
    // line would shift both.
    const QString currentOperand = lines.vc.section(QLatin1Char(' '), 2, 2);
    const QString xcOperand = lines.vc.section(QLatin1Char(' '), 4, 4);
    // The picture's text of a quantity reads as the operand the lines print for it: the same
    // number, its point moved by its prefix ("100mA" for 0.10).
    const auto readsAs = [](const QString& unitText, const QString& operand) {
        // A prefix may move the number only by whole powers of 1000. 100 against 0.10 is 3
        // decades, and 3/3 is a whole number. 37.89 against 37.894 gives about -0.000015, far
        // outside the tolerance, so a quantity rounded in two ways is caught.
        const double decades = std::log10(ValueAsPrinted(unitText) / ValueAsPrinted(operand));
        return std::abs(decades / 3 - std::round(decades / 3)) < 1e-9;
    };
    QVERIFY2(readsAs(lines.xcText, xcOperand), qPrintable(lines.xcText + " / " + xcOperand));
    QVERIFY2(readsAs(lines.currentText, currentOperand),
             qPrintable(lines.currentText + " / " + currentOperand));
    QVERIFY2(readsAs(lines.zText, lines.current.denominator),
             qPrintable(lines.zText + " / " + lines.current.denominator));
    QVERIFY(lines.zRootTerm.startsWith(xcOperand + QStringLiteral("² + ")));
    QCOMPARE(lines.angle.numerator, xcOperand);
    QVERIFY(lines.vr.startsWith(QStringLiteral("Vr = ") + currentOperand + QStringLiteral(" × ")));
    // The equals sign is part of the ending looked for, so the unit text has to be the whole last
    // term and not merely the tail of a longer number.
    QVERIFY(lines.xc.text.endsWith(QStringLiteral(" = ") + lines.xcText));
    QVERIFY(lines.current.text.endsWith(QStringLiteral(" = ") + lines.currentText));
    QVERIFY(lines.zRootResult.endsWith(QStringLiteral(" = ") + lines.zText));
    // The other results read as the circuit gives them (pi as printed, 3.1416, and nothing
    // rounded on the way), and the picture prints them so.
    const double xc = 1 / (2 * 3.1416 * double(frequency) * double(capacitance));
    // Worked in double from the unrounded Xc, so the voltages below test that the code does not
    // multiply the rounded operands it prints.
    const double current = voltage / std::hypot(xc, double(resistance));
    QCOMPARE(lines.angleText,
             FormatAngle(static_cast<float>(-std::atan(xc / resistance) * 180 / M_PI)));
    QCOMPARE(lines.angle.text, QStringLiteral(" ) = ") + lines.angleText);
    QCOMPARE(lines.vrText, FormatVoltage(current * resistance));
    QCOMPARE(lines.vcText, FormatVoltage(current * xc));
    QVERIFY2(lines.vr.endsWith(QStringLiteral(" = ") + lines.vrText), qPrintable(lines.vr));
    QVERIFY2(lines.vc.endsWith(QStringLiteral(" = ") + lines.vcText), qPrintable(lines.vc));
    QCOMPARE(lines.zText.isEmpty(), false);
    // The tolerance is relative because Z runs from about 71 ohms to about 40 kilohms over the
    // rows and its printed text holds only a few figures.
    QVERIFY(std::abs(circuit.z / ValueAsPrinted(lines.current.denominator) - 1) < 1e-3);
}

// The sign of the imaginary part chooses the component: positive gives an inductance from L =
// X/(2πf), negative a capacitance from C = 1/(2πfX). The second line prints 5.40 without its sign,
// so C comes out positive.
void TestComplexNumbersCalculations::impedanceCircuit_data() {
    QTest::addColumn<float>("imaginary");
    QTest::addColumn<float>("angle");
    QTest::addColumn<QString>("reactiveLine");
    QTest::newRow("inductive") << 5.4f << 64.29f << "L = 5.40/2 × 3.1416 × 12 = 0.07162 = 71.62mH";
    QTest::newRow("capacitive") << -5.4f << -64.29f
                                << "C = 1/2 × 3.1416 × 12 × 5.40 = 0.00245609 = 2456.09µF";
}

// Z and the current are the same in both rows, because the reactance enters Z squared: the root of
// 2.6² + 5.4² is 5.99, and 100/5.99 = 16.69.
void TestComplexNumbersCalculations::impedanceCircuit() {
    QFETCH(float, imaginary);
    QFETCH(float, angle);
    QFETCH(QString, reactiveLine);
    const ComplexImpedanceCircuit circuit = complexImpedanceCircuit(100, 12, 2.6f, imaginary);
    QVERIFY(std::abs(circuit.z - 5.99f) < 0.01f);
    QVERIFY(std::abs(circuit.current - 16.69f) < 0.01f);
    QVERIFY2(std::abs(circuit.angle - angle) < 0.01f, qPrintable(QString::number(circuit.angle)));
    const ComplexImpedanceWorkedLines lines = complexImpedanceWorkedLines(100, 12, 2.6f, imaginary);
    QCOMPARE(lines.reactive.flattened(), reactiveLine);
    QCOMPARE(lines.zRootResult, QStringLiteral(" = 5.99 = 5.99R"));
}

void TestComplexNumbersCalculations::corrections_data() {
    QTest::addColumn<float>("entered");
    QTest::addColumn<float>("inUse");
    QTest::addColumn<int>("messages");
    // A reactance of 0 would be neither inductor nor capacitor, and C = 1/(2πfX) would divide by
    // 0, so 1 takes its place and one message reports it.
    QTest::newRow("j zero") << 0.0f << 1.0f << 1;
    QTest::newRow("j negative stays") << -3.0f << -3.0f << 0;
    QTest::newRow("j positive stays") << 5.4f << 5.4f << 0;
}

void TestComplexNumbersCalculations::corrections() {
    QFETCH(float, entered);
    QFETCH(float, inUse);
    QFETCH(int, messages);
    // The correction returns its messages together with the value instead of showing them, so it
    // can be checked without a dialog.
    const ComplexPartCorrection corrected = correctedReactivePart(entered);
    QCOMPARE(corrected.value, inUse);
    QCOMPARE(corrected.messages.size(), messages);
}

// The circuit from r + jx: pi is one text (3.1416) at every value, C restates in plain digits,
// and the current is the circuit's own, Z carried with the figures that give it as printed, so
// that the picture's current is the line's. Once "3.142" at 1kHz and "3.1416" elsewhere,
// "1.326288E-05 = 13.26µF", and then the current worked from Z rounded for print: 10/111.80 =
// 89.45mA, where the circuit draws 10/111.803 = 89.44mA.
void TestComplexNumbersCalculations::impedanceCircuitTexts_data() {
    QTest::addColumn<float>("voltage");
    QTest::addColumn<float>("frequency");
    QTest::addColumn<float>("real");
    QTest::addColumn<float>("imaginary");
    QTest::addColumn<QString>("reactiveLine");
    QTest::addColumn<QString>("currentLine");
    // Two decimals of Z are enough here: 230/37.20 and 230/37.2022 both print as 6.18, so the line
    // keeps the shorter figure.
    QTest::newRow("230V 400Hz 22-j30") << 230.0f << 400.0f << 22.0f << -30.0f
                                       << "C = 1/2 × 3.1416 × 400 × 30 = 0.00001326 = 13.26µF"
                                       << "I = 230/37.20 = 6.18 = 6.18A";
    QTest::newRow("10V 1kHz 100-j50") << 10.0f << 1000.0f << 100.0f << -50.0f
                                      << "C = 1/2 × 3.1416 × 1000 × 50 = 0.00000318 = 3.18µF"
                                      << "I = 10/111.803 = 0.08944 = 89.44mA";
    QTest::newRow("defaults") << 100.0f << 12.0f << 2.6f << 5.4f
                              << "L = 5.40/2 × 3.1416 × 12 = 0.07162 = 71.62mH"
                              << "I = 100/5.99 = 16.69 = 16.69A";
}

void TestComplexNumbersCalculations::impedanceCircuitTexts() {
    QFETCH(float, voltage);
    QFETCH(float, frequency);
    QFETCH(float, real);
    QFETCH(float, imaginary);
    QFETCH(QString, reactiveLine);
    QFETCH(QString, currentLine);
    const ComplexImpedanceWorkedLines lines =
        complexImpedanceWorkedLines(voltage, frequency, real, imaginary);
    QCOMPARE(lines.reactive.flattened(), reactiveLine);
    QCOMPARE(lines.current.flattened(), currentLine);
    // The short text for the picture must be the end of the worked line, unit included, so that
    // both show the same figures.
    QVERIFY(reactiveLine.endsWith(lines.reactiveText));
    QVERIFY(currentLine.endsWith(lines.currentText));
    // The number printed for Z alone is also the divisor in the current's line, so a third decimal
    // added for the current, as in 111.803, appears in both places.
    QCOMPARE(lines.current.denominator, lines.impedanceNumber);
    QVERIFY(lines.zRootResult.endsWith(lines.impedanceText));
}

// A product or quotient of amplitudes beyond a Single's range is a number in exponent form:
// once "Resultant Amplitude = 1E+30 × 1E+30 = undefined".
void TestComplexNumbersCalculations::productsBeyondTheSingleRange_data() {
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<bool>("divide");
    QTest::addColumn<QString>("line");
    // A Single ends near 3.4E+38, so 1E+30 × 1E+30 worked as one would become infinite and print
    // as undefined. The result has to be formed in a wider type although both amplitudes fit a
    // Single.
    QTest::newRow("138 1E+30 × 1E+30")
        << 1e30f << 1e30f << false << "Resultant Amplitude = 1E+30 × 1E+30 = 1E+60";
    QTest::newRow("139 1E+30 / 1E-30")
        << 1e30f << 1e-30f << true << "Resultant Amplitude = 1E+30/1E-30 = 1E+60";
}

void TestComplexNumbersCalculations::productsBeyondTheSingleRange() {
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(bool, divide);
    QFETCH(QString, line);
    QCOMPARE(complexProductWorkedLines(a, 45, b, 250, divide)[0].flattened(), line);
    // These two variants take a result that may lie beyond a Single's range; the bracket and sign
    // rules are those of the ordinary part texts.
    QCOMPARE(complexRealTextOfResult(-1e60), QStringLiteral("(-1E+60)"));
    QCOMPARE(complexImaginaryTextOfResult(1e60), QStringLiteral("+j1E+60"));
}

// Runs the tests without creating an application object, so the functions called here must not
// come to need a window or an event loop.
QTEST_APPLESS_MAIN(TestComplexNumbersCalculations)
#include "tst_complex_numbers_calculations.moc"
