// The AC pages' worked lines as a learner checks them on a calculator: each step worked from its
// numbers exactly as printed gives the next value printed. The rows are values at which a step
// once did not hold (an operand rounded short of the figures its step was worked from, or an
// entry shown with fewer figures than it was typed with).
#include "tools/probe/worked_line_check.h"
#include "topics/ac_quantities/ac_measurement_calculations.h"
#include "topics/ac_quantities/ac_power_calculations.h"
#include "topics/ac_quantities/ac_theory_calculations.h"
#include "topics/ac_quantities/ac_volts_current_calculations.h"
#include "topics/ac_quantities/complex_numbers_calculations.h"

#include <QTest>

namespace {

// A line in the form the check reads: a drawn fraction as "{(numerator)/(denominator)}".
QString checkable(const WorkedLine& line) {
    if (!line.hasFraction())
        return line.text;
    QString label = line.label;
    label.replace(QStringLiteral("tansup(-1)"), QStringLiteral("tan^{-1}"));
    return label + (line.labelEquals ? QStringLiteral(" = ") : QStringLiteral(" ")) +
           QStringLiteral("{(") + line.numerator + QStringLiteral(")/(") + line.denominator +
           QStringLiteral(")} ") + line.text.trimmed();
}

// A root drawn over its term, followed by its result.
QString rootLine(const QString& label, const QString& term, const QString& result) {
    return label + QStringLiteral("√{") + term + QStringLiteral("}") + result;
}

QStringList checkable(const std::vector<WorkedLine>& lines) {
    QStringList texts;
    for (const WorkedLine& line : lines)
        texts << checkable(line);
    return texts;
}

} // namespace

class TestAcLinesHold : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void linesHold_data();
    void linesHold();
};

void TestAcLinesHold::linesHold_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("leastSteps"); // steps the check must be able to work out

    // Once "Peak-to-Peak = 141.44 × 2 = 282.89" (282.88).
    QTest::newRow("RMS 100") << checkable(rmsWorkedLines(100)) << 3;
    QTest::newRow("RMS 0.001") << checkable(rmsWorkedLines(0.001f)) << 3;
    QTest::newRow("RMS typed with four figures") << checkable(rmsWorkedLines(0.4567f)) << 3;
    // Once "RMS = 40000 × 0.70721 = 28288.54" (28288.4).
    QTest::newRow("peak 40000") << checkable(peakWorkedLines(40000)) << 3;
    {
        // Once "Combined V = √{173.21² + 101²} = 200.50".
        const CombiningWorkedLines c = combiningWorkedLines(100, 200, 89.71f);
        QTest::newRow("combined voltages at 89.71°")
            << QStringList{c.va.text, c.vb.text,
                           rootLine(QStringLiteral("Combined V = "), c.rootTerm, c.rootResult),
                           checkable(c.phase)}
            << 4;
    }
    // Once "t1 = 3.3333 × 60/360 = 0.55556" (0.55555).
    QTest::newRow("angular values at 0.3Hz") << checkable(angularWorkedLines(100, 0.3f, 60)) << 4;
    QTest::newRow("sine at 0.999°") << checkable(angularWorkedLines(100, 50, 0.999f)) << 4;
    {
        // Once "Combined I = √{0.01083² + 0.02625²} = 0.02839".
        const CombiningCurrentsWorkedLines c =
            combiningCurrentsWorkedLines(0.0082f, 0.0284f, 22.4f);
        QTest::newRow("combined currents")
            << QStringList{c.ia.text, c.ib.text,
                           rootLine(QStringLiteral("Combined I = "), c.rootTerm, c.rootResult),
                           checkable(c.phase)}
            << 5;
    }
    // Once "V @ 60° = 13.07 × -Cos(60) = (-6.54) = -6.53V".
    QTest::newRow("capacitor at 60°")
        << checkable(instantaneousWorkedLines(ReactiveComponent::Capacitor, 13.07f, 0.02f, 60))
        << 4;
    // Once "Resistance = 50/0.0501 = 999" and "Current = 50/1 = 50.05" for R 0.999.
    QTest::newRow("Ohm's law, R 0.999") << checkable(acOhmsLawWorkedLines(50, 0.999f)) << 5;
    QTest::newRow("Ohm's law, V 1, R 1500") << checkable(acOhmsLawWorkedLines(1, 1500)) << 5;
    {
        // Oscilloscope: 1.57 divisions at 0.01 s, once "1/(0.01 × 1.57) = 63.73Hz" (63.69).
        const OscilloscopeSettings s = oscilloscopeSettings(0.5f, 0.649f, 0.55f, 0.65f);
        QTest::newRow("oscilloscope") << checkable(oscilloscopeWorkedLines(s)) << 2;
    }
    // Once "VL = 0.02219 × 1500 = 33.29 = 33.28V".
    QTest::newRow("series RCL") << checkable(seriesRclWorkedLines(0.02219f, 200, 1500, 1.1f)) << 6;
    {
        // Once "I = 230/235.73 = 0.97571" (0.97569).
        const ComplexRcWorkedLines c = complexRcWorkedLines(230, 220, 4.7e-6f, 400);
        QTest::newRow("RC series in complex form")
            << QStringList{checkable(c.xc),
                           rootLine(QStringLiteral("Z = "), c.zRootTerm, c.zRootResult),
                           QStringLiteral("ø = ") + checkable(c.angle),
                           checkable(c.current),
                           c.vr,
                           c.vc}
            << 8;
    }
    {
        // Once "L = 5.40/(2 × 3.14159 × 1000000) = 8.594367E-07 = 859.44nH".
        const ComplexImpedanceWorkedLines c = complexImpedanceWorkedLines(100, 1000000, 2.6f, 5.4f);
        QTest::newRow("impedance at 1MHz")
            << QStringList{checkable(c.reactive),
                           rootLine(QStringLiteral("Z = "), c.zRootTerm, c.zRootResult),
                           checkable(c.current)}
            << 5;
    }
    {
        // Once "ø = tan⁻¹ 5.40/(-0.01) + 180° = -89.89° + 180° = 90.11°".
        const ComplexToPolarWorkedLines c = complexToPolarWorkedLines(-0.01f, 5.4f);
        QTest::newRow("polar form near the +j axis") << QStringList{checkable(c.angle)} << 2;
    }
    // Once "Resultant Amplitude = 1.18 × 3.0 = 3.55" for 1.183.
    QTest::newRow("product of 1.183 and 3")
        << checkable(complexProductWorkedLines(1.183f, 45, 3, 250, false)) << 2;
    {
        // Once "r = V * Cos ø = 1001 × 0.70711 = 707.81" (707.82).
        const std::vector<QString> parts = complexPolarToRectangularLines(1001, 45);
        QTest::newRow("polar to rectangular, 1001") << QStringList(parts.begin(), parts.end()) << 1;
    }
    // Once "10 log × 10/0.001 = 40dB", a logarithm of 10 times the ratio, which no step reads.
    QTest::newRow("gain in decibels") << QStringList{QStringLiteral("Gain / loss = ") +
                                                     checkable(acPowerGainWorkedLine(0.001f, 10))}
                                      << 1;
    QTest::newRow("gain of 4.443W over 1mW")
        << QStringList{QStringLiteral("Gain / loss = ") +
                       checkable(acPowerGainWorkedLine(0.001f, 4.443f))}
        << 1;
    {
        // Once "Reactive = Sin (48.79) × 1.670 × 0.05 = 62.80mVA" (62.82).
        const AcSeriesPowerWorkedLines l =
            acPowerSeriesWorkedLines(0.05f, 22, acPowerRlSeries(0.05f, 22, 0.01f, 400));
        QTest::newRow("RL series power")
            << QStringList{l.truePower, rootLine(l.apparentLabel, l.apparentTerm, l.apparentResult),
                           l.reactivePower}
            << 3;
    }
    // Once "Rp = 100²/1.59 = 6280" and "Rp = 2.50 × 0.00141 = 0.00351".
    QTest::newRow("capacitor reactive power")
        << checkable(acPowerReactiveWorkedLines(acPowerCapacitive(100, 1e-3f, 100), false)) << 6;
    QTest::newRow("inductor reactive power")
        << checkable(acPowerReactiveWorkedLines(acPowerInductive(2.5f, 0.9f, 50), true)) << 6;
    {
        // Once "XL = 2 × pi × 50 × 7.27 = 2283.62" for 7.269, and the currents from rounded
        // reactances.
        const AcPowerFactorWorkedLines l = acPowerFactorWorkedLines(250, 50, 500, 7.269f, 1e-6f);
        QStringList lines{
            l.xl, rootLine(QStringLiteral("IT = "), l.itTerm, l.itResult), checkable(l.angle),
            checkable(l.powerFactor) + QLatin1Char(' ') + QStringLiteral("= {(") +
                l.currentRatio.numerator + QStringLiteral(")/(") + l.currentRatio.denominator +
                QStringLiteral(")} ") + l.currentRatio.text.trimmed()};
        for (const WorkedLine& fraction : l.fractions)
            lines << checkable(fraction);
        QTest::newRow("power factor correction") << lines << 14;
    }
}

void TestAcLinesHold::linesHold() {
    QFETCH(const QStringList, lines);
    QFETCH(const int, leastSteps);
    int steps = 0;
    QStringList problems;
    for (const QString& line : lines) {
        const linecheck::LineCheck check = linecheck::checkWorkedLine(line);
        steps += check.stepsChecked;
        for (const linecheck::StepProblem& problem : check.problems)
            problems << line + QStringLiteral(": ") + problem.step + QStringLiteral(" (") +
                            problem.detail + u')';
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    QVERIFY2(steps >= leastSteps, qPrintable(QString::number(steps) + QStringLiteral(" steps")));
}

QTEST_APPLESS_MAIN(TestAcLinesHold)
#include "tst_ac_lines_hold.moc"
