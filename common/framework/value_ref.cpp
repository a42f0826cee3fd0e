// Reading and storing a window's variable through its type's conversion.
#include "common/framework/value_ref.h"

#include "common/framework/value_entry.h"
#include "platform/values/number_text.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace {

// Lets callers read, store and limit a window's variable without knowing which of four number
// types it has. Overloaded joins one lambda per type into a single visitor, so std::visit picks
// the conversion by the pointer held. The methods are const yet write through that pointer, so the
// variable must outlive its ValueRef. storeEntry limits a number before store converts it, while
// limitTo and limitBetween work on what the variable already holds.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Clang before 17 does not deduce an aggregate's template arguments by itself.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

double ValueRef::value() const {
    return std::visit([](const auto* variable) { return static_cast<double>(*variable); }, target_);
}

double ValueRef::shownValue() const {
    if (const auto* single = std::get_if<float*>(&target_))
        return vb::asShown(**single);
    return value();
}

bool ValueRef::holdsWholeNumber() const {
    return std::holds_alternative<std::int16_t*>(target_) ||
           std::holds_alternative<std::int32_t*>(target_);
}

void ValueRef::store(double number) const {
    std::visit(Overloaded{
                   [number](float* variable) { *variable = vb::CSng(number); },
                   [number](double* variable) { *variable = number; },
                   [number](std::int16_t* variable) { *variable = vb::CInt(number); },
                   [number](std::int32_t* variable) { *variable = vb::CLng(number); },
               },
               target_);
}

void ValueRef::storeEntry(double number) const {
    std::visit(
        [number](auto* variable) {
            using Held = std::remove_pointer_t<decltype(variable)>;
            // Kept as a double so that the range check sees the entry before any narrowing:
            // 32767.4 for an Integer is cut to 32767 with the message, and 40000 never reaches
            // CInt.
            double held = number;
            if constexpr (!std::is_same_v<Held, double>) {
                const double most = static_cast<double>(std::numeric_limits<Held>::max());
                // Whole-number types reach one further below zero: -32767 - 1 gives -32768. A
                // Single's range is symmetric.
                const double least = std::is_integral_v<Held> ? -most - 1 : -most;
                LimitInputBetween(held, least, most);
            }
            ValueRef(*variable).store(held);
        },
        target_);
}

double ValueRef::asHeld(double number) const {
    // Narrowing a double beyond the Single range is undefined, so such a number, like a NaN, comes
    // back unchanged.
    if (std::holds_alternative<float*>(target_) &&
        std::fabs(number) <= std::numeric_limits<float>::max())
        return static_cast<double>(static_cast<float>(number));
    return number;
}

void ValueRef::limitTo(double limit, std::int16_t mode) const {
    std::visit([limit, mode](auto* variable) { LimitInput(*variable, limit, mode); }, target_);
}

void ValueRef::limitBetween(double low, double high) const {
    std::visit([low, high](auto* variable) { LimitInputBetween(*variable, low, high); }, target_);
}
