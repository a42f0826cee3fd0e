// The probe's reading of windows: worked lines from the texts a picture drew, the answers it
// gives message and input boxes, where its printing goes, and the JSON it writes.
#include "platform/forms/message_box.h"
#include "platform/graphics/picture_box.h"
#include "shell/mdi_form1.h"
#include "tests/support/korvane_test_main.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Checks the probe at three depths: line grouping on a bare picture box and default buttons on
// plain style numbers, JSON on snapshots filled in by hand, and boxes, printing and painting in
// whole window sessions. Qt Test runs each slot whose name has a _data partner once per row of
// that partner, and the slot fetches its columns by name, so the names and types in a pair must
// agree. No state is shared: every picture, snapshot and session is a local of the slot or lambda
// that uses it, so the tests do not depend on their order.
class WindowSnapshotTest : public QObject {
    Q_OBJECT

private slots:
    void textLinesGroupOverlappingTexts_data();
    void textLinesGroupOverlappingTexts();
    void defaultButton_data();
    void defaultButton();
    void jsonKeepsCharactersAsThemselves();
    void inputBoxesTakeTheAnswersThenAreCancelled();
    void printingGoesToAFileNotAPrinter();
    void unpaintedSessionReadsAsAPaintedOne_data();
    void unpaintedSessionReadsAsAPaintedOne();
    void controlsAreListedByNameAndIndex();
};

namespace {

struct PrintedText {
    double x;
    double y;
    QString text;
};

// Sets both coordinates before every Print, so wherever the previous Print left the current point
// has no effect. The texts are drawn in list order, which matters because the expected lines
// depend on drawing order as well as position.
void printAll(vb::PictureBox& picture, const QList<PrintedText>& texts) {
    for (const PrintedText& text : texts) {
        picture.SetCurrentX(text.x);
        picture.SetCurrentY(text.y);
        picture.Print(text.text);
    }
}

} // namespace

void WindowSnapshotTest::textLinesGroupOverlappingTexts_data() {
    QTest::addColumn<QList<PrintedText>>("texts");
    QTest::addColumn<QStringList>("lines");
    // Text heights here are about 15 pixels.
    QTest::newRow("lines far apart stay apart, top first")
        << QList<PrintedText>{{10, 60, "R = 100Ω"}, {10, 10, "V = 125V"}}
        << QStringList{"V = 125V", "R = 100Ω"};
    // With 15-pixel texts the label covers about 17 to 32, the numerator 10 to 25 and the
    // denominator 24 to 39, so the label overlaps both by some 8 pixels. The numerator is highest,
    // yet "I =" comes first because it was drawn first.
    QTest::newRow("a fraction reads as one line, in drawing order")
        << QList<PrintedText>{{10, 17, "I ="},
                              {40, 10, "125"},
                              {40, 24, "100"},
                              {10, 80, "I = 1.25A"}}
        << QStringList{"I = 125 100", "I = 1.25A"};
    // The numerator covers about 16 to 31 and the label starts at 30: one pixel of overlap is
    // enough here, where the two stand side by side.
    QTest::newRow("a numerator that only touches its label's row is on its line")
        << QList<PrintedText>{{10, 30, "I ="},
                              {40, 16, "9"},
                              {40, 37, "4700"},
                              {80, 30, "= 1.91mA"}}
        << QStringList{"I = 9 4700 = 1.91mA"};
    // Again about one pixel of overlap (10 to 25 against 24 to 39), but both texts start at x =
    // 10. Together with the row above, this shows that vertical overlap alone cannot decide what
    // joins.
    QTest::newRow("lines one above the other that touch stay apart")
        << QList<PrintedText>{{10, 10, "V = 9V"}, {10, 24, "R = 4.70k"}}
        << QStringList{"V = 9V", "R = 4.70k"};
    QTest::newRow("texts on one row join left to right as drawn")
        << QList<PrintedText>{{10, 10, "P ="}, {40, 10, "2W"}} << QStringList{"P = 2W"};
    // The expected "x" has no leading space: an empty text must not bring in a separator either.
    QTest::newRow("empty texts add nothing")
        << QList<PrintedText>{{10, 10, ""}, {40, 10, "x"}} << QStringList{"x"};
}

void WindowSnapshotTest::textLinesGroupOverlappingTexts() {
    QFETCH(const QList<PrintedText>, texts);
    QFETCH(const QStringList, lines);
    vb::PictureBox picture;
    picture.resize(400, 300);
    printAll(picture, texts);
    QCOMPARE(probe::textLines(picture), lines);
}

// A style is a sum of button set, icon and default position, for example 4 + 256 = 260 for Yes, No
// with the second as default. The lone constants are cast because the columns hold int, and Qt
// Test rejects a value of another type; the sums are int already.
void WindowSnapshotTest::defaultButton_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("button");
    QTest::newRow("OK only") << int(vb::vbOKOnly) << int(vb::vbOK);
    QTest::newRow("OK, Cancel with an icon") << vb::vbOKCancel + vb::vbQuestion << int(vb::vbOK);
    QTest::newRow("Yes, No, second default") << vb::vbYesNo + vb::vbDefaultButton2 << int(vb::vbNo);
    QTest::newRow("Yes, No, Cancel, third default")
        << vb::vbYesNoCancel + vb::vbDefaultButton3 << int(vb::vbCancel);
    QTest::newRow("third default of two buttons is the last")
        << vb::vbRetryCancel + vb::vbDefaultButton3 << int(vb::vbCancel);
    QTest::newRow("abort, retry, ignore") << int(vb::vbAbortRetryIgnore) << int(vb::vbAbort);
}

void WindowSnapshotTest::defaultButton() {
    QFETCH(const int, style);
    QFETCH(const int, button);
    QCOMPARE(probe::defaultButtonOf(style), button);
}

void WindowSnapshotTest::jsonKeepsCharactersAsThemselves() {
    probe::WindowSnapshot snapshot;
    snapshot.window = QStringLiteral("OhmsLaw");
    snapshot.calculationLines = {QStringLiteral("I = 4.7µA × 2 at 90° in m²")};
    const QByteArray json = QJsonDocument(probe::toJson(snapshot)).toJson();
    QVERIFY2(json.contains(QStringLiteral("4.7µA × 2 at 90° in m²").toUtf8()), json.constData());
    QVERIFY(!json.contains("\\u"));
}

void WindowSnapshotTest::inputBoxesTakeTheAnswersThenAreCancelled() {
    probe::WindowSession session;
    session.takeShownBoxes();
    // Two answers for three boxes: the second and third both return an empty string, so only the
    // cancelled flag tells them apart. The default "d" must not come back from either.
    session.setAnswers({QStringLiteral("21"), QString()});
    QCOMPARE(vb::InputBox(QStringLiteral("First?"), QStringLiteral("One"), QStringLiteral("d")),
             QStringLiteral("21"));
    QCOMPARE(vb::InputBox(QStringLiteral("Second?"), QStringLiteral("Two"), QStringLiteral("d")),
             QString());
    QCOMPARE(vb::InputBox(QStringLiteral("Third?"), QStringLiteral("Three"), QStringLiteral("d")),
             QString());
    const QList<probe::ShownBox> boxes = session.takeShownBoxes();
    // A failed QCOMPARE leaves the function, so the indexing below is reached only with three
    // boxes.
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes[0].prompt, QStringLiteral("First?"));
    QCOMPARE(boxes[0].answer, QStringLiteral("21"));
    QVERIFY(!boxes[0].cancelled);
    // An empty answer given is an answer; no answer left is a cancelled box.
    QVERIFY(!boxes[1].cancelled);
    QCOMPARE(boxes[2].title, QStringLiteral("Three"));
    QVERIFY(boxes[2].cancelled);
}

void WindowSnapshotTest::printingGoesToAFileNotAPrinter() {
    probe::WindowSession session;
    QString error;
    QVERIFY2(session.openPosition(39, error) != nullptr, qPrintable(error));
    // Opening the topic must print nothing, so that the single document counted below comes from
    // the toolbar click.
    QVERIFY(session.printedDocuments().isEmpty());
    QVERIFY2(session.clickToolbarButton(1, error), qPrintable(error));
    const QList<qint64> printed = session.printedDocuments();
    QCOMPARE(printed.size(), 1);
    QVERIFY(printed.first() > 0);
    QVERIFY(session.takeShownBoxes().isEmpty()); // no "problem printing" message
}

void WindowSnapshotTest::unpaintedSessionReadsAsAPaintedOne_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Ohm's law, a current") << 39 << QStringLiteral("4.7");
    QTest::newRow("polygon of forces, a drawing of many parts") << 357 << QStringLiteral("35");
    QTest::newRow("RC parallel impedance, drawn radicals") << 120 << QStringLiteral("4.7");
    QTest::newRow("quadratic graph, a plotted curve") << 516 << QStringLiteral("4.7");
    QTest::newRow("decibels, a drawn logarithm") << 150 << QStringLiteral("1E30");
}

// A sweep's unpainted windows must read as a user's painted ones: the same fields, captions,
// drawn texts and worked lines, before and after their drawings are rendered to an image.
void WindowSnapshotTest::unpaintedSessionReadsAsAPaintedOne() {
    QFETCH(const int, position);
    QFETCH(const QString, keys);
    // Reports failure through the returned bytes, since the QVERIFY macros return without a value
    // and cannot be used in a lambda that returns one.
    const auto snapshotAfterEntry = [&](probe::Painting painting) {
        probe::WindowSession session(painting);
        QString error;
        vb::Form* window = session.openPosition(position, error);
        if (window == nullptr || !session.enterValue(*window, 1, keys, {}, error)) {
            qWarning("%s", qPrintable(error));
            return QByteArray();
        }
        // Updates must be enabled for Shown and disabled for Unpainted; otherwise the comparison
        // would set two sessions of the same kind against each other.
        if (session.frame().updatesEnabled() != (painting == probe::Painting::Shown))
            return QByteArray("the frame takes updates as the other session's does");
        // Must be read before renderPictures, or a change made by rendering would be in both
        // readings and go unnoticed.
        const QByteArray read =
            QJsonDocument(probe::toJson(probe::takeSnapshot(*window, position))).toJson();
        session.renderPictures(*window);
        const QByteArray readAfterRendering =
            QJsonDocument(probe::toJson(probe::takeSnapshot(*window, position))).toJson();
        return read == readAfterRendering ? read : QByteArray("rendering changed what is read");
    };
    const QByteArray painted = snapshotAfterEntry(probe::Painting::Shown);
    const QByteArray unpainted = snapshotAfterEntry(probe::Painting::Unpainted);
    // Neither the empty result nor the two failure texts contain this key, so two sessions failing
    // in the same way cannot pass as equal.
    QVERIFY(painted.contains("\"calculationLines\""));
    QCOMPARE(unpainted, painted);
}

void WindowSnapshotTest::controlsAreListedByNameAndIndex() {
    probe::WindowSnapshot snapshot;
    snapshot.controls = {
        {QStringLiteral("label"), QStringLiteral("Resultvalue"), 1, QStringLiteral("4.7k"), {}, -1},
        {QStringLiteral("comboBox"),
         QStringLiteral("Combo1"),
         -1,
         QStringLiteral("Two"),
         {QStringLiteral("One"), QStringLiteral("Two")},
         1}};
    const QJsonArray controls = probe::toJson(snapshot).value(QStringLiteral("controls")).toArray();
    QCOMPARE(controls.size(), 2);
    const QJsonObject label = controls[0].toObject();
    // toInt gives 0 for a missing key, so the non-zero 1 here and in listIndex also proves that
    // the key was written.
    QCOMPARE(label.value(QStringLiteral("index")).toInt(), 1);
    QCOMPARE(label.value(QStringLiteral("text")).toString(), QStringLiteral("4.7k"));
    QVERIFY(!label.contains(QStringLiteral("items")));
    const QJsonObject combo = controls[1].toObject();
    QVERIFY(!combo.contains(QStringLiteral("index"))); // not in a control array
    QCOMPARE(combo.value(QStringLiteral("listIndex")).toInt(), 1);
    QCOMPARE(combo.value(QStringLiteral("items")).toArray().size(), 2);
}

KORVANE_TEST_MAIN(WindowSnapshotTest)
#include "tst_window_snapshot.moc"
