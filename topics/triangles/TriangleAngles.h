// The triangle angles topic window: the interior angles of a random triangle, congruent
// triangles, a random quadrilateral, the exterior angles of a random triangle, the angles of a
// regular octagon, the locus of a dragged object, enlargement and a negative scale factor. Its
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
        float ObjectLeft = 300;         // the dragged object's left edge, in picture units
        std::int16_t ScaleFactor = 3;   // 1 to 5
    };
    Values values;

    // The random triangle on show (sub-topics 0, 1 and 3) and the random quadrilateral.
    ScaledTriangle triangle;
    ScaledQuadrilateral quadrilateral;

    // The object the user drags along the locus' path; shown in that sub-topic only.
    vb::PictureBox* Picture2;

protected:
    void resetValues() override { values = {}; }

private:
    void DrawTriangleInteriorAngles();
    void DrawCongruentTriangles();
    void DrawQuadrilateralAngles();
    void DrawExteriorAngles();
    void DrawOctagonAngles();
    void DrawLocus();
    void DrawEnlargement();
    void DrawNegativeScaleFactor();

    void newInteriorTriangle();
    void newCongruentTriangle();
    void newExteriorTriangle();
    void newQuadrilateral();
    void newAngles(int index);
    void resizeOctagon(int index);
    void rescale(int index);
    void placeObject();
    // A drop of the object on the picture moves it along the path and redraws.
    void Picture1_DragDrop(vb::Control* source, double x, double y);

    // A random triangle from two random sides and a random angle, drawn again until it has
    // no negative angle (at most a fixed number of draws).
    ScaledTriangle randomTriangle(float span, bool angleInScale, bool acuteStart);
};
