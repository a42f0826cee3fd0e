// The electrical machines topic window: a simple AC generator, a multi-turn generator, a DC
// generator with its commutator, a DC motor's speed from its back-EMF, and a stepper motor,
// the armatures and the rotor turned a step at a time by a button.
#pragma once

#include "common/framework/topic_window.h"

#include <QRectF>
#include <span>

class ElectricalMachines : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ElectricalMachines"); }
    static constexpr std::int16_t FormNumber = 37;

    ElectricalMachines();

    struct Values {
        // Armature position in quarter turns (0: coil vertical); the stepper's rotor angle in
        // degrees.
        std::int16_t RotorPosition = 0;
        // The DC generator: multiple coils (-1) or one; the stepper: clockwise (-1) or not.
        std::int16_t ToggleFlag = -1;
        float ConductorLength = 5; // centimetres
        float FluxLines = 2000000;
        float ConductorVelocity = 20; // metres per second
        float Turns = 100;
        std::int16_t RevsPerMinute = 3000;
        float SupplyVoltage = 200;
        float ArmatureCurrent = 0.5f;
        float ArmatureResistance = 0.25f;
        float SeriesResistance = 22;
    };
    Values values;
    // The stepper's next row of the coil table, as last drawn.
    std::int16_t SequenceStep = 0;
    // Where the marker stands on the DC generator's single-coil output (0: not yet placed);
    // kept while the window is loaded.
    std::int16_t DcMarkerX = 0;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawSimpleAcGenerator();
    void DrawGreaterEmfGenerator();
    void DrawDcGenerator();
    void DrawDcMotor();
    void DrawStepperMotor();
    void DrawStepperRotor();

    void StartStepperAt225();
    void StepArmature(int index);
    void StepStepper(int index);
    QStringList DcGeneratorCaptions() const;
    QStringList StepperCaptions() const;

    void drawPoleBlocks();
    // The flux lines between the poles, broken where they would cross one of `gaps`.
    void drawFluxGrid(std::int32_t colour, std::span<const QRectF> gaps);
    void drawPoleLettersAndSlipRings();
    void drawSimpleArmature();
    void drawEndViewFlux();
    void drawOutputPulses();
    void drawCommutator();
};
