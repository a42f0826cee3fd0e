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
        // The dividers: fed from a battery, or with a known total current, which drawing the
        // current-law network overwrites with the network's total current.
        float BatteryVoltage = 12;
        float TotalCurrent = 0.1f;
        // The dividers' branches, and the first section of the network.
        float R1 = 1000;
        float R2 = 4700;
        float R3 = 5600;
        // The rest of the network and its supply.
        float R4 = 5000;
        float R5 = 6800;
        float R6 = 100;
        float SupplyVoltage = 100;
        // The two sources feeding one node.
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
