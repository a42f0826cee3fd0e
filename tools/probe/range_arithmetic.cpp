// Range arithmetic for working printed steps.
#include "tools/probe/range_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace linecheck {

namespace {

// The windows work in single precision: a result may differ from the exact one by a few
// units of the Single's last place, and a printed rounding sits on that result.
constexpr double SingleSlack = 4e-7;
// A double's own rounding, a few units of its last place: 0.145 is held as 0.14499999999999999,
// yet it rounds to the printed 0.15.
constexpr double DoubleSlack = 1e-12;

// A range through the given values, the face worked on its own.
Range spanning(std::initializer_list<double> values, double face) {
    Range range;
    range.lo = *std::min_element(values.begin(), values.end());
    range.hi = *std::max_element(values.begin(), values.end());
    range.face = face;
    if (!std::isfinite(range.lo) || !std::isfinite(range.hi) || !std::isfinite(face))
        return Range::unknown();
    return range;
}

// The worse of two states: undefined over unbounded over a value.
Range::State joined(const Range& a, const Range& b) {
    if (a.isUndefined() || b.isUndefined())
        return Range::State::Undefined;
    if (!a.isBounded() || !b.isBounded())
        return Range::State::Unbounded;
    return Range::State::Value;
}

Range withState(Range::State state) {
    return state == Range::State::Undefined ? Range::undefined() : Range::unknown();
}

constexpr double DegreesPerRadian = 180.0 / M_PI;

double toRadians(double angle, bool radians) {
    return radians ? angle : angle / DegreesPerRadian;
}

// Whether a multiple of `period` offset by `offset` lies in [lo, hi].
bool holdsPoint(double lo, double hi, double offset, double period) {
    const double first = std::ceil((lo - offset) / period) * period + offset;
    return first <= hi;
}

} // namespace

Range negate(const Range& a) {
    if (!a.isBounded())
        return a;
    return Range{Range::State::Value, -a.hi, -a.lo, -a.face};
}

Range magnitude(const Range& a) {
    if (!a.isBounded())
        return a;
    if (a.lo >= 0)
        return a;
    if (a.hi <= 0)
        return negate(a);
    return Range{Range::State::Value, 0, std::max(-a.lo, a.hi), std::fabs(a.face)};
}

Range add(const Range& a, const Range& b) {
    if (const auto state = joined(a, b); state != Range::State::Value)
        return withState(state);
    // A sum is as exact as its larger term: 1 - e^-(1E-26) is 0 in a double, where the true
    // value, 1E-26, is what a page may print.
    const double lost = DoubleSlack * std::max({std::fabs(a.lo), std::fabs(a.hi), std::fabs(b.lo),
                                                std::fabs(b.hi)});
    return spanning({a.lo + b.lo - lost, a.hi + b.hi + lost}, a.face + b.face);
}

Range subtract(const Range& a, const Range& b) {
    return add(a, negate(b));
}

Range multiply(const Range& a, const Range& b) {
    if (const auto state = joined(a, b); state != Range::State::Value)
        return withState(state);
    return spanning({a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi}, a.face * b.face);
}

Range divide(const Range& a, const Range& b) {
    if (b.isBounded() && b.face == 0)
        return Range::undefined();
    if (const auto state = joined(a, b); state != Range::State::Value)
        return withState(state);
    if (b.lo <= 0 && b.hi >= 0)
        return Range::unknown();
    return spanning({a.lo / b.lo, a.lo / b.hi, a.hi / b.lo, a.hi / b.hi}, a.face / b.face);
}

Range raise(const Range& a, const Range& b) {
    if (const auto state = joined(a, b); state != Range::State::Value)
        return withState(state);
    const double index = b.face;
    const bool wholeIndex = b.lo == b.hi && std::floor(index) == index;
    if (wholeIndex) {
        if (index < 0 && a.face == 0)
            return Range::undefined();
        if (index < 0 && a.lo <= 0 && a.hi >= 0)
            return Range::unknown();
        const double lo = std::pow(a.lo, index);
        const double hi = std::pow(a.hi, index);
        const bool evenThroughZero =
            std::fmod(index, 2.0) == 0 && index > 0 && a.lo < 0 && a.hi > 0;
        if (evenThroughZero)
            return spanning({0.0, lo, hi}, std::pow(a.face, index));
        return spanning({lo, hi}, std::pow(a.face, index));
    }
    if (a.face < 0)
        return Range::undefined();
    if (a.lo < 0)
        return Range::unknown();
    return spanning(
        {std::pow(a.lo, b.lo), std::pow(a.lo, b.hi), std::pow(a.hi, b.lo), std::pow(a.hi, b.hi)},
        std::pow(a.face, b.face));
}

Range squareRoot(const Range& a) {
    if (!a.isBounded())
        return a;
    if (a.face < 0)
        return Range::undefined();
    return spanning({std::sqrt(std::max(0.0, a.lo)), std::sqrt(std::max(0.0, a.hi))},
                    std::sqrt(a.face));
}

Range wholePart(const Range& a) {
    if (!a.isBounded())
        return a;
    return spanning({std::floor(a.lo), std::floor(a.hi)}, std::floor(a.face));
}

Range logarithm(const Range& a, double base) {
    if (!a.isBounded())
        return a;
    if (a.face <= 0)
        return Range::undefined();
    if (a.lo <= 0)
        return Range::unknown();
    const double divisor = std::log(base);
    return spanning({std::log(a.lo) / divisor, std::log(a.hi) / divisor},
                    std::log(a.face) / divisor);
}

Range trigonometry(const QString& name, const Range& angle, bool radians) {
    if (!angle.isBounded())
        return angle;
    const double period = radians ? 2 * M_PI : 360.0;
    const double quarter = period / 4;
    const double lo = angle.lo;
    const double hi = angle.hi;
    if (name == QStringLiteral("tan")) {
        // The poles at 90° and 270°: a printed angle there has no tangent.
        const double fromPole = std::fmod(std::fabs(angle.face) - quarter, period / 2);
        if (std::fabs(fromPole) < 1e-9 * period)
            return Range::undefined();
        if (holdsPoint(lo, hi, quarter, period / 2))
            return Range::unknown();
        return spanning({std::tan(toRadians(lo, radians)), std::tan(toRadians(hi, radians))},
                        std::tan(toRadians(angle.face, radians)));
    }
    // sin peaks at 90° and dips at 270°; cos at 0° and 180°.
    const double peak = name == QStringLiteral("sin") ? quarter : 0;
    const bool sine = name == QStringLiteral("sin");
    const auto value = [&](double x) {
        // The program's sine and cosine of whole quarter turns in degrees are exact: cos 90° is
        // 0, not the 6E-17 of cos(π/2), which a huge factor would make a large number.
        if (!radians && std::fmod(x, quarter) == 0) {
            const double turns = std::fmod(x / quarter, 4.0);
            const int quarterTurns = static_cast<int>(turns < 0 ? turns + 4 : turns);
            static constexpr double Sines[] = {0, 1, 0, -1};
            return sine ? Sines[quarterTurns] : Sines[(quarterTurns + 1) % 4];
        }
        return sine ? std::sin(toRadians(x, radians)) : std::cos(toRadians(x, radians));
    };
    double low = std::min(value(lo), value(hi));
    double high = std::max(value(lo), value(hi));
    if (holdsPoint(lo, hi, peak, period))
        high = 1;
    if (holdsPoint(lo, hi, peak + period / 2, period))
        low = -1;
    return spanning({low, high}, value(angle.face));
}

Range inverseTrigonometry(const QString& name, const Range& value, bool radians) {
    if (!value.isBounded())
        return value;
    const auto angle = [&](double x) {
        double result = 0;
        if (name == QStringLiteral("sin"))
            result = std::asin(std::clamp(x, -1.0, 1.0));
        else if (name == QStringLiteral("cos"))
            result = std::acos(std::clamp(x, -1.0, 1.0));
        else
            result = std::atan(x);
        return radians ? result : result * DegreesPerRadian;
    };
    if (name != QStringLiteral("tan") && std::fabs(value.face) > 1)
        return Range::undefined();
    return spanning({angle(value.lo), angle(value.hi)}, angle(value.face));
}

bool meet(const Range& a, const Range& b) {
    const double scale =
        std::max({std::fabs(a.lo), std::fabs(a.hi), std::fabs(b.lo), std::fabs(b.hi)});
    const double slack = SingleSlack * scale + 1e-300;
    return a.lo <= b.hi + slack && b.lo <= a.hi + slack;
}

bool meetExactly(const Range& a, const Range& b) {
    const double scale =
        std::max({std::fabs(a.lo), std::fabs(a.hi), std::fabs(b.lo), std::fabs(b.hi)});
    const double slack = DoubleSlack * scale + 1e-300;
    return a.lo <= b.hi + slack && b.lo <= a.hi + slack;
}

bool oppositeSigns(const Range& a, const Range& b) {
    return (a.lo > 0 && b.hi < 0) || (a.hi < 0 && b.lo > 0);
}

} // namespace linecheck
