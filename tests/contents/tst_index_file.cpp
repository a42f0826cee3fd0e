// The index file format: the field rules, Windows-1252 text, writing, and the shipped file.
#include "contents/generated_index.h"
#include "contents/index_file.h"
#include "contents/topic_index.h"
#include "platform/values/windows1252.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

using namespace contents;
using vb::decodeWindows1252;
using vb::encodeWindows1252;

// Checks the format from both sides: fixed inputs for the reader, a round trip through the writer,
// and finally the committed file against the generator.
class TestIndexFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fieldRules_data();
    void fieldRules();
    void readingStopsAfterTheFieldsWanted();
    void windows1252EveryByteRoundTrips();
    void windows1252RefusesOtherCharacters();
    void writtenFieldsReadBack();
    void fieldsThatCannotBeWritten_data();
    void fieldsThatCannotBeWritten();
    void generatedTexts_data();
    void generatedTexts();
    void shippedFileIsTheGeneratedOne();
};

// The limit of 10 is above what these inputs contain, so it plays no part except in the row that
// asks for 2 fields.
void TestIndexFile::fieldRules_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("maxFields");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("one field a line") << QByteArray("a\r\nb\r\n") << 10 << QStringList{"a", "b"};
    QTest::newRow("comma ends a field")
        << QByteArray("a,b\r\nc") << 10 << QStringList{"a", "b", "c"};
    QTest::newRow("quotes keep commas")
        << QByteArray("\"a, b\",c\r\n") << 10 << QStringList{"a, b", "c"};
    QTest::newRow("quotes keep blanks") << QByteArray("\"  a \"\r\n") << 10 << QStringList{"  a "};
    QTest::newRow("text after the closing quote dropped")
        << QByteArray("\"a\" x,b\n") << 10 << QStringList{"a", "b"};
    // The comma still belongs to the field because the quote is open, but the line end closes it,
    // so an unclosed quote cannot swallow the lines after it.
    QTest::newRow("open quote ends at the line end")
        << QByteArray("\"a, b\nc\n") << 10 << QStringList{"a, b", "c"};
    // A text's place in the file gives its position in the contents, so an empty line must count
    // as a field; dropping it would shift every later text by one.
    QTest::newRow("blank line is one empty field")
        << QByteArray("a\r\n\r\nb\r\n") << 10 << QStringList{"a", "", "b"};
    QTest::newRow("line of blanks is one empty field")
        << QByteArray("a\n   \nb\n") << 10 << QStringList{"a", "", "b"};
    // The comma ends "a" and starts a second field, which the line end closes while it is still
    // empty: three fields from two lines.
    QTest::newRow("comma at the line end")
        << QByteArray("a,\nb\n") << 10 << QStringList{"a", "", "b"};
    QTest::newRow("blanks before a field skipped")
        << QByteArray("   a\n\t b, c\n") << 10 << QStringList{"a", "b", "c"};
    QTest::newRow("blanks after a field dropped")
        << QByteArray("a b  \n") << 10 << QStringList{"a b"};
    QTest::newRow("LF line ends") << QByteArray("a\nb\n") << 10 << QStringList{"a", "b"};
    QTest::newRow("CR line ends") << QByteArray("a\rb\r") << 10 << QStringList{"a", "b"};
    QTest::newRow("no line end after the last field")
        << QByteArray("a\nb") << 10 << QStringList{"a", "b"};
    // A hex escape in C++ takes in every hex digit after it, so the next character must not be
    // one; in \xe9venin the v ends the escape.
    QTest::newRow("Windows-1252 characters")
        << QByteArray("Th\xe9venin\n30\xb0 and 60\xb0\nax\xb2\n\x80 \x96 \x93q\x94\n") << 10
        << QStringList{"Th\u00e9venin", "30\u00b0 and 60\u00b0", "ax\u00b2",
                       "\u20ac \u2013 \u201cq\u201d"};
    QTest::newRow("more fields than wanted")
        << QByteArray("a\nb\nc\nd\n") << 2 << QStringList{"a", "b"};
    // No input gives no fields, unlike a blank line, which gives one empty field.
    QTest::newRow("empty input") << QByteArray() << 10 << QStringList{};
}

void TestIndexFile::fieldRules() {
    QFETCH(QByteArray, input);
    QFETCH(int, maxFields);
    QFETCH(QStringList, fields);
    QCOMPARE(parseIndexFields(input, maxFields), fields);
}

void TestIndexFile::readingStopsAfterTheFieldsWanted() {
    QByteArray data = "a\nb\nc\n";
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(readIndexFields(buffer, 2), (QStringList{"a", "b"}));
    // The device must stand just after the line end of the last field wanted, with nothing further
    // consumed.
    QCOMPARE(buffer.readAll(), QByteArray("c\n"));
}

void TestIndexFile::windows1252EveryByteRoundTrips() {
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte)
        every.append(char(byte));
    const QString text = decodeWindows1252(every);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text[0x80], QChar(0x20AC));
    // A byte without a character maps to the code point of the same value; losing it would break
    // the round trip checked below.
    QCOMPARE(text[0x81], QChar(0x81)); // undefined in the code page
    QCOMPARE(text[0x9F], QChar(0x0178));
    QCOMPARE(text[0xE9], QChar(0x00E9));
    QCOMPARE(encodeWindows1252(text), std::optional<QByteArray>(every));
}

// A single character without a code makes the whole result empty, rather than being replaced by a
// substitute.
void TestIndexFile::windows1252RefusesOtherCharacters() {
    QCOMPARE(encodeWindows1252(u"10 \u03a9"), std::nullopt);
    QCOMPARE(encodeWindows1252(u"\u2192"), std::nullopt);
}

// The fields are those a careless writer would damage: a comma, blanks at either end, and empty
// fields between others, which must keep their places.
void TestIndexFile::writtenFieldsReadBack() {
    const QStringList fields = {"plain",     "a, b",          "", " leading",
                                "trailing ", "Th\u00e9venin", "", "last"};
    const std::optional<QByteArray> file = writeIndexFields(fields);
    QVERIFY(file);
    QCOMPARE(parseIndexFields(*file, 100), fields);
}

// A line end closes a field even inside quotes, so text containing one could not be read back as a
// single field.
void TestIndexFile::fieldsThatCannotBeWritten_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("double quote") << "say \"a\"";
    QTest::newRow("line feed") << "a\nb";
    QTest::newRow("carriage return") << "a\rb";
    QTest::newRow("outside Windows-1252") << "10 \u03a9";
}

void TestIndexFile::fieldsThatCannotBeWritten() {
    QFETCH(QString, field);
    // The first field is fine by itself: one bad field makes the writer refuse the whole list
    // instead of leaving it out.
    QCOMPARE(writeIndexFields({"fine", field}), std::nullopt);
}

// A sub-topic is listed as "topic: sub-topic" unless its caption already starts with the topic's
// name, as at 39. Position 4 is a topic node too, but it lies before the first indexed position,
// 5, and so has no text.
void TestIndexFile::generatedTexts_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::newRow("4 not indexed") << 4 << "";
    QTest::newRow("5 topic: sub-topic") << 5 << "DC Current Flow: Conductor";
    QTest::newRow("9 topic node") << 9 << "Basic Electronics";
    QTest::newRow("39 caption already names the topic") << 39 << "Ohm's Law: Current";
    QTest::newRow("129 e acute") << 129 << "Circuit Theorems: Th\u00e9venin's Theorem 1";
    QTest::newRow("516 squared sign") << 516 << "Graphing: Quadratic Graph: y = ax\u00b2";
    QTest::newRow("556 last of the first positions") << 556 << "Data Analysis: Seasonality";
    QTest::newRow("557 a later topic node") << 557 << "Oscillators";
    QTest::newRow("595 last node") << 595 << "Algebra 0: Solving more Complex Equations";
    QTest::newRow("596 end marker") << 596 << "";
}

void TestIndexFile::generatedTexts() {
    QFETCH(int, position);
    QFETCH(QString, text);
    QCOMPARE(generatedIndexText(position), text);
}

// The committed file must be what the generator makes of the tree, so the two cannot drift.
void TestIndexFile::shippedFileIsTheGeneratedOne() {
    QFile shipped(QStringLiteral(KORVANE_INDEX_FILE));
    QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(shipped.errorString()));
    const std::optional<QByteArray> generated = generatedIndexFile();
    QVERIFY(generated);
    // Compared byte for byte, so a change in line ends or quoting fails as well as a changed text.
    QVERIFY2(
        shipped.readAll() == *generated,
        "data/KorvaneIndex.txt is out of date: rebuild it with the regenerate-index-file target");
    // The limit is far above the number of fields, so a surplus field would show in the count
    // instead of being cut off.
    const QStringList fields = parseIndexFields(*generated, 1000);
    QCOMPARE(fields.size(), IndexFieldCount);
    QCOMPARE(fields, generatedIndexFields());
}

QTEST_GUILESS_MAIN(TestIndexFile)
#include "tst_index_file.moc"
