// The magnetism window opened through the contents and worked through its buttons, pole labels
// and the value-entry dialog: each sub-topic's fields, picture and worked lines, the poles
// swapped by a click, the filings scattered afresh by S1 only, redraws that change nothing,
// the range limits, the magnets in the copied picture, and screenshots.
#include "common/framework/clipboard_copy.h"
#include "common/framework/topic_printing.h"
#include "common/shared_state.h"
#include "platform/graphics/clipboard.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/printer.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "tests/support/value_entry_fixture.h"
#include "tests/topics/lines_through_texts.h"
#include "topics/electromagnetism/ElectroMagnetism.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Opens the window at one of ten sub-topics, this constant plus 0 to 9, and checks the fields, the
// printed picture and workings, the two magnet widgets' pole captions and the scattered filings.
// Clicks on labels and buttons and dialog entries change the state; results() draws it again and
// must leave it alone, which several tests prove by comparing before and after. The filings come
// from the random generator, so it is seeded before each test. The last tests pass the window on
// through the shared CurrentForm to the copying and printing code.
constexpr int MagnetismPosition = 176; // sub-topic 0

// The expected texts must match whole printed ones. When one is missing, the check leaves this
// helper only, and the calling slot carries on although its test has failed.
void verifyTexts(const QStringList& texts, const QStringList& expected) {
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text + " in " + texts.join(" | ")));
}

// Labels 0 and 1 are the poles of the first magnet, 2 and 3 those of the second, so the facing
// poles are the two in the middle.
QStringList poles(const ElectroMagnetism& window) {
    QStringList captions;
    for (int k = 0; k < 4; ++k)
        captions.append(window.Label1[k].Caption());
    return captions;
}

// Sends a real mouse click to the middle of the label, so the label's own mouse handling is tested
// too, and then lets the queued events run.
void clickLabel(vb::Label& label) {
    QTest::mouseClick(&label, Qt::LeftButton);
    vb::test::runPendingEvents();
}

// Compares the place and the direction of two filings, as the test std::equal needs to compare
// whole scatters.
bool sameFilings(const ElectroMagnetism::Filing& a, const ElectroMagnetism::Filing& b) {
    return a.x == b.x && a.y == b.y && a.dx == b.dx && a.dy == b.dy;
}

} // namespace

// Qt Test calls init before each slot or row and cleanup after it, also when the test has failed,
// so a fixed random sequence never reaches beyond the test it was set for.
class TestElectroMagnetism : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With the same seed the filings fall in the same places on every run, so a test that compares
    // two scatters cannot fail by chance now and then.
    void init() { vb::seedRandomForTests(7); }
    void cleanup() { vb::resetRandomForTests(); }
    void subTopics_data();
    void subTopics();
    void aPoleClickSwapsItsMagnet();
    void theSetUpRestoresThePoles();
    void onlySwitchS1ScattersTheFilings();
    void redrawsChangeNothing_data();
    void redrawsChangeNothing();
    void rangeLimits_data();
    void rangeLimits();
    void theMagnetStaysBetweenItsStops();
    void noWireRunsThroughATurnsSign_data();
    void noWireRunsThroughATurnsSign();
    void theCopiedPictureShowsTheMagnets();
    void thePrintedPage();
    void screenshots();
};

// A row gives what the window shows right after opening, with the values of the set-up. As many
// input labels must be visible as there are fields, up to five, and the mask is 15 where workings
// are printed and 7 where there are none.
void TestElectroMagnetism::subTopics_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("picture");
    QTest::addColumn<QStringList>("calculations");
    QTest::addColumn<int>("mask");

    // The flux density is the flux divided by the pole area: 0.01Wb / 0.004m² = 2.50T.
    QTest::newRow("magnets") << 0 << "Attraction and Repulsion" << QStringList{"10mWb", "40cm²"}
                             << QStringList{"= 2.50T", "Attraction"}
                             << QStringList{"= 2.50 = 2.50T"} << 15;
    QTest::newRow("straight conductor")
        << 1 << "Magnetic Field of a Straight Conductor" << QStringList{}
        << QStringList{"Straight conductor", "Iron filings"} << QStringList{} << 7;
    QTest::newRow("single coil") << 2 << "Magnetic Field of a Single Coil" << QStringList{}
                                 << QStringList{"Conventional current flows + to -"}
                                 << QStringList{} << 7;
    QTest::newRow("electromagnet")
        << 3 << "Electro-magnet" << QStringList{}
        << QStringList{"Relay switch.", "Horseshoe magnet."} << QStringList{} << 7;
    // 280000 lines over 20cm² are 14000 per cm², and divided by 14 they give a permeability of
    // 1000. The reluctance is 25 / (20 × 1000) = 0.00125, and the 278.44 divided by the 280 turns
    // gives 0.99443A.
    QTest::newRow("closed circuit")
        << 4 << "A Closed Magnetic Circuit" << QStringList{"280000", "25cm", "14", "20cm²", "280"}
        << QStringList{"= 14000 lines per cm²", "= 1000", "= 0.00125", "= 278.44", "= 994.43mA"}
        << QStringList{"= 0.99443A = 994.43mA", "= 14000 lines per cm²"} << 15;
    // The fields are those of the closed circuit, but the air adds 0.025 to the iron's 0.00125.
    // The total of 0.02625 is 21 times as much, and so is the current.
    QTest::newRow("air gap") << 5 << "Magnetic Circuit with an Air Gap"
                             << QStringList{"280000", "25cm", "14", "20cm²", "280"}
                             << QStringList{"= 0.025", "= 5847.26", "= 20.88A",
                                            "Total reluctance = for air + for iron = 0.02625"}
                             << QStringList{"= 20.88A"} << 15;
    QTest::newRow("force") << 6 << "Force on a Conductor in a Magnetic Field"
                           << QStringList{"3", "25cm", "10A", "5"}
                           << QStringList{"= 37.50 Newtons",
                                          "L = length 'metres' of conductor in magnetic field = "
                                          "0.25m"}
                           << QStringList{"F = (3 × 10 × 0.25) × 5 = 37.50 Newtons"} << 15;
    // 0.01Wb in 0.003s is a rate of 3.33Wb/sec, and 280 turns make -933.33V of it. The minus sign
    // is kept in the EMF and in the current.
    QTest::newRow("magnet induction")
        << 7 << "Permanent Magnet Induction" << QStringList{"10mWb", "3ms", "280", "20R"}
        << QStringList{"= 3.33Wb/sec", "= -37.33A",
                       "EMF across coil = -No.turns × rate of flux change = -933.33V"}
        << QStringList{"EMF across coil = -280 × 3.33333 = -933.33V"} << 15;
    QTest::newRow("electromagnetic induction")
        << 8 << "Electro-magnetic Induction" << QStringList{}
        << QStringList{"Increasing current.", "expanding across the"} << QStringList{} << 7;
    // The same flux, time and turns give the same -933.33V, and over 20R that is -46.67A. The
    // magnet's row has -37.33A for it, which corresponds to 25R.
    QTest::newRow("self induction")
        << 9 << "Self Induction and Back EMF" << QStringList{"10mWb", "3ms", "280", "20R"}
        << QStringList{"= -933.33V", "= -46.67A"} << QStringList{"= -933.33V", "= -46.67A"} << 15;
}

void TestElectroMagnetism::subTopics() {
    QFETCH(int, subTopic);
    QFETCH(QString, heading);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, picture);
    QFETCH(QStringList, calculations);
    QFETCH(int, mask);

    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition + subTopic);
    QCOMPARE(window.Caption(), QStringLiteral("MAGNETISM: ") + heading);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(window.InputLabel[i].Visible(), i < fields.size());
        if (i < fields.size())
            QCOMPARE(window.InputLabel[i].Caption(), fields[i]);
    }
    verifyTexts(printedTexts(*window.Picture1), picture);
    verifyTexts(printedTexts(*window.Calcbox), calculations);
    // verifyTexts has nothing to check when the list is empty, so this comparison catches workings
    // printed where there should be none.
    QCOMPARE(printedTexts(*window.Calcbox).isEmpty(), calculations.isEmpty());
    QCOMPARE(ToolbarMask[ElectroMagnetism::FormNumber], mask);
    // isVisibleTo asks whether the magnet would be seen with its window shown, so the answer does
    // not depend on the window being on the screen.
    QCOMPARE(window.MagnetA->isVisibleTo(&window), subTopic == 0);
    window.TheoryButton();
    QVERIFY(!TopicNotes1.isEmpty() && !TopicNotes3.isEmpty());
}

void TestElectroMagnetism::aPoleClickSwapsItsMagnet() {
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition);
    // The extra brackets around the list are needed, because the commas inside the braces would
    // otherwise be read as separate arguments of the macro. S faces N here, which is why the
    // magnets begin by attracting each other.
    QCOMPARE(poles(window), (QStringList{"N", "S", "N", "S"}));
    // The right edge of magnet A is noted while the magnets touch, to be compared once they repel.
    const int joint = window.MagnetA->geometry().right();
    clickLabel(window.Label1[1]);
    QCOMPARE(poles(window), (QStringList{"S", "N", "N", "S"}));
    // A reversed magnet is marked with -1. Only the magnet clicked on changes: N now faces N, and
    // the picture says so with "Repulsion".
    QCOMPARE(window.PoleReversed[0], -1);
    QCOMPARE(window.PoleReversed[1], 0);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Repulsion")));
    // Apart, the magnets leave the joint.
    QVERIFY(window.MagnetA->geometry().right() < joint);
    // Both reversed: attraction again.
    clickLabel(window.Label1[2]);
    QCOMPARE(poles(window), (QStringList{"S", "N", "S", "N"}));
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("Attraction")));
    // Either pole of a magnet can be clicked. This one turns the first magnet back while the
    // second stays reversed, so S faces S.
    clickLabel(window.Label1[0]);
    QCOMPARE(poles(window), (QStringList{"N", "S", "S", "N"}));
}

void TestElectroMagnetism::theSetUpRestoresThePoles() {
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition);
    // A pole and the flux are both changed first, since restoring values that were never altered
    // would prove nothing.
    clickLabel(window.Label1[3]);
    QVERIFY(vb::test::enterValue(window, 0, QStringLiteral("20"), QStringLiteral("mWb")));
    vb::test::runPendingEvents();
    // The same window is opened again, not a new one, so the starting values can come only from
    // the set-up.
    fixture.openPosition(MagnetismPosition);
    QCOMPARE(poles(window), (QStringList{"N", "S", "N", "S"}));
    QCOMPARE(window.PoleReversed[1], 0);
    QCOMPARE(window.InputLabel[0].Caption(), QStringLiteral("10mWb"));
}

void TestElectroMagnetism::onlySwitchS1ScattersTheFilings() {
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition + 1);
    for (const auto& filing : window.Filings) {
        // Both ends of the ranges are allowed: the places lie within 180 to 401 across and 130 to
        // 271 down, and the two parts of the direction within 0 to 5.
        QVERIFY(filing.x >= 180 && filing.x <= 401 && filing.y >= 130 && filing.y <= 271);
        QVERIFY(filing.dx >= 0 && filing.dx <= 5 && filing.dy >= 0 && filing.dy <= 5);
    }
    // The scatter is copied, because the window overwrites its own filings when they are scattered
    // again.
    const auto first = window.Filings;
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 Open"));
    // SwitchClosed is -1 while the caption reads "S1 Open", and the second press brings the other
    // caption back. The scatter is compared only after both presses.
    QCOMPARE(window.SwitchClosed, -1);
    korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("S1 Closed"));
    const auto second = window.Filings;
    QVERIFY(!std::equal(first.begin(), first.end(), second.begin(), sameFilings));
    // Reversing the supply, resizing and redrawing keep the scatter.
    korvane::test::clickButton(window.Trigger[1]);
    window.resize(window.width() + 30, window.height() + 20);
    vb::test::runPendingEvents();
    window.results();
    // The supply was reversed, the window resized and the picture drawn again, yet the filings
    // must be the very same ones, not just as many within the same ranges.
    QVERIFY(std::equal(second.begin(), second.end(), window.Filings.begin(), sameFilings));
    const QStringList picture = printedTexts(*window.Picture1);
    // Two drawings without any input between them must print the same texts in the same order.
    window.results();
    QCOMPARE(printedTexts(*window.Picture1), picture);
}

void TestElectroMagnetism::redrawsChangeNothing_data() {
    QTest::addColumn<int>("subTopic");
    for (int subTopic = 0; subTopic < 10; ++subTopic)
        QTest::newRow(qPrintable(QStringLiteral("sub-topic %1").arg(subTopic))) << subTopic;
}

void TestElectroMagnetism::redrawsChangeNothing() {
    QFETCH(int, subTopic);
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition + subTopic);
    // Where there is a first button, it is pressed once, so that the redraws are tried on a state
    // the user has changed and not only on the one the set-up made.
    if (window.Trigger[0].Visible())
        korvane::test::clickButton(window.Trigger[0]);
    const QStringList picture = printedTexts(*window.Picture1);
    const QStringList calculations = printedTexts(*window.Calcbox);
    // The switch, the pole captions and the magnet's place are kept apart from the printed texts,
    // since a drawing could alter them without a change in any text.
    const std::int16_t switchClosed = window.SwitchClosed;
    const QStringList captions = poles(window);
    const QRect magnet = window.MagnetA->geometry();
    // Drawing twice gives a value that moves on a little with each redraw two chances to show
    // itself.
    window.results();
    window.results();
    QCOMPARE(printedTexts(*window.Picture1), picture);
    QCOMPARE(printedTexts(*window.Calcbox), calculations);
    QCOMPARE(window.SwitchClosed, switchClosed);
    QCOMPARE(poles(window), captions);
    QCOMPARE(window.MagnetA->geometry(), magnet);
}

// The message column holds only the part of the text that differs between rows, and it is empty
// where no box may appear. The last column is what the field must read afterwards, whether the
// entry was limited, refused or taken.
void TestElectroMagnetism::rangeLimits_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("field");
    QTest::newRow("pole area above a square metre") << 0 << 1 << "20000"
                                                    << ""
                                                    << "has been restricted to 1m²"
                                                    << "1m²";
    // The path cannot be shorter than the gap it contains, so 0.2 is raised to 0.50cm. The next
    // row enters the same 0.2 for the circuit without a gap, where it must be taken as it is.
    QTest::newRow("air gap path below the gap") << 5 << 1 << "0.2"
                                                << ""
                                                << "has been restricted to 0.50cm"
                                                << "0.50cm";
    QTest::newRow("closed path may be short") << 4 << 1 << "0.2"
                                              << ""
                                              << ""
                                              << "0.20cm";
    // No flux gives no permeability to work the reluctance from: refused, the flux in force
    // kept, as the other divisors are.
    QTest::newRow("no flux lines in the closed circuit") << 4 << 0 << "0"
                                                         << ""
                                                         << "must be greater than 0"
                                                         << "280000";
    QTest::newRow("no flux lines across the air gap") << 5 << 0 << "0"
                                                      << ""
                                                      << "must be greater than 0"
                                                      << "280000";
}

void TestElectroMagnetism::rangeLimits() {
    QFETCH(int, subTopic);
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, unit);
    QFETCH(QString, message);
    QFETCH(QString, field);
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition + subTopic);
    // The expected box is arranged before the value is entered, since it comes up during the
    // entry.
    vb::test::MessageBoxResponder boxes;
    if (!message.isEmpty())
        boxes.expectMessage(QStringLiteral("Input range limited."), vb::vbOK, message);
    QVERIFY(vb::test::enterValue(window, index, entry, unit));
    vb::test::runPendingEvents();
    QVERIFY(boxes.allAnswered());
    // The count also catches a box that was not expected, as for the short closed path, and a
    // message shown twice.
    QCOMPARE(boxes.shown().size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(window.InputLabel[index].Caption(), field);
}

void TestElectroMagnetism::theMagnetStaysBetweenItsStops() {
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition + 7);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Insert Magnet"));
    // 40 presses are meant to be more than the way to the stop needs, so the last of them push
    // against it.
    for (int k = 0; k < 40; ++k)
        korvane::test::clickButton(window.Trigger[0]);
    QCOMPARE(window.values.MagnetPosition, 220);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("direction of movement >>")));
    korvane::test::clickButton(window.Trigger[1]);
    // The first press the other way takes effect at once, from 220 to 215, so the presses made at
    // the stop have not been added up.
    QCOMPARE(window.values.MagnetPosition, 215);
    QVERIFY(printedTexts(*window.Picture1).contains(QStringLiteral("<< direction of movement")));
}

// The signs in the turns' end circles read clear: the meter's lead ends at its turn's circle,
// and the secondary's turns pass behind the primary's end circles, in either direction of
// change.
void TestElectroMagnetism::noWireRunsThroughATurnsSign_data() {
    QTest::addColumn<int>("subTopic");
    QTest::newRow("permanent magnet") << 7;
    QTest::newRow("primary coil") << 8;
}

void TestElectroMagnetism::noWireRunsThroughATurnsSign() {
    QFETCH(int, subTopic);
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition + subTopic);
    // The picture is checked as the set-up leaves it and again after one press of the first
    // button.
    for (int state = 0; state < 2; ++state) {
        int signs = 0;
        // Only texts that are a sign and nothing else are counted; a sentence with a + in it is
        // not.
        for (const QString& text : printedTexts(*window.Picture1))
            signs += text == QLatin1String("+") || text == QLatin1String("-") ? 1 : 0;
        // At least 16 signs must be found, or the search for crossings below could pass with
        // nothing to cross.
        QVERIFY(signs >= 16);
        QStringList crossings;
        // No labels are named here, so the crossings of other texts come back too; the start of
        // each entry, the text and a colon, picks out the signs.
        for (const QString& crossing : korvane::test::linesThroughTexts(*window.Picture1)) {
            if (crossing.startsWith(QLatin1String("+:")) ||
                crossing.startsWith(QLatin1String("-:")))
                crossings << crossing;
        }
        QVERIFY2(crossings.isEmpty(),
                 qPrintable(QStringLiteral("state %1: %2").arg(state).arg(crossings.join(" | "))));
        korvane::test::clickButton(window.Trigger[0]);
    }
}

void TestElectroMagnetism::theCopiedPictureShowsTheMagnets() {
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition);
    // The copying code works on the shared current form and window kind, not on an argument, so
    // both have to be set before it is called.
    CurrentForm = &window;
    ActiveWindowKind = 0;
    CopyToClipboard();
    const QImage copied = vb::Clipboard::GetPicture().toImage();
    // With the copy the same size as the picture, a point taken from the magnet's geometry can be
    // used directly as a pixel of the copy.
    QCOMPARE(copied.size(), window.Picture1->size());
    // The middle of magnet A's body, between its poles, is the magnet's orange.
    const QPoint body = window.MagnetA->geometry().center();
    QCOMPARE(QColor(copied.pixel(body)), QColor(255, 200, 128));
    // Without the magnets (another sub-topic) the same place is the picture's own.
    fixture.openPosition(MagnetismPosition + 4);
    // The point found earlier is used again, although the magnets are hidden now, so that the same
    // place is compared in both copies.
    CopyToClipboard();
    QVERIFY(QColor(vb::Clipboard::GetPicture().toImage().pixel(body)) != QColor(255, 200, 128));
}

// The printed page goes beside the screenshots, to be looked at with the magnets on it, where
// test output is asked for; otherwise into a temporary folder, only to be checked.
void TestElectroMagnetism::thePrintedPage() {
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    ElectroMagnetism& window = fixture.openPosition(MagnetismPosition);
    // The second magnet is reversed first, so the page has to show the magnets as they stand and
    // not as they were set up.
    clickLabel(window.Label1[3]);
    // The folder is deleted when this object goes out of scope, which is after the file has been
    // checked at the end.
    const QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QDir directory = korvane::test::requestedOutputDirectory().value_or(QDir(scratch.path()));
    // Making the path "." creates the chosen folder itself where it does not exist yet.
    QVERIFY(directory.mkpath(QStringLiteral(".")));
    const QString file = directory.filePath(QStringLiteral("electro_magnetism_printed.pdf"));
    // A page left by an earlier run would pass the size check at the end even if nothing were
    // printed now.
    QFile::remove(file);
    // PrintTopic takes its printer from this source, so the page goes into the file. The name is
    // captured by value, and the source used before is kept to be put back.
    const TopicPrinterSource previous = SetTopicPrinterSource([file] {
        auto printer = std::make_unique<vb::Printer>();
        printer->SetOutputFileName(file);
        return printer;
    });
    CurrentForm = &window;
    PrintTopic();
    // The former source is put back before the check, because a failing QVERIFY leaves the
    // function at once and later tests would go on printing into this file.
    SetTopicPrinterSource(previous);
    // The size of a file that does not exist is 0, so this one check covers both a missing and an
    // empty page.
    QVERIFY(QFileInfo(file).size() > 0);
}

void TestElectroMagnetism::screenshots() {
    korvane::test::TopicFixture<ElectroMagnetism> fixture;
    // The ten pictures come from one fixture, and the names end in the sub-topic's number.
    for (int subTopic = 0; subTopic < 10; ++subTopic) {
        ElectroMagnetism& window = fixture.openPosition(MagnetismPosition + subTopic);
        QVERIFY(saveScreenshot(window, QStringLiteral("electro_magnetism_%1").arg(subTopic)));
    }
}

// The moc code included after this belongs to the class above, which is declared in a source file
// and not in a header.
KORVANE_TEST_MAIN(TestElectroMagnetism)
#include "tst_electro_magnetism.moc"
