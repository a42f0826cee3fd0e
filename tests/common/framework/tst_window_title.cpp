// A window's title from its topic and heading reads as a name: one space after the colon, no
// run of blanks, no sentence stop at its end.
#include "common/framework/window_title.h"
#include "tests/support/korvane_test_main.h"

#include <QTest>

// Checks how WindowTitle joins a topic and a heading into one title. Qt Test runs the function
// with the _data suffix first to fill a table, then calls its partner once for each row, which
// fetches the columns by name and compares the whole string.
class TestWindowTitle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsAsAName_data();
    void readsAsAName();
};

void TestWindowTitle::readsAsAName_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("title");
    QTest::newRow("a heading ending in a stop") << "OHM'S LAW"
                                                << "Voltage."
                                                << "OHM'S LAW: Voltage";
    QTest::newRow("a heading without one") << "GRAPHING"
                                           << "Straight Line Graph: y = mx + c"
                                           << "GRAPHING: Straight Line Graph: y = mx + c";
    QTest::newRow("runs of blanks inside") << "GRAPHING"
                                           << "Diagonals Graph: y = x  and  y = Nx"
                                           << "GRAPHING: Diagonals Graph: y = x and y = Nx";
    // The heading's stop is not its last character until the outer blanks are gone, so the ends
    // have to be trimmed before the stop is looked for.
    QTest::newRow("blanks at the ends") << " TOPIC "
                                        << "  Heading.  "
                                        << "TOPIC: Heading";
    // Cutting every final dot would turn "d.c." into "d.c", so an abbreviation at the end has to
    // be told from a sentence stop.
    QTest::newRow("an abbreviation keeps its stops") << "AC THEORY"
                                                     << "From a.c. to d.c."
                                                     << "AC THEORY: From a.c. to d.c.";
    QTest::newRow("etc. keeps its stop") << "NUMBER SYSTEMS"
                                         << "Units, Tens, Hundreds etc."
                                         << "NUMBER SYSTEMS: Units, Tens, Hundreds etc.";
    // Dropping a single stop here would leave "More..", so the run of three is kept whole.
    QTest::newRow("an ellipsis stays") << "TOPIC"
                                       << "More..."
                                       << "TOPIC: More...";
    QTest::newRow("a question stays") << "TRIANGLES"
                                      << "Which Side?"
                                      << "TRIANGLES: Which Side?";
    // With no heading the colon and its space remain: the title has 7 characters, not the 5 of the
    // bare topic.
    QTest::newRow("an empty heading") << "TOPIC"
                                      << ""
                                      << "TOPIC: ";
}

void TestWindowTitle::readsAsAName() {
    QFETCH(QString, topic);
    QFETCH(QString, heading);
    QFETCH(QString, title);
    QCOMPARE(WindowTitle(topic, heading), title);
}

KORVANE_TEST_MAIN(TestWindowTitle)
#include "tst_window_title.moc"
