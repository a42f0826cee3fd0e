// The slope and translation topic window: the positive and negative gradient of a triangle, a
// point on X-Y coordinates, the slope of a line through two points, and the translation and
// reflection of a box on a square grid.
#pragma once

#include "common/framework/topic_window.h"

#include <cstdint>

class SlopeTranslation : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("SlopeTranslation"); }
    static constexpr std::int16_t FormNumber = 74;

    SlopeTranslation();

    // Several values serve two lessons; every sub-topic starts from the defaults.
    struct Values {
        float DistanceAB = 20; // centimetres
        float HeightBC = 15;
        float PointX1 = 5; // grid units
        float PointY1 = -6;
        float PointX2 = -3; // also the translation in x
        float PointY2 = 6;  // also the translation in y
        // Grid units; read wide so that an entry past 16 bits is held to the grid.
        std::int32_t BoxStartX = -9;
        std::int32_t BoxStartY = -7;
        std::int32_t BoxWidth = 4; // grid squares
        std::int32_t BoxHeight = 2;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }

private:
    // The original and the translated box both stay on the grid: an entry is held to the
    // range the other values leave it, with the usual message.
    void holdBoxesOnGrid(int index);
    void holdReflectionOnGrid(int index);
    // Holds the box (index 0 to 3) and its copy moved by (dx, dy) (index 4 and 5: the move) on
    // the grid, with the range message.
    void holdBoxOnGrid(int index, double dx, double dy);

    void DrawPositiveGradient();
    void DrawNegativeGradient();
    void DrawXYCoordinates();
    void DrawSlopeOfLine();
    void DrawTranslation();
    void DrawReflection();
    void drawGradient(bool falling);
};
