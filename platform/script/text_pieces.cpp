// Concatenations and appends built piece by piece onto one text.
#include "text_pieces.h"

#include "builtins.h"
#include "conversions.h"
#include "operators.h"
#include "script_error.h"

#include <QVarLengthArray>
#include <cstring>
#include <iterator>

namespace vb::script {

namespace {

// The longest text for which room is kept from one build to the next.
constexpr qsizetype ShortText = 4096;

// Appends `piece` unless the text would grow past `most` characters; its length either way.
// The pieces of a text are mostly a few characters (a word, a separator, a digit): the text is
// lengthened and the piece's code units copied here, which costs a fraction of the library's
// general append. A piece that lies in the text's own storage, which lengthening may move, is
// appended by the library.
qsizetype appendWithin(QString& text, QStringView piece, qsizetype most) {
    const qsizetype size = piece.size();
    const qsizetype at = text.size();
    if (at + size > most || size == 0)
        return size;
    const auto* units = reinterpret_cast<const char16_t*>(piece.data());
    const auto place = quintptr(units);
    const auto own = quintptr(text.constData());
    if (place >= own && place <= own + quintptr(text.capacity()) * sizeof(char16_t)) {
        text.append(piece);
        return size;
    }
    text.resize(at + size);
    auto* out = reinterpret_cast<char16_t*>(text.data()) + at;
    constexpr qsizetype FewUnits = 16;
    if (size <= FewUnits) {
        for (qsizetype i = 0; i < size; ++i)
            out[i] = units[i];
    } else {
        std::memcpy(out, units, size_t(size) * sizeof(char16_t));
    }
    return size;
}

// The decimal digits of a whole number, as concatenation writes them, without making a text.
qsizetype appendWholeNumber(QString& text, qint64 value, qsizetype most) {
    char16_t digits[24];
    char16_t* end = digits + std::size(digits);
    char16_t* first = end;
    quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    do {
        *--first = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = u'-';
    return appendWithin(text, QStringView(first, end), most);
}

// Appends `part` with its ASCII letters in upper (`upper`) or lower case, unless the text would
// grow past `most` characters; false, having appended nothing, when it holds a character past
// ASCII, whose case mapping may change the length: the call makes that text.
bool appendAsciiCaseChanged(QString& text, QStringView part, bool upper, qsizetype most) {
    const auto* units = reinterpret_cast<const char16_t*>(part.data());
    const qsizetype size = part.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (units[i] >= 128)
            return false;
    }
    if (text.size() + size > most)
        return true;
    const qsizetype at = text.size();
    text.resize(at + size);
    auto* out = reinterpret_cast<char16_t*>(text.data()) + at;
    const char16_t firstChanged = upper ? u'a' : u'A';
    for (qsizetype i = 0; i < size; ++i)
        out[i] = unsigned(units[i] - firstChanged) < 26u ? char16_t(units[i] ^ 0x20) : units[i];
    return true;
}

} // namespace

TextPiece::TextPiece(const Expression& piece)
    : value(&piece)
    , cutInPlace(piece.alwaysEvaluated() && piece.mayBeTextInPlace()) {
    if (const ScriptValue* constant = piece.constantValue(); constant && constant->isString())
        constantText = &constant->stringValue();
    if (const auto* call = dynamic_cast<const BuiltinCallExpression*>(&piece)) {
        if (const Expression* argument = call->textConversionArgument()) {
            value = argument;
            textConversion = true;
            cutInPlace = false;
        }
        if (const Expression* changed = call->caseChangeArgument(upper);
            changed && changed->mayBeTextInPlace())
            caseChanged = changed;
        if (const Expression* code = call->characterCodeArgument();
            code && (code->isWholeArithmetic() || code->mayBeWholeInPlace()))
            characterCode = code;
    }
}

namespace {

// Appends the text concatenation makes of a value found or evaluated for a piece.
AppendedPiece appendValue(const ScriptValue& value, bool textConversion, QString& text,
                          qsizetype most) {
    switch (value.type()) {
    case ScriptType::String:
        return {appendWithin(text, value.stringValue(), most)};
    case ScriptType::Integer:
    case ScriptType::Long:
    case ScriptType::Byte:
        return {appendWholeNumber(text, wholeValue(value), most)};
    case ScriptType::Null:
        if (textConversion)
            throw ScriptError(ScriptErrorNumber::InvalidUseOfNull);
        return {0, true};
    case ScriptType::Object:
    case ScriptType::Array:
        return {0, false, true};
    default:
        break;
    }
    return {appendWithin(text, textOf(value), most)};
}

// Appends a piece read without evaluating anything: a constant, a character of a code, a text
// or a part of one where it lies, a case change of such, a stored value, whole-number
// arithmetic; false, having changed nothing that matters, when it must be evaluated (or
// raises an error, which evaluating it raises in its turn).
bool appendPieceInPlace(Frame& frame, const TextPiece& piece, QString& text, qsizetype most,
                        AppendedPiece& appended) {
    if (piece.constantText) {
        appended = {appendWithin(text, *piece.constantText, most)};
        return true;
    }
    if (piece.characterCode) {
        const TypedWhole code = piece.characterCode->wholeNumberTyped(frame);
        if (!code.found || code.value < 0 || code.value > 255)
            return false;
        const QChar character(char16_t(code.value));
        appended = {appendWithin(text, QStringView(&character, 1), most)};
        return true;
    }
    if (piece.cutInPlace || piece.caseChanged) {
        QStringView part;
        if (piece.cutInPlace) {
            if (!piece.value->textInPlace(frame, part))
                return false;
            appended = {appendWithin(text, part, most)};
            return true;
        }
        if (!piece.caseChanged->textInPlace(frame, part) ||
            !appendAsciiCaseChanged(text, part, piece.upper, most))
            return false;
        appended = {part.size()};
        return true;
    }
    if (const ScriptValue* stored = piece.value->inPlace(frame)) {
        if (stored->isNull() && piece.textConversion)
            return false;
        appended = appendValue(*stored, false, text, most);
        return true;
    }
    if (!piece.value->isWholeArithmetic())
        return false;
    const TypedWhole whole = piece.value->wholeNumberTyped(frame);
    if (!whole.found)
        return false;
    appended = {appendWholeNumber(text, whole.value, most)};
    return true;
}

// The piece can be appended without evaluating anything, when what it reads allows.
bool mayAppendInPlace(const TextPiece& piece) {
    return piece.constantText || piece.characterCode || piece.cutInPlace || piece.caseChanged ||
           !piece.value->alwaysEvaluated() || piece.value->isWholeArithmetic();
}

// appendTextPiece, written where an append to a variable goes through it piece by piece: a
// piece is mostly a character or a few, which costs less to append than the call does.
Q_ALWAYS_INLINE AppendedPiece appendPiece(Frame& frame, const TextPiece& piece, QString& text,
                                          qsizetype most) {
    if (piece.constantText)
        return {appendWithin(text, *piece.constantText, most)};
    if (piece.characterCode) {
        // Reading the code changes nothing, so a code that is no whole number, or one out of
        // Chr's range, is left to the call, which reads it again and raises its error.
        const TypedWhole code = piece.characterCode->wholeNumberTyped(frame);
        if (code.found && code.value >= 0 && code.value <= 255) {
            const QChar character(char16_t(code.value));
            return {appendWithin(text, QStringView(&character, 1), most)};
        }
    }
    if (QStringView part; piece.cutInPlace && piece.value->textInPlace(frame, part))
        return {appendWithin(text, part, most)};
    // Reading the text changes nothing: a text past ASCII is left to the call, which reads it
    // again.
    if (QStringView part; piece.caseChanged && piece.caseChanged->textInPlace(frame, part) &&
                          appendAsciiCaseChanged(text, part, piece.upper, most))
        return {part.size()};
    if (const ScriptValue* stored = piece.value->inPlace(frame))
        return appendValue(*stored, piece.textConversion, text, most);
    return appendValue(piece.value->evaluate(frame), piece.textConversion, text, most);
}

} // namespace

AppendedPiece appendTextPiece(Frame& frame, const TextPiece& piece, QString& text, qsizetype most) {
    return appendPiece(frame, piece, text, most);
}

ConcatenationExpression::ConcatenationExpression(SourceLocation location,
                                                 std::vector<ExpressionPtr> pieces)
    : Expression(location)
    , pieces_(std::move(pieces)) {
    piecesInPlace_ = true;
    for (const ExpressionPtr& piece : pieces_) {
        textPieces_.emplace_back(*piece);
        piecesInPlace_ = piecesInPlace_ && mayAppendInPlace(textPieces_.back());
    }
}

std::vector<ExpressionPtr> ConcatenationExpression::takePieces() {
    textPieces_.clear();
    piecesInPlace_ = false;
    return std::move(pieces_);
}

template <bool inPlace>
ConcatenationExpression::Built ConcatenationExpression::build(Frame& frame, QString& text,
                                                              size_t& noTextPiece) const {
    Runtime& runtime = frame.runtime;
    const qsizetype most = runtime.limits.maxStringLength;
    bool allNull = true;
    qint64 length = 0;
    // The work each step is counted by, counted once the text is built in place: should a
    // piece have to be evaluated after all, evaluating counts it.
    QVarLengthArray<qint64, 8> steps;
    for (size_t i = 0; i < textPieces_.size(); ++i) {
        const TextPiece& piece = textPieces_[i];
        const qsizetype within = length <= most ? most : -1;
        AppendedPiece appended;
        if constexpr (inPlace) {
            if (!appendPieceInPlace(frame, piece, text, within, appended))
                return Built::Evaluate;
        } else {
            appended = appendTextPiece(frame, piece, text, within);
        }
        if (appended.noText) {
            noTextPiece = i;
            return Built::NoText;
        }
        length += appended.length;
        allNull = allNull && appended.null;
        // Each step of the operator is held to the bound and counted by the text it makes.
        if (i > 0 && !allNull) {
            runtime.checkTextLength(length);
            if constexpr (inPlace)
                steps.append(length);
            else
                runtime.chargeWork(length);
        }
    }
    if (allNull)
        return Built::AllNull;
    for (const qint64 step : steps)
        runtime.chargeWork(step);
    return Built::Text;
}

ScriptValue ConcatenationExpression::evaluate(Frame& frame) const {
    QString text;
    // Room for a text as long as the last one and a few characters more, so that a text a
    // little longer than the last is still made in one allocation.
    constexpr qsizetype Slack = 16;
    text.reserve(lastLength_ + Slack);
    size_t noTextPiece = 0;
    switch (build<false>(frame, text, noTextPiece)) {
    case Built::NoText:
        // The operator evaluates its right operand before it finds that its left one has no
        // text: so does the first step here.
        if (noTextPiece == 0) {
            QString next;
            appendTextPiece(frame, textPieces_[1], next, frame.runtime.limits.maxStringLength);
        }
        throw ScriptError(ScriptErrorNumber::TypeMismatch);
    case Built::AllNull:
        return ScriptValue::null();
    case Built::Text:
    case Built::Evaluate:
        break;
    }
    lastLength_ = text.size();
    return ScriptValue::text(std::move(text));
}

bool ConcatenationExpression::textInPlace(Frame& frame, QStringView& text) const {
    // A long text is made anew each time, as evaluating makes it, rather than kept: while the
    // last text this node made was long, it is evaluated.
    if (!piecesInPlace_ || lastLength_ > ShortText) {
        if (built_.capacity() > ShortText)
            built_ = QString();
        return false;
    }
    built_.truncate(0);
    size_t noTextPiece = 0;
    if (build<true>(frame, built_, noTextPiece) != Built::Text)
        return false;
    lastLength_ = built_.size();
    text = built_;
    return true;
}

ExpressionPtr makeConcatenation(SourceLocation location, ExpressionPtr left, ExpressionPtr right) {
    std::vector<ExpressionPtr> pieces;
    if (auto* first = dynamic_cast<ConcatenationExpression*>(left.get()))
        pieces = first->takePieces();
    else
        pieces.push_back(std::move(left));
    pieces.push_back(std::move(right));
    return std::make_unique<ConcatenationExpression>(location, std::move(pieces));
}

AppendStatement::AppendStatement(SourceLocation location, ExpressionPtr target,
                                 std::vector<ExpressionPtr> pieces, bool piecesNameTarget)
    : Statement(location)
    , target_(std::move(target))
    , pieces_(std::move(pieces))
    , piecesNameTarget_(piecesNameTarget) {
    for (const ExpressionPtr& piece : pieces_)
        ownPieces_.emplace_back(*piece);
}

// A procedure's own text variable, which the pieces do not name, cannot change while they
// are evaluated: each piece's text goes straight onto it, and should a piece raise an error
// or the text grow too long, the variable is cut back to what it was. Pieces after one that
// makes it too long are still evaluated, in order, for their errors and what they do.
Q_ALWAYS_INLINE bool AppendStatement::appendToOwnVariable(Frame& frame) const {
    if (piecesNameTarget_)
        return false;
    ScriptValue* own = target_->ownVariable(frame);
    if (!own || !own->isString())
        return false;
    QString& text = own->mutableString();
    const qsizetype before = text.size();
    // A text built afresh on each pass (line = "" and then appends) is given the room this
    // append reached last time at once, rather than growing to it step by step.
    if (before < reached_ && reached_ <= ShortText && text.capacity() < reached_)
        text.reserve(reached_);
    const qsizetype most = frame.runtime.limits.maxStringLength;
    qint64 added = 0;
    try {
        for (const TextPiece& piece : ownPieces_) {
            const AppendedPiece appended =
                appendPiece(frame, piece, text, before + added <= most ? most : -1);
            if (appended.noText)
                throw ScriptError(ScriptErrorNumber::TypeMismatch);
            added += appended.length;
        }
        frame.runtime.checkTextLength(before + added);
        frame.runtime.chargeWork(added);
        reached_ = text.size();
    } catch (...) {
        text.truncate(before);
        throw;
    }
    return true;
}

Flow AppendStatement::execute(Frame& frame) const {
    if (appendToOwnVariable(frame))
        return Flow::Next;
    const ScriptValue* current = target_->reference(frame);
    if (!current || !current->isString()) {
        ScriptValue joined = target_->evaluate(frame);
        for (const ExpressionPtr& piece : pieces_)
            joined = concatenate(joined, piece->evaluate(frame));
        if (joined.isString())
            frame.runtime.checkTextLength(joined.stringValue().size());
        target_->assign(frame, std::move(joined));
        return Flow::Next;
    }
    // The text as it is now: what the language joins to, should a piece change the variable.
    QString held = current->stringValue();
    QVarLengthArray<ScriptValue, 4> texts;
    qint64 added = 0;
    for (const ExpressionPtr& piece : pieces_) {
        ScriptValue value = piece->evaluate(frame);
        if (!value.isString())
            value = ScriptValue::text(textOf(value));
        added += value.stringValue().size();
        texts.append(std::move(value));
    }
    frame.runtime.checkTextLength(held.size() + added);
    frame.runtime.chargeWork(added);
    ScriptValue& variable = target_->variable(frame);
    if (variable.isString() && variable.stringValue().constData() == held.constData() &&
        variable.stringValue().size() == held.size()) {
        held = QString(); // drop the second reference, so that the append needs no copy
        QString& text = variable.mutableString();
        for (const ScriptValue& piece : texts)
            text.append(piece.stringValue());
    } else {
        for (const ScriptValue& piece : texts)
            held.append(piece.stringValue());
        variable = ScriptValue::text(std::move(held));
    }
    return Flow::Next;
}

} // namespace vb::script
