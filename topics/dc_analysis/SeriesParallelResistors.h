// The series and parallel resistors topic window: resistors in series, two and three in
// parallel, two series-parallel networks, and the triangle method, whose two pointers the user
// drags along the nomogram's scales.
#pragma once

#include "common/framework/topic_window.h"

#include <QPointF>

class SeriesParallelResistors : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("SeriesParallelResistors"); }
    static constexpr std::int16_t FormNumber = 11;

    SeriesParallelResistors();

    // One set of values for every sub-topic, in volts and ohms; the pointers' places on the
    // picture (the R1 pointer's tip, the R2 pointer's tip).
    struct Values {
        float V = 25;
        float R1 = 4700;
        float R2 = 2500;
        float R3 = 100;
        float R4 = 33;
        float R5 = 66;
        QPointF pointerR1{300, 275};
        QPointF pointerR2{160, 110};
    };
    Values values;

    // The draggable pointers of the triangle method (children of Picture1).
    vb::PictureBox* Picture3;
    vb::PictureBox* Picture4;

protected:
    void resetValues() override { values = {}; }

private:
    void SeriesResistors();
    void TwoResistorsParallel();
    void ThreeResistorsParallel();
    void SeriesParallel();
    void FurtherSeriesParallel();
    void TriangleMethod();
    void Picture1_DragDrop(vb::Control* source, double x, double y);

    void drawNomogram();
    void placePointers();
    void drawTriangleDerivation();
};
