// The logic interfacing topic window: a Schmitt buffer driving a Darlington sounder stage, a
// NAND gate driving a relay, a CMOS-to-TTL transistor stage and a Schmitt RC clock pulse
// generator, each switched by its action buttons. Nothing in the contents opens it; it is
// opened by its name.
#pragma once

#include "common/framework/topic_window.h"

class LogicInterfacing : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("LogicInterfacing"); }
    static constexpr std::int16_t FormNumber = 86;

    LogicInterfacing();

    // The two switchable states, "1" or "0"; every set-up starts from "1" and "0".
    QString InputA = QStringLiteral("1");
    QString InputB = QStringLiteral("0");

    void Proc_1() override;

private:
    void toggleInput(int index);
    QStringList bufferCaptions() const;
    QStringList cmosCaptions() const;
    QStringList clockCaptions() const;

    void DrawLogicBufferStage();
    void DrawTransistorDriver();
    void DrawCmosToTtlInterface();
    void DrawClockPulseGenerator();
    void drawSoundWaves();
    void drawCapacitorWaveform();
};
