// The keypad's working text: the keys in order and the text they leave.
#include "editors/keypad_text.h"

#include <QTest>

// Presses keys on a KeypadText by name and compares the text they leave and, for key sequences,
// the exponent flag as well. Two of the slots go through press(), which builds a new KeypadText
// for each call, so no state passes from one data row to the next; the leading-blank rows call
// withoutLeadingBlanks directly. Qt runs each slot once for every row of the function that has its
// name with _data added.
class TestKeypadText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysInOrder_data();
    void keysInOrder();
    void leadingBlanks_data();
    void leadingBlanks();
    void deleteTakesWholeCharacters_data();
    void deleteTakesWholeCharacters();
};

namespace {

// Presses the keys written as one string each: "E" the exponent key, "+"/"-" the sign keys,
// "<" Delete, "C" Clear, anything else appended as it is.
KeypadText press(const QStringList& keys, QString start = {}) {
    KeypadText keypad;
    // The start text goes in directly and not through append, so no key handling runs on it and
    // the exponent flag stays as a new KeypadText has it.
    keypad.EditText = std::move(start);
    for (const QString& key : keys) {
        // The comparisons take the whole entry, so one such as "+5" falls through to append
        // unchanged, and a bare "E", "<" or "C" cannot be appended as text.
        if (key == QLatin1String("E"))
            keypad.startExponent();
        else if (key == QLatin1String("+") || key == QLatin1String("-"))
            keypad.appendSign(key.at(0));
        else if (key == QLatin1String("<"))
            keypad.deleteLast();
        else if (key == QLatin1String("C"))
            keypad.clear();
        else
            keypad.append(key);
    }
    return keypad;
}

} // namespace

void TestKeypadText::keysInOrder_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exponent");
    // The digit after E leaves the exponent open, so the sign still goes in bare, giving "3+" and
    // not "3 + ", and that sign closes it.
    QTest::newRow("exponent with digits between")
        << QStringList{"1", ".", "5", "E", "3", "+"} << "1.5E3+" << false;
    QTest::newRow("negative exponent")
        << QStringList{"1", ".", "2", "E", "-", "5"} << "1.2E-5" << false;
    // The first sign uses up the exponent; the second is then an ordinary one and gets its blanks.
    QTest::newRow("one bare sign only")
        << QStringList{"2", "E", "+", "3", "+"} << "2E+3 + " << false;
    QTest::newRow("digits leave the exponent open") << QStringList{"E", "4"} << "E4" << true;
    QTest::newRow("plain signs are spaced")
        << QStringList{"a", "+", "b", "-", "c"} << "a + b - c" << false;
    // The "+" key left "a + ", so one Delete takes the closing blank and the sign stays.
    QTest::newRow("delete takes the sign's space") << QStringList{"a", "+", "<"} << "a +" << false;
    QTest::newRow("delete on empty") << QStringList{"<", "<"} << "" << false;
    // Had the exponent outlived Clear, the sign would have gone in bare as "+".
    QTest::newRow("clear ends the exponent") << QStringList{"1", "E", "C", "+"} << " + " << false;
}

void TestKeypadText::keysInOrder() {
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(bool, exponent);
    const KeypadText keypad = press(keys);
    QCOMPARE(keypad.EditText, text);
    // The text alone cannot show this: after "E4" the flag decides whether the next sign is bare
    // or spaced.
    QCOMPARE(keypad.ExponentMode, exponent);
}

void TestKeypadText::leadingBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed blanks") << "   2 + "
                                  << "2 + ";
    // This is the text that a sign pressed first and then a 3 leave; the blank after the sign is
    // not a leading one and stays.
    QTest::newRow("a sign first") << " + 3"
                                  << "+ 3";
    QTest::newRow("only blanks") << "   "
                                 << "";
    QTest::newRow("inner blanks stay") << "a  *  b"
                                       << "a  *  b";
}

void TestKeypadText::leadingBlanks() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(withoutLeadingBlanks(text), shown);
}

// "<Delete" removes what a user sees as one character, never half of a UTF-16 pair or a letter's
// accent alone, however the character was typed or pasted.
void TestKeypadText::deleteTakesWholeCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("deletes");
    QTest::addColumn<QString>("left");
    // Seven characters in eight UTF-16 units, since the emoji takes a surrogate pair. Two deletes
    // take the accented letter and the emoji, three units in all, and leave five.
    const QString mixed = QStringLiteral("a\u4e2db\u20acc\U0001F600\u00e9");
    QTest::newRow("two deletes after an accent and an emoji")
        << mixed << 2 << QStringLiteral("a\u4e2db\u20acc");
    QTest::newRow("all six characters, then nothing more") << mixed << 7 << QString();
    QTest::newRow("an emoji after a sign's space")
        << QStringLiteral("1 + \U0001F600") << 1 << QStringLiteral("1 + ");
    QTest::newRow("a letter and a combining accent")
        << QStringLiteral("xe\u0301") << 1 << QStringLiteral("x");
    QTest::newRow("a flag of two regional letters")
        << QStringLiteral("=\U0001F1EC\U0001F1E7") << 1 << QStringLiteral("=");
    QTest::newRow("a thumb with a skin tone")
        << QStringLiteral("(\U0001F44D\U0001F3FD") << 1 << QStringLiteral("(");
    // Three surrogate pairs and two joiners make eight UTF-16 units, which one Delete must take
    // together.
    QTest::newRow("a family joined by zero-width joiners")
        << QStringLiteral("y\U0001F468\u200d\U0001F469\u200d\U0001F467") << 1
        << QStringLiteral("y");
    QTest::newRow("CR LF is one character") << QStringLiteral("a\r\n") << 1 << QStringLiteral("a");
    // A string literal may not name half of a surrogate pair, so the half is added as a QChar.
    QTest::newRow("a lone half of a pair goes alone")
        << QStringLiteral("b") + QChar(0xd83d) << 1 << QStringLiteral("b");
}

void TestKeypadText::deleteTakesWholeCharacters() {
    QFETCH(QString, text);
    QFETCH(int, deletes);
    QFETCH(QString, left);
    // The list constructor repeats the entry, so a count of 2 presses Delete twice.
    const KeypadText keypad = press(QStringList(deletes, QStringLiteral("<")), text);
    QCOMPARE(keypad.EditText, left);
}

QTEST_GUILESS_MAIN(TestKeypadText)
#include "tst_keypad_text.moc"
