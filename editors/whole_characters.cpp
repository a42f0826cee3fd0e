// Whole characters of a text, found by Qt's grapheme boundaries.
#include "editors/whole_characters.h"

#include <algorithm>

// Snaps UTF-16 positions to grapheme boundaries through one shared finder, set anew before each
// search, so queries may come in any order.
CharacterBoundaries::CharacterBoundaries(const QString& text)
    : size_(text.size())
    , finder_(QTextBoundaryFinder::Grapheme, text) {}

qsizetype CharacterBoundaries::atOrBefore(qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, size_);
    finder_.setPosition(position);
    if (finder_.isAtBoundary())
        return position;
    return std::max<qsizetype>(finder_.toPreviousBoundary(), 0);
}

qsizetype CharacterBoundaries::after(qsizetype position) {
    if (position >= size_)
        return size_;
    finder_.setPosition(std::max<qsizetype>(position, 0));
    const qsizetype next = finder_.toNextBoundary();
    return next < 0 ? size_ : next;
}

QString withoutLastCharacter(const QString& text) {
    // For "e" plus a combining accent, position 1 is no boundary, so the cut falls at 0; empty
    // text asks for -1, clamped to 0.
    return text.left(CharacterBoundaries(text).atOrBefore(text.size() - 1));
}
