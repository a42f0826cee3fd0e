// The calculations of the variable voltages window.
#include "topics/electrical_fundamentals/variable_voltages_calculations.h"

#include "topics/electrical_fundamentals/basic_electronics_calculations.h"

// Step 3 gives "c12 u120 r25 d120 r25 u120 r25"; a step of 0 or less gives "c12" alone.
QString squareWave(int step) {
    QString wave = QStringLiteral("c12");
    for (int k = 1; k <= step; ++k)
        wave += k % 2 == 1 ? QStringLiteral(" u120 r25") : QStringLiteral(" d120 r25");
    return wave;
}

std::int16_t nextSquareWaveStep(std::int16_t step) {
    // The test also brings a step beyond 11 back to 1.
    if (step >= SquareWaveSteps)
        return 1;
    return static_cast<std::int16_t>(step + 1);
}

float alternatingOutput(float batteryVoltage, float trackResistance, float position) {
    const float wiper = wiperVoltage(batteryVoltage, trackResistance, position);
    // With 9V, a wiper at 9V gives (9 - 4.5) × 2 = 9V and one at 0V gives -9V.
    return (wiper - batteryVoltage / 2) * 2;
}
