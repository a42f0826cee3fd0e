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
#include <variant>

namespace {

const QString Huge = QStringLiteral("1") + QString(30, u'0');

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

// The crossings of `label` inside `area` on the picture of the position after each
// "index=keys" entry, or why there is no picture.
QStringList crossingsAt(int position, const QStringList& entries, const QString& label,
                        const QRectF& area) {
    probe::WindowSession session;
    QString error;
    vb::Form* window = session.openPosition(position, error);
    for (const QString& entry : entries) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (window != nullptr && !session.enterValue(*window, entry.left(equals).toInt(),
                                                     entry.mid(equals + 1), {}, error))
            window = nullptr;
    }
    session.takeShownBoxes();
    const auto* picture = window == nullptr
                              ? nullptr
                              : window->findChild<vb::PictureBox*>(QStringLiteral("Picture1"));
    if (picture == nullptr)
        return {QStringLiteral("no picture: ") + error};
    return linesThroughLabel(*picture, label, area);
}

} // namespace

class TestDiagramLabels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noLineRunsThroughTheLabel_data();
    void noLineRunsThroughTheLabel();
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
}

void TestDiagramLabels::noLineRunsThroughTheLabel() {
    QFETCH(const int, position);
    QFETCH(const QStringList, entries);
    QFETCH(const QString, label);
    QFETCH(const QRectF, area);
    const QStringList crossings = crossingsAt(position, entries, label, area);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(" | "))));
}

KORVANE_TEST_MAIN(TestDiagramLabels)
#include "tst_diagram_labels.moc"
