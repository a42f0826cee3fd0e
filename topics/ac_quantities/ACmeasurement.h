// The AC measurements topic window: RMS, peak and peak-to-peak values of a sine wave, two
// sine voltages out of phase combined, the instantaneous value at a phase angle, and the
// relation between period and frequency.
#pragma once

#include "common/framework/topic_window.h"

class ACmeasurement : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ACmeasurement"); }
    static constexpr std::int16_t FormNumber = 12;

    ACmeasurement();

    // The values every set-up restores, whatever the sub-topic; each is stored as the
    // magnitude of what is entered.
    struct Values {
        float WaveVoltage = 100; // RMS, peak or peak-to-peak volts, by sub-topic
        float VoltageV1 = 100;   // the reference at 0 degrees
        float VoltageV2 = 200;
        float WavePhase = 60;      // degrees
        float WaveFrequency = 50;  // hertz; the frequency sub-topic writes 1 / WavePeriod
        float WavePeriod = 0.002f; // seconds; the angular and period sub-topics write it
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void RmsVoltage();
    void PeakVoltage();
    void PeakToPeakVoltage();
    void CombiningAcVoltages();
    void AngularValues();
    void FrequencyMeasurement();
    void PeriodOfSineWave();

    // The figure the three level sub-topics share: title, one cycle, the peak, peak-to-peak
    // and RMS markers.
    struct LevelColours {
        std::int32_t wave;
        std::int32_t peakArrow;
        std::int32_t peakToPeakArrow;
    };
    void drawLevelFigure(const QString& title, LevelColours colours);
};
