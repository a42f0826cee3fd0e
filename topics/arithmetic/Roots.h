// The roots topic window: the square root of a number, the square root of a product of three
// numbers, and the cube root of a volume drawn as a cube. Its action button opens the
// equation editor.
#pragma once

#include "common/framework/topic_window.h"

#include <QString>
#include <cstdint>

class Roots : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Roots"); }
    static constexpr std::int16_t FormNumber = 54;

    Roots();

    struct Values {
        float RootNumber = 2.54f; // cubic centimetres in the cube-root sub-topic
        float FactorA = 5;
        float FactorB = 2.3f;
        float FactorC = 9.4f;
    };
    Values values;

    void Proc_1() override;

protected:
    void resetValues() override { values = {}; }
    void Trigger_Click(int index) override;

private:
    void DrawSquareRoot();
    void DrawRootOfProduct();
    void DrawCubeRoot();
};
