// The keypad's working text.
#include "editors/keypad_text.h"

#include "editors/whole_characters.h"

// Builds the keypad's text key by key; startExponent and appendSign share ExponentMode, which
// lasts until the next sign or clear.
void KeypadText::append(const QString& keyText) {
    EditText += keyText;
}

void KeypadText::startExponent() {
    EditText += QLatin1Char('E');
    ExponentMode = true;
}

void KeypadText::appendSign(QChar sign) {
    // After "2" a minus gives "2 - "; after "2E" it gives "2E-", which stays one number.
    if (ExponentMode) {
        EditText += sign;
        ExponentMode = false;
    } else {
        EditText += QLatin1Char(' ') + sign + QLatin1Char(' ');
    }
}

void KeypadText::deleteLast() {
    EditText = withoutLastCharacter(EditText);
}

void KeypadText::clear() {
    EditText.clear();
    ExponentMode = false;
}

QString withoutLeadingBlanks(const QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == QLatin1Char(' '))
        ++first;
    return text.mid(first);
}
