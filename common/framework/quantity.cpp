// The quantities of the value fields, by the value-entry dialog's keyword table.
#include "common/framework/quantity.h"

#include "common/format/unit_format.h"
#include "common/framework/quantity_keyword.h"

#include <cstddef>

namespace {

const QuantityKeyword& keywordEntry(Quantity quantity) {
    return quantityKeywords()[static_cast<std::size_t>(quantity)];
}

} // namespace

QString keywordOf(Quantity quantity) {
    return keywordEntry(quantity).name;
}

QString fieldTextOf(Quantity quantity, float value) {
    // The dialog's preview works in microfarads; a field holds farads.
    if (quantity == Quantity::Capacitance)
        return FormatCapacitance(value);
    // A velocity field holds cm/s.
    if (quantity == Quantity::Velocity)
        return FormatVelocity(value);
    return formatQuantity(keywordEntry(quantity).preview, value);
}
