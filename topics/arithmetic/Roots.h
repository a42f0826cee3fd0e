// The roots topic window: the square root of a number, the square root of a product of three
// numbers, and the cube root of a volume drawn as a cube. Its action button opens the
// equation editor.
#pragma once

#include "topics/arithmetic/equation_editor_window.h"

#include <QString>
#include <cstdint>

class Roots : public EquationEditorWindow {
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

protected:
    void resetValues() override { values = {}; }

private:
    void DrawSquareRoot();
    void DrawRootOfProduct();
    void DrawCubeRoot();
};
