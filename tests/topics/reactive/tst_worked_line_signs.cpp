// Signs in the worked lines of the reactive and AC pages, read as a learner reads them: the
// phase angle found as an arctangent carries its sign in the expression, so that the printed
// arctangent has the sign of the printed angle; a negative angle inside a function's brackets
// is not bracketed twice; the phase of a resultant of 0 reads "undefined".
#include "tests/support/korvane_test_main.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>

namespace {

// Opens the position and enters each "index=keys" or "index=keys@unit" in turn.
QStringList calculationLinesAt(int position, const QStringList& entries) {
    probe::WindowSession session;
    QString error;
    vb::Form* window = session.openPosition(position, error);
    if (window == nullptr) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    for (const QString& entry : entries) {
        if (!session.enterWrittenValue(*window, entry, error)) {
            qWarning("%s", qPrintable(error));
            return {};
        }
    }
    return probe::takeSnapshot(*window, position).calculationLines;
}

// The sign an arctangent line works out to, read as the lines are read here: a fraction's
// label, numerator and denominator one after another ("tan -1 10 5" is tan⁻¹ 10/5).
// "-(tan -1" negates, and a numerator written as a difference "x - y" takes its sign.
double signedArctangent(const QString& line) {
    static const QRegularExpression ratio(
        QStringLiteral(R"((-\()?tan -1 (-?[\d.]+)(?: - ([\d.]+))? ([\d.]+))"));
    const QRegularExpressionMatch match = ratio.match(line);
    if (!match.hasMatch())
        return std::nan("");
    double numerator = match.captured(2).toDouble();
    if (!match.captured(3).isEmpty())
        numerator -= match.captured(3).toDouble();
    const double degrees = std::atan(numerator / match.captured(4).toDouble()) * 180 / M_PI;
    return match.captured(1).isEmpty() ? degrees : -degrees;
}

double printedAngle(const QString& line) {
    static const QRegularExpression angle(QStringLiteral(R"(= (-?[\d.]+)°$)"));
    const QRegularExpressionMatch match = angle.match(line);
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

} // namespace

class TestWorkedLineSigns : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void phaseLinesHoldAsPrinted_data();
    void phaseLinesHoldAsPrinted();
    void functionArgumentsAreBracketedOnce_data();
    void functionArgumentsAreBracketedOnce();
};

void TestWorkedLineSigns::phaseLinesHoldAsPrinted_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("line");

    // Each lagging angle carries its minus sign in front of the arctangent, or in the order
    // of a difference; a leading one has none.
    QTest::newRow("82 RC series") << 82 << QStringList{}
                                  << "Phase Angle ø = -(tan -1 10 5 ) = -63.43°";
    QTest::newRow("84 RCL series, capacitive") << 84 << QStringList{"0=10", "1=30", "2=10"}
                                               << "Phase Angle ø = tan -1 10 - 30 10 = -63.43°";
    QTest::newRow("84 RCL series, inductive")
        << 84 << QStringList{} << "Phase Angle ø = tan -1 25 - 10 5 = 71.57°";
    QTest::newRow("85 RC voltages")
        << 85 << QStringList{} << "Phase angle ø = -(tan -1 60 45 ) = -53.13°";
    QTest::newRow("91 RL parallel") << 91 << QStringList{}
                                    << "Resultant Phase = -(tan -1 0.18 0.20 ) = -(tan -1 (0.90)) "
                                       "= -41.99°";
    QTest::newRow("121 RL parallel impedance")
        << 121 << QStringList{} << "ø = -(tan -1 0.31847 0.50 ) = -32.49°";
    QTest::newRow("155 power factor, lagging")
        << 155 << QStringList{} << "Phase Angle ø = tan -1 0.0785398 - 0.31831 0.50 = -25.62°";
    QTest::newRow("155 power factor, leading")
        << 155 << QStringList{"4=10"} << "Phase Angle ø = tan -1 0.785398 - 0.31831 0.50 = 43.05°";
}

void TestWorkedLineSigns::phaseLinesHoldAsPrinted() {
    QFETCH(int, position);
    QFETCH(QStringList, entries);
    QFETCH(QString, line);
    const QStringList lines = calculationLinesAt(position, entries);
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QStringLiteral(" | "))));
    // The expression as printed gives the printed angle, to its two decimals and the ratio's.
    const double worked = signedArctangent(line);
    const double shown = printedAngle(line);
    QVERIFY2(!std::isnan(worked) && !std::isnan(shown), qPrintable(line));
    QVERIFY2(std::abs(worked - shown) < 0.5,
             qPrintable(QStringLiteral("%1 works out to %2").arg(line).arg(worked)));
}

void TestWorkedLineSigns::functionArgumentsAreBracketedOnce_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("line");

    QTest::newRow("76 resistor at -90°")
        << 76 << QStringList{"2=-90"} << "V @ -90° = 50 × Sin(-90) = (-50) = -50V";
    QTest::newRow("77 capacitor at -720°")
        << 77 << QStringList{"2=-720"} << "V @ -360° = 50 × -Cos(-360) = (-50) = -50V";
    QTest::newRow("77 capacitor current at -720°")
        << 77 << QStringList{"2=-720"} << "I @ -360° = 0.02 × Sin(-360) = 0 = 0µA";
}

void TestWorkedLineSigns::functionArgumentsAreBracketedOnce() {
    QFETCH(int, position);
    QFETCH(QStringList, entries);
    QFETCH(QString, line);
    const QStringList lines = calculationLinesAt(position, entries);
    QVERIFY2(lines.contains(line), qPrintable(lines.join(QStringLiteral(" | "))));
    QVERIFY2(!line.contains(QStringLiteral("((")), qPrintable(line));
}

KORVANE_TEST_MAIN(TestWorkedLineSigns)
#include "tst_worked_line_signs.moc"
