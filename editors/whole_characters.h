// Cutting a text only between whole characters, as a text box's own keys do: a letter with its
// accents, an emoji with its modifiers and joiners, the two UTF-16 halves of a character
// outside the Basic Multilingual Plane, each counts as one character and is kept or removed
// whole.
#pragma once

#include <QString>
#include <QTextBoundaryFinder>

// Where the characters of one text start and end; found once for the whole text, so that
// walking a long line character by character stays cheap.
class CharacterBoundaries {
public:
    explicit CharacterBoundaries(const QString& text);

    // The nearest place at or before `position` (clamped to the text) where a character
    // starts or the text ends.
    qsizetype atOrBefore(qsizetype position);
    // Where the character starting at `position` ends; the text's length at or past its end.
    qsizetype after(qsizetype position);

private:
    qsizetype size_;
    QTextBoundaryFinder finder_;
};

// The text without its last character; empty stays empty.
QString withoutLastCharacter(const QString& text);
