// The triangle angles topic window: the interior angles of a random triangle, congruent
// triangles, the exterior angles of a random triangle and the angles of a regular octagon
// (the quadrilateral, the locus, enlargement and the negative scale factor are still to come). Its
// random figures are drawn at the set-up and by "New Angles" only, so a resize, print or copy
// redraws the figure on show.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/triangles/triangle_angles_calculations.h"

#include <QString>
#include <cstdint>

class TriangleAngles : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("TriangleAngles"); }
    static constexpr std::int16_t FormNumber = 56;

    TriangleAngles();

    struct Values {
        std::int16_t OctagonSize = 100; // centre to vertex, 50 to 200 in steps of 10
    };
    Values values;

    // The random triangle on show (sub-topics 0, 1 and 3).
    ScaledTriangle triangle;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawTriangleInteriorAngles();
    void DrawCongruentTriangles();
    void DrawExteriorAngles();
    void DrawOctagonAngles();

    void newInteriorTriangle();
    void newCongruentTriangle();
    void newExteriorTriangle();
    void newAngles(int index);
    void resizeOctagon(int index);

    // A random triangle from two random sides and a random angle, drawn again until it has
    // no negative angle (at most a fixed number of draws).
    ScaledTriangle randomTriangle(float span, bool angleInScale, bool acuteStart);
};
