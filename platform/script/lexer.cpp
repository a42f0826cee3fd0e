// Turns script text into tokens: names, keywords, numbers, strings and operators.
#include "lexer.h"

#include "conversions.h"
#include "script_error.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace vb::script {

namespace {

// Walks script text once from left to right and turns it into tokens, each stamped with the line
// and column where it began. The main loop looks at the character under a shared cursor and hands
// over to one scanner, which moves the cursor past what it read and appends a token, or throws a
// located error. The start position must be recorded before a scanner runs, since both tokens and
// errors take their place from it. Reserved words come out as ordinary names that also carry a
// keyword, found in a sorted table without regard to case.
struct KeywordName {
    const char* name; // lower case
    Keyword keyword;
};

// Sorted by name for the binary search in keywordOf.
constexpr std::array<KeywordName, 51> kKeywords{{
    {"and", Keyword::And},         {"byref", Keyword::ByRef},   {"byval", Keyword::ByVal},
    {"call", Keyword::Call},       {"case", Keyword::Case},     {"const", Keyword::Const},
    {"dim", Keyword::Dim},         {"do", Keyword::Do},         {"each", Keyword::Each},
    {"else", Keyword::Else},       {"elseif", Keyword::ElseIf}, {"empty", Keyword::Empty},
    {"end", Keyword::End},         {"eqv", Keyword::Eqv},       {"erase", Keyword::Erase},
    {"error", Keyword::Error},     {"exit", Keyword::Exit},     {"explicit", Keyword::Explicit},
    {"false", Keyword::False},     {"for", Keyword::For},       {"function", Keyword::Function},
    {"goto", Keyword::GoTo},       {"if", Keyword::If},         {"imp", Keyword::Imp},
    {"in", Keyword::In},           {"is", Keyword::Is},         {"loop", Keyword::Loop},
    {"mod", Keyword::Mod},         {"next", Keyword::Next},     {"not", Keyword::Not},
    {"nothing", Keyword::Nothing}, {"null", Keyword::Null},     {"on", Keyword::On},
    {"option", Keyword::Option},   {"or", Keyword::Or},         {"preserve", Keyword::Preserve},
    {"private", Keyword::Private}, {"public", Keyword::Public}, {"redim", Keyword::ReDim},
    {"resume", Keyword::Resume},   {"select", Keyword::Select}, {"set", Keyword::Set},
    {"step", Keyword::Step},       {"sub", Keyword::Sub},       {"then", Keyword::Then},
    {"to", Keyword::To},           {"true", Keyword::True},     {"until", Keyword::Until},
    {"wend", Keyword::Wend},       {"while", Keyword::While},   {"xor", Keyword::Xor},
}};

// Folds the name to lower case in a local buffer and searches the table. The longest keywords
// ("explicit", "function", "preserve") have 8 letters, so a longer name is turned away before the
// buffer is written.
Keyword keywordOf(const QString& name) {
    if (name.size() > 8)
        return Keyword::None;
    // Zero-filled, with one place more than the longest name let through, so that strcmp finds a
    // terminator.
    char lower[9] = {};
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // Must come before the narrowing to char: U+0161 would be cut to 0x61, an "a", and a name
        // beginning with it could pass for "and".
        if (c >= 128)
            return Keyword::None;
        lower[i] = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    const auto found = std::lower_bound(
        kKeywords.begin(), kKeywords.end(), lower,
        [](const KeywordName& k, const char* n) { return std::strcmp(k.name, n) < 0; });
    // The search gives the first entry not less than the name, which need not be equal: "foo"
    // lands on "for". Past "xor" it gives the end, which must not be read.
    if (found != kKeywords.end() && std::strcmp(found->name, lower) == 0)
        return found->keyword;
    return Keyword::None;
}

// QChar's own digit test accepts digits of other scripts too; the number scanners narrow each
// digit to char, so only 0 to 9 may pass.
bool isAsciiDigit(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}
// A name starts with a letter of any script but not with "_", so a "_" that does not continue a
// line ends as an invalid character.
bool isNameStart(QChar c) {
    return c.isLetter();
}
bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

class Lexer {
public:
    explicit Lexer(const QString& source)
        : text_(source) {}

    // Each pass drops a blank stretch, a comment or a line join, or reads one item. It can be
    // called once per Lexer, because the tokens are moved out at the end.
    std::vector<Token> run() {
        while (true) {
            skipBlanks();
            if (atEnd())
                break;
            const QChar c = text_[pos_];
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                newline();
                continue;
            }
            // Stops before the line's end without taking it, so the next pass still gives the
            // Newline that ends the statement.
            if (c == QLatin1Char('\'')) {
                skipToLineEnd();
                continue;
            }
            // The call moves the cursor itself when it answers true. A "_" straight after a name
            // never comes here, as the name takes it: "x _" joins lines, "x_" is a name.
            if (c == QLatin1Char('_') && continuationFollows()) {
                continue;
            }
            start();
            if (isNameStart(c))
                name();
            else if (isAsciiDigit(c) ||
                     (c == QLatin1Char('.') && digitAt(pos_ + 1) && !memberDot()))
                number();
            else if (c == QLatin1Char('&') && radixFollows())
                radixNumber();
            else if (c == QLatin1Char('"'))
                string();
            else
                punctuation(c);
        }
        // Recorded afresh so that EndOfInput stands at the end of the text, not at the last token.
        start();
        push(TokenKind::EndOfInput);
        return std::move(tokens_);
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    // Past the end this gives a null character, which equals none of the characters looked for, so
    // looking ahead needs no bounds check of its own.
    QChar peek(qsizetype at) const { return at < text_.size() ? text_[at] : QChar(); }
    bool digitAt(qsizetype at) const { return at < text_.size() && isAsciiDigit(text_[at]); }

    void skipBlanks() {
        while (!atEnd() && (text_[pos_] == QLatin1Char(' ') || text_[pos_] == QLatin1Char('\t') ||
                            text_[pos_] == QChar(0x00A0)))
            ++pos_;
    }

    void skipToLineEnd() {
        while (!atEnd() && text_[pos_] != QLatin1Char('\r') && text_[pos_] != QLatin1Char('\n'))
            ++pos_;
    }

    // A line ends at CR LF, CR or LF; the token marks the end of a statement.
    void newline() {
        // Taken before the cursor and line count move, so the token belongs to the line it ends.
        start();
        push(TokenKind::Newline);
        // CR LF is taken as a pair; otherwise it would give two Newline tokens and count two
        // lines.
        if (text_[pos_] == QLatin1Char('\r') && peek(pos_ + 1) == QLatin1Char('\n'))
            ++pos_;
        ++pos_;
        ++line_;
        lineStart_ = pos_;
    }

    // " _" before the end of a line joins the next line to this one.
    bool continuationFollows() {
        // Looks ahead with its own index, so a false answer leaves the cursor on the "_".
        qsizetype at = pos_ + 1;
        while (at < text_.size() &&
               (text_[at] == QLatin1Char(' ') || text_[at] == QLatin1Char('\t')))
            ++at;
        if (at < text_.size() && text_[at] != QLatin1Char('\r') && text_[at] != QLatin1Char('\n'))
            return false;
        // At the very end of the text there is no next line to count, and the "_" is simply
        // dropped.
        if (at < text_.size()) {
            if (text_[at] == QLatin1Char('\r') && peek(at + 1) == QLatin1Char('\n'))
                ++at;
            ++at;
            // The line is counted although no Newline is pushed; tokens after the join keep their
            // true line and column.
            ++line_;
            lineStart_ = at;
        }
        pos_ = at;
        return true;
    }

    // A "." straight after a name or ")" reaches a member (Output.Show); elsewhere ".5" is a
    // number.
    bool memberDot() const {
        // The position test guards the look at the character before the dot.
        if (tokens_.empty() || pos_ == 0)
            return false;
        const Token& previous = tokens_.back();
        const QChar before = text_[pos_ - 1];
        // The blank decides between the two readings: in "Show .5" the dot begins a number, in
        // "a.5" it is a Dot.
        return (previous.kind == TokenKind::Identifier || previous.kind == TokenKind::RightParen) &&
               before != QLatin1Char(' ') && before != QLatin1Char('\t');
    }

    // Columns count from 1 in UTF-16 units: with the line starting at 10 and the cursor at 12, the
    // column is 3.
    void start() {
        tokenLine_ = line_;
        tokenColumn_ = int(pos_ - lineStart_) + 1;
    }

    // The reference returned points into the vector and holds only until the next push.
    Token& push(TokenKind kind) {
        Token token;
        token.kind = kind;
        token.line = tokenLine_;
        token.column = tokenColumn_;
        tokens_.push_back(std::move(token));
        return tokens_.back();
    }

    // Reports where the item began, not where the cursor has got to: an unterminated string is
    // located at its opening quote.
    [[noreturn]] void fail(ScriptErrorNumber number) const {
        ScriptError error(number);
        error.setLocation(tokenLine_, tokenColumn_);
        throw error;
    }

    void name() {
        const qsizetype begin = pos_;
        while (!atEnd() && isNamePart(text_[pos_]))
            ++pos_;
        if (pos_ - begin > MaxIdentifierLength)
            fail(ScriptErrorNumber::IdentifierTooLong);
        QString word = text_.mid(begin, pos_ - begin);
        // Compared as a whole word, so "remark" stays a name. No token is pushed, and the line's
        // end is left for the main loop.
        if (word.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0) {
            skipToLineEnd();
            return;
        }
        Token& token = push(TokenKind::Identifier);
        // The keyword must be looked up before the text is moved into the token, which keeps its
        // letters as written.
        token.keyword = keywordOf(word);
        token.text = std::move(word);
    }

    // Gathers the literal as plain characters for from_chars, which reads "." as the decimal point
    // whatever the locale. "5." and ".5" are both accepted, and a point or an exponent makes the
    // value a Double even when it is whole, as in 5.0.
    void number() {
        std::string digits;
        bool whole = true;
        auto takeDigits = [&] {
            while (digitAt(pos_))
                digits += char(text_[pos_++].unicode());
        };
        takeDigits();
        if (peek(pos_) == QLatin1Char('.')) {
            whole = false;
            digits += '.';
            ++pos_;
            takeDigits();
        }
        const QChar e = peek(pos_).toUpper();
        if (e == QLatin1Char('E')) {
            qsizetype at = pos_ + 1;
            if (peek(at) == QLatin1Char('+') || peek(at) == QLatin1Char('-'))
                ++at;
            // The E belongs to the number only when a digit follows, after a sign or not. In
            // "1Else" the cursor stays on the E, giving 1 and then the keyword Else.
            if (digitAt(at)) {
                whole = false;
                digits += 'e';
                // A "+" is left out as it changes nothing; a "-" is put right after the "e", where
                // tooSmallForDouble looks for it.
                if (peek(pos_ + 1) == QLatin1Char('-'))
                    digits += '-';
                pos_ = at;
                takeDigits();
            }
        }
        // Type characters after a literal (5#, 5!, 5%) change nothing here.
        if (peek(pos_) == QLatin1Char('#') || peek(pos_) == QLatin1Char('!') ||
            peek(pos_) == QLatin1Char('%'))
            ++pos_;

        double value = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars gives the same error for a value too large and one too small, so the digits
        // are looked at again: 1E400 is an invalid number.
        if (result.ec == std::errc::result_out_of_range && tooSmallForDouble(digits))
            value = 0; // as the language reads 1E-400
        else if (result.ec != std::errc() || !std::isfinite(value))
            fail(ScriptErrorNumber::InvalidNumber);
        Token& token = push(TokenKind::Number);
        // 2147483647 is the largest Long; a whole literal past it, such as 3000000000, becomes a
        // Double.
        if (whole && value <= 2147483647.0)
            token.value = wholeNumber(qint64(value), false);
        else
            token.value = ScriptValue::real(value);
    }

    // Out of a Double's range, a literal is too small when its exponent is negative or, without
    // one, when no digit before its point is other than 0.
    static bool tooSmallForDouble(const std::string& digits) {
        if (digits.find("e-") != std::string::npos)
            return true;
        if (digits.find('e') != std::string::npos)
            return false;
        // Without a point, find gives npos and the whole text is taken. For ".001" the part is
        // empty, which counts as having no digit other than 0.
        const std::string whole = digits.substr(0, digits.find('.'));
        return whole.find_first_not_of('0') == std::string::npos;
    }

    // "&H1F" and "&O17" are literals; "&h" or "&o" followed by anything but a digit of that
    // base is the "&" operator before a name (x = "a" &h joins "a" and h).
    bool radixFollows() const {
        const QChar kind = peek(pos_ + 1).toUpper();
        const QChar digit = peek(pos_ + 2).toUpper();
        if (kind == QLatin1Char('H'))
            return (digit >= QLatin1Char('0') && digit <= QLatin1Char('9')) ||
                   (digit >= QLatin1Char('A') && digit <= QLatin1Char('F'));
        if (kind == QLatin1Char('O'))
            return digit >= QLatin1Char('0') && digit <= QLatin1Char('7');
        return false;
    }

    // The digits of the literal's base, as far as they go ("&h01or&h02" is 1 Or 2). A "&"
    // straight after them reads the digits as 32 bits: "&hFFFF&" is 65535, a Long, where
    // "&hFFFF" is -1. The value is then an Integer when it fits 16 bits (&h10&, and
    // &hFFFFFFFF&, which is -1), a Long otherwise.
    void radixNumber() {
        const qsizetype begin = pos_;
        const bool hex = text_[pos_ + 1].toUpper() == QLatin1Char('H');
        pos_ += 2;
        while (!atEnd() && isRadixDigit(text_[pos_], hex))
            ++pos_;
        // The slice keeps its "&H" or "&O" prefix, which is why the suffix branch skips two
        // characters.
        const QStringView literal = QStringView(text_).mid(begin, pos_ - begin);
        const bool longSuffix = peek(pos_) == QLatin1Char('&');
        if (longSuffix)
            ++pos_;
        const auto value = parseNumber(literal);
        if (!value)
            fail(ScriptErrorNumber::InvalidNumber);
        Token& token = push(TokenKind::Number);
        if (longSuffix) {
            quint64 pattern = 0;
            // Each digit shifts the pattern by one place: &h1F& gives 1, then 1 * 16 + 15 = 31.
            // The low 32 bits are then read as signed, so 4294967295 becomes -1.
            for (const QChar digit : literal.mid(2))
                pattern = pattern * (hex ? 16 : 8) + quint64(digitValue(digit));
            token.value = wholeNumber(qint32(quint32(pattern)), false);
            return;
        }
        // More than six characters means more than four digits after the prefix, which asks for a
        // Long even when the value is small: &h0000FF against &hFF.
        token.value = wholeNumber(qint64(*value), std::abs(*value) > 32767 || literal.size() > 6);
    }

    // Valid only for digits isRadixDigit has let through. Setting bit 0x20 turns a capital into
    // its small letter: "F" becomes "f", then 5 + 10 = 15.
    static int digitValue(QChar c) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '9')
            return u - '0';
        return (u | 0x20) - 'a' + 10;
    }

    // An octal literal stops before an 8 or 9, so "&O18" gives 1 and then a separate number 8.
    static bool isRadixDigit(QChar c, bool hex) {
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '7')
            return true;
        if (u == '8' || u == '9')
            return hex;
        return hex && ((u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'));
    }

    void string() {
        ++pos_;
        QString value;
        while (true) {
            if (atEnd() || text_[pos_] == QLatin1Char('\r') || text_[pos_] == QLatin1Char('\n'))
                fail(ScriptErrorNumber::UnterminatedString);
            if (text_[pos_] == QLatin1Char('"')) {
                // A doubled quote stands for one quote in the value, and must be tested before the
                // closing one: "a""b" holds a, a quote and b.
                if (peek(pos_ + 1) == QLatin1Char('"')) {
                    value += QLatin1Char('"');
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            value += text_[pos_++];
        }
        push(TokenKind::String).text = std::move(value);
    }

    // Reads two characters as one operator where they form one, so "<=" is a single token while "<
    // =" with a blank is two. The cursor moves only after the switch, by the length found.
    void punctuation(QChar c) {
        const QChar next = peek(pos_ + 1);
        // Never pushed as it stands: each case sets a kind, and the default throws.
        TokenKind kind = TokenKind::EndOfInput;
        int length = 1;
        switch (c.unicode()) {
        case '+':
            kind = TokenKind::Plus;
            break;
        case '-':
            kind = TokenKind::Minus;
            break;
        case '*':
            kind = TokenKind::Star;
            break;
        case '/':
            kind = TokenKind::Slash;
            break;
        case '\\':
            kind = TokenKind::Backslash;
            break;
        case '^':
            kind = TokenKind::Caret;
            break;
        case '&':
            kind = TokenKind::Ampersand;
            break;
        case '=':
            // "=>" and "=<" are read as ">=" and "<=", as the language reads them.
            if (next == QLatin1Char('>')) {
                kind = TokenKind::GreaterEqual;
                length = 2;
            } else if (next == QLatin1Char('<')) {
                kind = TokenKind::LessEqual;
                length = 2;
            } else {
                kind = TokenKind::Equal;
            }
            break;
        case '(':
            kind = TokenKind::LeftParen;
            break;
        case ')':
            kind = TokenKind::RightParen;
            break;
        case ',':
            kind = TokenKind::Comma;
            break;
        case '.':
            kind = TokenKind::Dot;
            break;
        case ':':
            kind = TokenKind::Colon;
            break;
        case '<':
            if (next == QLatin1Char('>')) {
                kind = TokenKind::NotEqual;
                length = 2;
            } else if (next == QLatin1Char('=')) {
                kind = TokenKind::LessEqual;
                length = 2;
            } else {
                kind = TokenKind::Less;
            }
            break;
        case '>':
            if (next == QLatin1Char('=')) {
                kind = TokenKind::GreaterEqual;
                length = 2;
            } else if (next == QLatin1Char('<')) {
                kind = TokenKind::NotEqual; // "><" is "<>"
                length = 2;
            } else {
                kind = TokenKind::Greater;
            }
            break;
        default:
            fail(ScriptErrorNumber::InvalidCharacter);
        }
        pos_ += length;
        push(kind);
    }

    // Held by reference, so the source must outlive the Lexer; tokenize keeps the Lexer within a
    // single call.
    const QString& text_;
    qsizetype pos_ = 0;
    qsizetype lineStart_ = 0;
    int line_ = 1;
    int tokenLine_ = 1;
    int tokenColumn_ = 1;
    std::vector<Token> tokens_;
};

} // namespace

std::vector<Token> tokenize(const QString& source) {
    return Lexer(source).run();
}

} // namespace vb::script
