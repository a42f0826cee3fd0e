// How a built-in function is called: its argument values, read where they lie, and its entry
// in the table of built-ins.
#pragma once

#include "frame.h"

#include <QStringView>

namespace vb::script {

// A built-in's argument values, each read where it is stored (a variable, a constant) or where
// it was evaluated for the call: a text passed on is never copied. A text argument may also
// come as the part of a text a cut keeps where it lies (Mid(t, 2) in LCase(Mid(t, 2))): a
// built-in that reads its texts with `text` takes that part as it is, and one that asks for
// the value gets it made then, once.
class BuiltinArguments {
public:
    BuiltinArguments(const ScriptValue* const* values, size_t count)
        : values_(values)
        , count_(count) {}
    // `values[i]` null: argument i is `texts[i]`, made into `made[i]` when asked for as a value.
    BuiltinArguments(const ScriptValue* const* values, const QStringView* texts, ScriptValue* made,
                     size_t count)
        : values_(values)
        , texts_(texts)
        , made_(made)
        , count_(count) {}
    const ScriptValue& operator[](size_t index) const {
        if (const ScriptValue* value = values_[index])
            return *value;
        return madeText(index);
    }
    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // The argument is Null (a text part never is).
    bool isNull(size_t index) const { return values_[index] && values_[index]->isNull(); }
    // The argument is a value whose own text `text` gives: a whole text can be handed on.
    const ScriptValue* textValue(size_t index) const {
        const ScriptValue* value = values_[index];
        return value && value->isString() ? value : nullptr;
    }
    // The text concatenation makes of the argument, read where it lies when it is a text;
    // any other value's text is made in `converted`.
    QStringView text(size_t index, QString& converted) const {
        if (const ScriptValue* value = values_[index]; value && value->isString())
            return value->stringValue();
        return otherText(index, converted);
    }

private:
    QStringView otherText(size_t index, QString& converted) const;
    const ScriptValue& madeText(size_t index) const;
    const ScriptValue* const* values_;
    const QStringView* texts_ = nullptr;
    ScriptValue* made_ = nullptr;
    size_t count_;
};

// A built-in function: at least `minArguments`, at most `maxArguments` values.
using BuiltinFunction = ScriptValue (*)(Runtime& runtime, BuiltinArguments arguments);
// Where a built-in may stand: Randomize has no value to use (Type mismatch, 13, in an
// expression), and a conversion's value may not be thrown away (458, as a statement).
enum class BuiltinUse : quint8 { Anywhere, StatementOnly, ValueOnly };
struct Builtin {
    const char* name;
    int minArguments;
    int maxArguments;
    BuiltinFunction function;
    BuiltinUse use = BuiltinUse::Anywhere;
};

} // namespace vb::script
