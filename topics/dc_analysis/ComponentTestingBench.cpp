// The component testing window's ohmmeter test bench: the analogue ohmmeter with its six lead
// arrangements and probes, the reading panel and break mark, and the diode, thyristor and
// transistor tests stepped through with the action button.
#include "common/drawing/colour_numbers.h"
#include "common/drawing/diagram_helpers.h"
#include "common/drawing/drawing_target.h"
#include "common/drawing/primitives.h"
#include "common/drawing/signs.h"
#include "common/drawing/sketch.h"
#include "common/drawing/text_style.h"
#include "common/symbols/passive_symbols.h"
#include "common/symbols/semiconductor_symbols.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/degree_trigonometry.h"
#include "topics/dc_analysis/ComponentTesting.h"
#include "topics/dc_analysis/ComponentTestingFill.h"

#include <array>

namespace {

using component_testing::fillTransparent;
using component_testing::fillWith;

// A probe whose bare metal tip starts at (x, y): the black one's handle on the left, so its
// tip points right; the red one's on the right, so its tip points left.
void DrawBlackProbe(float x, float y) {
    draw::line(12, x, y, 0, 55, 1, Grey, QStringLiteral("BF"));
    // The handle comes second because it covers the first 25 units of the metal, from x to x + 25.
    // The 30 units up to x + 55 stay bare, and that right-hand end is the point of contact.
    draw::line(0, x - 20, y - 6, 0, 45, 10, Black, QStringLiteral("BF"));
}

void DrawRedProbe(float x, float y) {
    draw::line(12, x, y, 0, 55, 1, Grey, QStringLiteral("BF"));
    // Here the handle covers the metal from x + 30 onwards, so the bare part is x to x + 30 and
    // the point of contact is (x, y) itself.
    draw::line(12, x + 30, y - 6, 0, 45, 10, LightRed, QStringLiteral("BF"));
}

// Where the two leads of an arrangement run, and where their probes end. Arrangement 0 is the
// pair of arcs drawn apart.
struct LeadArrangement {
    // Macro strings for the leads, each starting at its meter terminal. They are null in
    // arrangement 0, so drawLeads must branch before it turns them into text.
    const char* blackLead;
    const char* redLead;
    // Offsets from the meter's top-left corner to the (x, y) of each probe. For the black probe
    // the contact lies another 55 units to the right.
    float blackProbeDx, blackProbeDy;
    float redProbeDx, redProbeDy;
};

// The offsets fit a meter at (180, 15) and the fixed places of the components, so moving either
// means changing them. In arrangement 3 the black probe starts at (138, 249) and its tip ends at x
// = 193, beside the base dot at (196, 249); the red tip starts at (272, 291), beside the emitter
// dot at (267, 291).
constexpr std::array<LeadArrangement, 6> Arrangements{{
    {nullptr, nullptr, -50, 190, 130, 190},                              // diodes, SCR
    {"w2 c0 l100 d128 r20", "w2 c12 r100 d89 l50", -42, 234, 92, 194},   // base, collector
    {"w2 c0 l100 d89 r40", "w2 c12 r100 d127 l50", -28, 194, 100, 234},  // mirrored
    {"w2 c0 l100 d128 r20", "w2 c12 r100 d169 l50", -42, 234, 92, 276},  // base, emitter
    {"w2 c0 l100 d88 r120", "w2 c12 r100 d169 l50", 31, 194, 92, 276},   // collector, emitter
    {"w2 c0 l100 d170 r40", "w2 c12 r100 d127 l50", -28, 276, 100, 234}, // mirrored
}};

// The index is not checked here: leads must be below 6, which DrawOhmmeter makes sure of before it
// calls.
void drawLeads(float x, float y, std::size_t leads) {
    const LeadArrangement& arrangement = Arrangements[leads];
    if (leads == 0) {
        draw::circle(13, x - 70, y + 146, 53, Black, vb::radiansFromDegrees(90),
                     vb::radiansFromDegrees(270));
        // Each straight piece runs 96 units outwards from its terminal to meet its arc: the red
        // one from x + 119 to x + 215, the black one from x + 24 to x - 72.
        draw::line(13, x + 119, y + 105, 0, 96, 0, LightRed);
        draw::circle(13, x + 208, y + 146, 53, LightRed, vb::radiansFromDegrees(270),
                     vb::radiansFromDegrees(90));
        draw::line(13, x + 24, y + 105, 0, -96, 0, Black);
    } else {
        draw::macro(x + 24, y + 105, QString::fromLatin1(arrangement.blackLead));
        draw::macro(x + 119, y + 105, QString::fromLatin1(arrangement.redLead));
    }
    draw::step(DrawBlackProbe, x + arrangement.blackProbeDx, y + arrangement.blackProbeDy);
    draw::step(DrawRedProbe, x + arrangement.redProbeDx, y + arrangement.redProbeDy);
}

// The analogue ohmmeter on its x 100 range with its top-left corner at (x, y), the needle at
// `angle` degrees and the test leads in arrangement `leads` (0 to 5). Its black terminal,
// marked "(+V)", is the positive side of its test voltage.
void DrawOhmmeter(float x, float y, float angle, std::size_t leads) {
    // The meter is painted from back to front: the case, the white face, the scale and needle,
    // then the leads and last the terminals. Changing the order would let the filled boxes hide
    // what belongs on top of them.
    draw::line(0, x, y, 0, 140, 130, ButtonFace, QStringLiteral("BF"));
    draw::line(0, x, y, 0, 140, 130, Black, QStringLiteral("B"));
    draw::line(0, x + 10, y + 10, 0, 120, 70, White, QStringLiteral("BF"));
    const auto at = [](float value) { return static_cast<std::int16_t>(value); };
    // The meter's name stands between the face's top and its scale, clear of the needle at any
    // reading.
    draw::text(at(x + 42), at(y + 13), QStringLiteral("Ohmmeter"), plainText(Red));
    draw::text(at(x + 35), at(y + 85), QStringLiteral("Range ") + Times + QStringLiteral(" 100"),
               plainText(Black));
    // The scale and the needle share the pivot (x + 70, y + 70) and have to move together. Low
    // resistance is on the right: the case tables use 30 degrees for 0R and 160 for >10M.
    draw::circle(0, x + 70, y + 70, 60, Red, vb::radiansFromDegrees(32),
                 vb::radiansFromDegrees(150));
    draw::line(12, x + 10, y + 10, 0, 120, 70, Black, QStringLiteral("B"));
    // These labels give the polarity of the test voltage, which is the reverse of the + and -
    // signs on the terminals: in an analogue ohmmeter the internal battery makes the black lead
    // positive. The tests build on this, so the black probe on an anode or a P-type base means
    // forward bias.
    draw::text(at(x - 50), at(y + 110), QStringLiteral("(+V)"), boldText(Red, 10));
    draw::text(at(x + 155), at(y + 110), QStringLiteral("(-V)"), boldText(Red, 10));
    draw::step(DrawPhasor, 12, at(x + 70), at(y + 70), 45, angle, Black, 0);
    draw::dotLarge(at(x + 70), at(y + 70), Black);
    // A lead number of 6 or more draws the meter without leads instead of reading past the end of
    // the table.
    if (leads < Arrangements.size())
        draw::step(drawLeads, x, y, leads);
    // The terminals are drawn after the leads so that the black disc, from x + 22 to x + 38,
    // covers the start of its lead at x + 24.
    draw::step(fillWith, Black);
    draw::circle(0, x + 30, y + 105, 8, Black);
    draw::step(fillTransparent);
    draw::step(fillWith, LightRed);
    draw::circle(0, x + 110, y + 105, 8, LightRed);
    // The fill is put back to transparent after each filled shape, because it stays in force for
    // later circles and would fill shapes meant as outlines.
    draw::step(fillTransparent);
    draw::text(at(x + 105), at(y + 98), QStringLiteral("+"), boldText(White, 10));
    draw::line(12, x + 28, y + 105, 0, 6, 0, White);
}

// The typical resistance the meter reads, on a display whose box starts at (x, y).
void DrawReadingPanel(std::int16_t x, std::int16_t y, const QString& reading) {
    draw::text(static_cast<std::int16_t>(x - 10), static_cast<std::int16_t>(y - 25),
               QStringLiteral("Typical Resistance."), plainText(Black));
    draw::line(0, x - 5, y - 5, 0, 100, 30, Grey, QStringLiteral("BF"));
    draw::line(0, x, y, 0, 90, 20, ButtonFace, QStringLiteral("BF"));
    // Black along the top and left and white along the bottom and right make the display look
    // sunken.
    draw::line(0, x, y, 0, 90, 0, Black);
    draw::line(0, x, y, 0, 0, 20, Black);
    draw::line(0, x, y + 20, 0, 90, 0, White);
    draw::line(0, x + 90, y, 0, 0, 20, White);
    // The text ends two units inside the box's right edge at x + 90, so readings of different
    // lengths, such as "0R" and ">10M", line up on the right.
    draw::textRight(static_cast<std::int16_t>(x + 88), static_cast<std::int16_t>(y + 5), reading,
                    boldText(Black));
}

// A lead broken at (x, y): a white square over it and a light cross.
void DrawBreakMark(float x, float y) {
    // The white square hides what is already there, so the mark has to be drawn after the lead it
    // breaks. It covers x + 2 to x + 22, and the cross lies within that from x + 5 to x + 20.
    draw::line(0, x + 2, y - 1, 0, 20, 21, White, QStringLiteral("BF"));
    draw::line(12, x + 5, y, 0, 15, 20, ButtonFace);
    draw::line(12, x + 20, y, 0, -15, 20, ButtonFace);
}

void boldLabel(float x, float y, const char* text, std::int32_t colour) {
    draw::text(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
               QString::fromLatin1(text), boldText(colour, 10));
}

// The diode under test, its cathode bar's point at (x, y): the anode on the left when
// `forward`, the cathode on the left otherwise. The pie's curved back is trimmed straight.
void DrawTestDiode(float x, float y, bool forward) {
    draw::step(fillWith, Blue);
    if (forward) {
        // The negative angles ask for the two radii as well as the arc, which closes the shape so
        // that it can be filled. The wedge from 145 to 215 degrees opens to the left, with its
        // point at (x, y) against the cathode bar.
        draw::circle(0, x, y, 35, Blue, vb::radiansFromDegrees(-145), vb::radiansFromDegrees(-215));
        draw::step(fillTransparent);
        // With a radius of 35 the back bulges out to x - 35. The white box from x - 40 to x - 30
        // cuts it off, leaving a straight edge at x - 30.
        draw::line(0, x - 40, y - 20, 0, 10, 45, White, QStringLiteral("BF"));
        draw::line(0, x, y - 15, 0, 5, 30, Blue, QStringLiteral("BF"));
    } else {
        // The reversed diode has its point at x - 20 and runs from 325 degrees through 0 to 35, so
        // it opens to the right. Its back reaches x + 15 and is cut straight at x + 10.
        draw::circle(0, x - 20, y, 35, Blue, vb::radiansFromDegrees(-325),
                     vb::radiansFromDegrees(-35));
        draw::step(fillTransparent);
        draw::line(0, x + 10, y - 20, 0, 10, 45, White, QStringLiteral("BF"));
        draw::line(0, x - 25, y - 15, 0, 5, 30, Blue, QStringLiteral("BF"));
    }
    // The lead is drawn after the white trim, which would otherwise leave a gap in it. It runs
    // from x - 75 to x + 55: with x at 260 that is 185 to 315, where the probes of arrangement 0
    // touch it.
    draw::line(0, x - 75, y - 1, 0, 130, 2, Blue, QStringLiteral("BF"));
    boldLabel(forward ? x - 45 : x - 41, y - 20, forward ? "A" : "K", Blue);
    boldLabel(forward ? x + 10 : x + 15, y - 20, forward ? "K" : "A", Blue);
}

// The thyristor under test, its cathode bar's point at (x, y), its gate lead down to the
// right.
void DrawTestScr(float x, float y) {
    // The body is built as in the forward diode, with the anode on the left, and has no reversed
    // form.
    draw::step(fillWith, Magenta);
    draw::circle(0, x, y, 35, Magenta, vb::radiansFromDegrees(-145), vb::radiansFromDegrees(-215));
    draw::step(fillTransparent);
    draw::line(0, x - 40, y - 20, 0, 10, 45, White, QStringLiteral("BF"));
    draw::line(0, x, y - 15, 0, 5, 30, Magenta, QStringLiteral("BF"));
    draw::line(0, x - 75, y - 1, 0, 130, 2, Magenta, QStringLiteral("BF"));
    // The gate lead slants from (x + 5, y + 3) to (x + 25, y + 23) and then drops 30 units. For
    // the thyristor at (260, 205) it ends at (285, 258), where TestSCR brings its gate connection.
    draw::line(12, x + 5, y + 3, 0, 20, 20, Magenta);
    draw::line(-2, 0, 0, 0, 0, 30, Magenta);
    boldLabel(x - 45, y - 20, "A", Magenta);
    boldLabel(x + 10, y - 20, "K", Magenta);
    boldLabel(x + 30, y + 25, "G", Magenta);
}

// The list of test cases on its panel, the current one highlighted.
struct CaseList {
    // The panel's size is set by the caller and not worked out from the number of names. Rows are
    // 20 units apart, so nine names starting at y = 40 put the last at 200, inside a panel from 30
    // to 230.
    std::int16_t panelX, panelY, panelWidth, panelHeight;
    std::int32_t panelColour;
    std::int16_t highlightWidth;
    std::int32_t highlightColour;
    std::int16_t textX, firstTextY;
    std::int32_t textColour;
};

void drawCaseList(const CaseList& list, const QStringList& names, int testCase) {
    draw::line(0, list.panelX, list.panelY, 0, list.panelWidth, list.panelHeight, list.panelColour,
               QStringLiteral("BF"));
    // The bar goes between the panel and the text so that the name stays readable on it. It starts
    // two units above its row: case 2 with a first row at 60 gives a bar at 98 and text at 100.
    // The case number is used as given and must be an index into the names.
    draw::line(0, list.panelX + 5, list.firstTextY - 2 + 20 * testCase, 0, list.highlightWidth, 15,
               list.highlightColour, QStringLiteral("BF"));
    for (int k = 0; k < names.size(); ++k)
        draw::text(list.textX, static_cast<std::int16_t>(list.firstTextY + 20 * k), names[k],
                   plainText(list.textColour));
}

// The transistor's two-diode equivalent in the top-left corner: both diodes pointing away
// from the base for an NPN transistor, towards it for a PNP one.
void drawTwoDiodeEquivalent(bool npn, float trimWidth) {
    // For an NPN transistor the flat backs of the two diodes face each other across the base, so
    // one white box from y = 61 to 99 trims both. For a PNP one they lie at the outer ends and
    // need a box each. Only the NPN branch uses trimWidth.
    if (npn) {
        draw::circle(-4, 50, 45, 25, Black, vb::radiansFromDegrees(242),
                     vb::radiansFromDegrees(298));
        draw::circle(-4, 50, 115, 25, Black, vb::radiansFromDegrees(62),
                     vb::radiansFromDegrees(118));
        draw::line(0, 35, 61, 0, trimWidth, 38, White, QStringLiteral("BF"));
        draw::line(0, 37, 42, 0, 24, 3, Black, QStringLiteral("BF"));
        draw::line(0, 37, 115, 0, 24, 3, Black, QStringLiteral("BF"));
    } else {
        draw::circle(-4, 50, 65, 25, Black, vb::radiansFromDegrees(62),
                     vb::radiansFromDegrees(118));
        draw::circle(-4, 50, 93, 25, Black, vb::radiansFromDegrees(242),
                     vb::radiansFromDegrees(298));
        draw::line(0, 35, 41, 0, 30, 8, White, QStringLiteral("BF"));
        draw::line(0, 35, 109, 0, 30, 10, White, QStringLiteral("BF"));
        draw::line(0, 37, 90, 0, 24, 3, Black, QStringLiteral("BF"));
        draw::line(0, 37, 65, 0, 24, 4, Black, QStringLiteral("BF"));
    }
    // The collector-to-emitter line and the base line come after the white boxes, which would
    // otherwise cut through them.
    draw::line(0, 49, 18, 0, 2, 125, Black, QStringLiteral("BF"));
    draw::line(0, 20, 77, 0, 28, 2, Black, QStringLiteral("BF"));
    draw::step(fillTransparent);
    draw::text(15, 65, QStringLiteral("b"), plainText(Black));
    draw::text(60, 20, QStringLiteral("c"), plainText(Black));
    draw::text(60, 125, QStringLiteral("e"), plainText(Black));
}

enum class TransistorKind { Npn, Pnp };
// Normal has the base on the left and the collector and emitter on the right; Mirrored is the
// other way about, which lets the black probe reach the collector or emitter.
enum class Position { Normal, Mirrored };

// The places 198 and 278 belong with the dots in drawTerminalDots and the probe offsets in
// Arrangements, so the three have to be changed together.
void drawTransistor(TransistorKind kind, Position position, const QString& label) {
    if (position == Position::Normal)
        draw::step(kind == TransistorKind::Npn ? DrawNpnTransistor : DrawPnpTransistor, 198, 249,
                   label);
    else
        draw::step(kind == TransistorKind::Npn ? DrawNpnTransistorLeft : DrawPnpTransistorLeft, 278,
                   249, label);
}

// The base, collector and emitter terminals of the transistor under test.
void drawTerminalDots(Position position) {
    // Each dot marks where a probe touches: in arrangement 2 the black tip ends at (207, 209),
    // beside the mirrored collector dot, and the red tip starts at (280, 249), beside the mirrored
    // base dot.
    if (position == Position::Normal) {
        draw::dotLarge(196, 249, LightBlue);
        draw::dotLarge(267, 209, LightBlue);
        draw::dotLarge(267, 291, LightBlue);
    } else {
        draw::dotLarge(276, 249, LightBlue);
        draw::dotLarge(208, 209, LightBlue);
        draw::dotLarge(208, 291, LightBlue);
    }
}

// Every test uses the same TestCase but the tables differ in length, so a number outside the table
// falls back to row 0. With four rows, 3 stays 3, while 4 and -1 both give 0.
std::size_t caseIndex(int testCase, std::size_t count) {
    return testCase >= 0 && static_cast<std::size_t>(testCase) < count
               ? static_cast<std::size_t>(testCase)
               : 0;
}

struct DiodeCase {
    const char* name;
    float angle;
    bool forward;
    const char* reading;
};

// TestDiodes adds the shorts, the break and the leakage path by row number, so the order of the
// rows matters. The button steps by componentTestNextCase and not by this table's size, so the two
// have to agree when a row is added.
constexpr std::array<DiodeCase, 6> DiodeCases{{
    {"Forward Bias Diode OK.", 80, true, "1.5k"},
    {"Reverse Bias Diode OK.", 150, false, "10M"},
    {"Forward Bias Diode Short Circuit.", 30, true, "0R"},
    {"Reverse Bias Diode Short Circuit.", 30, false, "0R"},
    {"Open Circuit Diode.", 160, true, ">10M"},
    {"High Resistance Diode.", 140, true, "5M"},
}};

// There is no reading text here, as the thyristor test shows only the needle.
struct ScrCase {
    const char* name;
    float angle;
};

// The needle stays at 60 degrees after the gate is disconnected because a thyristor that has been
// triggered keeps conducting. It goes back to 160 only when the anode supply is removed.
constexpr std::array<ScrCase, 4> ScrCases{{
    {"Forward Biased Gate Disconnected.", 160},
    {"Connect Gate.", 60},
    {"Disconnect Gate.", 60},
    {"Remove Anode Volts.", 160},
}};

// The leads field is an index into Arrangements and has to suit the way round in which the
// transistor is drawn.
struct JunctionCase {
    const char* name;
    std::size_t leads;
    float angle;
    const char* reading;
};

// The row numbers are used directly in TestNpnTransistor: row 3 turns the transistor about and
// goes with the mirrored arrangement 2, and the other rows choose the shorts, breaks and leakage
// path.
constexpr std::array<JunctionCase, 9> JunctionCases{{
    {"Collector Base Forward Bias.", 1, 75, "1k"},
    {"Collector Base Junction S/C.", 1, 30, "0R"},
    {"Collector Base Junction O/C.", 1, 160, ">10M"},
    {"Collector Base Reverse Bias.", 2, 150, "5M"},
    {"Base Emitter Forward Bias.", 3, 75, "1k"},
    {"Base Emitter Junction S/C.", 3, 30, "0R"},
    {"Base Emitter Junction O/C.", 3, 160, ">10M"},
    {"Collector Base High Resistance.", 1, 150, "5M"},
    {"Collector Emitter S/C.", 4, 30, "0R"},
}};

struct TypeCase {
    const char* name;
    TransistorKind kind;
    Position position;
    std::size_t leads;
    float angle;
};

// Normal goes with arrangement 3 (black on the base) and Mirrored with 5 (red on the base). A
// positive base forward-biases an NPN transistor's junctions, hence 40 degrees for low resistance
// in row 0 and 140 in row 1; a PNP one reads the opposite. The two NPN rows come first because the
// braces in sub5 group the list that way.
constexpr std::array<TypeCase, 4> TypeCases{{
    {"Base to Emitter and Collector Low.", TransistorKind::Npn, Position::Normal, 3, 40},
    {"Emitter and Collector to Base High.", TransistorKind::Npn, Position::Mirrored, 5, 140},
    {"Emitter and Collector to Base Low.", TransistorKind::Pnp, Position::Mirrored, 5, 40},
    {"Base to Emitter and Collector High.", TransistorKind::Pnp, Position::Normal, 3, 140},
}};

// Works for any of the case tables, as long as the row type has a member called name.
template <typename Case, std::size_t Count>
QStringList caseNames(const std::array<Case, Count>& cases) {
    QStringList names;
    for (const Case& testCase : cases)
        names.append(QString::fromLatin1(testCase.name));
    return names;
}

} // namespace

// ---- sub-topic 2: diodes ----

void ComponentTesting::TestDiodes() {
    const DiodeCase& test = DiodeCases[caseIndex(TestCase, DiodeCases.size())];
    draw::text(500, 30, QStringLiteral("Diode Tests."), boldUnderlinedText(Black, 10));
    draw::step(drawCaseList,
               CaseList{.panelX = 490,
                        .panelY = 50,
                        .panelWidth = 200,
                        .panelHeight = 140,
                        .panelColour = Yellow,
                        .highlightWidth = 190,
                        .highlightColour = LightCyan,
                        .textX = 500,
                        .firstTextY = 60,
                        .textColour = LightBlue},
               caseNames(DiodeCases), TestCase);
    draw::step(DrawOhmmeter, 180.0f, 15.0f, test.angle, std::size_t{0});
    draw::step(DrawTestDiode, 260.0f, 205.0f, test.forward);
    // Both short-circuit rows get the same link, 35 units down, 100 across and 35 up, from (200,
    // 205) to (300, 205) round the diode. The meter therefore reads 0R in either direction.
    if (TestCase == 2 || TestCase == 3)
        draw::macro(200, 205, QStringLiteral("y2 c13 d35 r100 u35"));
    // The slanted white line cuts through the diode and has to follow it. The high-resistance case
    // has the cut as well, which leaves the leakage path below as the only way through.
    if (TestCase == 4 || TestCase == 5)
        draw::line(14, 250, 185, 0, -10, 45, White);
    if (TestCase == 5) {
        // The path drops 45 units from the lead at y = 205 to y = 250, the height of the resistor,
        // and leaves a gap there for it. The value of 5000000 ohms matches the 5M in the table.
        draw::macro(200, 205, QStringLiteral("c6 d45 r20 br60 r20 u45"));
        draw::step(DrawResistorH, 215, 250, QStringLiteral("leakage"), Brown, 5000000.0f);
        draw::text(180, 280, QStringLiteral("Same in both directions."), boldText(Brown));
    }
    draw::step(DrawReadingPanel, 455, 255, QString::fromLatin1(test.reading));
}

// ---- sub-topic 3: the thyristor ----

void ComponentTesting::TestSCR() {
    const ScrCase& test = ScrCases[caseIndex(TestCase, ScrCases.size())];
    draw::text(480, 30, QStringLiteral("SCR Tests."), boldUnderlinedText(Black, 10));
    draw::step(drawCaseList,
               CaseList{.panelX = 470,
                        .panelY = 50,
                        .panelWidth = 230,
                        .panelHeight = 100,
                        .panelColour = LightCyan,
                        .highlightWidth = 210,
                        .highlightColour = Yellow,
                        .textX = 480,
                        .firstTextY = 60,
                        .textColour = Red},
               caseNames(ScrCases), TestCase);
    draw::step(DrawTestScr, 260.0f, 205.0f);
    draw::step(DrawOhmmeter, 180.0f, 15.0f, test.angle, std::size_t{0});
    if (TestCase == 1) {
        // The link joins the anode lead to the gate: from (200, 205) it goes 50 down and 85 right
        // to (285, 255), on the gate lead. The gate thus gets the positive voltage of the black
        // probe.
        draw::macro(200, 205, QStringLiteral("w2 c9 d50 r85"));
        draw::step(DrawArrowUp, 200, 205, LightBlue, 10);
        draw::step(DrawArrowRight, 285, 255, LightBlue, 10);
    } else if (TestCase == 2) {
        draw::text(130, 230, QStringLiteral("Gate disconnected"), boldText(LightBlue));
        draw::text(110, 250, QStringLiteral("SCR remains conducting."), boldText(LightBlue));
    } else if (TestCase == 3) {
        // The break covers x = 187 to 207, just to the right of the black probe's contact at 185,
        // so it cuts the anode lead.
        draw::step(DrawBreakMark, 185.0f, 195.0f);
    }
}

// ---- sub-topic 4: the junctions of an NPN transistor ----

void ComponentTesting::TestNpnTransistor() {
    const JunctionCase& test = JunctionCases[caseIndex(TestCase, JunctionCases.size())];
    draw::text(480, 10, QStringLiteral("NPN Transistor Tests."), boldUnderlinedText(Black, 10));
    draw::step(drawCaseList,
               CaseList{.panelX = 470,
                        .panelY = 30,
                        .panelWidth = 230,
                        .panelHeight = 200,
                        .panelColour = LightBlue,
                        .highlightWidth = 210,
                        .highlightColour = Blue,
                        .textX = 480,
                        .firstTextY = 40,
                        .textColour = White},
               caseNames(JunctionCases), TestCase);
    draw::step(drawTwoDiodeEquivalent, true, 28.0f);

    // Reverse bias needs the black probe on the collector: the transistor is turned about.
    const Position position = TestCase == 3 ? Position::Mirrored : Position::Normal;
    drawTransistor(TransistorKind::Npn, position, QStringLiteral("T1"));
    // The short runs outside the transistor, from y = 219 down 56 units to 275, joining the
    // collector side to the emitter side.
    if (TestCase == 8)
        draw::macro(267, 219, QStringLiteral("c13 r35 d56 l35"));
    drawTerminalDots(position);
    draw::step(DrawOhmmeter, 180.0f, 15.0f, test.angle, test.leads);
    // The faults are drawn over the finished transistor, since the break marks have to hide its
    // leads. Rows 0, 3 and 4 are healthy junctions and add nothing; row 8 has had its short drawn
    // above.
    switch (TestCase) {
    case 1:
        // From the base at (196, 249) the link goes up 40 and right 70 to (266, 209), the
        // collector. Case 5 does the same downwards, 42 units to the emitter at y = 291.
        draw::macro(196, 249, QStringLiteral("c4 u40 r70 "));
        break;
    case 2:
        draw::step(DrawBreakMark, 250.0f, 223.0f);
        break;
    case 5:
        draw::macro(196, 249, QStringLiteral("c4 d42 r70 "));
        break;
    case 6:
        draw::step(DrawBreakMark, 250.0f, 253.0f);
        break;
    case 7:
        // The leakage path leaves the base upwards to the collector's height, and the break mark
        // opens the normal collector lead, so the resistor is what remains between the two.
        draw::line(0, 196, 249, 0, 0, -41, Black);
        draw::step(DrawResistorH, 196, 209, QStringLiteral("leakage"), Brown, 5000000.0f);
        draw::step(DrawBreakMark, 250.0f, 225.0f);
        break;
    default:
        break;
    }
    draw::step(DrawReadingPanel, 500, 280, QString::fromLatin1(test.reading));
}

// ---- sub-topic 5: telling an NPN from a PNP transistor ----

void ComponentTesting::sub5() {
    const TypeCase& test = TypeCases[caseIndex(TestCase, TypeCases.size())];
    draw::text(480, 10, QStringLiteral("NPN or PNP Type Test."), boldUnderlinedText(Black, 10));
    draw::line(0, 420, 30, 0, 279, 110, Red, QStringLiteral("BF"));
    // The two braces share the panel with the list: the one at y = 35 spans rows 0 and 1 (text at
    // 40 and 60), the one at 78 rows 2 and 3 (80 and 100).
    draw::step(DrawBraceLabels, 630, 35, 10, LightCyan, QString(), QStringLiteral("= NPN"),
               QString(), 0);
    draw::step(DrawBraceLabels, 630, 78, 10, LightCyan, QString(), QStringLiteral("= PNP"),
               QString(), 0);
    // The bar sits two units above the text of its row, so case 3 puts it at 98 behind the name at
    // 100. It is drawn before the names so that it does not cover them.
    draw::line(0, 425, 38 + 20 * TestCase, 0, 198, 15, LightRed, QStringLiteral("BF"));
    const QStringList names = caseNames(TypeCases);
    for (int k = 0; k < names.size(); ++k)
        draw::text(430, static_cast<std::int16_t>(40 + 20 * k), names[k], plainText(White));
    draw::text(450, 200, QStringLiteral("The base is found by elimination:"), plainText(Black));
    draw::text(450, 215, QStringLiteral("emitter to collector reads high"), plainText(Black));
    draw::text(450, 230, QStringLiteral("both ways, for either type."), plainText(Black));
    draw::text(450, 245, QStringLiteral("See topic notes."), plainText(Black));
    draw::step(drawTwoDiodeEquivalent, test.kind == TransistorKind::Npn, 30.0f);

    // The dotted second probe shows that the collector reads as the emitter does.
    if (test.position == Position::Normal)
        draw::macro(265, 209, QStringLiteral("y2 c8 r35 c12 u6 r45 d6 nr55 d6 l45 u6"));
    else
        draw::macro(105, 209, QStringLiteral("y2 c0 r25 u6 r45 d6 c8 nr35 c0 d6 l45 u6"));
    // The kind, the position and the lead arrangement all come from the same row, which keeps the
    // probes on the terminals that the row's name speaks of.
    drawTransistor(test.kind, test.position,
                   test.kind == TransistorKind::Npn ? QStringLiteral("T1") : QStringLiteral("T2"));
    drawTerminalDots(test.position);
    draw::step(DrawOhmmeter, 180.0f, 15.0f, test.angle, test.leads);
    useCalcbox();
}
