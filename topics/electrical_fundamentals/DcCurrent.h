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

    // The values every set-up restores, in volts, amperes and ohms.
    struct Values {
        float BatteryVoltage = 12;
        // Drawing the current-law network overwrites it with the network's total current.
        float TotalCurrent = 0.1f;
        float R1 = 1000;
        float R2 = 4700;
        float R3 = 5600;
        float SupplyVoltage = 100;
        float R4 = 5000;
        float R5 = 6800;
        float R6 = 100;
        float Ia = 0.2f;
        float Ib = 0.3f;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawCurrentDivider();
    void DrawFurtherCurrentDividing();
    void DrawKirchhoffCurrentLaw();
    void DrawFurtherCurrentLaw();
};
