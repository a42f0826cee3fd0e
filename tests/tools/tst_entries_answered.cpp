// Entries the electrical pages cannot take as typed, read through the probe's session as a
// learner meets them: each is refused or limited with the range message, the message says
// what was done ("must be" for a refusal, "has been restricted to" for a limit), and the field
// shows the value in force. Zero divisors are refused, whole numbers beyond their type are
// limited in words instead of dropped, and a value raised to a limit says so.
#include "tests/support/korvane_test_main.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QTest>

namespace {

const QString Refused = QStringLiteral("Your input value is out of range and must be ");
const QString Limited =
    QStringLiteral("Your input value is out of range and has been restricted to ");

struct Answered {
    QStringList messages;
    QString field;
};

// Opens the position, enters each "index=keys" or "index=keys@unit" in turn, and reads the
// boxes shown for the entries and the caption of value field `fieldIndex`.
Answered enterAt(int position, const QStringList& entries, int fieldIndex) {
    probe::WindowSession session;
    QString error;
    vb::Form* window = session.openPosition(position, error);
    if (window == nullptr) {
        qWarning("%s", qPrintable(error));
        return {};
    }
    session.takeShownBoxes(); // the boxes the program shows while it starts
    for (const QString& entry : entries) {
        if (!session.enterWrittenValue(*window, entry, error)) {
            qWarning("%s", qPrintable(error));
            return {};
        }
    }
    Answered answered;
    for (const probe::ShownBox& box : session.takeShownBoxes())
        answered.messages.append(box.prompt);
    for (const probe::ShownControl& control : probe::takeSnapshot(*window, position).controls) {
        if (control.name == QStringLiteral("InputLabel") && control.index == fieldIndex)
            answered.field = control.text;
    }
    return answered;
}

} // namespace

class TestEntriesAnswered : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachEntryIsAnsweredInWords_data();
    void eachEntryIsAnsweredInWords();
};

void TestEntriesAnswered::eachEntryIsAnsweredInWords_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("fieldIndex");
    QTest::addColumn<QString>("field");

    // A zero that alone leaves a result undefined is refused, the field keeping its value.
    QTest::newRow("188 no revolutions")
        << 188 << QStringList{"2=0"} << QStringList{Refused + "greater than 0"} << 2 << "3000";
    QTest::newRow("170 no turns a volt")
        << 170 << QStringList{"2=0"} << QStringList{Refused + "greater than 0"} << 2 << "5";
    QTest::newRow("247 no base current")
        << 247 << QStringList{"0=0"} << QStringList{Refused + "greater than 0"} << 0 << "200µA";
    // A whole number beyond its type is limited with the message, not dropped.
    QTest::newRow("188 revolutions beyond a whole number")
        << 188 << QStringList{"2=32768"} << QStringList{Limited + "32767"} << 2 << "32767";
    QTest::newRow("237 AC gain beyond a whole number")
        << 237 << QStringList{"1=40000"} << QStringList{Limited + "32767"} << 1 << "32767";
    QTest::newRow("251 stage gain beyond a whole number")
        << 251 << QStringList{"1=40000"} << QStringList{Limited + "32767"} << 1 << "32767";
    // A value raised or lowered to its limit says so, and the field shows the limit.
    QTest::newRow("165 supply raised to 1V")
        << 165 << QStringList{"0=0.5"} << QStringList{Limited + "1V"} << 0 << "1V";
    QTest::newRow("181 spacing raised to 0.50cm")
        << 181 << QStringList{"1=0.2"} << QStringList{Limited + "0.50cm"} << 1 << "0.50cm";
    QTest::newRow("245 supply raised to 6V")
        << 245 << QStringList{"0=3"} << QStringList{Limited + "6V"} << 0 << "6V";
    QTest::newRow("245 emitter current raised to 1mA")
        << 245 << QStringList{"1=0"} << QStringList{Limited + "1mA"} << 1 << "1mA";
    QTest::newRow("238 supply and current raised")
        << 238 << QStringList{"0=3", "1=0.5@mA"} << QStringList{Limited + "6V", Limited + "1mA"}
        << 1 << "1mA";
    QTest::newRow("275 meter range lowered to 100mV")
        << 275 << QStringList{"2=50@mVolts"} << QStringList{Limited + "100mV"} << 2 << "100mV";
    QTest::newRow("276 meter range refused below 100µA")
        << 276 << QStringList{"2=50@µA"} << QStringList{Refused + "greater than 100µA"} << 2
        << "10mA";
}

void TestEntriesAnswered::eachEntryIsAnsweredInWords() {
    QFETCH(int, position);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, messages);
    QFETCH(int, fieldIndex);
    QFETCH(QString, field);
    const Answered answered = enterAt(position, entries, fieldIndex);
    QCOMPARE(answered.messages, messages);
    QCOMPARE(answered.field, field);
}

KORVANE_TEST_MAIN(TestEntriesAnswered)
#include "tst_entries_answered.moc"
