// The ratio topic window: a ratio a : b : c as a divided bar and as fractions of the whole,
// and a quantity shared in a ratio, drawn as columns.
#pragma once

#include "common/framework/topic_window.h"

#include <QString>
#include <cstdint>

class Ratio : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("Ratio"); }
    static constexpr std::int16_t FormNumber = 61;

    Ratio();

    struct Values {
        float PartA = 25;
        float PartB = 12;
        float PartC = 5;
        float TotalQuantity = 500;
    };
    Values values;

protected:
    void resetValues() override { values = {}; }
    // Opens the value-entry dialog with the button's keyword, leaving InputType as it was.
    void SelectButton_Click(int index) override;

private:
    void DrawRatioBar();
    void DrawProportionalParts();
};
