// Construction, copying and release of script values.
#include "script_value.h"

#include "conversions.h"
#include "script_array.h"
#include "script_object.h"

#include <new>
#include <utility>

namespace vb {

// Expects `type_` to equal `other.type_` already and the union to hold raw bits only, so each case
// constructs its member in place. The default case is Array, since callers come here only when
// `holdsShared` is true. `fixedArray_` is left alone, which is why a copy of a fixed array can be
// resized.
void ScriptValue::copyShared(const ScriptValue& other) {
    switch (other.type_) {
    case ScriptType::String:
        new (&string_) QString(other.string_);
        break;
    case ScriptType::Object:
        new (&object_) std::shared_ptr<ScriptObject>(other.object_);
        break;
    default:
        new (&array_) std::shared_ptr<ScriptArray>(other.array_);
        break;
    }
}

void ScriptValue::moveShared(ScriptValue& other) noexcept {
    switch (other.type_) {
    case ScriptType::String:
        new (&string_) QString(std::move(other.string_));
        break;
    case ScriptType::Object:
        new (&object_) std::shared_ptr<ScriptObject>(std::move(other.object_));
        break;
    default:
        new (&array_) std::shared_ptr<ScriptArray>(std::move(other.array_));
        break;
    }
    // Read before the release below, which clears the flag in `other`.
    fixedArray_ = other.fixedArray_;
    // A moved-from member still needs its destructor run; this does so and leaves `other` Empty,
    // so its own destructor has nothing left to release.
    other.release();
}

void ScriptValue::assignShared(const ScriptValue& other) {
    if (this == &other)
        return;
    // Copy first: `other` may live inside what this value releases (an array element).
    ScriptValue copy(other);
    release();
    bits_ = copy.bits_;
    type_ = copy.type_;
    // Replaces the raw bits just copied with a properly constructed member and empties `copy`, so
    // the reference it took is handed over, not counted twice.
    if (holdsShared(type_))
        moveShared(copy);
}

void ScriptValue::assignShared(ScriptValue&& other) noexcept {
    if (this == &other)
        return;
    // Taken out before the release, because `other` may be an element of the array this value is
    // about to let go.
    ScriptValue taken(std::move(other));
    release();
    bits_ = taken.bits_;
    type_ = taken.type_;
    fixedArray_ = taken.fixedArray_;
    if (holdsShared(type_))
        moveShared(taken);
}

void ScriptValue::release() noexcept {
    switch (type_) {
    case ScriptType::String:
        string_.~QString();
        break;
    case ScriptType::Object:
        object_.~shared_ptr();
        break;
    case ScriptType::Array:
        array_.~shared_ptr();
        break;
    default:
        break;
    }
    // Resetting the type keeps the destructor from destroying the same member a second time.
    type_ = ScriptType::Empty;
    fixedArray_ = false;
    bits_ = 0;
}

ScriptValue ScriptValue::text(const QString& s) {
    ScriptValue value;
    // Placement new, because no QString exists in the union yet to assign to. The type is set only
    // once the text is there.
    new (&value.string_) QString(s);
    value.type_ = ScriptType::String;
    return value;
}

ScriptValue ScriptValue::text(QString&& s) {
    ScriptValue value;
    new (&value.string_) QString(std::move(s));
    value.type_ = ScriptType::String;
    return value;
}

// Each character from 0 to 255 followed by a terminating zero.
constinit const ScriptValue::CharacterUnits ScriptValue::characterUnits_ = [] {
    CharacterUnits table{};
    // Code 65 goes to units[130]; units[131] keeps the zero that `table{}` gave it.
    for (int code = 0; code < CharacterTableSize; ++code)
        table.units[2 * code] = char16_t(code);
    return table;
}();

ScriptValue ScriptValue::character(QChar c) {
    // Code 255 is the last one read from the table; 256 gets a QString of its own.
    if (c.unicode() < CharacterTableSize)
        return text(tableCharacter(c));
    return text(QString(c));
}

ScriptValue ScriptValue::textPart(QStringView part) {
    // The size test also keeps `front()` from being called on an empty part, which becomes an
    // empty text below.
    if (part.size() == 1)
        return character(part.front());
    return text(part.toString());
}

ScriptValue ScriptValue::object(std::shared_ptr<ScriptObject> o) {
    ScriptValue value;
    new (&value.object_) std::shared_ptr<ScriptObject>(std::move(o));
    value.type_ = ScriptType::Object;
    return value;
}

ScriptValue ScriptValue::array(std::shared_ptr<ScriptArray> a) {
    // `mutableArray` and `unshareArray` dereference the pointer unchecked, so a null one must not
    // be stored.
    if (!a) // no array at all is the unsized array of Dim a()
        a = std::make_shared<ScriptArray>(std::vector<ScriptArray::Dimension>{});
    ScriptValue value;
    new (&value.array_) std::shared_ptr<ScriptArray>(std::move(a));
    value.type_ = ScriptType::Array;
    return value;
}

// Goes by type alone: a String holding "12" gives false, while Empty, Currency and Byte give true.
bool ScriptValue::hasNumericType() const {
    switch (type_) {
    case ScriptType::Empty:
    case ScriptType::Boolean:
    case ScriptType::Integer:
    case ScriptType::Long:
    case ScriptType::Single:
    case ScriptType::Double:
    case ScriptType::Date:
    case ScriptType::Currency:
    case ScriptType::Byte:
        return true;
    default:
        return false;
    }
}

// The other holders keep the old array, and this value's `fixedArray_` stays as it was.
void ScriptValue::unshareArray() {
    array_ = std::make_shared<ScriptArray>(*array_);
}

QString ScriptValue::toText() const {
    return script::textOf(*this);
}

double ScriptValue::toDouble() const {
    return script::numberOf(*this);
}

} // namespace vb
