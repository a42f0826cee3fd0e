// The degree and radian calculator: an angle converted from degrees to radians or back.
#pragma once

#include "toolbox/calculator_window.h"

class TB_DegtoRad : public CalculatorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TB_DegtoRad"); }
    TB_DegtoRad();

    double DegreeValue = 0; // the angle of option 0, degrees
    double RadianValue = 0; // the angle of option 1, radians

protected:
    void clearInputs() override { DegreeValue = RadianValue = 0; }

private:
    void DrawDegreesToRadians();
    void DrawRadiansToDegrees();
    std::optional<CalculatorResults> radians() const;
    std::optional<CalculatorResults> degrees() const;
};
