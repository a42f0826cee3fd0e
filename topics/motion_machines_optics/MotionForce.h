// The motion topic window: speed and acceleration, the displacement / time and velocity / time
// graphs (each with its chart), density, momentum, weight, friction, stress, strain, and work,
// power and efficiency, each a labelled diagram with its values and worked lines.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/motion_machines_optics/motion_calculations.h"

#include <optional>

class MotionForce : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("MotionForce"); }
    static constexpr std::int16_t FormNumber = 125;

    MotionForce();

    // One set of values for each sub-topic, in the units the value fields store: velocities
    // in cm/s, lengths in cm, masses in g, volumes in cm³, densities in g/cm³, areas in cm²,
    // forces in N, times in s and powers in W.
    struct Values {
        // 0: speed, velocity and acceleration.
        float accelerationU = 500;
        float accelerationV = 2500;
        float accelerationT = 10;
        // 1: displacement / time graph.
        float displacementS = 12000;
        float displacementT = 20;
        // 2: velocity / time graph.
        float graphU = 0;
        float graphV = 2000;
        float graphT = 8;
        // 3: mass, density and relative density.
        float volume = 250;
        float density = 7.8f;
        // 4: momentum.
        float momentumMass = 2000;
        float momentumV = 1000;
        // 5: weight.
        float weightMass = 5000;
        // 6: friction.
        float reaction = 200;
        float frictionCoefficient = 0.3f;
        // 7: stress.
        float stressForce = 5000;
        float stressArea = 2;
        // 8: strain.
        float strainLength = 250;
        float strainExtension = 0.5f;
        // 9: work, energy, power and efficiency.
        float workForce = 500;
        float workDistance = 1000;
        float workTime = 20;
        float inputPower = 400;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    void limitOutputToInput(int index);
    void showInPageUnit(int index);
    void DrawAcceleration();
    void DrawDisplacementGraph();
    void DrawVelocityGraph();
    void DrawDensity();
    void DrawMomentum();
    void DrawWeight();
    void DrawFriction();
    void DrawStress();
    void DrawStrain();
    void DrawWorkAndPower();

    // Fills the chart window with the graph, unless it already shows this very chart: a
    // redraw for a resize, a print or a copy leaves it, and the clipboard, as they are.
    void fillChart(const std::optional<MotionChart>& chart, const QString& caption,
                   const QString& strip);
};
