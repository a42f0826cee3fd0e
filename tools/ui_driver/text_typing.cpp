// Typing text with key events and, where no key makes the character, input-method commits.
#include "tools/ui_driver/text_typing.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QTest>
#include <QWidget>

namespace ui_driver {

namespace {

// The key that types a control character, or Key_unknown when no key does.
Qt::Key keyOfControl(char16_t character) {
    switch (character) {
    case u'\b':
        return Qt::Key_Backspace;
    case u'\t':
        return Qt::Key_Tab;
    case u'\r':
    case u'\n':
        return Qt::Key_Return;
    case 0x1B:
        return Qt::Key_Escape;
    default:
        return Qt::Key_unknown;
    }
}

bool isControl(char16_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

// One thing the user does: a key of a control character, a key of a printable character, or
// the text an input method commits (a character, or the two halves of one).
struct Stroke {
    enum class Kind { ControlKey, CharacterKey, Committed };
    Kind kind;
    QString text;
};

QList<Stroke> strokesOf(const QString& text) {
    QList<Stroke> strokes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t character = text.at(i).unicode();
        if (isControl(character)) {
            strokes.append({Stroke::Kind::ControlKey, QString(text.at(i))});
        } else if (character < 0x100) {
            strokes.append({Stroke::Kind::CharacterKey, QString(text.at(i))});
        } else if (text.at(i).isHighSurrogate() && i + 1 < text.size() &&
                   text.at(i + 1).isLowSurrogate()) {
            strokes.append({Stroke::Kind::Committed, text.mid(i, 2)});
            ++i;
        } else {
            strokes.append({Stroke::Kind::Committed, QString(text.at(i))});
        }
    }
    return strokes;
}

void type(QWidget* widget, const Stroke& stroke) {
    const char16_t character = stroke.text.at(0).unicode();
    switch (stroke.kind) {
    case Stroke::Kind::ControlKey:
        QTest::keyClick(widget, keyOfControl(character));
        break;
    case Stroke::Kind::CharacterKey:
        if (character < 0x80) {
            QTest::keyClick(widget, static_cast<char>(character));
        } else {
            // Latin-1 keys carry their capital's code, as Qt::Key_Eacute does for "é".
            const auto key = static_cast<Qt::Key>(QChar(character).toUpper().unicode() < 0x100
                                                      ? QChar(character).toUpper().unicode()
                                                      : character);
            QTest::sendKeyEvent(QTest::Click, widget, key, stroke.text, Qt::NoModifier);
        }
        break;
    case Stroke::Kind::Committed: {
        QInputMethodEvent commit;
        commit.setCommitString(stroke.text);
        QCoreApplication::sendEvent(widget, &commit);
        break;
    }
    }
}

} // namespace

std::optional<QChar> untypeableCharacter(const QString& text) {
    for (const QChar character : text) {
        if (isControl(character.unicode()) && keyOfControl(character.unicode()) == Qt::Key_unknown)
            return character;
    }
    return std::nullopt;
}

bool typeText(QWidget* widget, const QString& text, const std::function<bool()>& goOn) {
    if (widget == nullptr || untypeableCharacter(text))
        return false;
    for (const Stroke& stroke : strokesOf(text)) {
        if (goOn && !goOn())
            break;
        type(widget, stroke);
    }
    return true;
}

} // namespace ui_driver
