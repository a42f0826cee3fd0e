// The number conversion topic window: rounding to decimal places, significant figures, and
// exponent, standard and ordinary form. Its action button opens the equation editor.
#pragma once

#include "common/framework/topic_window.h"

#include <QString>
#include <cstdint>

class NumberConversion : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("NumberConversion"); }
    static constexpr std::int16_t FormNumber = 52;

    NumberConversion();

    struct Values {
        // Doubles, so that a lesson in ordinary form shows every digit typed (12345678).
        double ConversionNumber = 1.2345;
        std::int16_t PlaceCount = 3; // decimal places, significant figures or the index
        QString ExponentText = QStringLiteral("123E-2");
        // The number the exponent text reads as, which its value pair names; the field shows
        // the text itself.
        float ExponentValue = 1.23f;
        double StandardFormBase = 2.123456;
        double OrdinaryValue = 129.85;
    };
    Values values;

    void Proc_1() override;
    void results() override;

protected:
    void resetValues() override { values = {}; }
    void InputLabel_Change(int index) override;
    void Trigger_Click(int index) override;

private:
    // The exponent entry: its range, then exactly one capital E; a text without one, or with
    // more, is refused with a message and the number in force stays.
    void enterExponentText();
    // Writes the drawing's number into its value field. A change raises the field's entry
    // handler once, which stores and redraws; the function then says so, and the drawing that
    // wrote it ends, as the picture is already drawn.
    bool rewriteNumberField(const QString& text);
    // An ordinary number beyond ten to the power 11 either way is held there, with the usual
    // range message, so that the chain of tens stays on the picture.
    void holdOrdinaryToElevenTens(int index);

    void DrawRounding();
    void DrawSignificantFigures();
    void DrawExponentToOrdinary();
    void DrawStandardToOrdinary();
    void DrawOrdinaryToStandard();

    int redraws_ = 0;
    bool rewritingField_ = false;
};
