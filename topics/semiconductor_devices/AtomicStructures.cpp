// The atomic structures topic window: its sub-topic table, the nucleus and its shells, the
// valence diagrams, the silicon crystal and the doped lattice.
#include "topics/semiconductor_devices/AtomicStructures.h"

#include "common/drawing/colour_numbers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "platform/values/whole_numbers.h"
#include "topics/semiconductor_devices/AtomicStructuresNotes.h"
#include "topics/semiconductor_devices/ten_spaces.h"

#include <optional>

namespace {

// Where a spoke of 30 from (x, y) towards the angle ends, rounded to whole units as the
// picture's pen would stand there. Worked out rather than drawn: a spoke drawn from the
// nucleus would run through the charge written on it.
struct SpokeEnd {
    // Both coordinates start at 0 and keep that value when the guarded conversion in spokeEnd does
    // not assign them.
    std::int16_t x = 0;
    std::int16_t y = 0;
};
// Angles run anticlockwise with 90 at the top, since the sine is taken away from y. With XOffset 0
// and YScale 1, a spoke from (100, 75) at 90 ends at (100, 45) and one at 0 ends at (130, 75).
SpokeEnd spokeEnd(std::int16_t x, std::int16_t y, float degrees) {
    const float dX = static_cast<float>(vb::cosDegrees(degrees)) * 30.0f;
    // Dividing by YScale here cancels the multiplication in the pen's row, so the spoke is 30
    // picture rows tall whatever the scale; only its start point is scaled.
    const float dY = static_cast<float>(vb::sinDegrees(degrees)) * 30.0f / YScale;
    SpokeEnd end;
    vb::skipOnError([&] { end.x = vb::CInt(static_cast<float>(x) + XOffset + dX); });
    // The row is rounded twice, first as a picture row and then back in drawing units. The
    // optional keeps the second step from running on a row that was never worked out. x has a
    // guard of its own, so a failure there does not stop y.
    std::optional<std::int16_t> penY;
    vb::skipOnError([&] { penY = vb::CInt(static_cast<float>(y) * YScale - dY * YScale); });
    if (penY)
        vb::skipOnError([&] { end.y = vb::CInt(static_cast<float>(*penY) / YScale); });
    return end;
}

// An electron: an outlined disc with its minus sign `signRise` units above its centre.
void DrawElectron(std::int16_t x, std::int16_t y, std::int32_t colour, int signRise) {
    // The disc goes first because the minus sign is written on top of it.
    draw::circle(-3, x, y, 5, colour);
    draw::textCentred(static_cast<std::int16_t>(x + 1), static_cast<std::int16_t>(y - signRise),
                      QStringLiteral("-"), plainText(White));
}

// A nucleus with its charge written on it.
void DrawChargedNucleus(std::int16_t x, std::int16_t y, std::int32_t colour, const QString& charge,
                        int signRise, std::int32_t chargeColour = White) {
    // The charge is written over the disc, so its colour has to stand out from the disc's: white
    // by default, while the P-type stage passes light blue for its light green nucleus.
    draw::circle(-3, x, y, 10, colour);
    draw::textCentred(x, static_cast<std::int16_t>(y - signRise), charge, plainText(chargeColour));
}

// The electron-shell legend and the total of electrons in orbit.
void Resultshell(int k, int l, int m, int n) {
    // The filled box must come before its outline, or the fill would cover the frame.
    draw::line(0, 430, 20, 0, 100, 125, LightCyan, QStringLiteral("BF"));
    draw::line(0, 430, 20, 0, 100, 125, Red, QStringLiteral("B"));
    draw::text(440, 25, QStringLiteral("Electron."), boldText(Blue, 10));
    draw::text(440, 40, QStringLiteral("Shells."), boldText(Blue, 10));
    draw::line(0, 440, 54, 0, 80, 0, Blue);
    draw::text(440, 60, QStringLiteral("K - %1").arg(k), boldText(Green, 10));
    draw::text(440, 80, QStringLiteral("L - %1").arg(l), boldText(LightBlue, 10));
    // K and L are listed even when empty, but M and N only when they hold electrons: carbon, with
    // 2 and 4, gets two rows and copper four.
    if (m != 0)
        draw::text(440, 100, QStringLiteral("M - %1").arg(m), boldText(LightRed, 10));
    if (n != 0)
        draw::text(440, 120, QStringLiteral("N - %1").arg(n), boldText(Magenta, 10));
    draw::line(0, 430, 215, 0, 180, 25, Blue, QStringLiteral("BF"));
    // The frame is inset by 2 on each side of the filled box: 432 to 608 inside 430 to 610, and
    // 217 to 238 inside 215 to 240.
    draw::line(0, 432, 217, 0, 176, 21, LightCyan, QStringLiteral("B"));
    // The total is the sum of the four shells, so silicon's 2, 8, 4 and 0 print as 14.
    draw::textCentred(520, 219, QStringLiteral("%1 electrons in orbit").arg(k + l + m + n),
                      boldText(LightCyan, 10));
}

// The valence diagram of an element: its outer electrons round a nucleus of that charge.
void DrawElementValence(std::int16_t x, std::int16_t y, std::int32_t colour, int count,
                        const QString& name) {
    draw::circle(0, x, y, 30, Black);
    // Only a count of 4 has its own set of angles; any other count gets a single electron at the
    // top, while the nucleus still shows the count passed. Callers therefore pass 4 or 1, and a
    // new element with another valence needs its angles added here.
    const QList<float> angles = count == 4 ? QList<float>{0, 90, 180, 270} : QList<float>{90};
    for (float angle : angles) {
        const SpokeEnd end = spokeEnd(x, y, angle);
        DrawElectron(end.x, end.y, colour, 6);
    }
    DrawChargedNucleus(x, y, Red, QStringLiteral("+") + FormatValue(static_cast<float>(count), 0),
                       6);
    draw::textCentred(x, static_cast<std::int16_t>(y + 35),
                      QStringLiteral("Valence electron diagram"), plainText(colour));
    draw::textCentred(x, static_cast<std::int16_t>(y + 45),
                      QStringLiteral("for a ") + name + QStringLiteral(" atom."),
                      plainText(colour));
}

// The valence diagram of a crystal atom: three, four or five outer electrons.
void DrawCrystalValence(std::int16_t x, std::int16_t y, int count, const QString& name) {
    draw::circle(0, x, y, 30, Black);
    // The angles divide the circle evenly, as 360 / 5 = 72 for the pentavalent atom. A count other
    // than 3, 4 or 5 leaves the list empty, and the orbit and nucleus are then drawn without
    // electrons.
    QList<float> angles;
    if (count == 3)
        angles = {0, 120, 240};
    else if (count == 4)
        angles = {0, 90, 180, 270};
    else if (count == 5)
        angles = {0, 72, 144, 216, 288};
    for (float angle : angles) {
        const SpokeEnd end = spokeEnd(x, y, angle);
        DrawElectron(end.x, end.y, LightRed, 7);
    }
    DrawChargedNucleus(x, y, Red, QStringLiteral("+") + FormatValue(static_cast<float>(count), 0),
                       7);
    draw::textCentred(x, static_cast<std::int16_t>(y + 35),
                      QStringLiteral("Valence electron diagram."), plainText(LightRed));
    draw::textCentred(x, static_cast<std::int16_t>(y + 48),
                      QStringLiteral("for a ") + name + QStringLiteral(" atom."),
                      plainText(LightRed));
}

// A silicon atom of the crystal: four electrons on its shared orbit.
void DrawCrystalAtom(std::int16_t x, std::int16_t y) {
    // The quarter turns start at 30 so that neighbours' electrons sit side by side instead of on
    // one spot. At pitch 50, the atom at (250, 70) puts one at (276, 55) and its right-hand
    // neighbour at (300, 70) puts one at (274, 85), both where the two orbits overlap. The orbits
    // themselves are drawn by ShowCovalentBonds.
    for (float angle : {30.0f, 120.0f, 210.0f, 300.0f}) {
        const SpokeEnd end = spokeEnd(x, y, angle);
        DrawElectron(end.x, end.y, LightRed, 9);
    }
    DrawChargedNucleus(x, y, Red, QStringLiteral("+4"), 8);
}

// A silicon atom with the outlines of its four bonds; in a lattice of pitch 75 they close
// with the neighbours' into one outline round each pair of electrons.
void DrawBondedAtom(std::int16_t x, std::int16_t y) {
    DrawChargedNucleus(x, y, Red, QStringLiteral("+4"), 8);
    // Each half circle is the closed end of a bond outline, curving towards the nucleus and open
    // towards the neighbour. The right-hand one, for instance, is the left half of a circle
    // centred at x + 25.
    const auto halfCircle = [](int cx, int cy, int fromDegrees, int toDegrees) {
        draw::circle(0, static_cast<float>(cx), static_cast<float>(cy), 8, Black,
                     vb::radiansFromDegrees(fromDegrees), vb::radiansFromDegrees(toDegrees));
    };
    halfCircle(x + 25, y, 90, 270);
    halfCircle(x, y - 20, 180, 360);
    halfCircle(x - 25, y, 270, 90);
    halfCircle(x, y + 20, 1, 180);
    // The straight sides of the outlines; moves prefixed with b leave no line. From (x - 8, y -
    // 20) the pen draws the upper bond's sides up to y - 45, then the right-hand ones from x + 23
    // to x + 48, the left-hand ones from x - 50 to x - 25 and the lower ones from y + 17 to y +
    // 42. At pitch 75 the right-hand neighbour's sides run from x + 25 to x + 50 and so overlap
    // these. Changing the pitch means changing these lengths too.
    draw::macro(static_cast<float>(x - 8), static_cast<float>(y - 20),
                QStringLiteral("c0 u25 br16 d25 br15 bd12 r25 bd16 l25 bl48 l25 bu16 r25 br17 "
                               "bd25 d25 br16 u25"));
    const auto at = [](int value) { return static_cast<std::int16_t>(value); };
    // The electrons sit at the centres of the half circles. In the lattice a bond's two electrons
    // are thus 75 - 2 * 25 = 25 apart along a row and 75 - 2 * 20 = 35 apart down a column.
    draw::circle(-3, at(x + 25), y, 5, LightRed);
    draw::textCentred(at(x + 26), at(y - 9), QStringLiteral("-"), plainText(White));
    draw::circle(-3, x, at(y - 20), 5, LightRed);
    draw::textCentred(at(x + 1), at(y - 29), QStringLiteral("-"), plainText(White));
    draw::circle(-3, at(x - 25), y, 5, LightRed);
    draw::textCentred(at(x - 24), at(y - 9), QStringLiteral("-"), plainText(White));
    draw::circle(-3, x, at(y + 20), 5, LightRed);
    draw::textCentred(at(x + 1), at(y + 11), QStringLiteral("-"), plainText(White));
}

// The four shells as the atoms draw them: radii, tilt and colour.
struct Shell {
    int radiusX;
    int radiusY;
    int tilt;
    std::int32_t colour;
};
// The rows stand in the order K, L, M, N, because DrawAtom pairs row s with the electron count
// shells[s]. The colours repeat those of the legend rows in Resultshell, and the atoms' valence
// colours repeat their outer shell's, so a change of colour has to be made in all three places.
constexpr std::array<Shell, 4> ShellGeometry{{{75, 30, 75, Green},
                                              {115, 30, 120, LightBlue},
                                              {145, 30, 205, LightRed},
                                              {80, 45, 100, Magenta}}};

} // namespace

// Builds the table that connects each heading with its drawing method and its notes. The atoms'
// rows only draw; the doped materials' row also links a button to nextStage and its caption to
// stageCaptions, which share DopingStage with ShowDopedMaterials.
AtomicStructures::AtomicStructures()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("ATOMIC STRUCTURES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit,
                   .valuePairs = 0,
                   .triggers = 3,
                   .xOffset = 0}) {
    using namespace AtomicStructuresNotes;
    // Fills in what the plain drawing rows have in common: no value panel, and no x offset unless
    // one is given, as hydrogen does with 60.
    const auto atom = [](const QString& heading, DrawProcedure draw, const QStringList& notes,
                         std::int16_t xOffset = 0) {
        return SubTopicRow{.heading = heading,
                           .draw = draw,
                           .notes = notes,
                           .xOffset = xOffset,
                           .valuePanel = false};
    };
    setSubTopics({
        atom(QStringLiteral("Hydrogen Atom."), procedure(&AtomicStructures::ShowHydrogenAtom),
             Hydrogen, 60),
        atom(QStringLiteral("Electron Shells."), procedure(&AtomicStructures::ShowElectronShells),
             Shells),
        atom(QStringLiteral("Carbon Atom."), procedure(&AtomicStructures::ShowCarbonAtom), Carbon),
        atom(QStringLiteral("Silicon Atom."), procedure(&AtomicStructures::ShowSiliconAtom),
             Silicon),
        atom(QStringLiteral("Copper Atom."), procedure(&AtomicStructures::ShowCopperAtom), Copper),
        atom(QStringLiteral("Germanium Atom."), procedure(&AtomicStructures::ShowGermaniumAtom),
             Germanium),
        atom(QStringLiteral("Silicon Crystal Covalent Bonds."),
             procedure(&AtomicStructures::ShowCovalentBonds), CovalentBonds),
        {.heading = QStringLiteral("P-type and N-type materials."),
         .draw = procedure(&AtomicStructures::ShowDopedMaterials),
         .triggers = {.shown = {true, false, false}},
         .triggerCaptions = procedure(&AtomicStructures::stageCaptions),
         .notes = DopedMaterials,
         .trigger = procedure(&AtomicStructures::nextStage)},
    });
}

// The particle table is filled before the base class loads, so that any drawing started from there
// already finds the nucleus data.
void AtomicStructures::Form_Load() {
    NucleusParticles = atomicParticlesFromText(atomicParticleText());
    TopicWindow::Form_Load();
}

// The window comes to the front when it is activated.
void AtomicStructures::Form_Activate() {
    ZOrder(0);
    TopicWindow::Form_Activate();
}

// Steps through 0, 1, 2 and back to 0. The index is ignored because the row shows only one button.
void AtomicStructures::nextStage(int) {
    DopingStage = static_cast<std::int16_t>(DopingStage + 1);
    if (DopingStage > 2)
        DopingStage = 0;
}

// The caption names the stage the next press leads to, not the one on show: at stage 0 it reads
// "N-type", and nextStage then moves to 1. The two methods must keep the same order. A stage
// outside 0 to 2 gives no caption.
QStringList AtomicStructures::stageCaptions() const {
    switch (DopingStage) {
    case 0:
        return {QStringLiteral("N-type")};
    case 1:
        return {QStringLiteral("P-type")};
    case 2:
        return {QStringLiteral("Silicon crystal")};
    default:
        return {};
    }
}

// The count is in table entries, not particles: each particle takes three, an x offset, a y offset
// and a colour, starting at index 1. A count of 36 gives k = 1, 4, ... 34, which is 12 particles.
// The second bound stops the loop before a triple would run past the end of the table.
void AtomicStructures::DrawNucleus(int count) {
    for (int k = 1; k + 2 <= count && k + 2 < static_cast<int>(NucleusParticles.size()); k += 3) {
        const auto entry = [&](int i) { return NucleusParticles[static_cast<std::size_t>(i)]; };
        draw::circle(-2, static_cast<float>(220 + entry(k)), static_cast<float>(138 + entry(k + 1)),
                     5, entry(k + 2));
    }
}

// A shell as a ring of points round (220, 135) with its electrons on it. The ring is
// plotted in the picture's fore colour, which each electron leaves at the shell's colour.
void AtomicStructures::DrawOrbit(int tilt, int radiusX, int radiusY, int electrons,
                                 std::int32_t colour) {
    vb::PictureBox& picture = TargetPicture();
    picture.PSet({220, 135.0 * YScale});
    const QList<int> electronAngles = atomicElectronAngles(electrons);
    // The loop includes both 0 and 360 so that the ring closes. Electrons are placed only at whole
    // degrees, as the angle list is searched for the integer i.
    for (int i = 0; i <= 360; ++i) {
        const AtomicOrbitPoint point = atomicOrbitPoint(i, radiusX, radiusY, tilt);
        const double pictureY = point.y * YScale;
        picture.PSet({point.x, pictureY});
        if (!electronAngles.contains(i))
            continue;
        // The row is rounded in picture units before it is scaled back, so that the dot is centred
        // on the row of the ring's point and not on its unrounded height.
        draw::step(DrawDotLarge, vb::CInt(point.x), vb::CInt(vb::CInt(pictureY) / YScale), colour);
        // Set after the dot, so it applies from the next point of the ring on. The points before
        // the first electron take the fore colour already in force, which makes the order of the
        // shells in DrawAtom visible in the picture.
        picture.SetForeColor(StandardColourOrValue(colour));
    }
}

// Draws from the inside out: nucleus, occupied shells, then the legend and the valence diagram
// beside them. The particles argument goes straight to DrawNucleus and so counts table entries,
// three to a particle. The valence colour and count are given separately and must agree with the
// last occupied shell.
void AtomicStructures::DrawAtom(int particles, const std::array<int, 4>& shells,
                                std::int32_t valenceColour, int valenceCount, const QString& name) {
    DrawNucleus(particles);
    for (std::size_t s = 0; s < ShellGeometry.size(); ++s) {
        // An empty shell gets no ring at all; carbon stops after L.
        if (shells[s] == 0)
            continue;
        const Shell& shell = ShellGeometry[s];
        draw::step(&AtomicStructures::DrawOrbit, this, shell.tilt, shell.radiusX, shell.radiusY,
                   shells[s], shell.colour);
    }
    Resultshell(shells[0], shells[1], shells[2], shells[3]);
    DrawElementValence(100, 250, valenceColour, valenceCount, name);
}

void AtomicStructures::ShowHydrogenAtom() {
    draw::text(350, 290, QStringLiteral("The electron is in the 'K' shell."),
               boldUnderlinedText(Blue));
    draw::circle(-2, 220, 118, 10, Green, 0, 0, 0.35f);
    draw::circle(-2, 220, 118, 4, Red, 0, 0, 0.35f);
    // The dashed orbit: 36 arcs of 5 degrees with gaps of 5 between them. The last runs from 351
    // to 356, so no arc crosses the full turn.
    for (int k = 1; k <= 351; k += 10)
        draw::circle(0, 220, 118, 115, Grey, vb::radiansFromDegrees(k),
                     vb::radiansFromDegrees(k + 5), 0.35f);
    draw::circle(-2, 290, 93, 4, LightRed, 0, 0, 0.5f);
    draw::text(390, 55, QStringLiteral("Single electron in orbit"), plainText(LightRed));
    draw::macro(300, 90, QStringLiteral("c12 m+80,-27 "));
    // The three pieces form one line of text in three colours. Each later piece is placed from the
    // end of the one before it, so they must stay in this order with no other text between them.
    draw::text(300, 200, QStringLiteral("Nucleus "), plainText(Green));
    draw::text(draw::afterLast(5), 200, QStringLiteral("containing "), plainText(Grey));
    draw::text(draw::afterLast(5), 200, QStringLiteral("1 Proton"), plainText(Red));
    draw::macro(220, 130, QStringLiteral("c2 m+90,+65 "));
}

void AtomicStructures::ShowElectronShells() {
    // The large disc is the background and has to come first; the nucleus and the rings lie on it.
    draw::circle(-2, 275, 138, 140, Blue);
    draw::circle(-2, 275, 138, 10, LightRed);
    for (float radius : {40.0f, 65.0f, 90.0f, 115.0f})
        draw::circle(0, 275, 138, radius, LightCyan);
    // A strip in the background colour breaks the rings where the letters go. The rings cross it
    // at x 315, 340, 365 and 390, and each letter starts a few units to the left of its ring.
    draw::line(0, 295, 130, 0, 110, 17, Blue, QStringLiteral("BF"));
    draw::text(307, 132, QStringLiteral("K"), boldText(Yellow, 10));
    draw::text(335, 132, QStringLiteral("L"), boldText(Yellow, 10));
    draw::text(360, 132, QStringLiteral("M"), boldText(Yellow, 10));
    draw::text(387, 132, QStringLiteral("N"), boldText(Yellow, 10));
    draw::macro(270, 148, QStringLiteral("c12 m-60,+100"));
    draw::text(180, 248, QStringLiteral("Nucleus"), plainText(LightRed));
    draw::macro(330, 180, QStringLiteral("c11 m+60,+60"));
    draw::line(0, 370, 247, 0, 105, 15, Blue, QStringLiteral("BF"));
    draw::text(380, 248, QStringLiteral("Electron shells."), plainText(LightCyan));
}

void AtomicStructures::ShowCarbonAtom() {
    // 36 entries are 12 particles in the nucleus, and 2 + 4 electrons make 6. The outer shell is
    // L, hence light blue and a valence of 4.
    DrawAtom(36, {2, 4, 0, 0}, LightBlue, 4, QStringLiteral("Carbon"));
}

void AtomicStructures::ShowSiliconAtom() {
    // 84 entries give 28 particles; the valence of 4 is the M shell's count, in that shell's light
    // red.
    DrawAtom(84, {2, 8, 4, 0}, LightRed, 4, QStringLiteral("Silicon"));
}

void AtomicStructures::ShowCopperAtom() {
    // The single N electron is the valence electron, so the diagram takes the one-electron branch
    // of DrawElementValence.
    DrawAtom(105, {2, 8, 18, 1}, Magenta, 1, QStringLiteral("Copper"));
}

void AtomicStructures::ShowGermaniumAtom() {
    DrawAtom(126, {2, 8, 18, 4}, Magenta, 4, QStringLiteral("Germanium"));
}

void AtomicStructures::ShowCovalentBonds() {
    // YScale is shared state that spokeEnd reads, so it is set before the first diagram is drawn.
    YScale = 1.0f;
    DrawCrystalValence(100, 75, 4, QStringLiteral("silicon"));
    // All the orbits are drawn before any atom. Neighbouring orbits overlap, 30 + 30 against a
    // pitch of 50, so in a single pass a later orbit would cut through electrons already drawn.
    for (int x = 250; x <= 650; x += 50) {
        for (int y = 70; y <= 320; y += 50)
            draw::circle(2, static_cast<float>(x), static_cast<float>(y), 30, ButtonFace);
    }
    for (int x = 250; x <= 650; x += 50) {
        for (int y = 70; y <= 320; y += 50)
            DrawCrystalAtom(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    }
    DrawBondedAtom(100, 220);
    // This atom stands alone, so the neighbours' halves of its four pairs are added by hand, about
    // 20 units beyond its own electrons: 145 against 125 on the right, 180 against 200 at the top.
    DrawElectron(145, 220, LightRed, 8);
    DrawElectron(100, 180, LightRed, 8);
    DrawElectron(54, 220, LightRed, 8);
    DrawElectron(100, 260, LightRed, 8);
    draw::textCentred(100, 293, QStringLiteral("Alternative representation"), RemarkText);
    draw::textCentred(100, 306, QStringLiteral("showing electron pairing as"), RemarkText);
    draw::textCentred(100, 319, QStringLiteral("covalent bonding takes place."), RemarkText);
}

// Draws one picture in three variants chosen by DopingStage. The order matters: the coloured
// region first, the lattice over it, and the impurity atom last, on top of the lattice atom at
// (400, 220) that it replaces.
void AtomicStructures::ShowDopedMaterials() {
    YScale = 1.0f;
    const std::int16_t stage = DopingStage;
    if (stage == 1 || stage == 2) {
        const bool nType = stage == 1;
        const std::int32_t material = nType ? LightCyan : Yellow;
        draw::circle(-2, 400, 220, 40, material);
        // A pentavalent atom gives an electron (donor); a trivalent one takes one (acceptor).
        draw::text(590, 90,
                   nType ? QStringLiteral("Donor impurity ") : QStringLiteral("Acceptor impurity "),
                   RemarkText);
        draw::text(590, 105,
                   nType ? QStringLiteral("pentavalent atom.") : QStringLiteral("trivalent atom."),
                   RemarkText);
        // The leader runs from the impurity's text at (580, 105) to (430, 205), which lies inside
        // the coloured disc of radius 40.
        draw::line(0, 580, 105, 0, -150, 100, Black);
        draw::text(30, 180,
                   nType ? QStringLiteral("n-type semiconductor material")
                         : QStringLiteral("p-type semiconductor material"),
                   underlinedText(Black));
        draw::line(0, 70, 210, 0, 80, 60, material, QStringLiteral("BF"));
        draw::text(90, 290, QStringLiteral("+") + TenSpaces + QStringLiteral("-"), RemarkText);
        // The circuit round the block: from its left face at x 70 down to a battery and back up to
        // its right face at x 150. The longer battery plate, 30 tall, is on the left, in line with
        // the "+" written above it.
        draw::macro(70, 240,
                    QStringLiteral("C0 l20 D70 R55 U15 D30 U15 BR10 U10 D20 U10 R55 U70 l20"));
        // A single column of fixed charges at the end the carriers have moved away from: "+" on
        // the right for N-type, "-" on the left for P-type.
        for (int i = 1; i <= 5; ++i) {
            if (nType)
                draw::text(137, static_cast<std::int16_t>(203 + 10 * i), QStringLiteral("+"),
                           plainText(Red));
            else
                draw::text(78, static_cast<std::int16_t>(202 + 10 * i), QStringLiteral("-"),
                           plainText(Red));
        }
        // The majority carriers, six columns of five, shifted towards the other end. For N-type
        // they stand at x 77 to 127, short of the "+" column at 137; for P-type at 89 to 139, past
        // the "-" column at 78.
        for (int j = 1; j <= 6; ++j) {
            for (int i = 1; i <= 5; ++i) {
                const auto y = static_cast<std::int16_t>(203 + 10 * i);
                if (nType)
                    draw::text(static_cast<std::int16_t>(67 + 10 * j), y, QStringLiteral("-"),
                               plainText(Magenta));
                else
                    draw::text(static_cast<std::int16_t>(79 + 10 * j), y, QStringLiteral("+"),
                               plainText(Magenta));
            }
        }
        const TextStyle small = plainText(Black, 7);
        if (nType) {
            draw::text(30, 330, QStringLiteral("electrons are majority carriers"), small);
            draw::text(30, 345, QStringLiteral("pulled to the left by (+) potential"), small);
            draw::text(30, 360, QStringLiteral("holes to the right by (-) potential."), small);
        } else {
            draw::text(30, 330, QStringLiteral("holes are majority carriers"), small);
            draw::text(20, 345, QStringLiteral("attracted to the right by (-) potential"), small);
            draw::text(20, 360, QStringLiteral("electrons to the left by (+) potential."), small);
        }
    }

    // Five columns by four rows, drawn at every stage. The pitch of 75 is the one DrawBondedAtom's
    // outlines are made for, and it puts an atom exactly at (400, 220), where the impurity goes.
    for (int x = 250; x <= 550; x += 75) {
        for (int y = 70; y <= 320; y += 75)
            DrawBondedAtom(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
    }

    DrawChargedNucleus(250, 370, Red, QStringLiteral("+4"), 7);
    draw::textCentred(250, 382, QStringLiteral("atom nucleus"), plainText(Red));
    DrawElectron(400, 370, LightRed, 8);
    draw::textCentred(400, 382, QStringLiteral("electron"), plainText(LightRed));
    draw::circle(-3, 563, 370, 5, LightRed);
    draw::circle(-3, 537, 370, 5, LightRed);
    draw::textCentred(564, 362, QStringLiteral("-"), plainText(White));
    draw::textCentred(538, 362, QStringLiteral("-"), plainText(White));
    draw::circle(0, 537, 370, 8, Black, vb::radiansFromDegrees(90), vb::radiansFromDegrees(270));
    draw::circle(0, 563, 370, 8, Black, vb::radiansFromDegrees(270), vb::radiansFromDegrees(90));
    draw::macro(537, 362, QStringLiteral("c0 r26 bd16 l28"));
    draw::textCentred(550, 382, QStringLiteral("covalent bond"), RemarkText);

    const TextStyle title = underlinedText(LightBlue);
    // The lattice is finished by now, so the nuclei drawn here cover its "+4" at (400, 220). A
    // stage outside 0 to 2 leaves the plain lattice and the key without a title.
    switch (stage) {
    case 0:
        draw::text(20, 15, QStringLiteral("Pure Silicon Crystal"), title);
        DrawCrystalValence(100, 75, 4, QStringLiteral("silicon"));
        break;
    case 1:
        draw::text(20, 15, QStringLiteral("N-Type"), title);
        DrawCrystalValence(100, 75, 5, QStringLiteral("pentavalent"));
        DrawChargedNucleus(400, 220, LightBlue, QStringLiteral("+5"), 7);
        // The fifth electron is placed diagonally off the nucleus, outside the four bond outlines,
        // to show that it belongs to no bond.
        DrawElectron(420, 240, LightMagenta, 8);
        break;
    case 2:
        draw::text(20, 15, QStringLiteral("P-Type"), title);
        DrawCrystalValence(100, 75, 3, QStringLiteral("trivalent"));
        DrawChargedNucleus(400, 220, LightGreen, QStringLiteral("+3"), 7, LightBlue);
        // The hole: a disc in the region's own yellow, over the electron DrawBondedAtom placed 20
        // below the centre. It has the same radius of 5, so the bond appears to lack one electron.
        draw::circle(-2, 400, 240, 5, Yellow);
        break;
    default:
        break;
    }
}

KORVANE_WINDOW_FACTORY(AtomicStructures)
