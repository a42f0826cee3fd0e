// The geometry topic window: nine ruler-and-compass constructions, each drawn step by step
// with its numbered step texts as the user clicks the step button; three of them take the
// angle they work on.
#pragma once

#include "common/framework/topic_window.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class Geometry : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Geometry"); }
    static constexpr std::int16_t FormNumber = 128;

    Geometry();

    // The last step drawn, counted from 0; it means nothing while StepMode is off.
    std::int16_t ConstructionStep = 0;
    // Off (0) after every set-up: the construction is drawn complete. The first click on the
    // step button turns it on (-1).
    std::int16_t StepMode = 0;
    // The angle of the angle bisection, the rhombus and the copied angle, in whole degrees;
    // its magnitude lies between 10 and 90 and its sign is kept.
    std::int16_t ConstructionAngle = 50;

protected:
    void resetValues() override;

private:
    void BisectLine();
    void PerpendicularFromPoint();
    void DivideLongerLengths();
    void BisectAngle();
    void RhombusCentre();
    void CircleCentre();
    void RepeatAngle();
    void FixedAngles30And60();
    void FixedAngles90And45();

    void nextStep(int index);
    QStringList stepCaptions() const;
    void limitAngle(int index);
    // Whether the parts of step k of the current construction are drawn.
    bool shows(int k) const;
};
