// The reactive pages' labels that no line of their drawing runs through, at the values that
// once drew one through them, each page opened and driven as the learner sees it: the
// resultant's name beyond a long phasor, the hypotenuse's name beside a steep triangle, the
// right phasor's name beside a resultant that rises.
#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"
#include "tests/support/korvane_test_main.h"
#include "tests/topics/lines_through_texts.h"
#include "tools/probe/window_session.h"

#include <QRectF>
#include <QTest>
#include <algorithm>
#include <utility>
#include <variant>

namespace {

const QString Huge = QStringLiteral("1") + QString(30, u'0');
// Values printed with all their figures, as wide as a value's text gets.
const QString Long = QStringLiteral("123456789012345678901234567890");
const QString Tiny = QStringLiteral("0.0000000000000000000000000000123456789");

// Each line of the picture that runs through the ink of a text reading exactly `label` whose
// top left lies inside `area` (picture units, so that a namesake elsewhere on the page is
// left out), as "x1,y1 x2,y2" in pixels. The ink is shrunk a pixel each way, so that a line
// that only grazes a letter's edge does not count.
QStringList linesThroughLabel(const vb::PictureBox& picture, const QString& label,
                              const QRectF& area) {
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    const QRectF target(QPointF(0, 0), pixels);
    QList<QRectF> inks;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text != nullptr && text->text == label && area.contains(text->topLeft))
            inks.append(vb::inkBounds(*text, entry.scale, pixels).adjusted(1, 1, -1, -1));
    }
    if (inks.isEmpty())
        return {label + QStringLiteral(" is not printed there")};
    QStringList crossings;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        const auto* line = std::get_if<vb::LineShape>(&entry.shape);
        if (line == nullptr)
            continue;
        const vb::ScaleMapping mapping(entry.scale, target);
        const QPointF from = mapping.toTarget(line->from);
        const QPointF to = mapping.toTarget(line->to);
        for (const QRectF& ink : inks)
            if (korvane::test::segmentCrosses(from, to, ink))
                crossings.append(QStringLiteral("%1,%2 %3,%4")
                                     .arg(from.x())
                                     .arg(from.y())
                                     .arg(to.x())
                                     .arg(to.y()));
    }
    return crossings;
}

// The picture of the position after each "index=keys" entry, or null with the reason in
// `error`.
const vb::PictureBox* pictureAfter(probe::WindowSession& session, int position,
                                   const QStringList& entries, QString& error) {
    vb::Form* window = session.openPosition(position, error);
    for (const QString& entry : entries) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (window != nullptr && !session.enterValue(*window, entry.left(equals).toInt(),
                                                     entry.mid(equals + 1), {}, error))
            window = nullptr;
    }
    session.takeShownBoxes();
    return window == nullptr ? nullptr
                             : window->findChild<vb::PictureBox*>(QStringLiteral("Picture1"));
}

// The crossings of `label` inside `area` on the picture of the position after each
// "index=keys" entry, or why there is no picture.
QStringList crossingsAt(int position, const QStringList& entries, const QString& label,
                        const QRectF& area) {
    probe::WindowSession session;
    QString error;
    const vb::PictureBox* picture = pictureAfter(session, position, entries, error);
    if (picture == nullptr)
        return {QStringLiteral("no picture: ") + error};
    return linesThroughLabel(*picture, label, area);
}

// Each pair of texts whose top left lies inside `area` (picture units) and whose inks meet, as
// "first / second", on the picture of the position after each entry, or why there is none.
QStringList overlapsAt(int position, const QStringList& entries, const QRectF& area) {
    probe::WindowSession session;
    QString error;
    const vb::PictureBox* picture = pictureAfter(session, position, entries, error);
    if (picture == nullptr)
        return {QStringLiteral("no picture: ") + error};
    const QSizeF pixels(std::max(1, picture->width()), std::max(1, picture->height()));
    QList<std::pair<QString, QRectF>> inks;
    for (const vb::DrawEntry& entry : picture->drawList().entries()) {
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text != nullptr && !text->text.trimmed().isEmpty() && area.contains(text->topLeft))
            inks.append({text->text, vb::inkBounds(*text, entry.scale, pixels)});
    }
    if (inks.size() < 2)
        return {QStringLiteral("fewer than two texts there")};
    QStringList overlaps;
    for (qsizetype i = 0; i < inks.size(); ++i)
        for (qsizetype j = i + 1; j < inks.size(); ++j)
            if (inks[i].second.intersects(inks[j].second))
                overlaps.append(inks[i].first + QStringLiteral(" / ") + inks[j].first);
    return overlaps;
}

} // namespace

class TestDiagramLabels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noLineRunsThroughTheLabel_data();
    void noLineRunsThroughTheLabel();
    void theCircuitsTextsStandApart_data();
    void theCircuitsTextsStandApart();
};

void TestDiagramLabels::noLineRunsThroughTheLabel_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QRectF>("area");
    // Where each drawing stands, in picture units.
    const QRectF seriesDiagram(0, 60, 220, 250);
    const QRectF voltageTriangle(220, 200, 200, 250);
    const QRectF parallelDiagram(300, 300, 300, 100);
    const QRectF admittanceDiagram(450, 300, 300, 100);
    // A long VR would carry the resultant's name into the circuit's source and wires.
    QTest::newRow("RC series, huge VR")
        << 82 << QStringList{"0=" + Huge} << "Resultant" << seriesDiagram;
    QTest::newRow("RL series, huge VR")
        << 83 << QStringList{"0=" + Huge} << "Resultant." << seriesDiagram;
    QTest::newRow("RCL series, huge VR")
        << 84 << QStringList{"0=" + Huge} << "Resultant" << seriesDiagram;
    // A steep voltage triangle's hypotenuse would run down along its "V".
    QTest::newRow("RC voltages, VR at its least")
        << 85 << QStringList{"0=0"} << "V" << voltageTriangle;
    QTest::newRow("RC voltages, huge VC")
        << 85 << QStringList{"1=" + Huge} << "V" << voltageTriangle;
    QTest::newRow("RC voltages, defaults") << 85 << QStringList{} << "V" << voltageTriangle;
    // Where the resultant rises at a small angle, or the right phasor is short, the resultant
    // and the dotted sides would run through the right phasor's name above it.
    QTest::newRow("RL series, VR at its least")
        << 83 << QStringList{"0=0"} << "VR" << seriesDiagram;
    QTest::newRow("RCL series, defaults") << 84 << QStringList{} << "VR" << seriesDiagram;
    QTest::newRow("RC parallel impedance, 1Hz")
        << 120 << QStringList{"3=0"} << "IR" << parallelDiagram;
    QTest::newRow("admittance, 1Hz") << 123 << QStringList{"2=0"} << "G" << admittanceDiagram;
    // A long value beside a symbol would reach the arrow beside it, and a long reactance on a
    // moved arrow would meet the vector triangle rising beside it.
    QTest::newRow("RL series impedance, long L")
        << 118 << QStringList{"1=" + Long} << "3.87851E+31R" << QRectF(200, 0, 240, 200);
    QTest::newRow("RCL series impedance, long R")
        << 119 << QStringList{"0=" + Long} << "1.234568E+29R" << QRectF(330, 0, 119, 100);
}

void TestDiagramLabels::noLineRunsThroughTheLabel() {
    QFETCH(const int, position);
    QFETCH(const QStringList, entries);
    QFETCH(const QString, label);
    QFETCH(const QRectF, area);
    const QStringList crossings = crossingsAt(position, entries, label, area);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(" | "))));
}

void TestDiagramLabels::theCircuitsTextsStandApart_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QRectF>("area");
    // A long value beside a component's symbol would run into the label of its reach arrow.
    const QRectF twoComponents(150, 0, 290, 170);
    const QRectF threeComponents(300, 0, 149, 185);
    QTest::newRow("RC series impedance, long R")
        << 117 << QStringList{"0=" + Long} << twoComponents;
    QTest::newRow("RC series impedance, long C")
        << 117 << QStringList{"1=" + Long} << twoComponents;
    QTest::newRow("RC series impedance, tiny C")
        << 117 << QStringList{"1=" + Tiny} << twoComponents;
    QTest::newRow("RL series impedance, long L")
        << 118 << QStringList{"1=" + Long} << twoComponents;
    QTest::newRow("RL series impedance, tiny L")
        << 118 << QStringList{"1=" + Tiny} << twoComponents;
    QTest::newRow("RCL series impedance, long C")
        << 119 << QStringList{"1=" + Long} << threeComponents;
    QTest::newRow("RCL series impedance, long L")
        << 119 << QStringList{"2=" + Long} << threeComponents;
    QTest::newRow("RCL series impedance, all long")
        << 119 << QStringList{"0=" + Long, "1=" + Long, "2=" + Long} << threeComponents;
    // On the parallel circuits a long R would reach the reactive branch's current arrow, and a
    // long reactive value the voltage arrow's text.
    const QRectF parallelCircuit(80, 0, 400, 150);
    QTest::newRow("RC parallel impedance, long R")
        << 120 << QStringList{"1=" + Long} << parallelCircuit;
    QTest::newRow("RC parallel impedance, tiny C")
        << 120 << QStringList{"2=" + Tiny} << parallelCircuit;
    QTest::newRow("RC parallel impedance, long R and C")
        << 120 << QStringList{"1=" + Long, "2=" + Long} << parallelCircuit;
    QTest::newRow("RL parallel impedance, tiny R")
        << 121 << QStringList{"1=" + Tiny} << parallelCircuit;
    QTest::newRow("RL parallel impedance, long L")
        << 121 << QStringList{"2=" + Long} << parallelCircuit;
    const QRectF threeBranches(40, 0, 440, 120);
    QTest::newRow("RCL parallel impedance, long R")
        << 122 << QStringList{"1=" + Long} << threeBranches;
    QTest::newRow("RCL parallel impedance, tiny C")
        << 122 << QStringList{"2=" + Tiny} << threeBranches;
    QTest::newRow("RCL parallel impedance, long L")
        << 122 << QStringList{"3=" + Long} << threeBranches;
    QTest::newRow("RCL parallel impedance, all long")
        << 122 << QStringList{"1=" + Long, "2=" + Long, "3=" + Long} << threeBranches;
}

void TestDiagramLabels::theCircuitsTextsStandApart() {
    QFETCH(const int, position);
    QFETCH(const QStringList, entries);
    QFETCH(const QRectF, area);
    const QStringList overlaps = overlapsAt(position, entries, area);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral(" | "))));
}

KORVANE_TEST_MAIN(TestDiagramLabels)
#include "tst_diagram_labels.moc"
