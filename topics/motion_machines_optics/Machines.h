// The machines topic window: moments, torque, the lever, the inclined plane, the screw jack,
// the pulleys, the belt drive, the gears and the force diagrams, drawn as labelled diagrams with
// their worked calculations.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/motion_machines_optics/machines_calculations.h"

#include <cstdint>

namespace vb {
class Label;
class Slider;
} // namespace vb

class Machines : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Machines"); }
    static constexpr std::int16_t FormNumber = 118;

    Machines();

    // The window's values with their defaults; each sub-topic's set-up restores them.
    struct Values {
        float AppliedForce = 250;   // N
        float BarLength = 50;       // cm
        float LengthL1 = 480;       // cm
        float DistanceD1 = 240;     // cm
        float DistanceD2 = 140;     // cm
        float ForceF1 = 10;         // N
        float LoadF2 = 48;          // N
        float TorqueForceA = 60;    // N
        float RadiusA = 30;         // cm
        float RadiusB = 60;         // cm
        float LoadValue = 125;      // g in the lever, N on the incline
        float InclineLength = 500;  // cm
        float InclineAngle = 20;    // degrees
        float ThreadPitch = 1.5f;   // cm
        float HandleRadius = 30;    // cm
        float Effort = 25;          // N
        float EffortMovement = 250; // cm
        std::int16_t RopeCount = 4;
        std::int16_t DriverRpm = 300;
        std::int16_t DriverDiameter = 5; // cm
        std::int16_t DrivenDiameter = 8; // cm
        std::int16_t GearingDriverRpm = 120;
        std::int16_t GearingDriverTeeth = 20;
        std::int16_t GearingDrivenTeeth = 40;
        std::int16_t DriverTeeth = 180;
        std::int16_t IdlerTeeth = 100;
        std::int16_t DrivenTeeth = 130;
        std::int16_t I1Teeth = 100;
        std::int16_t I2Teeth = 50;
        float ForceA = 150; // N
        float ForceB = 50;  // N
        float AngleA = 20;  // degrees
        float AngleB = 300; // degrees
        float ForceSize[11] = {15, 28, 36, 20, 33};
        float ForceAngle[11] = {48, 10, 210, 160, 320};
    };
    Values values;

    // The lever (sub-topic 3).
    void sub3();
    // The ball that rests on the inclined plane, centred on (X, Y).
    void Ball(float X, float Y);

private:
    bool settingUp_ = false;

protected:
    void resetValues() override;
    void InputLabel_Change(int index) override;

public:
    void Proc_1() override;
    // The horizontal (-200 to 200) and vertical (-150 to 150) shift of the force diagrams, each
    // limited by the drawing to what its figure can move in.
    vb::Slider* Slider1;
    vb::Slider* Slider2;
    vb::Label* SliderCaption1;
    vb::Label* SliderCaption2;

protected:
private:
    void MomentOfForce();
    void MomentsInEquilibrium();
    void Torque();
    void InclinedPlane();
    void ScrewJack();
    void limitBeamEntry(int index);
    void limitInclineAngle(int index);
    void limitEffortMovement(int index);
    void SimpleDualPulley();
    void SinglePulleyBlockAndTackle();
    void MultiplePulleyBlockAndTackle();
    void DrawLoadWeight(std::int16_t X, std::int16_t Y, const QString& Label);
    void drawDualPulleyGroup(bool wheelA, float drawnRadius, float wheelReach,
                             const QString& effortText);
    bool holdWholeEntry(int index);
    void SimpleBeltDrive();
    void Gearing();
    void GearTrainWithIdler();
    void CompoundGearTrain();
    void DrawGearWheel(std::int16_t X, std::int16_t Y, std::int16_t Teeth, std::int32_t Colour,
                       const QString& Label, const QString& RpmText, std::int16_t HalfToothOffset,
                       std::int16_t Clockwise, float Scale);
    void ResolutionOfForces();
    void ParallelogramOfForces();
    void AdditionOfForces();
    void TriangleOfForces();
    void PolygonOfForces();
    void drawObject(std::int16_t X0, std::int16_t Y0);
    void printResultantFormulas(const QString& resultant, const QString& angle);
    void printForceSumCalculation();
    void layOutValuePairs();
    void createSliders();
    int sliderValue(int which) const;
    MachinesPlacement placeBySliders(const QList<MachinesFigurePoint>& points, QPointF base,
                                     const QRectF& box, const MachinesClearance& clearance = {});
    void DrawTrainWheel(std::int16_t X, std::int16_t Y, std::int16_t Radius, std::int32_t Colour,
                        std::int16_t Direction);

    void DrawPivot(std::int16_t X, std::int16_t Y, std::int32_t Colour, const QString& Label);
    void DrawWheelRadius(std::int16_t X, std::int16_t Y, float Radius, std::int32_t Colour,
                         std::int16_t Angle, const QString& Label, std::int16_t LabelRight);
    void drawTorqueWheel(bool wheelA, float drawnRadius, float wheelReach, double forceB,
                         bool forceBDefined, std::int16_t formulasRight);
    void labelForceArrow(double arrowX, double arrowY, bool pointsUp, bool toTheRight,
                         float wheelReach, double lowest, const QString& name,
                         const QString& force);
};
