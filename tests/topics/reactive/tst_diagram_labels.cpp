// The reactive pages' labels that no line of their drawing runs through, at the values that
// once drew one through them, each page opened and driven as the learner sees it: the
// resultant's name beyond a long phasor, the hypotenuse's name beside a steep triangle.
#include "platform/forms/form.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"
#include "tests/topics/lines_through_texts.h"
#include "tools/probe/window_session.h"

#include <QTest>

namespace {

const QString Huge = QStringLiteral("1") + QString(30, u'0');

// The lines through the ink of the texts that read exactly `label`, on the picture of the
// position after each "index=keys" entry, or why there is no picture.
QStringList linesThroughLabel(int position, const QStringList& entries, const QString& label) {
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
    bool shown = false;
    for (const vb::TextShape& text : picture->drawList().texts())
        shown = shown || text.text == label;
    if (!shown)
        return {label + QStringLiteral(" is not printed")};
    QStringList found;
    for (const QString& crossing : korvane::test::linesThroughTexts(*picture, {label}))
        if (crossing.startsWith(label + QStringLiteral(": ")))
            found << crossing;
    return found;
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
    // A long VR would carry the resultant's name into the circuit's source and wires.
    QTest::newRow("RC series, huge VR") << 82 << QStringList{"0=" + Huge} << "Resultant";
    QTest::newRow("RL series, huge VR") << 83 << QStringList{"0=" + Huge} << "Resultant.";
    QTest::newRow("RCL series, huge VR") << 84 << QStringList{"0=" + Huge} << "Resultant";
    // A steep voltage triangle's hypotenuse would run down along its "V".
    QTest::newRow("RC voltages, VR at its least") << 85 << QStringList{"0=0"} << "V";
    QTest::newRow("RC voltages, huge VC") << 85 << QStringList{"1=" + Huge} << "V";
    QTest::newRow("RC voltages, defaults") << 85 << QStringList{} << "V";
}

void TestDiagramLabels::noLineRunsThroughTheLabel() {
    QFETCH(const int, position);
    QFETCH(const QStringList, entries);
    QFETCH(const QString, label);
    const QStringList crossings = linesThroughLabel(position, entries, label);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join(QStringLiteral(" | "))));
}

KORVANE_TEST_MAIN(TestDiagramLabels)
#include "tst_diagram_labels.moc"
