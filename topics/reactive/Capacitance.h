// The capacitance topic window: a capacitor charging and discharging through a resistor, the
// charge and discharge cycle, the capacitance of two plates, the charge and energy of a
// capacitor, the stepped charging waveforms and the RC time constant.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/reactive/waveform_sweep.h"

class Capacitance : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Capacitance"); }
    static constexpr std::int16_t FormNumber = 17;

    Capacitance();

    struct Values {
        std::int16_t SwitchS1 = -1;        // -1 S1 closed (charging), 0 open
        std::int16_t BatteryPolarity = -1; // -1 normal, 0 reversed
        float BatteryVoltage = 10;         // volts
        float ResistorR1 = 1000;           // ohms
        float ResistorR2 = 5000;           // ohms
        float PlateArea = 300;             // cm²
        float PlateSpacing = 2;            // mm
        float DielectricK = 8;
        float ResistorOhms = 10000;    // ohms
        float CapacitorFarads = 1e-5f; // farads
        float ChargeTime = 0.1f;       // seconds: t of the charge, t1 of the time constant
    };
    Values values;
    // The charging waveforms drawn since the last wipe.
    WaveformSweep sweep;

protected:
    void resetValues() override;
    void SelectButton_Click(int index) override;

private:
    static constexpr int WaveformSubTopic = 5;
    static constexpr int TimeT1Field = 3; // of the time constant sub-topic

    void toggleSwitch(int index);
    void addWaveformStep(int index);
    QStringList switchCaptions() const;
    QStringList cycleCaptions() const;
    QStringList waveformCaptions() const;

    void CapacitorCharging();
    void CapacitorDischarging();
    void ChargeDischargeCycle();
    void CapacitorValueCalculation();
    void CapacitorChargeCalculation();
    void ChargingWaveforms();
    void RCTimeConstant();
    void holdT1ToFullCharge(int index);
    void showT1Field();

    void DrawChangeoverSwitch(std::int16_t position);
    void DrawCycleCurves(std::int16_t chargeOn, std::int16_t polarity);
    void DrawWaveformStep(std::int16_t chargeOn, std::int16_t position);
    void takeWaveformStep(int position);
    void DrawLeakageCycle(std::int16_t& x, const QString& resistanceText);
};
