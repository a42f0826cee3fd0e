// The working text of an editor's on-screen keypad: the keys append their texts to it, the
// key "E" starts an exponent, after which the next sign key appends its bare sign. The
// equation, algebra and graph editors each keep one.
#pragma once

#include <QString>

struct KeypadText {
    QString EditText;
    bool ExponentMode = false;

    // A key that adds its text as it is written ("7", "Sqr(", " * ").
    void append(const QString& keyText);
    // "E": the exponent's letter; the next sign is written without spaces.
    void startExponent();
    // " + " or " - ": in an exponent the bare sign, which ends the exponent.
    void appendSign(QChar sign);
    // "<Delete": the last character, a space too, always a whole one (an emoji, a letter with
    // its accent); nothing when the text is empty.
    void deleteLast();
    // "Clear": no text and no exponent.
    void clear();
};

// The text without the blanks it begins with (the equation editor's box shows no leading
// blanks after a key).
QString withoutLeadingBlanks(const QString& text);
