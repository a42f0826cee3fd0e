// Reading and storing a window's variable through its type's conversion.
#include "common/framework/value_ref.h"

#include "common/framework/value_entry.h"
#include "platform/values/val.h"
#include "platform/values/whole_numbers.h"

namespace {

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

void ValueRef::store(double number) const {
    std::visit(Overloaded{
                   [number](float* variable) { *variable = vb::CSng(number); },
                   [number](double* variable) { *variable = number; },
                   [number](std::int16_t* variable) { *variable = vb::CInt(number); },
                   [number](std::int32_t* variable) { *variable = vb::CLng(number); },
               },
               target_);
}

void ValueRef::limitTo(double limit, std::int16_t mode) const {
    std::visit([limit, mode](auto* variable) { LimitInput(*variable, limit, mode); }, target_);
}

void ValueRef::limitBetween(double low, double high) const {
    std::visit([low, high](auto* variable) { LimitInputBetween(*variable, low, high); }, target_);
}
