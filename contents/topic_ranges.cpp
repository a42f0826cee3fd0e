// The table of topic ranges: window names and form numbers of the 81 topics.
#include "contents/topic_ranges.h"

namespace contents {
namespace {

// Topic, topic node, window, form number, first and last sub-topic position.
// clang-format off
constexpr std::array<TopicRange, TopicRangeCount> Ranges{{
    // Electrical.
    { 1,   4, u"Conductor",                 2,   5,   8},
    { 2,   9, u"BasicElectronics",          3,  10,  18},
    { 3,  19, u"ResistorValueTest",         4,  20,  20},
    { 4,  21, u"SimpleDC",                  5,  22,  26},
    { 5,  27, u"SwitchTypes",               6,  28,  32},
    { 6,  33, u"VariableVoltages",          7,  34,  37},
    { 7,  38, u"OhmsLaw",                   8,  39,  42},
    { 8,  43, u"DcVoltage",                 9,  44,  45},
    { 9,  46, u"DcCurrent",                10,  47,  50},
    {10,  51, u"SeriesParallelResistors",  11,  52,  57},
    {11,  58, u"ACmeasurement",            12,  59,  65},
    {12,  66, u"AcVoltsCurrent",           13,  67,  72},
    {13,  73, u"ACtheory",                 14,  74,  80},
    {14,  81, u"RCLseries",                15,  82,  88},
    {15,  89, u"RCLparallel",              16,  90,  93},
    {16,  94, u"Capacitance",              17,  95, 101},
    {17, 102, u"Capacitors",               18, 103, 105},
    {18, 106, u"Inductance",               19, 107, 111},
    {19, 112, u"Inductors",                20, 113, 115},
    {20, 116, u"Impedance",                21, 117, 123},
    {21, 124, u"CircuitTheorems",          30, 125, 132},
    {22, 133, u"ComplexNumbers",           77, 134, 141},
    {23, 142, u"DCpower",                  31, 143, 147},
    {24, 148, u"ACpower",                  32, 149, 155},
    {25, 156, u"SCR",                      33, 157, 161},
    {26, 162, u"PowerSupply",              34, 163, 170},
    {27, 171, u"VoltageRegulation",        35, 172, 174},
    {28, 175, u"ElectroMagnetism",         36, 176, 185},
    {29, 186, u"ElectricalMachines",       37, 187, 191},
    {30, 192, u"Transformers",             38, 193, 196},
    {31, 197, u"ThreePhase",               39, 198, 204},
    {32, 205, u"ElectricalTariff",        117, 206, 209},
    {33, 210, u"AtomicStructures",          1, 211, 218},
    {34, 219, u"DiodeTheory",              40, 220, 224},
    {35, 225, u"DiodeApplications",        41, 226, 230},
    {36, 231, u"TransistorTheory",         42, 232, 242},
    {37, 243, u"BipolarTransistors",       43, 244, 253},
    {38, 254, u"TransistorConfigurations",  44, 255, 260},
    {39, 261, u"ActiveTransistorCircuits",  45, 262, 266},
    {40, 267, u"FieldEffectTransistors",   46, 268, 273},
    {41, 274, u"AnalogueMeter",            91, 275, 279},
    {42, 280, u"Wheatstone",               92, 281, 281},
    {43, 282, u"ComponentTesting",        124, 283, 290},
    // Mechanics.
    {44, 291, u"AreaOccupied",             57, 292, 297},
    {45, 298, u"SurfaceAreaSymmetry",      58, 299, 304},
    {46, 305, u"Volume",                   59, 306, 310},
    // CompoundMeasures has a number of its own: sharing OhmsLaw's 8 would let opening either
    // window overwrite the other's SubTopic and ToolbarMask entry. No other window uses 127.
    {47, 311, u"CompoundMeasures",        127, 312, 317},
    {48, 318, u"Geometry",                128, 319, 327},
    {49, 328, u"MotionForce",             125, 329, 338},
    {50, 339, u"Machines",                118, 340, 357},
    {51, 358, u"Optics",                  119, 359, 368},
    // Mathematics.
    {52, 369, u"NumberSystems",            51, 370, 383},
    {53, 384, u"NumberConversion",         52, 385, 389},
    {54, 390, u"NumberTypes",              53, 391, 396},
    {55, 397, u"Roots",                    54, 398, 400},
    {56, 401, u"AnglesParallel",          120, 402, 406},
    {57, 407, u"TriangleRatios",           55, 408, 415},
    {58, 416, u"TriangleAngles",           56, 417, 424},
    {59, 425, u"Percentages",              60, 426, 434},
    {60, 435, u"Ratio",                    61, 436, 437},
    {61, 438, u"Fractions",                62, 439, 446},
    {62, 447, u"Vectors",                  63, 448, 449},
    {63, 450, u"CircleAngles",             64, 451, 463},
    {64, 464, u"Laws",                     65, 465, 469},
    {65, 470, u"AlgebraRules",             66, 471, 471},
    {66, 472, u"Algebra1",                 67, 473, 477},
    {67, 478, u"Algebra2",                 68, 479, 482},
    {68, 483, u"MathematicalRules",        69, 484, 489},
    {69, 490, u"PowersIndices",            70, 491, 495},
    {70, 496, u"Simplifying",              71, 497, 502},
    {71, 503, u"LinearEquations",          72, 504, 510},
    {72, 511, u"Graphing",                 73, 512, 521},
    {73, 522, u"SlopeTranslation",         74, 523, 528},
    {74, 529, u"CurvesAngleConversion",    76, 530, 535},
    {75, 536, u"PersonalFinance",         116, 537, 542},
    {76, 543, u"DataAnalysis",             78, 544, 556},
    // Added after the first 556 positions.
    {77, 557, u"Oscillators",              29, 558, 564},
    {78, 565, u"LogicInterfacing",         86, 566, 569},
    {79, 570, u"FlipFlop",                 81, 571, 577},
    {80, 578, u"DataFiles",               123, 579, 586},
    {81, 587, u"Algebra0",                137, 588, 595},
}};
// clang-format on

} // namespace

// The span views the constexpr table itself, which lives for the whole run, so neither the span
// nor a pointer to one of its rows can dangle. Rows stand in topic order and abut: a row's last
// sub-topic plus one is the next row's topic node, as with 8 and 9 for topics 1 and 2. A new topic
// has to keep both properties, since topicRange finds rows by their place, and the tables in the
// header take a topic's last sub-topic from the next node.
std::span<const TopicRange> topicRanges() {
    return Ranges;
}

// Finds the row by its place in the table, without a search, so row k must stay at index k - 1.
// The argument is a topic number, not a form number; the two differ for many topics. Topic 30 is
// Transformers, while form number 30 belongs to CircuitTheorems, which is topic 21.
const TopicRange* topicRange(int topic) {
    // The range test has to come before the subtraction: topic 0 would give -1, which the cast to
    // std::size_t turns into a huge index. Number 82, which the tables by topic in the header use
    // for the end marker, has no row here and gives nullptr as well.
    if (topic < 1 || topic > TopicRangeCount)
        return nullptr;
    // Topic 7 reads Ranges[6], the OhmsLaw row with topic node 38. The pointer refers to the table
    // itself, so callers neither free it nor need to copy the row.
    return &Ranges[static_cast<std::size_t>(topic - 1)];
}

// Walks the table from the top and returns the first row with this name. Window names are unique
// in the table, so at most one row can match, and a second row with the same name would never be
// found here.
const TopicRange* topicRangeOfWindow(QStringView window) {
    for (const TopicRange& range : Ranges) {
        // The comparison is exact and minds letter case: "OhmsLaw" finds topic 7, "ohmslaw" finds
        // nothing. An empty name matches no row.
        if (range.window == window)
            return &range;
    }
    // A window name outside the table is an ordinary outcome, so callers must test the pointer
    // before reading the row.
    return nullptr;
}

} // namespace contents
