// The first layer of the script engine: source text to tokens, each with its line and column.
// Comments (' and REM), blanks and line continuations (" _" at a line's end) are dropped here.
#pragma once

#include "script_value.h"

#include <QString>
#include <vector>

namespace vb::script {

enum class TokenKind : quint8 {
    Identifier, // names and keywords
    Number,
    String,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Ampersand,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessEqual,
    GreaterEqual,
    LeftParen,
    RightParen,
    Comma,
    Dot,
    Colon,
    Newline,
    EndOfInput,
};

// The reserved words of the language; None for every other name.
enum class Keyword : quint8 {
    None,
    And,
    ByRef,
    ByVal,
    Call,
    Case,
    Const,
    Dim,
    Do,
    Each,
    Else,
    ElseIf,
    Empty,
    End,
    Eqv,
    Erase,
    Error,
    Exit,
    Explicit,
    False,
    For,
    Function,
    GoTo,
    If,
    Imp,
    In,
    Is,
    Loop,
    Mod,
    Next,
    Not,
    Nothing,
    Null,
    On,
    Option,
    Or,
    Preserve,
    Private,
    Public,
    ReDim,
    Resume,
    Select,
    Set,
    Step,
    Sub,
    Then,
    To,
    True,
    Until,
    Wend,
    While,
    Xor,
};

struct Token {
    TokenKind kind = TokenKind::EndOfInput;
    Keyword keyword = Keyword::None;
    QString text;      // a name as written, or the value of a string literal
    ScriptValue value; // the value of a number literal
    int line = 1;
    int column = 1;
};

// Names longer than this are Identifier too long (1030).
constexpr int MaxIdentifierLength = 255;

// The tokens of `source`, ending with one EndOfInput. Raises the syntax errors of the text
// itself (1030 to 1033) with their line and column.
std::vector<Token> tokenize(const QString& source);

} // namespace vb::script
