// The magnetism topic window: bar magnets that attract or repel, the fields of a straight
// conductor and of a coil shown with iron filings, the electromagnet, magnetic circuits, the
// force on a conductor, induction by a magnet and by a changing current, and self induction.
// The two bar magnets are controls on the picture whose poles the user clicks to swap.
#pragma once

#include "common/drawing/text_style.h"
#include "common/framework/topic_window.h"

#include <array>

class ElectroMagnetism : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("ElectroMagnetism"); }
    static constexpr std::int16_t FormNumber = 36;
    static constexpr int FilingCount = 500;

    ElectroMagnetism();

    struct Values {
        float PoleArea = 40; // cm²
        float Flux = 0.01f;  // webers
        float FluxLines = 280000;
        std::int16_t Turns = 280;
        float PathLength = 25; // cm
        float FieldStrength = 14;
        float CoreSize = 20;   // cm²
        float FluxDensity = 3; // tesla
        // The current in each conductor; the coil current the circuits and coils work out.
        float ConductorCurrent = 10;
        std::int16_t Conductors = 5;
        std::int16_t MagnetPosition = 90; // x of the moving magnet
        float ChangeTime = 0.003f;        // seconds
        float CoilResistance = 20;
    };
    Values values;

    // Kept while the window is loaded, whatever the sub-topic.
    std::int16_t SwitchClosed = 0;
    std::int16_t SupplyReversed = 0;
    // -1 while magnet A (0) or B (1) reads S at its left end and N at its right.
    std::array<std::int16_t, 2> PoleReversed = {0, 0};

    // One iron filing: a short stroke from (x, y), dx right and dy down.
    struct Filing {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t dx = 0;
        std::int32_t dy = 0;
    };
    std::array<Filing, FilingCount> Filings{};

    // The bar magnets on the picture and their pole labels (N on light blue, S on light red)
    // and letter tags.
    vb::PictureBox* MagnetA;
    vb::PictureBox* MagnetB;
    vb::ControlArray<vb::Label> Label1;
    vb::ControlArray<vb::Label> Label2;

protected:
    void resetValues() override;
    void Form_Load() override;

private:
    void DrawAttractionRepulsion();
    void DrawStraightConductorField();
    void DrawSingleCoilField();
    void DrawElectromagnet();
    void DrawClosedMagneticCircuit();
    void DrawAirGapCircuit();
    void DrawForceOnConductor();
    void DrawPermanentMagnetInduction();
    void DrawElectromagneticInduction();
    void DrawSelfInduction();

    void Label1_Click(int index);
    void SwitchOrReverse(int index);
    void RollFilingsAndSwitch(int index);
    void ReverseField(int index);
    void ToggleSwitch(int index);
    void MoveMagnet(int index);
    QStringList SupplyCaptions() const;
    QStringList FieldCaptions() const;
    QStringList ForceCaptions() const;
    QStringList MagnetCaptions() const;
    QStringList InductionCaptions() const;
    QStringList SelfInductionCaptions() const;

    void createMagnets();
    void showPoles(int magnet, bool reversed);
    void placeMagnet(vb::PictureBox& magnet, double left, double top);
    void rollFilings();
    void toggleS1();
    void drawFieldLoops(float x, float y1, float y2, float step, std::int32_t colour);
    void drawCard(float top, std::int32_t colour);
    void DrawFluxSymbol(std::int16_t x, std::int16_t y, std::int32_t colour);
    // The flux symbol after the "d" of a "d over dt" fraction just drawn in `style`; returns
    // the x where the symbol ends.
    std::int16_t drawFluxAfterDifferential(std::int16_t y, TextStyle style);
    void DrawSupplyCell();
    void drawCoredCoil(bool airGap);
    void drawCircuitFormulas(bool airGap);
    void drawCoilAndMeterLeads();
    // The secondary coil's turns, broken off behind the primary's turn ends when it has one.
    void drawSecondaryTurns(bool behindPrimaryEnds);
    void drawTurnEnds();
    void drawInducedCharges(bool plusAtTop);
    void DrawGalvanometer(float angle);
    void DrawPrimaryCurrentCurves();
};
