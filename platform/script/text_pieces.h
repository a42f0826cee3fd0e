// Texts built from pieces: a concatenation (a & b & c) and an append to a variable
// (s = s & a & b) put each piece's characters straight onto the text they build, read where
// the piece lies (a variable, a constant, the part Mid, Left, Right or Trim cuts) or written
// from its number, without making a text for each piece and another for each step.
#pragma once

#include "evaluator.h"

#include <vector>

namespace vb::script {

// A piece as it is appended: a text constant as it is, CStr(x) as x (the same text, without
// making it), Chr(n) as its character, a text read in place where it lies, anything else by
// its value.
struct TextPiece {
    explicit TextPiece(const Expression& piece);

    const Expression* value = nullptr;
    const QString* constantText = nullptr;
    bool textConversion = false; // CStr(x): Null is Invalid use of Null (94)
    // n of Chr(n), when n may be a whole number read without evaluating: its character is
    // appended without making a text; any other n goes through the call.
    const Expression* characterCode = nullptr;
    // The piece is evaluated but may be a text read in place (Mid(t, i), Trim(a)).
    bool cutInPlace = false;
    // t of UCase(t) or LCase(t) (`upper` tells which), when t may be a text read in place: its
    // ASCII letters are appended changed, without making the changed text.
    const Expression* caseChanged = nullptr;
    bool upper = false;
};

// What appending a piece found: its length, whether it was Null, and whether it was an array or
// an object, which have no text (Type mismatch, 13, for the caller to raise in its turn).
struct AppendedPiece {
    qsizetype length = 0;
    bool null = false;
    bool noText = false;
};

// Appends the text concatenation makes of the piece to `text`, unless the text would grow past
// `most` characters; its length either way.
AppendedPiece appendTextPiece(Frame& frame, const TextPiece& piece, QString& text, qsizetype most);

// a & b & c: the pieces appended in order onto one new text. Null when every piece is Null,
// as the operator makes it of two Nulls; each step is held to the engine's bound on texts and
// counted as the operator counts it.
class ConcatenationExpression final : public Expression {
public:
    ConcatenationExpression(SourceLocation location, std::vector<ExpressionPtr> pieces);
    ScriptValue evaluate(Frame& frame) const override;
    // When every piece is read without evaluating anything (Right("000" & n, 3), Len(a & b),
    // a & b = "xy"), the text is built in a text this node keeps and reuses, and read there:
    // it holds until the node is read again.
    bool textInPlace(Frame& frame, QStringView& text) const override;
    bool mayBeTextInPlace() const override { return piecesInPlace_; }
    // The pieces, given up to a concatenation that takes this one as its first piece.
    std::vector<ExpressionPtr> takePieces();

private:
    // What building the pieces came to: a text, Null (every piece Null), a piece with no text
    // (an array or an object), or, building in place, a piece that must be evaluated.
    enum class Built : quint8 { Text, AllNull, NoText, Evaluate };
    // The pieces appended onto `text` in order, as the operator joins them step by step; in
    // place, without evaluating any.
    template <bool inPlace>
    Built build(Frame& frame, QString& text, size_t& noTextPiece) const;

    std::vector<ExpressionPtr> pieces_;
    std::vector<TextPiece> textPieces_;
    bool piecesInPlace_ = false;
    // The length the last text made or built had: room reserved for the next one made, and
    // while it is long, the text is not built in place.
    mutable qsizetype lastLength_ = 0;
    // The text built in place, its room kept for the next.
    mutable QString built_;
};

// a & b: one concatenation of the pieces of both, a concatenation on the left giving up its own.
ExpressionPtr makeConcatenation(SourceLocation location, ExpressionPtr left, ExpressionPtr right);

// s = s & a & b, appending to s in place so that building a text in a loop stays linear.
// `piecesNameTarget` when the pieces name s themselves (s = s & Len(s)).
class AppendStatement final : public Statement {
public:
    AppendStatement(SourceLocation location, ExpressionPtr target,
                    std::vector<ExpressionPtr> pieces, bool piecesNameTarget);
    Flow execute(Frame& frame) const override;

private:
    bool appendToOwnVariable(Frame& frame) const;
    const ExpressionPtr target_;
    const std::vector<ExpressionPtr> pieces_;
    std::vector<TextPiece> ownPieces_;
    const bool piecesNameTarget_;
    // The length the text reached when this statement last appended to it.
    mutable qsizetype reached_ = 0;
};

} // namespace vb::script
