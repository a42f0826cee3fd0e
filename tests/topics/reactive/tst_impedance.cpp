// The impedance window opened through the contents and worked through the value-entry
// dialog: each sub-topic's fields, results and worked lines, the buttons moving up by one in
// the parallel sub-topics, the shared values restored by the contents, the hand-built
// impedance fraction of the RCL parallel circuit, R and Z near resonance, and screenshots of
// every sub-topic.
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/message_box_responder.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "topics/reactive/Impedance.h"

#include <QTest>
#include <cmath>

namespace {

constexpr int ImpedancePosition = 117; // sub-topic 0 of the impedance topic

void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

bool samePoint(QPointF a, QPointF b) {
    return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5;
}

// The impedance triangle among the picture's lines: a horizontal base from the marked vertex,
// an upright side from the base's far end, and the hypotenuse from the vertex to the upright's
// other end. Its lengths are the base's and the upright's; none found gives {0, 0}.
QPointF triangleSides(const vb::PictureBox& picture) {
    const std::vector<vb::LineShape> lines = picture.drawList().lines();
    const auto joins = [](const vb::LineShape& line, QPointF a, QPointF b) {
        return (samePoint(line.from, a) && samePoint(line.to, b)) ||
               (samePoint(line.from, b) && samePoint(line.to, a));
    };
    for (const vb::LineShape& base : lines) {
        if (base.from.y() != base.to.y() || base.from.x() >= base.to.x())
            continue;
        for (const vb::LineShape& upright : lines) {
            if (upright.from.x() != upright.to.x() || upright.from.y() == upright.to.y())
                continue;
            QPointF top;
            if (samePoint(upright.from, base.to))
                top = upright.to;
            else if (samePoint(upright.to, base.to))
                top = upright.from;
            else
                continue;
            for (const vb::LineShape& hypotenuse : lines) {
                if (joins(hypotenuse, base.from, top))
                    return {base.to.x() - base.from.x(), std::abs(top.y() - base.to.y())};
            }
        }
    }
    return {0, 0};
}

} // namespace

class TestImpedance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void subTopics_data();
    void subTopics();
    void enteredValuesAreSharedUntilTheContentsRestoresThem();
    void rclParallelFractionIsCentredOverItsBar();
    void theTriangleHasRAlongItsBase_data();
    void theTriangleHasRAlongItsBase();
    void aDominantPhasorStaysClearOfTheTexts_data();
    void aDominantPhasorStaysClearOfTheTexts();
    void nearResonanceRAndZStayReadable();
    void screenshots();
};

void TestImpedance::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");

    QTest::newRow("RC series") << 0 << "RC Series Impedance" << QStringList{"100R", "100µF", "50Hz"}
                               << QStringList{"w = 314.16", "Xc = 31.83R", "Impedance Z = 104.94R",
                                              "Phase Angle -17.66°"}
                               << QStringList{"w = 2 × 3.14159 × 50 = 314.16", "= 31.83 = 31.83R",
                                              ") = -17.66°"};
    QTest::newRow("RL series") << 1 << "RL Series Impedance" << QStringList{"100R", "500mH", "50Hz"}
                               << QStringList{"XL = 157.08R", "Impedance Z = 186.21R",
                                              "Phase Angle ø 57.52°"}
                               << QStringList{"w = 2 × 3.14159 × 50 = 314.16",
                                              "XL = 314.16 × 0.50 = 157.08 = 157.08R", "= 57.52°"};
    QTest::newRow("RCL series") << 2 << "RCL Series Impedance"
                                << QStringList{"100R", "100µF", "500mH", "50Hz"}
                                << QStringList{"Xc = 31.85R", "XL = 157R", "Impedance Z = 160.20R",
                                               "Phase Angle = ø 51.37°"}
                                << QStringList{"(157 - 31.847)² + 100²", "= 160.20 = 160.20R",
                                               "= 51.37°"};
    QTest::newRow("RC parallel") << 3 << "R.C Parallel Impedance"
                                 << QStringList{"50V", "100R", "100µF", "50Hz"}
                                 << QStringList{"Z = 30.35R", "Phase ø = 72.33°", "Xc = 31.85R",
                                                "I = 1.65A"}
                                 << QStringList{"= 0.50 = 500mA", "= 30.35 = 30.35R", "= 72.33°"};
    QTest::newRow("RL parallel") << 4 << "R.L Parallel Impedance"
                                 << QStringList{"50V", "100R", "500mH", "50Hz"}
                                 << QStringList{"Phase ø = -32.49°", "XL = 157R", "Z = 84.34R"}
                                 << QStringList{"ø = -(tan", ") = -32.49°", "= 0.31847 = 318.47mA"};
    QTest::newRow("RCL parallel") << 5 << "RCL Parallel Impedance"
                                  << QStringList{"50V", "100R", "100µF", "500mH", "50Hz"}
                                  << QStringList{"Z = 37.08R", "Phase ø = 68.24°", "Xc = 31.83R",
                                                 "XL = 157.08R"}
                                  << QStringList{"= 37.08R", "100 × 157.08 × 31.831", "= 68.24°"};
    QTest::newRow("admittance") << 6 << "Conductance, Susceptance and Admittance"
                                << QStringList{"100R", "100µF", "50Hz"}
                                << QStringList{"Y = 32.95mS", "Z = 30.35R", "= 10mS", "= 31.40mS"}
                                << QStringList{"= 0.0314 = 31.40mS", "= 0.03295 = 32.95mS",
                                               "= 30.35 = 30.35R"};
}

void TestImpedance::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);

    korvane::test::TopicFixture<Impedance> fixture;
    Impedance& window = fixture.openPosition(ImpedancePosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("IMPEDANCE: ") + heading);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    // Print, copy, notes and calculations; never the chart.
    QCOMPARE(ToolbarMask[Impedance::FormNumber], 15);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes2.isEmpty());
}

// A resistance entered in one sub-topic is the resistance of every sub-topic until the
// contents sets one up again; in the parallel sub-topics R is the second button.
void TestImpedance::enteredValuesAreSharedUntilTheContentsRestoresThem() {
    korvane::test::TopicFixture<Impedance> fixture;
    Impedance& window = fixture.openPosition(ImpedancePosition + 3);
    QCOMPARE(window.SelectButton[1].Caption(), QStringLiteral("Resistor R"));
    QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("200")));
    vb::test::runPendingEvents();
    QCOMPARE(window.values.ResistorR, 200.0f);
    verifyTexts(printedTexts(*window.Picture1), {"IR = 250mA", "R = 200R"});
    window.results(); // a redraw without a set-up, as for a resize
    verifyTexts(printedTexts(*window.Picture1), {"R = 200R"});

    fixture.openPosition(ImpedancePosition);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("100R"));
    verifyTexts(printedTexts(*window.Picture1), {"Impedance Z = 104.94R"});
}

// The numerator is printed only where it is centred over the bar that ends with the root.
void TestImpedance::rclParallelFractionIsCentredOverItsBar() {
    korvane::test::TopicFixture<Impedance> fixture;
    Impedance& window = fixture.openPosition(ImpedancePosition + 5);
    const QString numerator = QStringLiteral("100 × 157.08 × 31.831");
    int printed = 0;
    double numeratorCentre = 0;
    for (const vb::TextShape& text : window.Calcbox->drawList().texts()) {
        if (text.text == numerator) {
            ++printed;
            numeratorCentre = text.topLeft.x() + text.width / 2;
        }
    }
    QCOMPARE(printed, 1);
    // The bar runs from x 50 to the end of the root.
    double barEnd = 0;
    for (const vb::LineShape& line : window.Calcbox->drawList().lines()) {
        if (line.from.y() == 185 && line.to.y() == 185 && line.from.x() == 50)
            barEnd = line.to.x();
    }
    QVERIFY(barEnd > 200);
    QVERIFY2(qAbs(numeratorCentre - (50 + barEnd) / 2) <= 2,
             qPrintable(QStringLiteral("%1 against %2").arg(numeratorCentre).arg(barEnd)));
}

// The angle marked at the vertex is the phase angle tan⁻¹ X/R written beside it: R lies along
// the base and the reactance stands upright at its end.
void TestImpedance::theTriangleHasRAlongItsBase_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<double>("phaseDegrees");

    QTest::newRow("RC series: R 100, Xc 31.83") << 0 << 17.66;
    QTest::newRow("RL series: R 100, XL 157.08") << 1 << 57.52;
}

void TestImpedance::theTriangleHasRAlongItsBase() {
    QFETCH(int, subTopic);
    QFETCH(double, phaseDegrees);

    korvane::test::TopicFixture<Impedance> fixture;
    Impedance& window = fixture.openPosition(ImpedancePosition + subTopic);
    const QPointF sides = triangleSides(*window.Picture1);
    QVERIFY(sides.x() > 0 && sides.y() > 0);
    const double markedDegrees = std::atan2(sides.y(), sides.x()) * 180 / M_PI;
    QVERIFY2(std::abs(markedDegrees - phaseDegrees) < 0.5,
             qPrintable(QString::number(markedDegrees)));
}

void TestImpedance::aDominantPhasorStaysClearOfTheTexts_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("boxTitle");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    // Series: 1 µF makes Xc twenty times XL and R; its phasor falls toward the formulas.
    QTest::newRow("series, 1µF") << 2 << 1 << "1"
                                 << ""
                                 << "Z"
                                 << "Z =";
    QTest::newRow("series, 0 put up to 1µF") << 2 << 1 << "0"
                                             << "Input changed."
                                             << "Z"
                                             << "Z =";
    // Parallel: 1 R makes IR dominate; its phasor runs toward the value lines.
    QTest::newRow("parallel, 1R") << 5 << 1 << "1"
                                  << ""
                                  << "I"
                                  << "Z = 1R";
}

void TestImpedance::aDominantPhasorStaysClearOfTheTexts() {
    QFETCH(int, subTopic);
    QFETCH(int, field);
    QFETCH(QString, keys);
    QFETCH(QString, boxTitle);
    QFETCH(QString, label);
    QFETCH(QString, text);
    korvane::test::TopicFixture<Impedance> fixture;
    Impedance& window = fixture.openPosition(ImpedancePosition + subTopic);
    {
        vb::test::MessageBoxResponder boxes;
        if (!boxTitle.isEmpty())
            boxes.expectMessage(boxTitle, vb::vbOK);
        QVERIFY(vb::test::enterValue(
            window, field, keys, keys == "1" && subTopic == 2 ? QStringLiteral("µF") : QString()));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    const QList<QRectF> labels = printedTextBoxes(*window.Picture1, label);
    const QList<QRectF> texts = printedTextBoxes(*window.Picture1, text);
    QVERIFY(!labels.isEmpty());
    QVERIFY(!texts.isEmpty());
    for (const QRectF& box : labels)
        for (const QRectF& other : texts)
            QVERIFY2(!box.intersects(other), qPrintable(label + " over " + text));
}

// At 1µF, 1H and 159.15Hz XL and Xc are ten times R and nearly cancel: R and Z are still drawn
// long enough to see that Z is R, Z's label beyond R's, and no label or the phase sign on
// another.
void TestImpedance::nearResonanceRAndZStayReadable() {
    korvane::test::TopicFixture<Impedance> fixture;
    Impedance& window = fixture.openPosition(ImpedancePosition + 2);
    {
        vb::test::MessageBoxResponder boxes;
        QVERIFY(vb::test::enterValue(window, 1, QStringLiteral("1"), QStringLiteral("µF")));
        QVERIFY(vb::test::enterValue(window, 2, QStringLiteral("1")));
        QVERIFY(vb::test::enterValue(window, 3, QStringLiteral("159.1549")));
        vb::test::runPendingEvents();
        QVERIFY(boxes.allAnswered());
    }
    // The diagram's labels, left of the circuit (the resistor's own "R" stands beside it).
    const auto diagramLabel = [&](const QString& text) {
        for (const QRectF& box : printedTextBoxes(*window.Picture1, text))
            if (box.right() < 200)
                return box;
        return QRectF();
    };
    const QRectF r = diagramLabel(QStringLiteral("R"));
    const QRectF z = diagramLabel(QStringLiteral("Z"));
    const QRectF phi = diagramLabel(QStringLiteral("ø"));
    QVERIFY(!r.isNull() && !z.isNull() && !phi.isNull());
    QVERIFY2(!phi.intersects(z) && !phi.intersects(r) && !r.intersects(z),
             qPrintable(QStringLiteral("ø %1,%2 R %3,%4 Z %5,%6")
                            .arg(phi.x())
                            .arg(phi.y())
                            .arg(r.x())
                            .arg(r.y())
                            .arg(z.x())
                            .arg(z.y())));
    QVERIFY2(z.left() > r.right(), qPrintable(QString::number(z.left() - r.right())));
}

void TestImpedance::screenshots() {
    korvane::test::TopicFixture<Impedance> fixture;
    for (int subTopic = 0; subTopic <= 6; ++subTopic) {
        Impedance& window = fixture.openPosition(ImpedancePosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("impedance_%1").arg(subTopic)));
        QVERIFY(saveScreenshot(*window.Calcbox, QStringLiteral("impedance_%1_calc").arg(subTopic)));
    }
}

KORVANE_TEST_MAIN(TestImpedance)
#include "tst_impedance.moc"
