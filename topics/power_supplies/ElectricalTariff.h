// The energy transfer and cost topic window: charging a battery, an element's energy and its
// cost, an electricity meter, and heating a tank of water.
#pragma once

#include "common/framework/topic_window.h"

class ElectricalTariff : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ElectricalTariff"); }
    static constexpr std::int16_t FormNumber = 117;

    ElectricalTariff();

    struct Values {
        float CurrentI = 3.75f;    // amperes
        float TimeT = 25;          // seconds
        float BatteryAh = 140;     // ampere-hours
        float VoltageV = 120;      // volts
        float ElementR = 5;        // ohms
        float PencePerUnit = 7.4f; // pence per kWh
        float WaterMass = 150;     // kilograms, one for each litre
        float TempRise = 100;      // degrees Celsius
        float HeatEfficiency = 85; // percent
    };
    Values values;

    // Draws the water tank sub-topic.
    void sub3();

protected:
    void resetValues() override { values = {}; }

private:
    void ShowElectricalCharge();
    void ShowEnergyTariff();
    void ShowEnergyMeter();
    static void DrawBatteryBox(std::int16_t X, std::int16_t Y, const QString& Label);

    void setUpEnergyTariff();
    void setUpEnergyMeter();
};
