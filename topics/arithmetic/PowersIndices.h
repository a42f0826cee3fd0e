// The powers and indices topic window: powers of a number, fractional indices, multiplying
// and dividing powers of one base, and products and quotients of powers with their own bases.
// Its first action button opens the equation editor; in the last sub-topic the second
// switches the value buttons between the four indices and the four bases.
#pragma once

#include "topics/arithmetic/equation_editor_window.h"

#include <QString>
#include <cstdint>
#include <vector>

class PowersIndices : public EquationEditorWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("PowersIndices"); }
    static constexpr std::int16_t FormNumber = 70;

    PowersIndices();

    struct Values {
        float BaseNumber = 7; // held as the entry's magnitude
        std::int16_t Index1 = 4;
        std::int16_t Index2 = 2;
        std::int16_t Index3 = 5;
        std::int16_t Index4 = -3;
        float BaseN1 = 3;
        float BaseN2 = 5;
        float BaseN3 = 8;
        float BaseN4 = 6;
    };
    Values values;
    // The last sub-topic's value buttons stand for the bases (true) or the indices (false);
    // kept while the window is loaded, whatever sub-topic is chosen.
    bool ShowBaseValues = false;

protected:
    void resetValues() override { values = {}; }
    void Trigger_Click(int index) override;

private:
    // The table of sub-topics; the last one's buttons depend on ShowBaseValues.
    std::vector<SubTopicRow> subTopicRows();

    void DrawPowers();
    void DrawFractionalIndex();
    void DrawIndexMultiplication();
    void DrawIndexDivision();
    void DrawStandardFormProducts();

    // Multiplication and division of powers of one base share one layout.
    void drawIndexLaw(bool divide);
};
