// The atomic structures topic window: the hydrogen atom, electron shells, the carbon, silicon,
// copper and germanium atoms, the silicon crystal's covalent bonds and doped silicon.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/semiconductor_devices/atomic_structures_calculations.h"

class AtomicStructures : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("AtomicStructures"); }
    static constexpr std::int16_t FormNumber = 1;

    AtomicStructures();

    // The doped-materials stage: 0 pure silicon, 1 N-type, 2 P-type. It lasts while the
    // window is loaded; the set-up leaves it alone.
    std::int16_t DopingStage = 0;
    // The nucleus particles, read from their text when the window loads.
    AtomicParticleTable NucleusParticles{};

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void nextStage(int index);
    QStringList stageCaptions() const;

    void DrawNucleus(int count);
    void DrawOrbit(int tilt, int radiusX, int radiusY, int electrons, std::int32_t colour);
    void DrawAtom(int particles, const std::array<int, 4>& shells, std::int32_t valenceColour,
                  int valenceCount, const QString& name);

    void ShowHydrogenAtom();
    void ShowElectronShells();
    void ShowCarbonAtom();
    void ShowSiliconAtom();
    void ShowCopperAtom();
    void ShowGermaniumAtom();
    void ShowCovalentBonds();
    void ShowDopedMaterials();
};
