// The worked-line check on lines of its own: false steps found by kind, true ones passed.
#include "tools/probe/worked_layout.h"
#include "tools/probe/worked_line_check.h"

#include <QTest>

// Qt Test runs the private slots in the order they are declared. A slot ending in `_data` fills a
// table for the slot of the same name without the ending, which then runs once for each row, so
// the two names must stay in step. The slots up to the first `layout` one hand finished lines
// straight to `checkWorkedLine`. The `layout` slots hand placed texts and drawn lines to
// `workedRows`, and most then pass a resulting row to `checkWorkedLine`, so a misread picture can
// also show up as a wrong step count or verdict.
class TestWorkedLineCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void falseSteps_data();
    void falseSteps();
    void trueSteps_data();
    void trueSteps();
    void unitWords_data();
    void unitWords();
    void constantsAPictureStates_data();
    void constantsAPictureStates();
    void linesWithoutSteps_data();
    void linesWithoutSteps();
    void countsEveryStepOfALine();
    void namesTheStepsItCannotWork_data();
    void namesTheStepsItCannotWork();
    void saysWhyAStepIsNoCalculation_data();
    void saysWhyAStepIsNoCalculation();
    void layoutReadsAFraction();
    void layoutReadsAFractionsIndexOfFullSize();
    void layoutReadsNestedFractions();
    void layoutReadsARootAndAnIndex();
    void layoutReadsWhereARootStands_data();
    void layoutReadsWhereARootStands();
    void layoutPartsTextsFarApart();
    void layoutLeavesADividerAlone();
    void layoutJoinsAValueSetApart_data();
    void layoutJoinsAValueSetApart();
    void layoutReadsStepsWrittenOneUnderTheOther_data();
    void layoutReadsStepsWrittenOneUnderTheOther();
    void layoutLeavesRowsStartingEqualsThatAreNoChain_data();
    void layoutLeavesRowsStartingEqualsThatAreNoChain();
    void layoutReadsMatricesFromTheirGrids_data();
    void layoutReadsMatricesFromTheirGrids();
    void layoutKeepsRowsOneOverTheOtherApart();
    void layoutLeavesATableWorkedRowByRow();
    void layoutReadsTablesAddedPlaceByPlace_data();
    void layoutReadsTablesAddedPlaceByPlace();
};

namespace {

// Builds one placed text from its left edge, top edge and width. The point size serves twice, as
// the height of the rectangle and as the font size, so a text covers y to y + points, with y
// growing down the page. With the default 10, a text at y -6 ends at 4 and so stands clear above a
// bar drawn at y 5.
linecheck::LaidText piece(const QString& text, double x, double y, double width,
                          double points = 10) {
    return {text, QRectF(x, y, width, points), points};
}

} // namespace

// Each row pairs a line holding a false step with the name of the kind expected for the first
// problem found. The names are compared as text with what `kindName` returns: "precision", "sign",
// "residue" or "undefined". Many rows have a near twin in `trueSteps_data` that differs in one
// number, so loosening a tolerance to pass one table tends to fail the other.
void TestWorkedLineCheck::falseSteps_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("kind");
    // The printed numbers give 0.003 × 7300 = 21.9, which does not round to 25. The twin among the
    // true steps carries 0.00342, which gives 24.966 and does round to 25.
    QTest::newRow("a rounded operand") << "V = 0.003 × 7300 = 25"
                                       << "precision";
    QTest::newRow("a rounded operand, second factor") << "V1 = 4700 × 0.003 = 16.10"
                                                      << "precision";
    // 0.003 in base units is 3mA. The figures 3.42 cannot be got from it, so the step is false
    // even though 0.00342 would round to 0.003.
    QTest::newRow("a base-unit restatement short of figures") << "I = 0.003 = 3.42mA"
                                                              << "precision";
    // The first step holds, since 0.02 × sin 60° = 0.01732 rounds to 0.017. It is the restatement
    // that fails: 0.017 is 17mA, and the .32 needs figures the line no longer shows.
    QTest::newRow("a restatement of 17.32mA") << "I = 0.02 × Sin(60) = 0.017 = 17.32mA"
                                              << "precision";
    QTest::newRow("a square of a rounded operand") << "P = 0.05² × 500 = 1.23"
                                                   << "precision";
    // 1/0.50 is 2, so the ratio would be 2 : 1. A ratio is worked as a division, and 1 : 2 gives
    // 0.5.
    QTest::newRow("a ratio the wrong way round") << "Revolutions Ratio = 1/0.50 = 1 : 2"
                                                 << "precision";
    // The printed product is 2.857, which leaves 4.28. The 3.57 shown needs 0.0025 in place of
    // 0.002: the product is then 3.571, and 7.14 less that is 3.569.
    QTest::newRow("a rounded product inside a difference") << "V = 7.14 - (0.002 × 1428.57) = 3.57"
                                                           << "precision";
    // 4.71² is 22.1841 and 1250 over it is 56.35, the result its twin among the true steps prints.
    // The gap of 0.10 is too wide to be the rounding of the result alone.
    QTest::newRow("an operand short of the figures its result is worked from")
        << "Illuminance EP (lux) = {(1250)/(4.71²)} = 56.45 lx"
        << "precision";
    QTest::newRow("a carried operand whose double is read from more figures")
        << "Peak-to-Peak = 141.44 × 2 = 282.89"
        << "precision";
    // 4700 × 0.00342 is 16.074, so 16.07 holds and 16.10 does not. Three figures in an operand do
    // not excuse a result that differs in its own fourth figure.
    QTest::newRow("three figures carried, the result worked from more")
        << "V1 = 4700 × 0.00342 = 16.10"
        << "precision";
    // The terms as printed add up to -47.69. Each term may itself be rounded, but the sum has to
    // agree with the terms on show, so one unit in the last place is already a problem.
    QTest::newRow("a sum of rounded terms off by one in its last digit")
        << "SUM hc = 0 + (-20) + (-77.94) + 6.95 + 43.30 = -47.70N"
        << "precision";
    // 99² is 9801. With the printed 3.14 the area is 30775.14, while 30790.75 comes from π in
    // full. A line that writes π as a symbol may use the full value, and the true steps hold both
    // forms.
    QTest::newRow("π printed as 3.14, worked in full") << "End Area = 3.14 × 99² = 30790.75"
                                                       << "precision";
    // The step at fault is the first. 4700 × 0.0052125 is 24.49875, which leaves 0.50125, and over
    // 2500 that is 0.0002005, not 0.0002004811. The last part, 200.48µA, does follow from the
    // number before it.
    QTest::newRow("a restatement worked from more figures than it prints")
        << "I1 = (25 - (4700 × 0.0052125))/2500 = 0.0002004811 = 200.48µA"
        << "precision";
    // 0.085/0.30 is 0.2833, so the number restated inside tan⁻¹ is off. The angle does fit what is
    // printed just before it, since tan⁻¹ 0.2844 is 15.88°. The false step therefore lies between
    // the two calls of the function.
    QTest::newRow("a restatement rounded wrongly inside a function")
        << "Resultant Phase = tan⁻¹ {(0.085)/(0.30)} = tan⁻¹(0.2844) = 15.88°"
        << "precision";
    QTest::newRow("a radian in degrees, misread") << "1 radian = 57.5°"
                                                  << "precision";
    QTest::newRow("a bracketed negative made positive") << "Ro = (-150) = 150R"
                                                        << "sign";
    QTest::newRow("a positive sum made negative") << "Itotal = 0.02 + 0.03 + 0.04 = 0.09 = -90mA"
                                                  << "sign";
    // The quotient is 333333333.33. A 32-bit float of this size moves in steps of 32, and
    // 333333344 is the multiple of 32 nearest to it. The surplus digits are thus left over from
    // binary storage, which makes the kind "residue" rather than "precision".
    QTest::newRow("a Single's quotient in full")
        << "Average rate of flux change = {(1000000)/(0.003)} = 333333344Wb/sec"
        << "residue";
    // The same effect below zero: the quotient is -186666650, floats of this size are 16 apart,
    // and the nearest is -186666656. The sign agrees on both sides, so the kind must not turn into
    // "sign".
    QTest::newRow("a Single's negative quotient in full")
        << "I = {((-3733333000))/(20)} = -186666656A"
        << "residue";
    QTest::newRow("a difference made positive") << "F3 = 48 - 60 = (-12) = 12N"
                                                << "sign";
    QTest::newRow("a phase with the expression's sign lost") << "ø = tan⁻¹ 10/5 = -63.43°"
                                                             << "sign";
    // 5 - 1E-04 is 4.9999, which rounds to 5, so the size of the result is right and what is wrong
    // is the minus before the bracket. The kind has to be "sign" even though the operands and the
    // result also differ slightly through rounding.
    QTest::newRow("a difference turned to its negative")
        << "Gate to Source voltage = 5 - 1E-04 = -(5) = -5V"
        << "sign";
    // 0/0 has no value, so a number printed after it is a problem of its own kind, whatever the
    // number is. The same holds when the division by 0 sits inside a product, as in 60/(4 × 0), or
    // is drawn as a fraction.
    QTest::newRow("the angle of 0/0") << "ø = tan⁻¹ 0/0 = 0°"
                                      << "undefined";
    QTest::newRow("a number after a division by 0") << "t = 60/(4 × 0) = 1/0 = 0µs"
                                                    << "undefined";
    QTest::newRow("undefined times 0") << "W = undefined × 0 = 0"
                                       << "undefined";
    QTest::newRow("a drawn fraction over 0") << "ratio = {(0)/(0)} = 0.63"
                                             << "undefined";
    // No result follows the division here, so there are no two sides to compare. Ending a line on
    // a division by 0 has to count as a problem all the same.
    QTest::newRow("a line that stops at /0") << "Stage Gain = 0/0"
                                             << "undefined";
    // This is the reverse case, a value that exists but is shown as undefined. The square is
    // 1E+40, past the largest 32-bit float of about 3.4E+38 but finite, so the check has to work
    // it in a wider type to see that "undefined" is false. The unit stuck to the word must not
    // hide the word.
    QTest::newRow("a finite area shown undefined, with its unit")
        << "End Area = 3.14 × 1E+20² = undefinedcm²"
        << "undefined";
    QTest::newRow("a finite product shown undefined") << "I = 1E+30 × 1E+30 = undefined"
                                                      << "undefined";
    QTest::newRow("binary digits of 120000") << "Current I = 120/0.001 = 119999.99 = 119999.99A"
                                             << "residue";
    QTest::newRow("binary digits of 50000000") << "R = 1000000/0.02 = 50000001.12 = 50M"
                                               << "residue";
    QTest::newRow("binary digits of 300000") << "P = 1000000 × 0.30 = 300000.01"
                                             << "residue";
    // 99999997952 is 1E+11 as the nearest 32-bit float, since floats of that size lie 8192 apart.
    // The result 0.01 is true to its figures, and what is reported is the operand.
    QTest::newRow("binary digits of 1E+11") << "P = 99999997952 × 1E-13 = 0.01 = 10mW"
                                            << "residue";
    QTest::newRow("binary digits of 2.592E+11")
        << "Work = 1.44E+07 × 18000 = 259199975424 = 259199975424J"
        << "residue";
    // The product is 718801.11, so the result agrees with its operands. The problem is the operand
    // 414999.97, the trace of a round 415000.
    QTest::newRow("binary digits of a carried operand") << "IL = 1.732051 × 414999.97 = 718801A"
                                                        << "residue";
    // 99999997952/0.50 is exactly 199999995904, so comparing the two sides finds nothing wrong.
    // The digits themselves have to be recognised as a stored round number, 1E+11 and its double.
    QTest::newRow("a result its operands give, beside an operand they do not")
        << "Rload = 99999997952/0.50 = 199999995904 = 200G"
        << "residue";
    // Two statements parted by a comma. 1000000.005 printed as 1000000.01 is a plain rounding and
    // must pass, while 25/0.001 is 25000 and so 24999.99 is residue. Both results lie within about
    // 0.01 of a round number, so closeness to one cannot decide the matter without the operands.
    QTest::newRow("binary digits one step after a sum worked as printed")
        << "L = 1000000 + 0.005 = 1000000.01, I = 25/0.001 = 24999.99 = 24999.99A"
        << "residue";
    QTest::newRow("a count in words, off by its angle") << "Total = 135° × 8 sides = 1088°"
                                                        << "precision";
    // Both ways lead to 14700: the sum exactly, and 30/0.0020408 as 14700.12. The value after the
    // last equals sign is therefore false for either of them, and the word "or" must not stop the
    // line from being worked.
    QTest::newRow("one of two ways to a value, off by one")
        << "Rtotal = 10000 + 4700 or = {(30)/(0.0020408)} = 14701"
        << "precision";
    QTest::newRow("a torque in newton metres, off by one")
        << "Continuous Torque on Pulley A = 60 × 0.30 = 18 = 19N m"
        << "precision";
    QTest::newRow("newton metres restated in kilonewton metres") << "M = 5 × 2 = 10N m = 0.02kN m"
                                                                 << "precision";
    QTest::newRow("a momentum in kilogram metres a second") << "p = 2 × 3 = 7 kg m/s"
                                                            << "precision";
    // The part in letters between the numbers cannot be worked. The number after it still has to
    // be held against 0.7 × 0.2 = 0.14, otherwise a chain could hide a false value behind a line
    // of algebra.
    QTest::newRow("a value past the letters' form, off") << "x = 0.7 × 0.2 = 7a - b = 0.15"
                                                         << "precision";
    // Bare numbers side by side are read as a row of a matrix when both sides of the sum have as
    // many places as the result. The places give 3 + 7 = 10, 5 + 2 = 7 and 5 + 1 = 6, so the last
    // 7 is off.
    QTest::newRow("a row of two matrices added, one place off by one") << "3 5 5 + 7 2 1 = 10 7 7"
                                                                       << "precision";
    // The places give 8, 1 - 3 = -2 and 4. One place with its sign turned is enough to make the
    // whole row a "sign" problem.
    QTest::newRow("a row of matrices taken apart, a sign lost in one place")
        << "8 1 7 - 0 3 3 = 8 2 4"
        << "sign";
    // In the bracketed form a blank parts the places of a row and a semicolon parts the rows. The
    // last place is row 6 5 times column 2 8, that is 12 + 40 = 52, so 53 is off by one while the
    // other eight places hold.
    QTest::newRow("a product of matrices, one place off by one")
        << "[1 6; 8 4; 6 5] × [4 1 2; 7 6 8] = [46 37 50; 60 32 48; 59 36 53]"
        << "precision";
    // The last place should be row 8 4 times column 1 6, which is 8 + 24 = 32. The 80 comes from
    // row 8 4 times row 7 6, which is 56 + 24.
    QTest::newRow("a product of matrices, a place worked row times row")
        << "[1 6; 8 4] × [4 1; 7 6] = [46 37; 60 80]"
        << "precision";
    QTest::newRow("a product of matrices, a sign lost in one place")
        << "[(-2) 3; 1 0] × [4; 5] = [-7; 4]"
        << "sign";
    QTest::newRow("a sum of column vectors, a place off")
        << "[+180; +125] + [-270; -75] = [-90; +40]"
        << "precision";
    // A learner's calculator has no units: operands without one give the result as printed.
    QTest::newRow("a change of unit inside a step") << "Radius = 264/2 = 1.32m"
                                                    << "precision";
    // The areas add up to 16198.83. That is 1.62m² if the terms are in cm², but nothing on the
    // line says so, and the sum is never shown before the change of unit.
    QTest::newRow("a change of unit inside a sum of areas")
        << "Total Surface Area = 4417.86 + 11780.97 = 1.62m²"
        << "precision";
    // The product is 1061.95, and 1.06nF is that many picofarads. A unit named in the label does
    // not make up for the missing step: the twin among the true steps prints 1061.95 first and
    // then changes the unit.
    QTest::newRow("a change of unit inside a step, in the unit the label names")
        << "C(pF) = 300 × 8/2.26 = 1.06nF"
        << "precision";
    // cos 90° is exactly 0, so the product is 0. A result of 0.001 needs an angle such as 89.999,
    // and a true step prints that angle in full.
    QTest::newRow("a whole angle is the angle, not half a degree round it")
        << "VR = 60 × Cos (90) = 0.001"
        << "precision";
    // 0.52 is what 60 × cos 89.5° gives. If the check allowed a whole angle half a degree of
    // rounding either way, this line would pass.
    QTest::newRow("a whole angle is the angle, a product far from 0") << "VR = 60 × Cos (90) = 0.52"
                                                                      << "precision";
    // The lengths cancel to 4.5 × 12.35cm²/0.012cm = 46.31m once centimetres are turned into
    // metres, and with 8.854pF/m for ε0 that is 410.05pF. The 399.89pF shown is too far off to
    // come from the rounding of ε0.
    QTest::newRow("ε0 as the page prints it, a product worked from more figures")
        << "C = ε0 × 4.5 × 12.35cm² / 0.012cm = 399.89pF"
        << "precision";
    QTest::newRow("µ0 as the program holds it, a product worked from more figures")
        << "L = µ0 × 1.5 × 250² × 0.79cm² / 3.33cm = 277.47µH"
        << "precision";
    // The sum is 145061.74, so the printed amount is 4 pence out. Rounded to seven figures the two
    // agree, so the tolerance for money has to be taken from the pence shown and not from a count
    // of figures.
    QTest::newRow("money a few pence out in six figures")
        << "Total = 123456.80 + 21604.94 = £145061.70"
        << "precision";
    QTest::newRow("money a few pence out in a monthly share")
        << "Monthly = 1234568 / 12 = £102880.70"
        << "precision";
    // 12000000 - 4768 is 11995232. Rounded to seven figures that is 11995230, but the amount is
    // printed to the penny and is £2 out.
    QTest::newRow("money pounds out in eight figures") << "Balance = 12000000 - 4768 = £11995230.00"
                                                       << "precision";
    // A unit written as a word is a unit: the step is worked.
    QTest::newRow("a force in Newtons, L read as 0.13 for 0.125")
        << "F = (3 × 10 × 0.13) × 5 = 18.75 Newtons"
        << "precision";
    // 140/1.13 is 123.89, while 1.125 gives the 124.44 shown. The letter h must be taken as a unit
    // of time here, or the step would go unworked and nothing would be found.
    QTest::newRow("a charge period in h, 1.125 read as 1.13")
        << "Charge period = 140/1.13 = 124.44h"
        << "precision";
    // Both sides worked from their printed numbers, whichever is a single number.
    QTest::newRow("both sides expressions, Requ carried as 33.07")
        << "(40 × 191) = (40 × 33.07) + (33.07 × 191)"
        << "precision";
    // 40 × 33.07 is 1322.80 and 33.07 × 191 is 6316.37, together 7639.17. The left side is a bare
    // 7640 with no calculation of its own, so the check must also work the expression on the right
    // and compare backwards.
    QTest::newRow("a single number, then the expression that should give it")
        << "7640 = (40 × 33.07) + (33.07 × 191)"
        << "precision";
    // The line opens with an equals sign, as a row does when it carries on from the one above.
    // There is nothing before that sign to compare, but 4.56 against 4.55V is still a step.
    QTest::newRow("a restatement rounded two ways") << "= 4.56 = 4.55V"
                                                    << "precision";
    // A product of plain numbers and one length is in that length's unit.
    QTest::newRow("cos 60 of 1.50m printed in cm") << "Cos (60) × 1.50m = 75cm"
                                                   << "precision";
    QTest::newRow("sin 40 of 1.50m printed in cm") << "Sin (40) × 1.50m = 96.42cm"
                                                   << "precision";
    // tan 89° × 4cm is 229.16cm, which is 2.29m. The amount is right, so what makes the step false
    // is that 229.16cm is not written before the change to metres.
    QTest::newRow("tan 89 of 4cm printed in m") << "Tan (89) × 4cm = 2.29m"
                                                << "precision";
    QTest::newRow("a voltage halved, printed in a smaller unit") << "Vpk = 1V / 2 = 500mV"
                                                                 << "precision";
    // A Single holds seven figures: more printed are read as figures of the value.
    QTest::newRow("a Single's seven figures padded out with zeros")
        << "Work = 38918.91 × 18000 = 700540400"
        << "precision";
    // The quotient is 430366.67. Printed as 430366.70 its last two decimals are read as figures
    // the value really has, so the difference of 0.03 counts.
    QTest::newRow("a Single printed to eight figures")
        << "Xc in = {(1)/(2.3236 × 0.000001)} = 430366.70"
        << "precision";
    // 0.026655 × 27 is 0.719685, which may be printed as 0.71968. From there 719.67mV is one unit
    // off, so the false step is the second one.
    QTest::newRow("a restatement rounded two ways from one entry")
        << "E = 0.026655 × (25 + 2) = 0.71968 = 719.67mV"
        << "precision";
    // Shapes of step the check reads, each with the fault it finds.
    QTest::newRow("a quotient with the wrong remainder") << "45 ÷ 17 = 2 remainder 12"
                                                         << "precision";
    // From -3 up to 5 is a distance of 8. The 2 is what adding the two ends gives, so "to" has to
    // be worked as a difference and its size.
    QTest::newRow("a distance along a scale") << "Horizontal distance = (-3) to 5 = 2"
                                              << "precision";
    // 256/87.56 and 500/171.01 are both 2.92 to two decimals. The first way is right, so the check
    // has to go on past "or" to reach the 2.93.
    QTest::newRow("the second of two ways to one value")
        << "Mechanical Advantage = {(256)/(87.56)} = 2.92 or {(500)/(171.01)} = 2.93"
        << "precision";
    QTest::newRow("a product after the word that names it") << "Check   1.221894 × 51.723 = 63.21"
                                                            << "precision";
    // The claim itself is the step: 25 is not at or below -30, so TRUE is wrong. The operator is
    // written with a blank inside it, and its equals sign must not split the line into two sides.
    QTest::newRow("a comparison said true that is false") << "25 < = (-30) is TRUE"
                                                          << "precision";
    QTest::newRow("a power of e") << "VL = 100 × e^{-0.5} = 60.59V"
                                  << "precision";
    QTest::newRow("a logarithm with its base in its name")
        << "Power Gain = Log10( {(10)/(0.001)} ) = Log10(10000) = 5"
        << "precision";
}

// Only the kind of the first problem is compared, so a row may cause more than one. The check for
// an empty list comes first and ends the test when it fails, which keeps `first()` from being
// called on an empty list.
void TestWorkedLineCheck::falseSteps() {
    QFETCH(QString, line);
    QFETCH(QString, kind);
    const linecheck::LineCheck check = linecheck::checkWorkedLine(line);
    QVERIFY2(!check.problems.isEmpty(), qPrintable(line));
    QCOMPARE(linecheck::kindName(check.problems.first().kind), kind);
}

// Each line here must be worked and found true. The rows mark how far rounding, units, notation
// and large numbers may go before a step counts as false, and many mirror a row of
// `falseSteps_data`.
void TestWorkedLineCheck::trueSteps_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("three figures carried") << "V = 0.00342 × 7300 = 25";
    QTest::newRow("three figures against a four-figure result") << "V1 = 4700 × 0.00342 = 16.07";
    QTest::newRow("a drawn quotient of a square, from its printed figures")
        << "Illuminance EP (lux) = {(1250)/(4.71²)} = 56.35 lx";
    QTest::newRow("a sum of printed terms")
        << "SUM hc = 0 + (-20) + (-77.94) + 6.95 + 43.30 = -47.69N";
    // 2.5 × 0.5 is 1.25, exactly halfway between 1.2 and 1.3. The result is half a unit of its
    // last place from the product, so the tolerance has to include its own limit.
    QTest::newRow("a result half a unit from two roundings") << "P = 2.5 × 0.5 = 1.3";
    QTest::newRow("a root of squares") << "Z = √(3² + 4²) = 5";
    // The factor between the two units is squared with the unit: 1cm is 10mm, so 1cm² is 100mm².
    // Using the plain factor would give 20 and call a true step false.
    QTest::newRow("areas in two units") << "A = 2cm² = 200mm²";
    QTest::newRow("a restatement with its figures") << "I = 0.00342 = 3.42mA";
    QTest::newRow("a product then a prefix") << "V = 1592.36 × 0.00152 = 2.42V";
    QTest::newRow("kilohms") << "R = 1200 + 300 = 1500 = 1.50k";
    QTest::newRow("a rounded result of a longer one") << "= 1904.76 = 1.90kV";
    // The area is printed without a unit and then restated as 3.08m². That holds if 30790.75 is in
    // cm², since 10000cm² make 1m². A restatement may supply the unit; a calculation that changes
    // it within one step may not.
    QTest::newRow("the program's centimetres") << "End Area = π × 99² = 30790.75 = 3.08m²";
    QTest::newRow("π printed as it is worked") << "End Area = 3.14 × 99² = 30775.14";
    QTest::newRow("sine in degrees") << "VC = 75 × Sin (53.13) = 60 = 60V";
    // In radians the cosine is -1, in degrees it would be about 0.998. The row above needs
    // degrees, so the check cannot hold to one measure of angle for each line it meets.
    QTest::newRow("cosine in radians") << "v = cos(3.1416) = -1";
    // In binary arithmetic the cosine of π/2 comes out near 6E-17, and times 1E+30 that would be
    // about 6E+13. The row passes when quarter turns are given their exact values and not left to
    // the library's cosine.
    QTest::newRow("a quarter turn's cosine is exactly 0") << "hc F1 = Cos(90) × 1E+30 = 0";
    QTest::newRow("three quarter turns' sine is exactly -1") << "v = 1E+30 × Sin(270) = (-1E+30)";
    QTest::newRow("a phase with its sign written") << "ø = -(tan⁻¹ 5000/3000) = -59.04°";
    QTest::newRow("a drawn fraction") << "I = {(125)/(100)} = 1.25 = 1.25A";
    QTest::newRow("a drawn root over a fraction") << "f = √{(4)/(16)} = 0.50";
    // A whole number before a proper fraction is a mixed number and is added: 2 8/24 + 3/24 = 2
    // 11/24. Before an improper fraction, as in the row below, it multiplies: 2 × 7/2 = 7, where
    // adding would give 5.5.
    QTest::newRow("mixed numbers") << "2 {(1)/(3)} + {(1)/(8)} = 2 {(11)/(24)}";
    QTest::newRow("a number times a drawn improper fraction") << "x = 2 {(7)/(2)} = 7";
    QTest::newRow("a raised index") << "A = 10^{3} = 1000";
    // Eight figures that do not end in zeros are no residue here, because 2 to the power 25 is
    // exactly this number and the operands call for every digit.
    QTest::newRow("a power of two a Single holds") << "A = 2^{25} = 33554432";
    QTest::newRow("a magnitude between bars") << "Ro = |-120000| = 120k";
    QTest::newRow("a negative kept") << "Ro = 1/(-8.333334E-06) = (-120000) = -120k";
    QTest::newRow("a ratio") << "Velocity Ratio = 50/100 = 0.50 : 1";
    QTest::newRow("a radian in degrees") << "1 radian = 57.3°";
    QTest::newRow("a quotient restated rounded inside a function")
        << "Resultant Phase = tan⁻¹ {(0.085)/(0.30)} = tan⁻¹(0.2833) = 15.82°";
    QTest::newRow("a degree in radians") << "1 degree = 0.0175 radians";
    QTest::newRow("undefined stays undefined") << "t = 60/(4 × 0) = undefined";
    QTest::newRow("a restated division by 0 then undefined") << "t = 60/(4 × 0) = 1/0 = undefined";
    QTest::newRow("money") << "Total = £12.50 + £3 = £15.50";
    // The percent sign is a mark on a value already multiplied by 100. Reading 80% as 0.8 would
    // make this step false.
    QTest::newRow("a percentage") << "Efficiency = 0.8 × 100 = 80%";
    QTest::newRow("a whole-number result of a Single") << "= 12345 × 10000 = 123450000";
    QTest::newRow("times written x") << "Area = 5 x 4 = 20cm²";
    QTest::newRow("a unit in words") << "New speed = 25 × 1200/100 = 300 revs/sec";
    QTest::newRow("in the unit the label names") << "C(pF) = 300 × 8/2.26 = 1061.95 = 1.06nF";
    QTest::newRow("a round value of many figures") << "R = 1000000/0.02 = 50000000 = 50M";
    QTest::newRow("eight figures that are all needed") << "V = 123456.78 × 10 = 1234567.8";
    QTest::newRow("a Single's figures in exponent form") << "P = 1.234568E+07 × 1 = 1.234568E+07";
    // The sum has twelve figures, more than a 32-bit float can hold, and each is right. Long
    // numbers must therefore not be taken as residue before they are compared with what the
    // operands give.
    QTest::newRow("a huge whole number and a small one, in double")
        << "= 8E+11 + 30 = 800000000030";
    QTest::newRow("a sum of exact resistances, in double")
        << "Total Power = 0.02² × 100000000050 = 40000000.02";
    QTest::newRow("a double's figures of a round principal")
        << "1000000000 × 1.055^{5} = 1306960006.41";
    // The sum is 1000000.006, which rounds to 1000000.01. The result lies as close to a round
    // number as a binary residue would, but the small terms account for it.
    QTest::newRow("a round entry beside small terms, summed as printed")
        << "L = 1000000 + 0.005 + 0.001 = 1000000.01 = 1000000.01H";
    QTest::newRow("a round reactance less a small one, as printed")
        << "Z = √{(314000000 - 31.85)² + 100²} = 313999968.15 = 314M";
    QTest::newRow("a count in words") << "Total = 135° × 8 sides = 1080°";
    QTest::newRow("two ways to one value")
        << "Rtotal = 10000 + 4700 or = {(30)/(0.0020408)} = 14700";
    QTest::newRow("units side by side") << "Torque = 60 × 0.30 = 18 = 18N m = 0.018kN m";
    QTest::newRow("units side by side after a blank") << "p = 2 × 3 = 6 kg m/s";
    QTest::newRow("a value past the letters' form") << "x = 0.7 × 0.2 = 7a - b = 0.14";
    QTest::newRow("a row of two matrices added place by place") << "3 5 5 + 7 2 1 = 10 7 6";
    // The brackets belong to the signs and do not group anything. Place by place this is -3 + 2 -
    // 1 = -2 and 5 - 1 - 1 = 3.
    QTest::newRow("a row of three matrices with negatives") << "(-3) 5 + 2 (-1) - 1 1 = (-2) 3";
    QTest::newRow("a product of matrices, row times column")
        << "[1 6; 8 4; 6 5] × [4 1 2; 7 6 8] = [46 37 50; 60 32 48; 59 36 52]";
    QTest::newRow("a product of matrices with negatives") << "[(-2) 3; 1 0] × [4; 5] = [7; 4]";
    // The first matrix of the product has ones on its diagonal and zeros elsewhere, so the product
    // is [5 6; 7 8] and the sum [6 8; 10 12]. Adding first would give [2 2; 3 5] as the left
    // factor and 24 in the first place.
    QTest::newRow("a product before a sum")
        << "[1 2; 3 4] + [1 0; 0 1] × [5 6; 7 8] = [6 8; 10 12]";
    QTest::newRow("a sum of column vectors with their signs written")
        << "[+180; +125] + [-270; -75] = [-90; +50]";
    QTest::newRow("two ways to one value, a wider gap before the second")
        << "Rtotal = 10000 + 4700 or  = {(30)/(0.0020408)} = 14700 = 14.70k";
    QTest::newRow("a change of unit as a step of its own") << "Radius = 264cm/2 = 132cm = 1.32m";
    QTest::newRow("operands in the result's unit") << "Radius = 2.64/2 = 1.32m";
    QTest::newRow("a restatement in base units after the step")
        << "I = 12/4700 = 0.0025532 = 2.55mA";
    QTest::newRow("an angle printed with the figures its cosine needs")
        << "VR = 60 × Cos (89.999) = 0.001";
    QTest::newRow("2π as printed") << "XL = 2π × 1001 × 0.012345 = 77.64";
    QTest::newRow("ε0 as the page prints it") << "C = ε0 × 4.5 × 12.35cm² / 0.012cm = 410.05pF";
    QTest::newRow("µ0 as the program holds it")
        << "L = µ0 × 1.5 × 250² × 0.79cm² / 3.33cm = 279.49µH";
    QTest::newRow("money to the penny in six figures")
        << "Total = 123456.78 + 21604.94 = £145061.72";
    QTest::newRow("money to the penny in seven figures")
        << "Monthly = 1234567.89 / 12 = £102880.66";
    QTest::newRow("a force in Newtons from the figures worked")
        << "F = (3 × 10 × 0.125) × 5 = 18.75 Newtons";
    QTest::newRow("a charge period in h") << "Charge period = 140/1.125 = 124.44h";
    QTest::newRow("both sides expressions, Requ carried to the figures needed")
        << "(40 × 191) = (40 × 33.0736) + (33.0736 × 191)";
    QTest::newRow("both sides expressions of one value") << "(2 + 3) × 4 = (1 + 4) × 4";
    // The bracket is 6.2832 and is carried on as 6.28, so the two sides are 314.16 and 314. They
    // are allowed to differ by what the rounding of the restated part explains.
    QTest::newRow("a part restated in the figures it rounds to") << "(2 × 3.1416) × 50 = 6.28 × 50";
    QTest::newRow("a ratio stated to its own figures")
        << "Revolutions Ratio = {(1)/(2.67)} = 0.375 : 1";
    QTest::newRow("a change of unit as a step of its own, after a cosine")
        << "Cos (60) × 1.50m = 0.75m = 75cm";
    QTest::newRow("a cosine of a length in the unit it is printed in") << "Cos (60) × 150cm = 75cm";
    // Each term names its own unit, so the sum is known to be 1389.94mA and may be given straight
    // away as 1.39A. This differs from the false sums, whose terms have no unit.
    QTest::newRow("terms that each carry their unit, summed in another")
        << "Total I = 999mA + 212.55mA + 178.39mA = 1.39A";
    QTest::newRow("a quotient and its remainder") << "45 ÷ 17 = 2 remainder 11";
    QTest::newRow("a distance along a scale") << "Horizontal distance = (-3) to 5 = 8";
    QTest::newRow("miles over hours in miles an hour")
        << "Speed = {(38 miles)/(4 hours)} = 9.50 m.p.h.";
    QTest::newRow("lines per square centimetre")
        << "Flux density (B) = {(280000)/(20)} = 14000 lines per cm²";
    QTest::newRow("a logarithm with its base in its name")
        << "Power Gain = Log10( {(10)/(0.001)} ) = Log10(10000) = 4";
    QTest::newRow("a power of e") << "VL = 100 × e^{-0.5} = 60.65V";
    // The root of 900668 is 949.04, as 949² is 900601. Its whole part is 949, and adding 1 gives
    // 950, so the fraction has to be dropped before the addition.
    QTest::newRow("a whole part") << "Int( √{900668} ) + 1 = 950";
    QTest::newRow("two ways to one value, each worked")
        << "Mechanical Advantage = {(256)/(87.56)} = 2.92 or {(500)/(171.01)} = 2.92";
    QTest::newRow("a product after the word that names it") << "Multiply 632 × 51723 = 32688936";
    QTest::newRow("a comparison and its truth") << "25 > = (-30) is TRUE";
    QTest::newRow("imaginary parts alone") << "Resultant imaginary value = -j2.5 - +j7.3 = -j9.8";
    // 0.50 × 22.25 is 11.125, which leaves -10.125, printed as -10.13. The words after the colon
    // end in a number but state no step, so they must not be compared with the result.
    QTest::newRow("a note after a colon")
        << "New Back-EMF = 1 - (0.50 × ( 22 + 0.25)) = (-10.13): below 0";
    QTest::newRow("a note in brackets") << "Vce = 0.00182 = 1.82mA (transistor saturated)";
    QTest::newRow("hours in seconds, beside a statement set apart by a colon")
        << "1 Hour = 3600 seconds  :  1kWatt = 1000 Watts.";
}

// One row for each word, with the word also used as the row's name. Capitals, singulars and
// plurals are separate rows because a page may write any of them, and recognising one form does
// not show that another is recognised.
void TestWorkedLineCheck::unitWords_data() {
    QTest::addColumn<QString>("word");
    for (const char* word : {"Newtons", "Newton", "newtons", "Ohms", "Volts", "Amps", "Watts",
                             "Joules", "hours", "Hours", "h", "seconds", "Seconds", "metres",
                             "Metres", "kgrams", "Kgrams", "degrees", "Degrees"})
        QTest::newRow(word) << QString::fromLatin1(word);
}

void TestWorkedLineCheck::unitWords() {
    // A learner reads the word as the unit of the value before it, with or without a blank.
    QFETCH(QString, word);
    // Each word is tried after a blank and joined to the number, as in "7 Newtons" and "7Newtons".
    // The step count is tested along with the problems: an unknown word could leave the line
    // unworked, and a line without problems would then look right. The second line, 2 × 3.5 = 7.5,
    // shows that the step really is compared.
    for (const QString& blank : {QStringLiteral(" "), QString()}) {
        const linecheck::LineCheck holds =
            linecheck::checkWorkedLine(QStringLiteral("x = 2 × 3.5 = 7") + blank + word);
        QVERIFY2(holds.problems.isEmpty() && holds.stepsChecked == 1, qPrintable(word));
        const linecheck::LineCheck off =
            linecheck::checkWorkedLine(QStringLiteral("x = 2 × 3.5 = 7.5") + blank + word);
        QVERIFY2(off.problems.size() == 1 && off.stepsChecked == 1, qPrintable(word));
    }
}

// The messages of the problems found are gathered before anything is verified, so a failing row
// shows each step and its detail at once. The count at the end matters as much: a line the check
// could not read has no problems either, and would otherwise pass as true.
void TestWorkedLineCheck::trueSteps() {
    QFETCH(QString, line);
    const linecheck::LineCheck check = linecheck::checkWorkedLine(line);
    QStringList found;
    for (const linecheck::StepProblem& problem : check.problems)
        found << linecheck::kindName(problem.kind) + QStringLiteral(": ") + problem.step +
                     QStringLiteral(" (") + problem.detail + u')';
    QVERIFY2(check.problems.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    QVERIFY2(check.stepsChecked > 0, qPrintable(line));
}

// The last entry of a row's list is the line to be worked. Those before it are other texts of the
// same picture, which may state a constant.
void TestWorkedLineCheck::constantsAPictureStates_data() {
    // µ0 stated on the page is the µ0 a learner works with.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("holds");
    const QString worked = QStringLiteral("L = µ0 × 1.5 × 250² × 0.79cm² / 3.33cm = %1µH");
    QTest::newRow("µ0 unstated, worked as 4π × 10⁻⁷") << QStringList{worked.arg("279.49")} << true;
    // 4π × 10⁻⁷ gives 279.49µH and 1.257µH/m gives 279.57µH. The first is true on a page that is
    // silent about µ0, and false once the page prints its own value.
    QTest::newRow("µ0 stated, worked as 4π × 10⁻⁷")
        << QStringList{"µ0 = 1.257µH/m, µr = relative permeability.", worked.arg("279.49")}
        << false;
    QTest::newRow("µ0 stated, worked as stated")
        << QStringList{"µ0 = 1.257µH/m, µr = relative permeability.", worked.arg("279.57")} << true;
    // With the stated 8.9 the result is 46.3125 × 8.9 = 412.18pF, whereas the usual 8.854 gives
    // 410.05pF. The stated figure is used as it stands, however few figures it has. The two
    // literals after the comma join into one string.
    QTest::newRow("ε0 stated to two figures")
        << QStringList{"ε0 = 8.9pF/m", "C = ε0 × 4.5 × 12.35cm² / 0.012cm = "
                                       "412.18pF"}
        << true;
}

// All of the lines are searched for constants, including the worked one, which uses a constant but
// states none. Requiring exactly one checked step keeps a line that was not worked from passing
// the row that expects it to hold.
void TestWorkedLineCheck::constantsAPictureStates() {
    QFETCH(QStringList, lines);
    QFETCH(bool, holds);
    const linecheck::Constants constants = linecheck::statedConstants(lines);
    const linecheck::LineCheck check = linecheck::checkWorkedLine(lines.last(), constants);
    QCOMPARE(check.stepsChecked, 1);
    QCOMPARE(check.problems.isEmpty(), holds);
}

// Lines with equals signs but nothing to work. Each must give a count of 0 as well as no problems,
// so that reading a label, a formula or two joined texts as a step fails here even if the step
// happened to come out true.
void TestWorkedLineCheck::linesWithoutSteps_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("symbols only") << "V = I × R";
    QTest::newRow("a heading") << "Ohm's Law.";
    QTest::newRow("a value with its label") << "R1 = 4.70k";
    QTest::newRow("words between numbers") << "Vin = -0.5V : t = 5ms : R = 200kOhms";
    QTest::newRow("an equation in x") << "y = 2x + 3";
    QTest::newRow("labels side by side") << "Address = 1234 Coefficient = 4 Polynomial = 245808";
    QTest::newRow("two texts run together") << "P = 2400 = 2400kWV";
    QTest::newRow("symbols after values") << "a = (-1E+30) c = 3";
}

void TestWorkedLineCheck::linesWithoutSteps() {
    QFETCH(QString, line);
    const linecheck::LineCheck check = linecheck::checkWorkedLine(line);
    QCOMPARE(check.stepsChecked, 0);
    QVERIFY(check.problems.isEmpty());
}

// The three are 0.00342 × 7300 = 25, then 25 = 25V, then 2 × 3 = 6 after the comma. The product I
// × R has no numbers and adds nothing to the count.
void TestWorkedLineCheck::countsEveryStepOfALine() {
    // Two statements, three steps that can be worked and one symbolic.
    const linecheck::LineCheck check = linecheck::checkWorkedLine(
        QStringLiteral("V = I × R = 0.00342 × 7300 = 25 = 25V, P = 2 × 3 = 6"));
    QCOMPARE(check.stepsChecked, 3);
    QVERIFY(check.problems.isEmpty());
}

// The second column lists the steps that should be reported as calculations the check could not
// work. An empty list covers two outcomes, a line that was worked and a line that holds no
// calculation, and the test does not tell them apart.
void TestWorkedLineCheck::namesTheStepsItCannotWork_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("notWorked");
    QTest::newRow("every step worked") << "V = I × R = 0.00342 × 7300 = 25 = 25V" << QStringList{};
    // The step is true, as sin 30° squared is 0.25, but an index on the name of a function is a
    // form the check does not work. It has to say so rather than drop the step. The reported text
    // starts after the label "y =".
    QTest::newRow("an index on a function's name")
        << "y = sin²(30) = 0.25" << QStringList{QStringLiteral("sin²(30) = 0.25")};
    QTest::newRow("two numbers side by side")
        << "A = 2 × 3 4 = 24" << QStringList{QStringLiteral("2 × 3 4 = 24")};
    QTest::newRow("symbols and labels are no steps")
        << "Address = 1234 Coefficient = 4 Polynomial = 245808" << QStringList{};
    QTest::newRow("two texts run together are no step") << "P = 2400 = 2400kWV" << QStringList{};
    QTest::newRow("words between numbers are no step")
        << "{(cash price of product)/(100)} × percentage deposit = £184.38" << QStringList{};
    // V may stand for volts, but with no number before it here it is a symbol. Taking it as a unit
    // would turn the line into a calculation that cannot be worked.
    QTest::newRow("a symbol that is also a unit's letter is no number")
        << "V × Cos (53.13) = 45" << QStringList{};
    QTest::newRow("a division by a symbol") << "1/R = 1/1R" << QStringList{};
    QTest::newRow("an equation in the unknown x") << "x + 5 - 5 = 2 - 5" << QStringList{};
    QTest::newRow("a label run into the number before it") << "R1 = 1kR2 = 4.70k" << QStringList{};
    QTest::newRow("a symbol of another alphabet is no unit") << "Sin 52 ø = 49°" << QStringList{};
    QTest::newRow("a one-letter symbol is no unit") << "s = 150m in t = 10s" << QStringList{};
    QTest::newRow("a unit and then the next label") << "P = 2000000kW V = 5000" << QStringList{};
    QTest::newRow("a unit and then the next label after a blank")
        << "P = 1500 × 1.333333E-05 = 0.02W V = 1500" << QStringList{};
    QTest::newRow("the next statement's label after a number")
        << "base = 28cm; height = 10.01m top = 13cm" << QStringList{};
    QTest::newRow("a sentence after a number")
        << "3 sided polygon angles added = 180°" << QStringList{};
    QTest::newRow("a count in words is worked") << "135° × 8 sides = 1080°" << QStringList{};
    // Two places cannot be added to three, so there is no result to compare. The step is listed as
    // not worked, not as false.
    QTest::newRow("matrices of different sizes")
        << "3 5 + 7 2 1 = 10 7 6" << QStringList{QStringLiteral("3 5 + 7 2 1 = 10 7 6")};
    QTest::newRow("a result of another size than the matrices")
        << "3 5 5 + 7 2 1 = 10 7" << QStringList{QStringLiteral("3 5 5 + 7 2 1 = 10 7")};
    // A product needs as many columns in the first matrix as there are rows in the second. Here
    // that is 2 against 3.
    QTest::newRow("matrices whose sizes cannot be multiplied")
        << "[1 2; 3 4] × [1 2; 3 4; 5 6] = [1 2; 3 4]"
        << QStringList{QStringLiteral("[1 2; 3 4] × [1 2; 3 4; 5 6] = [1 2; 3 4]")};
    // The numbers are right, 5 + 12 = 17 and 15 + 24 = 39, but the product is a column and the
    // result is written as a row. A difference of shape is reported as not worked even when the
    // places agree.
    QTest::newRow("a product of another size than the matrices give")
        << "[1 2; 3 4] × [5; 6] = [17 39]"
        << QStringList{QStringLiteral("[1 2; 3 4] × [5; 6] = [17 39]")};
    QTest::newRow("a symbol's name between two values is no step")
        << "{(2)/(5)} + {(1)/(8)} = n1 = 2" << QStringList{};
}

void TestWorkedLineCheck::namesTheStepsItCannotWork() {
    QFETCH(QString, line);
    QFETCH(QStringList, notWorked);
    QCOMPARE(linecheck::checkWorkedLine(line).stepsNotWorked, notWorked);
}

void TestWorkedLineCheck::saysWhyAStepIsNoCalculation_data() {
    // Steps with numbers on both sides that are no calculation: never worked, never passed over
    // in silence, each with its reason.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("reason");
    // The two reasons are compared with the check's own wording, so a change of phrase there has
    // to be made here too.
    const QString inWords = QStringLiteral("a value named in words or symbols");
    const QString runTogether = QStringLiteral("texts run together");
    QTest::newRow("a label with a number in it") << "Side 1. = 234cm"
                                                 << "Side 1. = 234cm" << inWords;
    QTest::newRow("an equation in an unknown")
        << "16 × a + 4 × (3 × a + 3) = 23 + 3 × a"
        << "16 × a + 4 × (3 × a + 3) = 23 + 3 × a" << inWords;
    QTest::newRow("symbols multiplied") << "2a + 4b - 8c = 2(a + 2b - 4c)"
                                        << "2a + 4b - 8c = 2(a + 2b - 4c)" << inWords;
    // The label before the first equals sign is left out of the reported step, which keeps just
    // the two sides that have numbers.
    QTest::newRow("a complex number") << "Rectangular Result = 3 -j4 = 5"
                                      << "3 -j4 = 5" << inWords;
    QTest::newRow("a label run into the number before it") << "R1 = 1kR2 = 4.70k"
                                                           << "1kR2 = 4.70k" << runTogether;
    QTest::newRow("a unit and then the next label") << "P = 2000000kW V = 5000"
                                                    << "2000000kW V = 5000" << runTogether;
}

// A line of this table must end up in one list alone: no step checked, none listed as not worked,
// and one entry among those that are no calculation. The size is compared before the first entry
// is read.
void TestWorkedLineCheck::saysWhyAStepIsNoCalculation() {
    QFETCH(QString, line);
    QFETCH(QString, step);
    QFETCH(QString, reason);
    const linecheck::LineCheck check = linecheck::checkWorkedLine(line);
    QCOMPARE(check.stepsChecked, 0);
    QVERIFY(check.stepsNotWorked.isEmpty());
    QCOMPARE(check.noCalculations.size(), 1);
    QCOMPARE(check.noCalculations.first().step, step);
    QCOMPARE(check.noCalculations.first().reason, reason);
}

void TestWorkedLineCheck::layoutReadsAFraction() {
    // "I = 125/100 = 1.25A" as the fraction printer lays it out: the terms clear of the bar,
    // the row's second line well below it.
    const QList<linecheck::LaidText> texts{piece("I =", 0, 0, 20), piece("125", 25, -6, 15),
                                           piece("100", 25, 6, 15), piece("= 1.25A", 44, 0, 30),
                                           piece("P = 2 × 3 = 6", 0, 30, 60)};
    // The bar runs from x 25 to 40 at y 5, exactly as wide as the two terms. The numerator covers
    // y -6 to 4 and the denominator 6 to 16, so neither touches it, and neither lines up with the
    // 0 to 10 of the row it belongs to.
    const QList<QLineF> lines{QLineF(25, 5, 40, 5)};
    QCOMPARE(linecheck::workedRows(texts, lines),
             QStringList({"I = {(125)/(100)} = 1.25A", "P = 2 × 3 = 6"}));
}

void TestWorkedLineCheck::layoutReadsAFractionsIndexOfFullSize() {
    // "(24 / (2 × 2))² × 1/4 = 24²/(16 × 4) = 9W": the index "2" as large as the terms, level
    // with the numerator a line's height right of the bar, as the amplifier's maximum power is
    // drawn.
    const QList<linecheck::LaidText> texts{
        piece("P =", 0, 9, 20),       piece("24", 32, 0, 13),   piece("2 × 2", 25, 18, 30),
        piece("2", 66, 0, 7),         piece("×", 80, 9, 4),     piece("1", 94, 0, 7),
        piece("4", 94, 18, 7),        piece("=", 105, 9, 6),    piece("24²", 122, 0, 20),
        piece("16 × 4", 120, 18, 26), piece("= 9W", 152, 9, 30)};
    // The first bar ends at x 56 and the index starts at 66, at the height of the numerator and in
    // the same size. Size cannot tell it from a term, so its place beside the fraction has to.
    const QList<QLineF> lines{QLineF(25, 14, 56, 14), QLineF(92, 14, 102, 14),
                              QLineF(119, 14, 147, 14)};
    const QStringList rows = linecheck::workedRows(texts, lines);
    QCOMPARE(rows, QStringList({"P = {(24)/(2 × 2)}^{2} × {(1)/(4)} = {(24²)/(16 × 4)} = 9W"}));
    const linecheck::LineCheck check = linecheck::checkWorkedLine(rows.first());
    QVERIFY(check.problems.isEmpty());
    // Both equals signs give a step: (24/4)² × 1/4 is 9, and 24²/(16 × 4) is 576/64, also 9.
    QCOMPARE(check.stepsChecked, 2);
    // The same index read as a times sign would make the step false.
    QVERIFY(!linecheck::checkWorkedLine(QStringLiteral("P = {(24)/(2 × 2)}^{2} × {(1)/(4)} = 20W"))
                 .problems.isEmpty());
}

void TestWorkedLineCheck::layoutReadsNestedFractions() {
    // R = 1/(1/2 + 1/2): the short bars are read first, then the long one over them.
    const QList<linecheck::LaidText> texts{piece("R =", 0, 0, 20), piece("1", 35, -14, 5),
                                           piece("1", 26, -4, 5),  piece("2", 26, 8, 5),
                                           piece("+", 34, 2, 5),   piece("1", 44, -4, 5),
                                           piece("2", 44, 8, 5),   piece("= 1", 70, 2, 15)};
    // The long bar at y -3 cuts slightly into the rectangles of the two numerators under it, which
    // start at -4. Deciding what is above and below a bar therefore has to allow for a small
    // overlap. The expected row nests the inner fractions in the denominator of the outer one.
    const QList<QLineF> lines{QLineF(25, 7, 31, 7), QLineF(43, 7, 49, 7), QLineF(25, -3, 50, -3)};
    const QStringList rows = linecheck::workedRows(texts, lines);
    QCOMPARE(rows, QStringList({"R = {(1)/({(1)/(2)} + {(1)/(2)})} = 1"}));
    QVERIFY(linecheck::checkWorkedLine(rows.first()).problems.isEmpty());
}

void TestWorkedLineCheck::layoutReadsARootAndAnIndex() {
    // Z = √(9 + 16) = 5, the radical drawn as a short stroke, a rising stroke and a bar; then
    // tan⁻¹ with its index set up against the name.
    const QList<linecheck::LaidText> texts{piece("Z =", 0, 0, 20),    piece("9 + 16", 32, 0, 30),
                                           piece("= 5", 66, 0, 15),   piece("ø = tan", 0, 30, 35),
                                           piece("-1", 35, 27, 8, 9), piece("1 = 45°", 46, 30, 30)};
    // The third line, from x 30 to 64 at y -1, covers the text from 32 to 62 and so marks what
    // stands under the root. The bar has no text above it, which is one thing that sets it apart
    // from a fraction bar.
    const QList<QLineF> lines{QLineF(22, 8, 25, 12), QLineF(25, 12, 30, -1),
                              QLineF(30, -1, 64, -1)};
    QCOMPARE(linecheck::workedRows(texts, lines),
             QStringList({"Z = √{9 + 16} = 5", "ø = tan^{-1} 1 = 45°"}));
    // An index of -1 on the name of a function means its inverse: the angle whose tangent is 1 is
    // 45°. Read as a power it would be 1 over tan 1°, about 57.3.
    QVERIFY(linecheck::checkWorkedLine(QStringLiteral("ø = tan^{-1} 1 = 45°")).problems.isEmpty());
}

void TestWorkedLineCheck::layoutReadsWhereARootStands_data() {
    // "Cos ø = 4.71 over 32.82" with a fraction bar at y 10 and a radical whose bar is at
    // rootBarY: just under the fraction's bar it is the root of the denominator alone; above
    // the numerator it is the root of the whole fraction.
    QTest::addColumn<double>("rootBarY");
    QTest::addColumn<double>("strokeBottom");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("holds");
    // 4.71 over the root of 32.82, which is 5.73, gives 0.82. The root of the whole fraction is
    // 0.38, so the same printed result is false in the second row. The verdict therefore depends
    // on the height of one line.
    QTest::newRow("under the bar: the denominator's root")
        << 13.0 << 25.0 << "Cos ø = {(4.71)/(√{32.82})} = 0.82" << true;
    QTest::newRow("over the numerator: the whole fraction's root")
        << -3.0 << 25.0 << "Cos ø = √{{(4.71)/(32.82)}} = 0.82" << false;
}

void TestWorkedLineCheck::layoutReadsWhereARootStands() {
    QFETCH(double, rootBarY);
    QFETCH(double, strokeBottom);
    QFETCH(QString, row);
    QFETCH(bool, holds);
    const QList<linecheck::LaidText> texts{piece("Cos ø =", 0, 5, 35), piece("4.71", 52, -1, 18),
                                           piece("32.82", 56, 15, 23), piece("= 0.82", 90, 5, 26)};
    // The fraction bar comes first, then the radical's short stroke, its rising stroke and its
    // bar. The rising stroke ends where the bar starts, at x 50, and this joint has to move with
    // `rootBarY` for the three to remain one sign.
    const QList<QLineF> lines{
        QLineF(52, 10, 80, 10), QLineF(40, strokeBottom - 5, 45, strokeBottom),
        QLineF(45, strokeBottom, 50, rootBarY), QLineF(50, rootBarY, 82, rootBarY)};
    const QStringList rows = linecheck::workedRows(texts, lines);
    QCOMPARE(rows, QStringList({row}));
    QCOMPARE(linecheck::checkWorkedLine(rows.first()).problems.isEmpty(), holds);
}

void TestWorkedLineCheck::layoutPartsTextsFarApart() {
    // A figure's label and a result at the same height far across the picture are two texts.
    const QList<linecheck::LaidText> texts{piece("9k", 20, 0, 10), piece("= 999k", 300, 0, 30)};
    const QStringList rows = linecheck::workedRows(texts, {});
    // 270 units lie between the two texts, so a semicolon is put between them. Without it the row
    // would read 9k = 999k, a false step nobody wrote.
    QCOMPARE(rows, QStringList({"9k; = 999k"}));
    QCOMPARE(linecheck::checkWorkedLine(rows.first()).stepsChecked, 0);
}

void TestWorkedLineCheck::layoutLeavesADividerAlone() {
    // A rule across the picture between two rows is no fraction bar.
    const QList<linecheck::LaidText> texts{piece("V = 12V", 20, 0, 40),
                                           piece("I = 2A", 20, 14, 30)};
    // At y 12 the rule lies between a text ending at 10 and one starting at 14, just where a
    // fraction bar would be. Its width of 640 against texts of 40 and 30 is what tells it apart.
    const QList<QLineF> lines{QLineF(0, 12, 640, 12)};
    QCOMPARE(linecheck::workedRows(texts, lines), QStringList({"V = 12V", "I = 2A"}));
}

void TestWorkedLineCheck::layoutJoinsAValueSetApart_data() {
    // Rows laid out in columns, each piece far from the next (8-point text): a pie chart's
    // slice with its share set right at 185, a deviation table's "value; - mean =; deviation",
    // a cumulative frequency's "frequency +; total =; new total". Parted, none of them would
    // be worked; read as one statement, the false ones fail.
    QTest::addColumn<QList<linecheck::LaidText>>("texts");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("holds");
    const auto at = [](const QString& text, double x, double width) {
        return piece(text, x, 73, width, 8);
    };
    // The product is 11.47, so 12° is false. The value starts 31 units after the equals sign, wide
    // for 8-point text, and is joined because a statement ending in an equals sign still wants its
    // value.
    QTest::newRow("a whole degree the product does not give")
        << QList<linecheck::LaidText>{at("16", 60, 10), at("×   0.717 =", 80, 50),
                                      at("12°", 161, 24)}
        << "16 ×   0.717 = 12°" << false;
    QTest::newRow("the share as worked")
        << QList<linecheck::LaidText>{at("16", 60, 10), at("×   0.717 =", 80, 50),
                                      at("11.47°", 137, 48)}
        << "16 ×   0.717 = 11.47°" << true;
    // The gaps between the columns are of much the same width, so width alone cannot decide. The
    // second 5 joins the piece that opens with a minus, and +0.5 joins the equals sign before it,
    // while the first 5 and 0.25 have no operator to link them and stay apart.
    QTest::newRow("a deviation from the mean")
        << QList<linecheck::LaidText>{at("5", 20, 8), at("5", 60, 8), at("- 4.5 =", 100, 30),
                                      at("+0.5", 160, 20), at("0.25", 220, 20)}
        << "5; 5 - 4.5 = +0.5; 0.25" << true;
    QTest::newRow("a running total that does not add up")
        << QList<linecheck::LaidText>{at("65 +", 100, 20), at("29 =", 150, 20), at("95", 200, 10)}
        << "65 + 29 = 95" << false;
    // The first piece already has its result, (0.5 × 12) + 1 = 7. If the next were joined to it,
    // the row would go on as 7 × 12 = 6 and fail.
    QTest::newRow("a note beside a finished statement")
        << QList<linecheck::LaidText>{at("position = (0.5 × 12) + 1 = 7", 20, 120),
                                      at("× 12 = 6", 200, 40)}
        << "position = (0.5 × 12) + 1 = 7; × 12 = 6" << true;
}

void TestWorkedLineCheck::layoutJoinsAValueSetApart() {
    QFETCH(QList<linecheck::LaidText>, texts);
    QFETCH(QString, row);
    QFETCH(bool, holds);
    const QStringList rows = linecheck::workedRows(texts, {});
    QCOMPARE(rows, QStringList({row}));
    const linecheck::LineCheck check = linecheck::checkWorkedLine(rows.first());
    QCOMPARE(check.stepsChecked, 1);
    QCOMPARE(check.problems.isEmpty(), holds);
}

void TestWorkedLineCheck::layoutReadsStepsWrittenOneUnderTheOther_data() {
    // An expression in letters worked down the page: each step under it starts with "=", its
    // values written in beside it in a column of their own, and the value last. The rows are
    // one statement; parted, no step of it would be worked.
    QTest::addColumn<QList<linecheck::LaidText>>("texts");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("holds");
    // Lays out the same page with a chosen last value. The letters stand in a column at x 20 and
    // their values at x 180, and the rule at the bottom right is level with the result without
    // belonging to it. With a = 5 and c = 3 each row of values comes to 350.
    const auto bracketsRemoved = [](const QString& value) {
        return QList<linecheck::LaidText>{
            piece("8a(a + c) + 5c(a - c)", 20, 90, 107, 13),
            piece("= 8 × 5 × (5 + 3) + 5 × 3 × (5 - 3)", 180, 90, 170, 13),
            piece("= 8a² + 8ac + 5ca - 5c²", 20, 128, 122, 13),
            piece("= 8 × 5 × 5 + 8 × 5 × 3 + 5 × 3 × 5 - 5 × 3 × 3", 180, 128, 233, 13),
            piece("= 8a² + 13ca - 5c²", 20, 166, 95, 13),
            piece("= 8 × 5 × 5 + 13 × 3 × 5 - 5 × 3 × 3", 180, 166, 180, 13),
            piece(value, 20, 205, 30, 13),
            piece("Rules for removing brackets.", 320, 205, 163, 13)};
    };
    const QString chain = QStringLiteral(
        "8a(a + c) + 5c(a - c) = 8 × 5 × (5 + 3) + 5 × 3 × (5 - 3) = 8a² + 8ac + 5ca - 5c² = "
        "8 × 5 × 5 + 8 × 5 × 3 + 5 × 3 × 5 - 5 × 3 × 3 = 8a² + 13ca - 5c² = "
        "8 × 5 × 5 + 13 × 3 × 5 - 5 × 3 × 3 = ");
    QTest::newRow("brackets removed, the value as worked")
        << bracketsRemoved("= 350")
        << QStringList{chain + "350", QStringLiteral("Rules for removing brackets.")} << 3 << true;
    // The rows are the same but for the last value, so the three steps are still counted and just
    // the one that ends in 351 is false. This shows that the joined chain is compared through to
    // its end.
    QTest::newRow("brackets removed, the value off by one")
        << bracketsRemoved("= 351")
        << QStringList{chain + "351", QStringLiteral("Rules for removing brackets.")} << 3 << false;
    // A note beside the column between two steps, and the value in a larger size.
    QTest::newRow("a factor taken out, a note beside the column")
        << QList<linecheck::LaidText>{piece("3a + 9b", 150, 90, 45, 16),
                                      piece("= 3 × 5 + 9 × 7", 250, 90, 76, 13),
                                      piece("= 3(a + 3b)", 150, 128, 66, 16),
                                      piece("= 3 × (5 + 3 × 7)", 250, 128, 84, 13),
                                      piece("3 is a factor of both 3 and 9.", 250, 147, 147, 13),
                                      piece("= 77", 150, 166, 25, 16)}
        << QStringList{"3a + 9b = 3 × 5 + 9 × 7 = 3(a + 3b) = 3 × (5 + 3 × 7) = 77",
                       "3 is a factor of both 3 and 9."}
        << 2 << false;
    // A step's values too long for their row: the rest set a little in on the next row, with
    // the sign that joins it. Read apart, the first row would be a step that does not hold.
    const auto valuesOnTwoRows = [](const QString& rest) {
        // The values of the third row are too long and go on at y 116, 12 units in from the column
        // at x 180. With a = 2 and b = 3 the full row is 42 - 63 - 24 + 16 = -29. Its first half
        // alone is -21, so leaving out the rest would make a true page look false.
        return QList<linecheck::LaidText>{
            piece("7b(a - b) - 4a(b - a)", 20, 70, 107, 13),
            piece("= 7 × 3 × (2 - 3) - 4 × 2 × (3 - 2)", 180, 70, 170, 13),
            piece("= 7ba - 7b² - 4ab + 4a²", 20, 100, 122, 13),
            piece("= 7 × 3 × 2 - 7 × 3 × 3", 180, 100, 115, 13),
            piece(rest, 192, 116, 115, 13),
            piece("= 3ab - 7b² + 4a²", 20, 130, 95, 13),
            piece("= 3 × 2 × 3 - 7 × 3 × 3 + 4 × 2 × 2", 180, 130, 170, 13),
            piece("= -29", 20, 160, 30, 13)};
    };
    // Builds the one expected statement, with the second half of the values put back directly
    // after the first half and before the next equals sign.
    const auto twoRowChain = [](const QString& rest) {
        return QStringList{
            "7b(a - b) - 4a(b - a) = 7 × 3 × (2 - 3) - 4 × 2 × (3 - 2) = 7ba - 7b² - 4ab + 4a² = "
            "7 × 3 × 2 - 7 × 3 × 3 " +
            rest + " = 3ab - 7b² + 4a² = 3 × 2 × 3 - 7 × 3 × 3 + 4 × 2 × 2 = -29"};
    };
    QTest::newRow("a step's values on two rows, as worked")
        << valuesOnTwoRows("- 4 × 2 × 3 + 4 × 2 × 2") << twoRowChain("- 4 × 2 × 3 + 4 × 2 × 2") << 3
        << true;
    // The last product becomes 24 in place of 16, so the long row comes to -21 and no longer
    // agrees with the -29 of the others. The second line must therefore count in the result and
    // not just appear in the text.
    QTest::newRow("a step's values on two rows, the second off")
        << valuesOnTwoRows("- 4 × 2 × 3 + 4 × 2 × 3") << twoRowChain("- 4 × 2 × 3 + 4 × 2 × 3") << 3
        << false;
    // A step in letters too long for two columns: its values stand alone on the next row, set
    // right, and the steps go on under the letters.
    QTest::newRow("the values of a long step on a row of their own")
        << QList<linecheck::LaidText>{piece("(3c + 3) × (4c - 2)", 20, 90, 94, 13),
                                      piece("= (3 × 3 + 3) × (4 × 3 - 2)", 230, 90, 130, 13),
                                      piece("= (3c × 4c) - (3c × 2) + (4c × 3) - (3 × 2)", 20, 128,
                                            210, 13),
                                      piece(
                                          "= (3 × 3 × 4 × 3) - (3 × 3 × 2) + (4 × 3 × 3) - (3 × 2)",
                                          180, 154, 263, 13),
                                      piece("= 12c² + 6c - 6", 20, 186, 78, 13),
                                      piece("= 12 × 3 × 3 + 6 × 3 - 6", 245, 186, 120, 13),
                                      piece("= 120", 20, 224, 30, 13)}
        << QStringList{"(3c + 3) × (4c - 2) = (3 × 3 + 3) × (4 × 3 - 2) = (3c × 4c) - (3c × 2) + "
                       "(4c × 3) - (3 × 2) = (3 × 3 × 4 × 3) - (3 × 3 × 2) + (4 × 3 × 3) - (3 × 2) "
                       "= 12c² + 6c - 6 = 12 × 3 × 3 + 6 × 3 - 6 = 120"}
        << 3 << true;
}

// The chain is expected as the first row, and it is the one that is worked. A note that follows it
// is covered by the comparison of the rows.
void TestWorkedLineCheck::layoutReadsStepsWrittenOneUnderTheOther() {
    QFETCH(QList<linecheck::LaidText>, texts);
    QFETCH(QStringList, rows);
    QFETCH(int, steps);
    QFETCH(bool, holds);
    const QStringList read = linecheck::workedRows(texts, {});
    QCOMPARE(read, rows);
    const linecheck::LineCheck check = linecheck::checkWorkedLine(read.first());
    QCOMPARE(check.stepsChecked, steps);
    QCOMPARE(check.problems.isEmpty(), holds);
}

// These pages set the limits of the joining tested just before. An equals sign at the start of a
// row is not enough, and the position and content of the rows above have to fit a chain in letters
// as well.
void TestWorkedLineCheck::layoutLeavesRowsStartingEqualsThatAreNoChain_data() {
    // Rows that start with "=" under another row without being a step of a chain in letters:
    // joined to the row above, each would be read as a step that is not written.
    QTest::addColumn<QList<linecheck::LaidText>>("texts");
    QTest::addColumn<QStringList>("rows");
    // Joined to the row above, this would read "Index = 0 = 2.123456", a false step made up by the
    // layout.
    QTest::newRow("a number's digits under its index, set right")
        << QList<linecheck::LaidText>{piece("Index = 0", 150, 96, 51, 13),
                                      piece("=  2.123456", 190, 122, 67, 16),
                                      piece("Ordinary form = 2.123456", 100, 160, 152, 16)}
        << QStringList{"Index = 0", "=  2.123456", "Ordinary form = 2.123456"};
    // The values do belong together, as 163851/40 is 4096 11/40, but the rows are sums of numbers
    // and not steps worked from letters. The result also starts at x 200, left of the sum at 209,
    // and the row above holds a second text at x 20.
    QTest::newRow("a sum of fractions, its value under it a little left")
        << QList<linecheck::LaidText>{piece("n1 = n1 × 8 : n2 = n2 × 5", 20, 90, 129, 13),
                                      piece("{(16)/(40)} + {(163835)/(40)}", 209, 84, 94, 16),
                                      piece("= {(163851)/(40)}", 200, 142, 56, 16),
                                      piece("= 4096 {(11)/(40)}", 200, 193, 60, 16),
                                      piece("{(2)/(5)} + 4095 {(7)/(8)} =", 110, 279, 170, 16),
                                      piece("n1 = 2", 450, 282, 37, 16)}
        << QStringList{"n1 = n1 × 8 : n2 = n2 × 5; {(16)/(40)} + {(163835)/(40)}",
                       "= {(163851)/(40)}", "= 4096 {(11)/(40)}",
                       "{(2)/(5)} + 4095 {(7)/(8)} = n1 = 2"};
    // The sum in words starts at x 380 on the same level as a row of the table, so that row opens
    // with table cells. Joining the rows under it would tie the total 53.47 to those cells.
    QTest::newRow("a sum in words beside a table, its value under it")
        << QList<linecheck::LaidText>{piece("9", 83, 164, 7, 13),
                                      piece("6.72", 137, 164, 23, 13),
                                      piece("Sum for week 19 = Sum for wk.18", 380, 166, 177, 13),
                                      piece("+ (Data wk. 19 - Data wk. 14)", 380, 186, 153, 13),
                                      piece("= 53.47", 380, 200, 40, 13),
                                      piece("12", 77, 214, 13, 13),
                                      piece("5.87", 137, 214, 23, 13),
                                      piece("53.47", 195, 214, 30, 13)}
        << QStringList{"9; 6.72; Sum for week 19 = Sum for wk.18", "+ (Data wk. 19 - Data wk. 14)",
                       "= 53.47", "12; 5.87; 53.47"};
}

// Only the rows are compared here, as the point is where the text is parted. No row is handed to
// the line check.
void TestWorkedLineCheck::layoutLeavesRowsStartingEqualsThatAreNoChain() {
    QFETCH(QList<linecheck::LaidText>, texts);
    QFETCH(QStringList, rows);
    QCOMPARE(linecheck::workedRows(texts, {}), rows);
}

void TestWorkedLineCheck::layoutReadsMatricesFromTheirGrids_data() {
    // A 3 × 2 matrix times a 2 × 3 one, as the multiplication page draws them: a piece to each
    // row of the factors, a piece to each place of the result, an operator alone between two
    // grids, and the factor with two rows set at heights between the other's three. Read row
    // by row the grids' rows would run together; read as grids, each place is worked.
    QTest::addColumn<QString>("bottomRight");
    QTest::addColumn<bool>("holds");
    QTest::newRow("the product as worked") << "13" << true;
    QTest::newRow("one place off by one") << "14" << false;
}

void TestWorkedLineCheck::layoutReadsMatricesFromTheirGrids() {
    QFETCH(QString, bottomRight);
    QFETCH(bool, holds);
    QList<linecheck::LaidText> texts{piece("Matrix A", 30, 15, 40, 12),
                                     piece("0 2", 40, 37, 18, 12),
                                     piece("5 6", 40, 53, 18, 12),
                                     piece("1 3", 40, 69, 18, 12),
                                     piece("×", 95, 50, 10, 12),
                                     piece("6 7 4", 130, 43, 30, 12),
                                     piece("8 5 3", 130, 63, 30, 12),
                                     piece("=", 195, 50, 10, 12),
                                     piece("Matrix identifiers (rows, columns)", 450, 55, 170, 12)};
    const QStringList product{"16", "10", "6", "78", "65", "38", "30", "22", bottomRight};
    // Places the nine results in three columns 50 apart and three rows 16 apart: the remainder by
    // 3 picks the column, the quotient the row. The rows fall at y 37, 53 and 69, level with those
    // of the first factor, while the second factor has its rows at 43 and 63.
    for (int place = 0; place < 9; ++place)
        texts << piece(product.at(place), 250 + 50 * (place % 3), 37 + 16 * (place / 3), 12, 12);
    const QString statement =
        "[0 2; 5 6; 1 3] × [6 7 4; 8 5 3] = [16 10 6; 78 65 38; 30 22 " + bottomRight + "]";
    const QStringList rows = linecheck::workedRows(texts, {});
    // The caption above and the note on the right have to stay rows of their own. The last place
    // is row 1 3 times column 4 3, that is 4 + 9 = 13, so with "14" the text is read just the same
    // and only the verdict changes.
    QCOMPARE(rows, QStringList({"Matrix A", statement, "Matrix identifiers (rows, columns)"}));
    const linecheck::LineCheck check = linecheck::checkWorkedLine(rows.at(1));
    // A whole product of matrices counts as one step, however many places it has.
    QCOMPARE(check.stepsChecked, 1);
    QVERIFY(check.stepsNotWorked.isEmpty());
    QCOMPARE(check.problems.isEmpty(), holds);
}

void TestWorkedLineCheck::layoutKeepsRowsOneOverTheOtherApart() {
    // Two rows of working with a figure's labels far to their right, one label level with each
    // row and the labels level with each other: the rows stay two, each with its own result.
    const QList<linecheck::LaidText> texts{
        piece("Y = 3 + 4", 50, 100, 60), piece("= 7", 115, 100, 20),
        piece("Z = 2 × 3", 50, 118, 60), piece("= 6", 115, 118, 20),
        piece("Bc", 400, 106, 12),       piece("G", 450, 112, 10)};
    // The label at y 106 overlaps the first row and the label at 112 overlaps both the second row
    // and the first label. Grouping by overlap from text to text would link the two rows into one,
    // so each text must be measured against its row.
    const QStringList rows = linecheck::workedRows(texts, {});
    QCOMPARE(rows.size(), 2);
    // The start of each row is tested and not its whole text, because the label level with it may
    // follow after a parting mark.
    QVERIFY2(rows.first().startsWith("Y = 3 + 4 = 7"), qPrintable(rows.join(" | ")));
    QVERIFY2(rows.last().startsWith("Z = 2 × 3 = 6"), qPrintable(rows.join(" | ")));
    int steps = 0;
    for (const QString& row : rows) {
        const linecheck::LineCheck check = linecheck::checkWorkedLine(row);
        steps += check.stepsChecked;
        QVERIFY(check.problems.isEmpty());
        QVERIFY(check.stepsNotWorked.isEmpty());
    }
    QCOMPARE(steps, 2);
}

void TestWorkedLineCheck::layoutLeavesATableWorkedRowByRow() {
    // A deviation table: each row worked on its own with an operator of its own, the values,
    // the mean and the deviations in columns. The columns are no matrices: each row is a step.
    QList<linecheck::LaidText> texts;
    const QStringList values{"8.00", "4.00", "2.00"};
    const QStringList deviations{"+1.83", "-2.17", "-4.17"};
    // The rows are 16 apart and the pieces within a row at most 8 apart, so each row reads as one
    // statement with single blanks. The minus and the equals sign are repeated in each row, unlike
    // the lone operator between two grids.
    for (int row = 0; row < 3; ++row) {
        const double y = 20 + 16 * row;
        texts << piece(values.at(row), 20, y, 20) << piece("-", 44, y, 5)
              << piece("6.17", 52, y, 20) << piece("=", 76, y, 5)
              << piece(deviations.at(row), 84, y, 24);
    }
    const QStringList rows = linecheck::workedRows(texts, {});
    // The sign of the deviation is kept as written, so the plus of +1.83 has to reach the check
    // and be read as part of the number.
    QCOMPARE(rows,
             QStringList({"8.00 - 6.17 = +1.83", "4.00 - 6.17 = -2.17", "2.00 - 6.17 = -4.17"}));
    for (const QString& row : rows) {
        const linecheck::LineCheck check = linecheck::checkWorkedLine(row);
        QCOMPARE(check.stepsChecked, 1);
        QVERIFY(check.problems.isEmpty());
    }
}

void TestWorkedLineCheck::layoutReadsTablesAddedPlaceByPlace_data() {
    // Two shops' sales tables added into a third, as the matrix addition page draws them: each
    // table with its headings over a rule that the lines between its columns cross, its rows
    // labelled, an operator alone between two tables. The rule is no fraction bar; the tables
    // are read as matrices and their sum worked place by place.
    QTest::addColumn<QString>("lastPlace");
    QTest::addColumn<bool>("holds");
    QTest::newRow("the totals as worked") << "12" << true;
    QTest::newRow("one total off by one") << "13" << false;
}

void TestWorkedLineCheck::layoutReadsTablesAddedPlaceByPlace() {
    QFETCH(QString, lastPlace);
    QFETCH(bool, holds);
    const QList<QStringList> tables{
        {"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"6", "8", "10", lastPlace}};
    QList<linecheck::LaidText> texts;
    QList<QLineF> lines;
    // Each table takes 120 units across. The rule under its headings is at y 14, with text above
    // and below it as a fraction would have, and is crossed at x + 40 and x + 60 by lines running
    // from y 0 to 60.
    for (int t = 0; t < 3; ++t) {
        const double x = 20 + 120 * t;
        texts << piece("Mon", x + 20, 0, 20) << piece("Tues", x + 45, 0, 25)
              << piece("A", x + 5, 18, 6) << piece("B", x + 5, 34, 6);
        for (int place = 0; place < 4; ++place)
            texts << piece(tables.at(t).at(place), x + 25 + 25 * (place % 2), 18 + 16 * (place / 2),
                           8);
        lines << QLineF(x, 14, x + 70, 14) << QLineF(x + 40, 0, x + 40, 60)
              << QLineF(x + 60, 0, x + 60, 60);
    }
    // The operators are at y 26, between the rows at 18 and 34, in the gaps left of the second and
    // third tables. Belonging to neither row is what marks them as standing between whole tables.
    texts << piece("+", 110, 26, 6) << piece("=", 230, 26, 6);
    const QString statement = "[1 2; 3 4] + [5 6; 7 8] = [6 8; 10 " + lastPlace + "]";
    const QStringList rows = linecheck::workedRows(texts, lines);
    // Looks for the statement among the rows instead of comparing the full list, so the rows made
    // from headings and labels are left open. The check then works the same text, in which 4 + 8 =
    // 12 decides the last place.
    QVERIFY2(rows.contains(statement), qPrintable(rows.join(" | ")));
    const linecheck::LineCheck check = linecheck::checkWorkedLine(statement);
    QCOMPARE(check.stepsChecked, 1);
    QCOMPARE(check.problems.isEmpty(), holds);
}

// Gives the program a `main` with a core application and no window system, which is enough because
// the layout is tested on plain rectangles and lines and nothing is painted. The included moc
// output has to follow the class, since it defines the meta-object through which Qt Test finds the
// slots.
QTEST_GUILESS_MAIN(TestWorkedLineCheck)
#include "tst_worked_line_check.moc"
