// The DC current topic window: three resistors in parallel dividing a current, the series
// chain of parallel sections of Kirchhoff's current law, and two sources feeding one node.
#pragma once

#include "common/framework/topic_window.h"

class DcCurrent : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("DcCurrent"); }
    static constexpr std::int16_t FormNumber = 10;

    DcCurrent();

    // Values in volts, amperes and ohms. The branch currents and the equivalent resistance
    // are results of the last drawing; the current-law network overwrites TotalCurrent.
    float BatteryVoltage = 12;
    float TotalCurrent = 0.1f;
    float R1 = 1000;
    float R2 = 4700;
    float R3 = 5600;
    float I1 = 0;
    float I2 = 0;
    float I3 = 0;
    float EquivalentResistance = 0;
    float SupplyVoltage = 100;
    float R4 = 5000;
    float R5 = 6800;
    float R6 = 100;
    float Ia = 0.2f;
    float Ib = 0.3f;

protected:
    void resetValues() override;

private:
    void DrawCurrentDivider();
    void DrawFurtherCurrentDividing();
    void DrawKirchhoffCurrentLaw();
    void DrawFurtherCurrentLaw();
};
