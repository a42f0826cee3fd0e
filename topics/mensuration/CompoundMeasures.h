// The compound measures topic window: density, mass and volume, and speed, distance and
// time, each worked out from the other two through its formula triangle, with an example for
// the equation editor.
#pragma once

#include "topics/arithmetic/equation_editor_window.h"
#include "topics/mensuration/compound_measures_calculations.h"

#include <QString>
#include <cstdint>

class CompoundMeasures : public EquationEditorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("CompoundMeasures"); }
    // Its own number: sharing the Ohm's law window's entries let each window redraw and
    // store into the other's sub-topic.
    static constexpr std::int16_t FormNumber = 127;

    CompoundMeasures();

    // Two given values for each sub-topic, restored by every set-up: grams, cm³, g/cm³,
    // miles, mph and seconds.
    struct Values {
        float DensityMass = 70;
        float DensityVolume = 35;
        float MassDensity = 15.36f;
        float MassVolume = 12.5f;
        float VolumeMass = 19.55f;
        float VolumeDensity = 23.36f;
        float SpeedDistance = 125;
        float SpeedTime = 12560;
        float DistanceSpeed = 65;
        float DistanceTime = 2500;
        float TimeDistance = 560;
        float TimeSpeed = 55;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void DensityFormula();
    void MassFormula();
    void VolumeFormula();
    void SpeedFormula();
    void DistanceFormula();
    void TimeFormula();

    void drawMeasure(MensurationMeasure measure, float first, float second);
    void showSmallFieldsInDecimals();
};
