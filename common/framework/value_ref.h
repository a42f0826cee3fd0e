// A window's variable that a value field stores into: a Single, Double, Integer or Long of
// the window, read as a number and written with the conversion of its type.
#pragma once

#include <cstdint>
#include <variant>

class ValueRef {
public:
    // Implicit, so that a table row names the variable itself: {"V", "Voltage.", V, ...}.
    ValueRef(float& variable)
        : target_(&variable) {}
    ValueRef(double& variable)
        : target_(&variable) {}
    ValueRef(std::int16_t& variable)
        : target_(&variable) {}
    ValueRef(std::int32_t& variable)
        : target_(&variable) {}

    double value() const;
    // The number the variable stands for as a page reads it: a Single as the decimal its seven
    // figures show (123456.789 held as 123456.7890625 reads 123456.8), any other type's value.
    double shownValue() const;
    // Whether the variable holds whole numbers only (an Integer or a Long).
    bool holdsWholeNumber() const;
    // Stores the number as the variable's type stores it: a Single or a whole number rounded
    // halves to even. A number the type cannot hold is error 6 and leaves the variable as it
    // was.
    void store(double number) const;
    // Stores an entered number. One the type cannot hold (40000 in an Integer) is first held
    // to the type's range with the range message ("... has been restricted to 32767"), so an
    // entry is never dropped without a word.
    void storeEntry(double number) const;
    // The number as the variable's type would compare it: a Single's own rounding (6.28 is
    // 6.2800002), any other type's unchanged.
    double asHeld(double number) const;
    // Holds the variable to a range with LimitInput (limit and mode as LimitInput takes them),
    // in the variable's own type.
    void limitTo(double limit, std::int16_t mode) const;
    // Holds the variable between low and high with LimitInputBetween, in its own type.
    void limitBetween(double low, double high) const;

private:
    std::variant<float*, double*, std::int16_t*, std::int32_t*> target_;
};
