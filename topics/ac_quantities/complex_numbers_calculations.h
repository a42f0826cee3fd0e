// Complex numbers: the texts of the real and imaginary parts, polar and rectangular forms
// converted into each other, rectangular sums and differences, polar products and quotients,
// an RC series circuit in complex form and the circuit an impedance r + jx stands for, with
// the worked lines that show them.
#pragma once

#include "common/format/worked_line.h"

#include <QString>
#include <QStringList>
#include <vector>

// The real part's text: its magnitude with one or two decimals and no zero before the point,
// bracketed with a minus when negative: 6.2, 100.0, .5, .0, (-2.6), 4.38. A part without a
// finite value shows the formatters' infinite or undefined text.
QString complexRealText(float value);
// The imaginary part's text: "+j" or "-j" and the magnitude as above: +j5.4, -j2.5, +j.0.
QString complexImaginaryText(float value);
// The same of a part worked in double: beyond a Single's range it reads in exponent form
// (1E+60, (-1E+60), +j1E+60), not "undefined".
QString complexRealTextOfResult(double value);
QString complexImaginaryTextOfResult(double value);
// Real part, a blank, imaginary part: "(-2.6) +j5.4".
QString complexRectangularText(float real, float imaginary);

struct ComplexRectangular {
    float real = 0;
    float imaginary = 0;
};
struct ComplexPolar {
    float amplitude = 0;
    float angle = 0; // degrees, above -180 and at most 180
};

ComplexRectangular complexFromPolar(float amplitude, float angleDegrees);
// The amplitude, and the angle of the two parts in their own quadrant; 0 + j0 is 0 at 0°.
ComplexPolar complexToPolar(float real, float imaginary);
// A polar number's angle as the page prints it: 0 + j0 points nowhere, so its angle reads
// "undefined" (the 0° above only keeps the drawing's arithmetic finite).
QString complexPolarAngleText(const ComplexPolar& polar);
// The arctangent of imaginary over real before the quadrant is taken into account: for a
// negative real part it differs from the angle by 180°; on the imaginary axis it is ±90°.
float complexPrincipalAngle(float real, float imaginary);

// "r = V * Cos ø = 6.2 × 0.71 = 4.38", "j = V × Sin ø = ...", "= 4.38 +j4.38".
std::vector<QString> complexPolarToRectangularLines(float amplitude, float angleDegrees);

// The worked conversion of r + jj to polar form: the root line, the arctangent with the
// quadrant correction after it, and the correction the picture prints after its formula.
struct ComplexToPolarWorkedLines {
    QString rootTerm;   // "(-2.6)² + 5.4²"
    QString rootResult; // "= 5.99"
    // "ø = tansup(-1)" 5.4 over (-2.6), " + 180° = -64.29° + 180° = 115.71°"; over a real part
    // of 0 the ratio reads undefined and the line names the axis the number lies on.
    WorkedLine angle;
    QString correction; // "+ 180°", "- 180°" or empty
};
ComplexToPolarWorkedLines complexToPolarWorkedLines(float real, float imaginary);

// Two rectangular numbers added (or subtracted) with the three amplitudes and angles, and the
// one scale that makes the three vectors 300 units long together (0 when all are 0).
struct ComplexSum {
    ComplexPolar first;
    ComplexPolar second;
    ComplexRectangular result;
    ComplexPolar resultPolar;
    float scale = 0;
};
ComplexSum complexSum(float r1, float j1, float r2, float j2, bool subtract);
// "Resultant real value = 3.3 + (-6.9) = (-3.6)", the imaginary line, "Rectangular Result =
// (-3.6) +j4.8".
std::vector<QString> complexSumWorkedLines(float r1, float j1, float r2, float j2, bool subtract);

// Two polar numbers multiplied (or divided): amplitudes multiplied and angles added (the angle
// is not brought into any range: 45 + 250 is 295).
struct ComplexProduct {
    float amplitude = 0;
    double exactAmplitude = 0; // in double, where it lies beyond a Single
    float angle = 0;
    float scale = 0; // three vectors 300 units long together; 0 without a finite scale
};
ComplexProduct complexProduct(float amplitudeA, float angleA, float amplitudeB, float angleB,
                              bool divide);
// The amplitude line ("Resultant Amplitude = 2.0 × 3.0 = 6.0", or as a fraction for a
// quotient) and "Resultant Phase = 45.0 + 250.0 = 295°".
std::vector<WorkedLine> complexProductWorkedLines(float amplitudeA, float angleA, float amplitudeB,
                                                  float angleB, bool divide);

// An RC series circuit on V at F: reactance, impedance, current, the two voltages and the
// angle by which the current leads the supply voltage (positive degrees).
struct ComplexRcSeries {
    float xc = 0;
    float z = 0;
    float current = 0;
    float vr = 0;
    float vc = 0;
    float angle = 0;
};
ComplexRcSeries complexRcSeries(float voltage, float resistance, float capacitance,
                                float frequency);

// Xc (a fraction), the root of Z (term and result), the arctangent (its label without " = ",
// printed after "ø = "), I (a fraction), Vr and Vc.
struct ComplexRcWorkedLines {
    WorkedLine xc;
    QString zRootTerm;
    QString zRootResult;
    WorkedLine angle;
    WorkedLine current;
    QString vr;
    QString vc;
    // Xc, Z and I as the picture prints them: as these lines carry them ("37.894R" beside
    // "37.894²"), one text each.
    QString xcText;
    QString zText;
    QString currentText;
    // Vr, Vc and the angle as the lines work them out, for the picture.
    QString vrText;
    QString vcText;
    QString angleText;
};
ComplexRcWorkedLines complexRcWorkedLines(float voltage, float resistance, float capacitance,
                                          float frequency);

// The circuit an impedance r + jx stands for at V and F: the capacitance (x negative) or the
// inductance (otherwise) of reactance |x|, the impedance, the current and the angle.
struct ComplexImpedanceCircuit {
    float reactance = 0; // |x|
    float capacitance = 0;
    float inductance = 0;
    float z = 0;
    float current = 0;
    float angle = 0;
};
ComplexImpedanceCircuit complexImpedanceCircuit(float voltage, float frequency, float real,
                                                float imaginary);

// The C or L fraction, the root of Z (term and result) and the I fraction.
struct ComplexImpedanceWorkedLines {
    WorkedLine reactive;
    QString zRootTerm;
    QString zRootResult;
    WorkedLine current;
    // The results as these lines work them out, which the picture prints alike.
    double reactiveValue = 0; // farads or henries
    QString reactiveText;     // "13.26µF" or "71.62mH"
    QString impedanceText;    // "37.20R"
    QString impedanceNumber;  // "37.20"
    QString currentText;      // "6.18A"
};
ComplexImpedanceWorkedLines complexImpedanceWorkedLines(float voltage, float frequency, float real,
                                                        float imaginary);

// The correction of an impedance's reactive part, with the message that explains it: it may
// not be 0 (the real part, a resistance, is held above 0 at entry).
struct ComplexPartCorrection {
    float value = 0;
    QStringList messages;
};
ComplexPartCorrection correctedReactivePart(float value);
