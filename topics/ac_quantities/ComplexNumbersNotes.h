// The topic notes of the complex numbers window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace ComplexNumbersNotes {

// Holds the explanatory text that goes with each complex number sub-topic, as one list per
// sub-topic and one string per paragraph. Adjacent literals inside a QStringLiteral join into a
// single paragraph, so each piece but the last must end in its own space, while a comma between
// QStringLiterals starts a new paragraph. The lists are inline constants, so every source file
// including this header shares one copy of each. The signs ± and ° stand directly in the literals,
// so the file has to stay in an encoding the compiler reads correctly.
inline const QStringList PolarToRectangular{
    QStringLiteral("Equations used in electronics are often written in polar form: the "
                   "amplitude of an AC signal together with its phase angle."),
    QStringLiteral("A complementary method is the rectangular form, which lets the values be "
                   "drawn as phasors. It is known as j notation."),
    QStringLiteral("Real numbers (± r) appear on the horizontal axis. Imaginary numbers (± j) "
                   "lie on the vertical axis. Positive phase angles turn anticlockwise and "
                   "negative ones clockwise, starting from +r, the 3 o'clock position, as 0°."),
};

// The triangle gives the amplitude directly, but its angle still needs the signs of the parts:
// -2.6 + j5.4 has the amplitude 5.99, and its angle is 115.7°, not the 64.3° of the bare triangle.
inline const QStringList RectangularToPolar{
    QStringLiteral("When complex numbers are written in rectangular form their values are not "
                   "obvious at sight, while the polar form shows the amplitude and the phase "
                   "directly. That is one reason to convert between them."),
    QStringLiteral("The length of the vector line can stand for a voltage, a current or an "
                   "impedance of an AC circuit, with its phase angle."),
    QStringLiteral("Conversion is based on the right-angled triangle: the real and imaginary "
                   "parts are its two sides and the amplitude its hypotenuse."),
};

// For example, 3.3 - j2.5 and -6.9 + j7.3 sum to -3.6 + j4.8, which is 6 at about 126.9° in polar
// form.
inline const QStringList RectangularAddition{
    QStringLiteral("Rectangular addition may be used to combine two out-of-phase voltage or "
                   "current amplitudes."),
    QStringLiteral("The resultant value and its phase angle are found by summing the real parts "
                   "and the imaginary parts, then plotting the result on the r and j axes."),
    QStringLiteral("To find the answer in polar form, use the rectangular to polar conversion "
                   "shown before."),
};

// With the same two numbers, taking the second from the first gives 10.2 - j9.8: removing a
// negative real part lengthens the result.
inline const QStringList RectangularSubtraction{
    QStringLiteral("Complex number subtraction takes the real parts and the imaginary parts "
                   "away from each other separately."),
    QStringLiteral("Complex numbers are used for calculating with out-of-phase voltages and "
                   "currents, which cannot be added or subtracted directly."),
    QStringLiteral("Impedance can also be shown as a complex number: the voltages across R and "
                   "C, or R and L, lie at opposing phase angles."),
};

// For example, 2 at 45° times 3 at 250° is 6 at 295°, the same direction as -65°.
inline const QStringList Multiplication{
    QStringLiteral("Multiplication of complex numbers is easier after converting both "
                   "rectangular numbers to polar form."),
    QStringLiteral("Here the two amplitudes A and B are multiplied and their phase angles "
                   "added."),
    QStringLiteral("Conversion of the resultant back to rectangular form then gives its real "
                   "and imaginary parts."),
};

// For example, 2 at 45° over 3 at 250° is 0.667 at -205°, the same direction as 155°. Order
// matters here, unlike in multiplication.
inline const QStringList Division{
    QStringLiteral("To divide two complex numbers convert both to polar form, divide the "
                   "amplitudes and subtract the phase angles."),
};

// With 60 Ω, 0.00035 F and 12 Hz the reactance is about 37.9 Ω, so the impedance is 60 - j37.9, or
// about 71 Ω at -32.3°.
inline const QStringList RcSeries{
    QStringLiteral("Current will flow through both components. It gives an in-phase voltage "
                   "across R, while the voltage across C lags the current by 90°. The applied "
                   "voltage follows from Ohm's law over the impedance."),
    QStringLiteral("The phasor diagram shows the relation of V, Vr and Vc. As Vc lags Vr it is "
                   "written -jVc."),
    QStringLiteral("Represented in polar form, the result gives the applied voltage and the "
                   "resultant phase angle; the rectangular form shows it as r,-j because the "
                   "voltage across C lags."),
};

inline const QStringList CircuitValues{
    QStringLiteral("A complex number is a value with both magnitude and phase, written in polar "
                   "or rectangular form."),
    QStringLiteral("Mostly you will find complex numbers in AC calculations in j notation. The "
                   "real part stands for the in-phase voltages or currents, here those around "
                   "R, and the j part for the reactive part, capacitive or inductive."),
    QStringLiteral("Here you can explore both aspects of j notation: make the imaginary part "
                   "positive or negative. Negative means a capacitive reactance, with the "
                   "voltage lagging the current; for an inductance the voltage leads."),
    QStringLiteral("We already know the applied voltage. From the complex number follow the "
                   "resistor value and the reactance, capacitive or inductive, and from them "
                   "the impedance, the current and the power."),
};

} // namespace ComplexNumbersNotes
