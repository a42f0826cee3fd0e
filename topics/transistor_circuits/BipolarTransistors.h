// The bipolar transistor topic window: biasing and clipping, load lines, current gain,
// push-pull and power output stages, two-stage and cascaded amplifiers, coupling capacitors.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/transistor_circuits/bipolar_transistors_calculations.h"

class BipolarTransistors : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("BipolarTransistors"); }
    static constexpr std::int16_t FormNumber = 43;

    BipolarTransistors();

    struct Values {
        float R1 = 180000; // ohms
        float R2 = 22000;
        float RL = 1500;
        float Vcc = 12;   // volts
        float IE = 0.05f; // amperes
        float Ib = 0.0002f;
        float Zload = 4;
        float Fc = 50; // hertz
        float AmplifierI = 5;
        float IC = 3.85f;
        float VCE = 6;
        float MaxPtot = 60; // watts
        float Rc = 5600;
        float Re = 1000;
        float Vin = 0.002f;
        std::int16_t GainStage1 = 2;
        std::int16_t GainStage2 = 5;
        BipolarCascadeInputs cascade;
        std::int16_t CascadePage = 0; // 0 circuit, 1 TR1, 2 TR2, 3 overall
    };
    Values values;

    void Proc_1() override;

    // The largest output power of the push-pull stage as a formula on CurrentPicture from
    // (x, y): in symbols when `formula` is 0, with the values otherwise. `newX` holds the
    // bold flag on entry and the width of the printed label on return.
    void PowerFormula(std::int16_t x, std::int16_t y, std::int16_t formula, std::int32_t Colour,
                      std::int16_t& newX);
    // One transformer winding of three half-loops downwards from (X, Y), the loops to the left
    // when FacesLeft is not 0.
    void DrawWinding(std::int16_t X, std::int16_t Y, std::int16_t FacesLeft);

protected:
    void resetValues() override { values = {}; }
    void InputLabel_Change(int index) override;
    void Trigger_Click(int index) override;

private:
    std::vector<SubTopicRow> subTopicRows();
    std::vector<ValuePair> cascadePairs();
    void setUpCouplingValues();
    QStringList cascadeCaptions() const;
    void limitLoadLineEntry(int index);
    bool convertedEntry(int index) const;

    void DrawSignalClipping();
    void DrawDcLoadLine();
    void DrawAcLoadLine();
    void drawLoadLine(bool ac);
    void DrawAcCurrentGain();
    void DrawPushPullOutput();
    void DrawCrossoverDistortion();
    void DrawPowerOutputStage();
    void drawPowerCurve(const BipolarPowerStage& stage);
    void DrawTwoStageAmplifier();
    void DrawCascadeAmplifier();
    void drawCascadeCircuit(const BipolarCascade& c);
    void drawEquivalentCircuit(const BipolarCascade& c);
    void drawCascadeAnalysis(const BipolarCascade& c);
    void DrawCouplingCapacitors();
};
