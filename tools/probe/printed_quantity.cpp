// Printed numbers, their rounding and their units.
#include "tools/probe/printed_quantity.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

namespace linecheck {

namespace {

struct UnitMeaning {
    QString kind;      // "m", "m^2", "A", "s", "m/s"
    double factor = 1; // to the base unit of the kind
};

const QHash<QString, UnitMeaning>& baseUnits() {
    static const QHash<QString, UnitMeaning> units = [] {
        QHash<QString, UnitMeaning> table;
        const auto add = [&table](std::initializer_list<const char16_t*> names, const char* kind,
                                  double factor) {
            for (const char16_t* name : names)
                table.insert(QString::fromUtf16(name),
                             UnitMeaning{QString::fromLatin1(kind), factor});
        };
        add({u"R", u"Ω", u"ohm", u"ohms", u"Ohm", u"Ohms"}, "ohm", 1);
        add({u"V", u"volt", u"volts", u"Volt", u"Volts"}, "V", 1);
        add({u"A", u"amp", u"amps", u"Amp", u"Amps"}, "A", 1);
        add({u"W", u"watt", u"watts", u"Watt", u"Watts"}, "W", 1);
        add({u"VA"}, "VA", 1);
        add({u"var", u"VAr"}, "var", 1);
        add({u"J", u"joule", u"joules", u"Joule", u"Joules"}, "J", 1);
        add({u"C", u"coulomb", u"coulombs", u"Coulomb", u"Coulombs"}, "C", 1);
        add({u"S", u"siemen", u"siemens", u"Siemen", u"Siemens"}, "S", 1);
        add({u"Wb", u"weber"}, "Wb", 1);
        add({u"H", u"henry", u"henries"}, "H", 1);
        add({u"F", u"farad", u"farads"}, "F", 1);
        add({u"Hz"}, "Hz", 1);
        add({u"s", u"sec", u"secs", u"second", u"seconds"}, "s", 1);
        add({u"min", u"mins", u"minute", u"minutes"}, "s", 60);
        add({u"h", u"hour", u"hours", u"hr", u"hrs"}, "s", 3600);
        add({u"m", u"metre", u"metres", u"Mtrs", u"mtrs"}, "m", 1);
        add({u"g", u"gram", u"grams"}, "kg", 0.001);
        add({u"N", u"newton", u"newtons"}, "N", 1);
        add({u"kgram", u"kgrams", u"kilogram", u"kilograms"}, "kg", 1);
        add({u"°", u"deg", u"degree", u"degrees"}, "deg", 1);
        add({u"rad", u"radian", u"radians"}, "deg", 180 / M_PI);
        add({u"°C"}, "degC", 1);
        add({u"°F"}, "degF", 1);
        add({u"%"}, "percent", 0.01);
        add({u"dB"}, "dB", 1);
        add({u"Wh"}, "Wh", 1);
        add({u"Ah"}, "Ah", 1);
        add({u"rpm", u"r.p.m"}, "rpm", 1);
        // A mile an hour is miles over hours: "{(38 miles)/(1 hours)} = 38 m.p.h.".
        add({u"mile", u"miles"}, "mile", 1);
        add({u"mph", u"m.p.h"}, "mile/s", 1.0 / 3600);
        return table;
    }();
    return units;
}

std::optional<double> prefixFactor(QChar prefix) {
    switch (prefix.unicode()) {
    case u'T':
        return 1e12;
    case u'G':
        return 1e9;
    case u'M':
        return 1e6;
    case u'k':
        return 1e3;
    case u'c':
        return 1e-2;
    case u'm':
        return 1e-3;
    case u'µ':
    case u'u':
        return 1e-6;
    case u'n':
        return 1e-9;
    case u'p':
        return 1e-12;
    default:
        return std::nullopt;
    }
}

// The base of the program's own lengths, areas, volumes, masses and speeds: centimetres and
// grams.
std::optional<double> programBase(const QString& kind) {
    static const QHash<QString, double> bases{
        {QStringLiteral("m"), 1e-2},     {QStringLiteral("m^2"), 1e-4},
        {QStringLiteral("m^3"), 1e-6},   {QStringLiteral("kg"), 1e-3},
        {QStringLiteral("m/s"), 1e-2},   {QStringLiteral("m/s^2"), 1e-2},
        {QStringLiteral("kg/m^3"), 1e3},
    };
    const auto found = bases.constFind(kind);
    if (found == bases.cend())
        return std::nullopt;
    return *found;
}

// A word of three or more letters with a capital first and small letters after it.
bool isCapitalisedWord(const QString& unit) {
    return unit.size() >= 3 && unit.at(0).isUpper() &&
           std::all_of(unit.begin() + 1, unit.end(), [](QChar c) { return c.isLower(); });
}

// A unit without a slash: a known name, a prefix and a known name, or a lone prefix (a
// resistance in kilohms or megohms, "4.70k"); then an index ² or ³.
std::optional<UnitMeaning> simpleUnit(QString unit) {
    int index = 1;
    if (unit.endsWith(u'²') || unit.endsWith(u'³')) {
        index = unit.endsWith(u'²') ? 2 : 3;
        unit.chop(1);
    }
    std::optional<UnitMeaning> meaning;
    if (const auto found = baseUnits().constFind(unit); found != baseUnits().cend()) {
        meaning = *found;
    } else if (const auto word = baseUnits().constFind(unit.toLower());
               isCapitalisedWord(unit) && word != baseUnits().cend()) {
        // A unit written as a word starts with a capital as often as not: "Newtons", "Hours".
        meaning = *word;
    } else if (unit.size() == 1 && QStringLiteral("kMGT").contains(unit.at(0))) {
        meaning = UnitMeaning{QStringLiteral("ohm"), *prefixFactor(unit.at(0))};
    } else if (unit.size() > 1) {
        const auto prefix = prefixFactor(unit.at(0));
        const auto base = baseUnits().constFind(unit.mid(1));
        if (prefix && base != baseUnits().cend())
            meaning = UnitMeaning{base->kind, *prefix * base->factor};
    }
    if (!meaning || index == 1)
        return meaning;
    return UnitMeaning{meaning->kind + QStringLiteral("^") + QString::number(index),
                       std::pow(meaning->factor, index)};
}

// Simple units written side by side with a blank, a product: "N m" (newton metres), "kg m".
std::optional<UnitMeaning> productUnit(const QString& unit) {
    const QStringList parts = unit.split(u' ', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return std::nullopt;
    UnitMeaning product{QString(), 1};
    for (const QString& part : parts) {
        // The units written after the first start small ("N m", "kg m/s"): a capital after a
        // unit is the label of the next statement ("266.67nW V = ...").
        if (&part != &parts.front() && !part.at(0).isLower())
            return std::nullopt;
        const auto meaning = simpleUnit(part);
        if (!meaning)
            return std::nullopt;
        product.kind += (product.kind.isEmpty() ? QString() : QStringLiteral("*")) + meaning->kind;
        product.factor *= meaning->factor;
    }
    return product;
}

std::optional<UnitMeaning> unitMeaning(const QString& unit) {
    const qsizetype slash = unit.indexOf(u'/');
    if (slash < 0)
        return productUnit(unit);
    const auto over = productUnit(unit.left(slash));
    const auto under = productUnit(unit.mid(slash + 1));
    if (!over || !under)
        return std::nullopt;
    return UnitMeaning{over->kind + u'/' + under->kind, over->factor / under->factor};
}

} // namespace

PrintedNumber readPrintedNumber(const QString& digits) {
    PrintedNumber number;
    number.value = digits.toDouble();
    const qsizetype e = digits.indexOf(u'E', 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? digits : digits.left(e);
    const int exponent = e < 0 ? 0 : digits.mid(e + 1).toInt();
    const qsizetype point = mantissa.indexOf(u'.');
    const int decimals = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
    bool started = false;
    for (const QChar c : mantissa) {
        if (!c.isDigit())
            continue;
        if (c != u'0')
            started = true;
        if (started)
            ++number.figures;
    }
    // Every digit printed is read as a digit of the value, a whole number's last ones too: a
    // Single's 7 figures padded out with zeros ("700540400" for 700540380) show figures it does
    // not hold.
    number.half = 0.5 * std::pow(10.0, exponent - decimals);
    return number;
}

PrintedNumber exactNumber(double value) {
    PrintedNumber number;
    number.value = value;
    number.figures = 0;
    number.half = 0;
    return number;
}

bool knownUnit(const QString& unit) {
    return unitMeaning(unit).has_value();
}

bool sameKindOfUnit(const QString& a, const QString& b) {
    const auto first = unitMeaning(a);
    const auto second = unitMeaning(b);
    if (!first || !second)
        return a == b;
    return first->kind == second->kind;
}

bool sameUnit(const QString& a, const QString& b) {
    if (a == b)
        return true;
    const auto first = unitMeaning(a);
    const auto second = unitMeaning(b);
    return first && second && first->kind == second->kind &&
           std::fabs(first->factor - second->factor) <= 1e-12 * std::fabs(first->factor);
}

QList<UnitReading> unitReadings(const PrintedNumber& number) {
    if (number.unit.isEmpty())
        return {UnitReading::AsPrinted};
    const auto meaning = unitMeaning(number.unit);
    if (!meaning)
        return {UnitReading::AsPrinted};
    QList<UnitReading> readings{UnitReading::Base, UnitReading::AsPrinted};
    if (programBase(meaning->kind))
        readings.append(UnitReading::Program);
    return readings;
}

Range numberRange(const PrintedNumber& number, Rounding rounding, UnitReading reading) {
    double factor = 1;
    if (reading != UnitReading::AsPrinted && !number.unit.isEmpty()) {
        if (const auto meaning = unitMeaning(number.unit)) {
            factor = meaning->factor;
            if (reading == UnitReading::Program)
                factor /= programBase(meaning->kind).value_or(1);
        }
    }
    const double half = rounding == Rounding::OwnHalf ? number.half * factor : 0;
    return Range::around(number.value * factor, half);
}

std::optional<Range> inUnitOf(const PrintedNumber& number, const QString& unit, Rounding rounding) {
    const auto own = unitMeaning(number.unit);
    const auto other = unitMeaning(unit);
    if (!own || !other || own->kind != other->kind)
        return std::nullopt;
    const Range base = numberRange(number, rounding, UnitReading::Base);
    return Range{base.state, base.lo / other->factor, base.hi / other->factor,
                 base.face / other->factor};
}

Range asEntered(const PrintedNumber& number) {
    // The units the dialog reads a bare number in, where they are not the base unit: the
    // program's centimetres and grams, microfarads, metres a second for a velocity and miles
    // an hour for a speed in miles.
    static const QHash<QString, double> dialogUnits{
        {QStringLiteral("m"), 1e-2},
        {QStringLiteral("m^2"), 1e-4},
        {QStringLiteral("m^3"), 1e-6},
        {QStringLiteral("kg"), 1e-3},
        {QStringLiteral("kg/m^3"), 1e3},
        {QStringLiteral("F"), 1e-6},
        {QStringLiteral("mile/s"), 1.0 / 3600},
    };
    // A field's "h" marks a hexadecimal number ("1Fh"), never hours.
    if (number.unit == QStringLiteral("h"))
        return numberRange(number, Rounding::OwnHalf, UnitReading::AsPrinted);
    const Range base = numberRange(number, Rounding::OwnHalf, UnitReading::Base);
    const auto meaning = unitMeaning(number.unit);
    if (!meaning || !dialogUnits.contains(meaning->kind))
        return base;
    const double unit = dialogUnits.value(meaning->kind);
    return Range{base.state, base.lo / unit, base.hi / unit, base.face / unit};
}

} // namespace linecheck
