// The contents tree: all 595 nodes with their positions, parents, keys and captions.
#include "contents/contents_tree.h"

#include <array>

namespace contents {
namespace {

using enum NodeKind;

// One row per node, in creation order: position, kind, parent key, key, caption.
// A topic's key is the name of the window that shows it, except "ElectricalMachnines" for
// the window ElectricalMachines: keys only attach sub-topics to their topic, and the topic
// ranges, not the keys, name the windows.
// clang-format off
constexpr std::array<ContentsNode, ContentsNodeCount> Nodes{{
    // Categories. "Electrical" opens expanded: the tree shows its first topic.
    {  1, Category, u"", u"Electrical", u"Electrical", true},
    {  2, Category, u"", u"Mechanics", u"Mechanics"},
    {  3, Category, u"", u"Mathematics", u"Mathematics"},

    // Electrical branch.
    {  4, Topic,    u"Electrical", u"Conductor", u"DC Current Flow"}, // topic 1
    {  5, SubTopic, u"Conductor", u"", u"Conductor"},
    {  6, SubTopic, u"Conductor", u"", u"Insulator"},
    {  7, SubTopic, u"Conductor", u"", u"Measuring an Electric Current"},
    {  8, SubTopic, u"Conductor", u"", u"Conductor Resistance"},

    {  9, Topic,    u"Electrical", u"BasicElectronics", u"Basic Electronics"}, // topic 2
    { 10, SubTopic, u"BasicElectronics", u"", u"Finding Circuit Voltages"},
    { 11, SubTopic, u"BasicElectronics", u"", u"Measuring Voltage and Current"},
    { 12, SubTopic, u"BasicElectronics", u"", u"Variable Resistance"},
    { 13, SubTopic, u"BasicElectronics", u"", u"Adding Positive Values"},
    { 14, SubTopic, u"BasicElectronics", u"", u"Adding Negative Values"},
    { 15, SubTopic, u"BasicElectronics", u"", u"Adding Signed Values"},
    { 16, SubTopic, u"BasicElectronics", u"", u"Algebraic Addition of Currents"},
    { 17, SubTopic, u"BasicElectronics", u"", u"Subtracting Signed Voltages"},
    { 18, SubTopic, u"BasicElectronics", u"", u"Subtracting Negative Currents"},

    { 19, Topic,    u"Electrical", u"ResistorValueTest", u"Resistor Value Test"}, // topic 3
    { 20, SubTopic, u"ResistorValueTest", u"", u"Select Random Value"},

    { 21, Topic,    u"Electrical", u"SimpleDC", u"Simple DC Circuits"}, // topic 4
    { 22, SubTopic, u"SimpleDC", u"", u"Three Resistors in Series"},
    { 23, SubTopic, u"SimpleDC", u"", u"Two Parallel Resistors"},
    { 24, SubTopic, u"SimpleDC", u"", u"Potential Divider"},
    { 25, SubTopic, u"SimpleDC", u"", u"Loading a Potential Divider"},
    { 26, SubTopic, u"SimpleDC", u"", u"Pull Up, Pull Down Resistors"},

    { 27, Topic,    u"Electrical", u"SwitchTypes", u"Types of Switching"}, // topic 5
    { 28, SubTopic, u"SwitchTypes", u"", u"Push Switch"},
    { 29, SubTopic, u"SwitchTypes", u"", u"Change-over Switch"},
    { 30, SubTopic, u"SwitchTypes", u"", u"Stair-case Switch"},
    { 31, SubTopic, u"SwitchTypes", u"", u"Relay Switch"},
    { 32, SubTopic, u"SwitchTypes", u"", u"Three-level Switch"},

    { 33, Topic,    u"Electrical", u"VariableVoltages", u"Variable Voltages"}, // topic 6
    { 34, SubTopic, u"VariableVoltages", u"", u"DC Voltage"},
    { 35, SubTopic, u"VariableVoltages", u"", u"Switching a DC Voltage"},
    { 36, SubTopic, u"VariableVoltages", u"", u"Variable DC Voltage"},
    { 37, SubTopic, u"VariableVoltages", u"", u"Alternating DC Voltage"},

    { 38, Topic,    u"Electrical", u"OhmsLaw", u"Ohm's Law"}, // topic 7
    { 39, SubTopic, u"OhmsLaw", u"", u"Ohm's Law: Current"},
    { 40, SubTopic, u"OhmsLaw", u"", u"Ohm's Law: Voltage"},
    { 41, SubTopic, u"OhmsLaw", u"", u"Ohm's Law: Resistance"},
    { 42, SubTopic, u"OhmsLaw", u"", u"Ohm's Law: Formula Transformation"},

    { 43, Topic,    u"Electrical", u"DcVoltage", u"DC Voltage"}, // topic 8
    { 44, SubTopic, u"DcVoltage", u"", u"Voltage Divider"},
    { 45, SubTopic, u"DcVoltage", u"", u"Loading a Voltage Divider"},

    { 46, Topic,    u"Electrical", u"DcCurrent", u"DC Current"}, // topic 9
    { 47, SubTopic, u"DcCurrent", u"", u"Current Divider"},
    { 48, SubTopic, u"DcCurrent", u"", u"Further Current Dividing"},
    { 49, SubTopic, u"DcCurrent", u"", u"Kirchhoff's Current Law"},
    { 50, SubTopic, u"DcCurrent", u"", u"Further Current Law"},

    { 51, Topic,    u"Electrical", u"SeriesParallelResistors", u"Series/Parallel Resistors"}, // topic 10
    { 52, SubTopic, u"SeriesParallelResistors", u"", u"Series Resistors"},
    { 53, SubTopic, u"SeriesParallelResistors", u"", u"Two Resistors in Parallel"},
    { 54, SubTopic, u"SeriesParallelResistors", u"", u"Three or more Resistors in Parallel"},
    { 55, SubTopic, u"SeriesParallelResistors", u"", u"Series Parallel Resistors"},
    { 56, SubTopic, u"SeriesParallelResistors", u"", u"Further Series Parallel Resistors"},
    { 57, SubTopic, u"SeriesParallelResistors", u"", u"Triangle Method"},

    { 58, Topic,    u"Electrical", u"ACmeasurement", u"AC Measurements"}, // topic 11
    { 59, SubTopic, u"ACmeasurement", u"", u"RMS Voltage"},
    { 60, SubTopic, u"ACmeasurement", u"", u"Peak Voltage"},
    { 61, SubTopic, u"ACmeasurement", u"", u"Peak - Peak Voltage"},
    { 62, SubTopic, u"ACmeasurement", u"", u"Combining AC Voltages"},
    { 63, SubTopic, u"ACmeasurement", u"", u"Angular Values"},
    { 64, SubTopic, u"ACmeasurement", u"", u"Frequency Measurement"},
    { 65, SubTopic, u"ACmeasurement", u"", u"Period of AC Sine Wave"},

    { 66, Topic,    u"Electrical", u"AcVoltsCurrent", u"AC Voltage and Current"}, // topic 12
    { 67, SubTopic, u"AcVoltsCurrent", u"", u"Resistor, Voltage and Current Relationship"},
    { 68, SubTopic, u"AcVoltsCurrent", u"", u"Capacitor, Voltage and Current Relationship"},
    { 69, SubTopic, u"AcVoltsCurrent", u"", u"Inductor, Voltage and Current Relationship"},
    { 70, SubTopic, u"AcVoltsCurrent", u"", u"Series RCL Voltage and Current Relationship"},
    { 71, SubTopic, u"AcVoltsCurrent", u"", u"Angle of Rotation"},
    { 72, SubTopic, u"AcVoltsCurrent", u"", u"Parallelogram for Voltage Phase Angles"},

    { 73, Topic,    u"Electrical", u"ACtheory", u"AC Theory"}, // topic 13
    { 74, SubTopic, u"ACtheory", u"", u"AC Ohm's Law"},
    { 75, SubTopic, u"ACtheory", u"", u"Combining Alternating Currents"},
    { 76, SubTopic, u"ACtheory", u"", u"Voltage and Current for R"},
    { 77, SubTopic, u"ACtheory", u"", u"Voltage and Current for C"},
    { 78, SubTopic, u"ACtheory", u"", u"Voltage and Current for L"},
    { 79, SubTopic, u"ACtheory", u"", u"Current Phasors"},
    { 80, SubTopic, u"ACtheory", u"", u"Oscilloscope Measurements"},

    { 81, Topic,    u"Electrical", u"RCLseries", u"RCL Series Circuits"}, // topic 14
    { 82, SubTopic, u"RCLseries", u"", u"RC Series Circuit"},
    { 83, SubTopic, u"RCLseries", u"", u"RL Series Circuit"},
    { 84, SubTopic, u"RCLseries", u"", u"RCL Series Circuit"},
    { 85, SubTopic, u"RCLseries", u"", u"Series RC Voltages"},
    { 86, SubTopic, u"RCLseries", u"", u"Series RC Phase Angle"},
    { 87, SubTopic, u"RCLseries", u"", u"Series RL Phase Angle"},
    { 88, SubTopic, u"RCLseries", u"", u"Using Sin and Cos Trigonometric Functions"},

    { 89, Topic,    u"Electrical", u"RCLparallel", u"RCL Parallel Circuits"}, // topic 15
    { 90, SubTopic, u"RCLparallel", u"", u"RC Parallel Circuit"},
    { 91, SubTopic, u"RCLparallel", u"", u"RL Parallel Circuit"},
    { 92, SubTopic, u"RCLparallel", u"", u"RCL Parallel Circuit"},
    { 93, SubTopic, u"RCLparallel", u"", u"RCL Waveforms"},

    { 94, Topic,    u"Electrical", u"Capacitance", u"Capacitance"}, // topic 16
    { 95, SubTopic, u"Capacitance", u"", u"Capacitor Charging"},
    { 96, SubTopic, u"Capacitance", u"", u"Capacitor Discharging"},
    { 97, SubTopic, u"Capacitance", u"", u"Capacitor Charge and Discharge Cycle"},
    { 98, SubTopic, u"Capacitance", u"", u"Calculating Capacitor Value"},
    { 99, SubTopic, u"Capacitance", u"", u"Calculating Capacitor Charge"},
    {100, SubTopic, u"Capacitance", u"", u"Capacitor Charging Waveforms"},
    {101, SubTopic, u"Capacitance", u"", u"Calculating RC Time Constant"},

    {102, Topic,    u"Electrical", u"Capacitors", u"Capacitors"}, // topic 17
    {103, SubTopic, u"Capacitors", u"", u"Capacitor Reactance"},
    {104, SubTopic, u"Capacitors", u"", u"Capacitors in Series"},
    {105, SubTopic, u"Capacitors", u"", u"Capacitors in Parallel"},

    {106, Topic,    u"Electrical", u"Inductance", u"Inductance"}, // topic 18
    {107, SubTopic, u"Inductance", u"", u"Storing Energy in an Inductor"},
    {108, SubTopic, u"Inductance", u"", u"Calculating an Induced Voltage"},
    {109, SubTopic, u"Inductance", u"", u"Calculating Inductive Energy"},
    {110, SubTopic, u"Inductance", u"", u"Inductive Circuit Waveforms"},
    {111, SubTopic, u"Inductance", u"", u"Calculating RL Time Constant"},

    {112, Topic,    u"Electrical", u"Inductors", u"Inductors"}, // topic 19
    {113, SubTopic, u"Inductors", u"", u"Inductive Reactance"},
    {114, SubTopic, u"Inductors", u"", u"Inductors in Series"},
    {115, SubTopic, u"Inductors", u"", u"Inductors in Parallel"},

    {116, Topic,    u"Electrical", u"Impedance", u"Impedance"}, // topic 20
    {117, SubTopic, u"Impedance", u"", u"RC Series Impedance"},
    {118, SubTopic, u"Impedance", u"", u"RL Series Impedance"},
    {119, SubTopic, u"Impedance", u"", u"RCL Series Impedance"},
    {120, SubTopic, u"Impedance", u"", u"RC Parallel Impedance"},
    {121, SubTopic, u"Impedance", u"", u"RL Parallel Impedance"},
    {122, SubTopic, u"Impedance", u"", u"RCL Parallel Impedance"},
    {123, SubTopic, u"Impedance", u"", u"Conductance, Susceptance, Admittance"},

    {124, Topic,    u"Electrical", u"CircuitTheorems", u"Circuit Theorems"}, // topic 21
    {125, SubTopic, u"CircuitTheorems", u"", u"Superposition Theorem 1"},
    {126, SubTopic, u"CircuitTheorems", u"", u"Superposition Theorem 2"},
    {127, SubTopic, u"CircuitTheorems", u"", u"Constant Voltage Source"},
    {128, SubTopic, u"CircuitTheorems", u"", u"Constant Current Generator"},
    {129, SubTopic, u"CircuitTheorems", u"", u"Thévenin's Theorem 1"},
    {130, SubTopic, u"CircuitTheorems", u"", u"Thévenin's Theorem 2"},
    {131, SubTopic, u"CircuitTheorems", u"", u"Norton's Theorem"},
    {132, SubTopic, u"CircuitTheorems", u"", u"Maximum Power Transfer"},

    {133, Topic,    u"Electrical", u"ComplexNumbers", u"Complex Numbers"}, // topic 22
    {134, SubTopic, u"ComplexNumbers", u"", u"Polar to Rectangular Number Form"},
    {135, SubTopic, u"ComplexNumbers", u"", u"Rectangular to Polar Form"},
    {136, SubTopic, u"ComplexNumbers", u"", u"Rectangular Addition"},
    {137, SubTopic, u"ComplexNumbers", u"", u"Rectangular Subtraction"},
    {138, SubTopic, u"ComplexNumbers", u"", u"Complex Number Multiplication"},
    {139, SubTopic, u"ComplexNumbers", u"", u"Complex Number Division"},
    {140, SubTopic, u"ComplexNumbers", u"", u"RC Series in Complex Form"},
    {141, SubTopic, u"ComplexNumbers", u"", u"Circuit Values from Complex Numbers"},

    {142, Topic,    u"Electrical", u"DCpower", u"DC Power"}, // topic 23
    {143, SubTopic, u"DCpower", u"", u"DC Power V and I"},
    {144, SubTopic, u"DCpower", u"", u"DC Power I and R"},
    {145, SubTopic, u"DCpower", u"", u"DC Power V and R"},
    {146, SubTopic, u"DCpower", u"", u"Series Resistor Power"},
    {147, SubTopic, u"DCpower", u"", u"Parallel Resistor Power"},

    {148, Topic,    u"Electrical", u"ACpower", u"AC Power"}, // topic 24
    {149, SubTopic, u"ACpower", u"", u"Amplifier Power Gain/Loss"},
    {150, SubTopic, u"ACpower", u"", u"Power Levels Expressed in Decibels"},
    {151, SubTopic, u"ACpower", u"", u"RC Series Power"},
    {152, SubTopic, u"ACpower", u"", u"RL Series Power"},
    {153, SubTopic, u"ACpower", u"", u"Capacitance Reactive Power"},
    {154, SubTopic, u"ACpower", u"", u"Inductance Reactive Power"},
    {155, SubTopic, u"ACpower", u"", u"Power Factor Correction"},

    {156, Topic,    u"Electrical", u"SCR", u"Silicon Controlled Rectifier"}, // topic 25
    {157, SubTopic, u"SCR", u"", u"Basic SCR Operation"},
    {158, SubTopic, u"SCR", u"", u"Simple Alarm Latch"},
    {159, SubTopic, u"SCR", u"", u"Time Delay SCR Switch"},
    {160, SubTopic, u"SCR", u"", u"SCR Phase Control"},
    {161, SubTopic, u"SCR", u"", u"Triac and Diac"},

    {162, Topic,    u"Electrical", u"PowerSupply", u"Power Supplies"}, // topic 26
    {163, SubTopic, u"PowerSupply", u"", u"Half Wave Rectifier"},
    {164, SubTopic, u"PowerSupply", u"", u"Full Wave Bridge Rectifier"},
    {165, SubTopic, u"PowerSupply", u"", u"Zener Diode Characteristics"},
    {166, SubTopic, u"PowerSupply", u"", u"Zener Diode Voltage Regulation"},
    {167, SubTopic, u"PowerSupply", u"", u"Zener Diode Series Resistor"},
    {168, SubTopic, u"PowerSupply", u"", u"Zener Diode Current"},
    {169, SubTopic, u"PowerSupply", u"", u"Zener Diode Power Rating"},
    {170, SubTopic, u"PowerSupply", u"", u"Transformer Turns Ratio"},

    {171, Topic,    u"Electrical", u"VoltageRegulation", u"Voltage Regulation"}, // topic 27
    {172, SubTopic, u"VoltageRegulation", u"", u"Fixed Regulator"},
    {173, SubTopic, u"VoltageRegulation", u"", u"Variable Voltage Regulator"},
    {174, SubTopic, u"VoltageRegulation", u"", u"Regulated Voltage Supply"},

    {175, Topic,    u"Electrical", u"ElectroMagnetism", u"Magnetism"}, // topic 28
    {176, SubTopic, u"ElectroMagnetism", u"", u"Attraction and Repulsion"},
    {177, SubTopic, u"ElectroMagnetism", u"", u"Magnetic Field of a Straight Conductor"},
    {178, SubTopic, u"ElectroMagnetism", u"", u"Magnetic Field of a Single Coil"},
    {179, SubTopic, u"ElectroMagnetism", u"", u"Electromagnet"},
    {180, SubTopic, u"ElectroMagnetism", u"", u"A Closed Magnetic Circuit"},
    {181, SubTopic, u"ElectroMagnetism", u"", u"Magnetic Circuit with an Air Gap"},
    {182, SubTopic, u"ElectroMagnetism", u"", u"Force on a Conductor in a Magnetic Field"},
    {183, SubTopic, u"ElectroMagnetism", u"", u"Permanent Magnet Induction"},
    {184, SubTopic, u"ElectroMagnetism", u"", u"Electro-magnetic Induction"},
    {185, SubTopic, u"ElectroMagnetism", u"", u"Self Induction and Back EMF"},

    {186, Topic,    u"Electrical", u"ElectricalMachnines", u"Electric Machines"}, // topic 29
    {187, SubTopic, u"ElectricalMachnines", u"", u"A Simple AC EMF Generator"},
    {188, SubTopic, u"ElectricalMachnines", u"", u"Generating a Greater EMF Output"},
    {189, SubTopic, u"ElectricalMachnines", u"", u"Generator with DC Output"},
    {190, SubTopic, u"ElectricalMachnines", u"", u"DC Motor and Speed Control"},
    {191, SubTopic, u"ElectricalMachnines", u"", u"Stepper Motor"},

    {192, Topic,    u"Electrical", u"Transformers", u"Transformers"}, // topic 30
    {193, SubTopic, u"Transformers", u"", u"Transformer Alternating Voltages and Currents"},
    {194, SubTopic, u"Transformers", u"", u"Input Impedance"},
    {195, SubTopic, u"Transformers", u"", u"Maximum Power Transfer"},
    {196, SubTopic, u"Transformers", u"", u"Auto Transformer"},

    {197, Topic,    u"Electrical", u"ThreePhase", u"Three Phase Systems"}, // topic 31
    {198, SubTopic, u"ThreePhase", u"", u"3-phase Generation of EMF"},
    {199, SubTopic, u"ThreePhase", u"", u"Balanced Star Generator"},
    {200, SubTopic, u"ThreePhase", u"", u"3-phase Balanced Star Load"},
    {201, SubTopic, u"ThreePhase", u"", u"Unbalanced 3-phase Star Load"},
    {202, SubTopic, u"ThreePhase", u"", u"3-phase Balanced Delta Load"},
    {203, SubTopic, u"ThreePhase", u"", u"Star and Delta Transformations"},
    {204, SubTopic, u"ThreePhase", u"", u"Displaying a Phasor Output"},

    {205, Topic,    u"Electrical", u"ElectricalTariff", u"Energy Transfer and Cost"}, // topic 32
    {206, SubTopic, u"ElectricalTariff", u"", u"Electrical Charge"},
    {207, SubTopic, u"ElectricalTariff", u"", u"Electrical Energy and Tariff"},
    {208, SubTopic, u"ElectricalTariff", u"", u"Measuring Electrical Energy"},
    {209, SubTopic, u"ElectricalTariff", u"", u"Electrical Energy for Heating Water"},

    {210, Topic,    u"Electrical", u"AtomicStructures", u"Atomic Structures"}, // topic 33
    {211, SubTopic, u"AtomicStructures", u"", u"Hydrogen Atom"},
    {212, SubTopic, u"AtomicStructures", u"", u"Electron Shells"},
    {213, SubTopic, u"AtomicStructures", u"", u"Carbon Atom"},
    {214, SubTopic, u"AtomicStructures", u"", u"Silicon Atom"},
    {215, SubTopic, u"AtomicStructures", u"", u"Copper Atom"},
    {216, SubTopic, u"AtomicStructures", u"", u"Germanium Atom"},
    {217, SubTopic, u"AtomicStructures", u"", u"Silicon Crystal Covalent Bonds"},
    {218, SubTopic, u"AtomicStructures", u"", u"P-type and N-type materials"},

    {219, Topic,    u"Electrical", u"DiodeTheory", u"Diode Theory"}, // topic 34
    {220, SubTopic, u"DiodeTheory", u"", u"The PN Junction Diode Characteristics"},
    {221, SubTopic, u"DiodeTheory", u"", u"Simple Diode Circuit"},
    {222, SubTopic, u"DiodeTheory", u"", u"Forward Biased PN Junction"},
    {223, SubTopic, u"DiodeTheory", u"", u"Reverse Biased PN Junction"},
    {224, SubTopic, u"DiodeTheory", u"", u"Finding the Diode Forward Resistance"},

    {225, Topic,    u"Electrical", u"DiodeApplications", u"Diode Applications"}, // topic 35
    {226, SubTopic, u"DiodeApplications", u"", u"Light Emitting Diode 1"},
    {227, SubTopic, u"DiodeApplications", u"", u"Light Emitting Diode 2"},
    {228, SubTopic, u"DiodeApplications", u"", u"Opto Coupler"},
    {229, SubTopic, u"DiodeApplications", u"", u"Seven Segment Light Emitting Diode"},
    {230, SubTopic, u"DiodeApplications", u"", u"Relay Protection Diode"},

    {231, Topic,    u"Electrical", u"TransistorTheory", u"Transistor Theory"}, // topic 36
    {232, SubTopic, u"TransistorTheory", u"", u"NPN Transistor Construction"},
    {233, SubTopic, u"TransistorTheory", u"", u"NPN Transistor Principle"},
    {234, SubTopic, u"TransistorTheory", u"", u"Transistor Configurations"},
    {235, SubTopic, u"TransistorTheory", u"", u"DC Operating Conditions"},
    {236, SubTopic, u"TransistorTheory", u"", u"Transistor Switch"},
    {237, SubTopic, u"TransistorTheory", u"", u"Simple Signal Amplifier"},
    {238, SubTopic, u"TransistorTheory", u"", u"DC Amplifier"},
    {239, SubTopic, u"TransistorTheory", u"", u"AC Amplifier"},
    {240, SubTopic, u"TransistorTheory", u"", u"Two Port Transistor Model"},
    {241, SubTopic, u"TransistorTheory", u"", u"Hybrid Circuit for Common Emitter Configuration"},
    {242, SubTopic, u"TransistorTheory", u"", u"Equivalent NPN Transistor Circuit"},

    {243, Topic,    u"Electrical", u"BipolarTransistors", u"Bipolar Transistor"}, // topic 37
    {244, SubTopic, u"BipolarTransistors", u"", u"Signal Clipping"},
    {245, SubTopic, u"BipolarTransistors", u"", u"DC Load Line"},
    {246, SubTopic, u"BipolarTransistors", u"", u"AC Load Line"},
    {247, SubTopic, u"BipolarTransistors", u"", u"AC Current Gain"},
    {248, SubTopic, u"BipolarTransistors", u"", u"Push Pull Output"},
    {249, SubTopic, u"BipolarTransistors", u"", u"Crossover Distortion"},
    {250, SubTopic, u"BipolarTransistors", u"", u"Power Output Stage"},
    {251, SubTopic, u"BipolarTransistors", u"", u"Two Stage Amplifier"},
    {252, SubTopic, u"BipolarTransistors", u"", u"Cascading Transistor Amplifiers"},
    {253, SubTopic, u"BipolarTransistors", u"", u"Calculating Coupling Capacitor Values"},

    {254, Topic,    u"Electrical", u"TransistorConfigurations", u"Transistor Configurations"}, // topic 38
    {255, SubTopic, u"TransistorConfigurations", u"", u"Emitter Follower Configuration"},
    {256, SubTopic, u"TransistorConfigurations", u"", u"Input Impedance"},
    {257, SubTopic, u"TransistorConfigurations", u"", u"Transistor Biasing Voltage"},
    {258, SubTopic, u"TransistorConfigurations", u"", u"Shifting the DC Bias Level"},
    {259, SubTopic, u"TransistorConfigurations", u"", u"Common Emitter Amplifier"},
    {260, SubTopic, u"TransistorConfigurations", u"", u"Bias and Stabilisation"},

    {261, Topic,    u"Electrical", u"ActiveTransistorCircuits", u"Active Transistor Circuits"}, // topic 39
    {262, SubTopic, u"ActiveTransistorCircuits", u"", u"LDR Pull Up, Pull Down Circuit"},
    {263, SubTopic, u"ActiveTransistorCircuits", u"", u"Thermistor Pull Up, Pull Down Circuit"},
    {264, SubTopic, u"ActiveTransistorCircuits", u"", u"Light Operated Transistor Switch"},
    {265, SubTopic, u"ActiveTransistorCircuits", u"", u"Light Dependent Resistor and Relay Circuit"},
    {266, SubTopic, u"ActiveTransistorCircuits", u"", u"Thermistor Controlled Switch"},

    {267, Topic,    u"Electrical", u"FieldEffectTransistors", u"Field Effect Transistors"}, // topic 40
    {268, SubTopic, u"FieldEffectTransistors", u"", u"Basic N Channel FET"},
    {269, SubTopic, u"FieldEffectTransistors", u"", u"Basic MOSFET"},
    {270, SubTopic, u"FieldEffectTransistors", u"", u"FET Negative Biasing"},
    {271, SubTopic, u"FieldEffectTransistors", u"", u"FET Automatic Biasing"},
    {272, SubTopic, u"FieldEffectTransistors", u"", u"Depletion / Enhancement MOSFET"},
    {273, SubTopic, u"FieldEffectTransistors", u"", u"Enhancement MOSFET"},

    {274, Topic,    u"Electrical", u"AnalogueMeter", u"Analogue Multi-meter"}, // topic 41
    {275, SubTopic, u"AnalogueMeter", u"", u"Measuring Voltage (Voltmeter)"},
    {276, SubTopic, u"AnalogueMeter", u"", u"Measuring Current (Ammeter)"},
    {277, SubTopic, u"AnalogueMeter", u"", u"Measuring Resistance (Ohmmeter)"},
    {278, SubTopic, u"AnalogueMeter", u"", u"Effect of Meter Loading"},
    {279, SubTopic, u"AnalogueMeter", u"", u"Meter Overload Protection"},

    {280, Topic,    u"Electrical", u"Wheatstone", u"Measurement"}, // topic 42
    {281, SubTopic, u"Wheatstone", u"", u"Wheatstone Bridge"},

    {282, Topic,    u"Electrical", u"ComponentTesting", u"Component Testing"}, // topic 43
    {283, SubTopic, u"ComponentTesting", u"", u"Resistors"},
    {284, SubTopic, u"ComponentTesting", u"", u"Capacitors"},
    {285, SubTopic, u"ComponentTesting", u"", u"Diodes"},
    {286, SubTopic, u"ComponentTesting", u"", u"Silicon Controlled Rectifier"},
    {287, SubTopic, u"ComponentTesting", u"", u"NPN Transistor"},
    {288, SubTopic, u"ComponentTesting", u"", u"Identifying Transistor Types"},
    {289, SubTopic, u"ComponentTesting", u"", u"Diode Probe"},
    {290, SubTopic, u"ComponentTesting", u"", u"Logic Probe"},

    // Mechanics branch.
    {291, Topic,    u"Mechanics", u"AreaOccupied", u"Area"}, // topic 44
    {292, SubTopic, u"AreaOccupied", u"", u"Parallelogram"},
    {293, SubTopic, u"AreaOccupied", u"", u"Trapezium Area"},
    {294, SubTopic, u"AreaOccupied", u"", u"Triangle Area"},
    {295, SubTopic, u"AreaOccupied", u"", u"Annulus Area"},
    {296, SubTopic, u"AreaOccupied", u"", u"Cylinder Surface Area"},
    {297, SubTopic, u"AreaOccupied", u"", u"Pyramid Net and Surface Area"},

    {298, Topic,    u"Mechanics", u"SurfaceAreaSymmetry", u"Surface Area and Symmetry"}, // topic 45
    {299, SubTopic, u"SurfaceAreaSymmetry", u"", u"Surface Area of a Cone"},
    {300, SubTopic, u"SurfaceAreaSymmetry", u"", u"Sphere Surface Area"},
    {301, SubTopic, u"SurfaceAreaSymmetry", u"", u"Lines of Symmetry"},
    {302, SubTopic, u"SurfaceAreaSymmetry", u"", u"Planes of Symmetry"},
    {303, SubTopic, u"SurfaceAreaSymmetry", u"", u"Pyramid"},
    {304, SubTopic, u"SurfaceAreaSymmetry", u"", u"Cube"},

    {305, Topic,    u"Mechanics", u"Volume", u"Volume"}, // topic 46
    {306, SubTopic, u"Volume", u"", u"Cylinder Volume"},
    {307, SubTopic, u"Volume", u"", u"Triangular Prism Volume"},
    {308, SubTopic, u"Volume", u"", u"Pyramid Volume"},
    {309, SubTopic, u"Volume", u"", u"Cone Volume"},
    {310, SubTopic, u"Volume", u"", u"Sphere Volume"},

    {311, Topic,    u"Mechanics", u"CompoundMeasures", u"Compound Measures"}, // topic 47
    {312, SubTopic, u"CompoundMeasures", u"", u"Density"},
    {313, SubTopic, u"CompoundMeasures", u"", u"Mass"},
    {314, SubTopic, u"CompoundMeasures", u"", u"Volume"},
    {315, SubTopic, u"CompoundMeasures", u"", u"Speed"},
    {316, SubTopic, u"CompoundMeasures", u"", u"Distance"},
    {317, SubTopic, u"CompoundMeasures", u"", u"Time"},

    {318, Topic,    u"Mechanics", u"Geometry", u"Geometry"}, // topic 48
    {319, SubTopic, u"Geometry", u"", u"Bisect a Line at Right Angles"},
    {320, SubTopic, u"Geometry", u"", u"Construct Perpendicular Line"},
    {321, SubTopic, u"Geometry", u"", u"Dividing Longer Lengths or Distances"},
    {322, SubTopic, u"Geometry", u"", u"Bisecting an Angle"},
    {323, SubTopic, u"Geometry", u"", u"Finding the Centre of Rhombus"},
    {324, SubTopic, u"Geometry", u"", u"Finding the Centre of a Circle"},
    {325, SubTopic, u"Geometry", u"", u"Repeating an Angle"},
    {326, SubTopic, u"Geometry", u"", u"Draw Fixed Angles of 30° and 60°"},
    {327, SubTopic, u"Geometry", u"", u"Draw Fixed Angles of 90° and 45°"},

    {328, Topic,    u"Mechanics", u"MotionForce", u"Motion"}, // topic 49
    {329, SubTopic, u"MotionForce", u"", u"Speed, Velocity and Acceleration"},
    {330, SubTopic, u"MotionForce", u"", u"Displacement / Time Graph"},
    {331, SubTopic, u"MotionForce", u"", u"Velocity / Time Graph"},
    {332, SubTopic, u"MotionForce", u"", u"Mass (Density and Relative Density)"},
    {333, SubTopic, u"MotionForce", u"", u"Momentum"},
    {334, SubTopic, u"MotionForce", u"", u"Weight"},
    {335, SubTopic, u"MotionForce", u"", u"Friction Force"},
    {336, SubTopic, u"MotionForce", u"", u"Stress"},
    {337, SubTopic, u"MotionForce", u"", u"Strain"},
    {338, SubTopic, u"MotionForce", u"", u"Work, Energy, Power and Efficiency"},

    {339, Topic,    u"Mechanics", u"Machines", u"Machines"}, // topic 50
    {340, SubTopic, u"Machines", u"", u"Moment of Force"},
    {341, SubTopic, u"Machines", u"", u"Moments of Force in Equilibrium"},
    {342, SubTopic, u"Machines", u"", u"Torque"},
    {343, SubTopic, u"Machines", u"", u"Simple Lever Mechanical Advantage"},
    {344, SubTopic, u"Machines", u"", u"The Inclined Plane"},
    {345, SubTopic, u"Machines", u"", u"The Screw Jack"},
    {346, SubTopic, u"Machines", u"", u"Simple Dual Pulley"},
    {347, SubTopic, u"Machines", u"", u"Single Pulley Block and Tackle"},
    {348, SubTopic, u"Machines", u"", u"Multiple Pulley Block and Tackle"},
    {349, SubTopic, u"Machines", u"", u"Simple Belt Drive"},
    {350, SubTopic, u"Machines", u"", u"Gearing"},
    {351, SubTopic, u"Machines", u"", u"Gear Train with Idler"},
    {352, SubTopic, u"Machines", u"", u"Compound Gear Train"},
    {353, SubTopic, u"Machines", u"", u"Resolution of Forces"},
    {354, SubTopic, u"Machines", u"", u"Parallelogram Forces"},
    {355, SubTopic, u"Machines", u"", u"The Addition of Forces"},
    {356, SubTopic, u"Machines", u"", u"Triangle of Forces"},
    {357, SubTopic, u"Machines", u"", u"Polygon of Forces"},

    {358, Topic,    u"Mechanics", u"Optics", u"Optics"}, // topic 51
    {359, SubTopic, u"Optics", u"", u"Light Propagation"},
    {360, SubTopic, u"Optics", u"", u"Radiation"},
    {361, SubTopic, u"Optics", u"", u"Reflection"},
    {362, SubTopic, u"Optics", u"", u"Image in a Plane Mirror"},
    {363, SubTopic, u"Optics", u"", u"Refraction"},
    {364, SubTopic, u"Optics", u"", u"Apparent Distance and Actual Distance"},
    {365, SubTopic, u"Optics", u"", u"Total Internal Reflection"},
    {366, SubTopic, u"Optics", u"", u"Prisms"},
    {367, SubTopic, u"Optics", u"", u"Illumination"},
    {368, SubTopic, u"Optics", u"", u"Lenses and Focal Length"},

    // Mathematics branch.
    {369, Topic,    u"Mathematics", u"NumberSystems", u"Number Systems"}, // topic 52
    {370, SubTopic, u"NumberSystems", u"", u"Addition"},
    {371, SubTopic, u"NumberSystems", u"", u"Subtraction"},
    {372, SubTopic, u"NumberSystems", u"", u"Multiplication"},
    {373, SubTopic, u"NumberSystems", u"", u"Division"},
    {374, SubTopic, u"NumberSystems", u"", u"Types of Numbers"},
    {375, SubTopic, u"NumberSystems", u"", u"Further Addition"},
    {376, SubTopic, u"NumberSystems", u"", u"Further Subtraction"},
    {377, SubTopic, u"NumberSystems", u"", u"Further Multiplication"},
    {378, SubTopic, u"NumberSystems", u"", u"Further Division"},
    {379, SubTopic, u"NumberSystems", u"", u"Directed Numbers"},
    {380, SubTopic, u"NumberSystems", u"", u"Finding Next Number in a Sequence"},
    {381, SubTopic, u"NumberSystems", u"", u"Temperature Conversion Application"},
    {382, SubTopic, u"NumberSystems", u"", u"Matrices Addition"},
    {383, SubTopic, u"NumberSystems", u"", u"Matrices Multiplication"},

    {384, Topic,    u"Mathematics", u"NumberConversion", u"Number Conversion"}, // topic 53
    {385, SubTopic, u"NumberConversion", u"", u"Rounding Numbers"},
    {386, SubTopic, u"NumberConversion", u"", u"Significant Figures"},
    {387, SubTopic, u"NumberConversion", u"", u"Exponent To Ordinary Form"},
    {388, SubTopic, u"NumberConversion", u"", u"Standard Form To Ordinary Form"},
    {389, SubTopic, u"NumberConversion", u"", u"Ordinary to Standard Form"},

    {390, Topic,    u"Mathematics", u"NumberTypes", u"Number Types"}, // topic 54
    {391, SubTopic, u"NumberTypes", u"", u"Rational and Irrational Numbers"},
    {392, SubTopic, u"NumberTypes", u"", u"Factors of n"},
    {393, SubTopic, u"NumberTypes", u"", u"Prime Numbers"},
    {394, SubTopic, u"NumberTypes", u"", u"Prime Factors"},
    {395, SubTopic, u"NumberTypes", u"", u"Lowest Common Multiple"},
    {396, SubTopic, u"NumberTypes", u"", u"Highest Common Factor"},

    {397, Topic,    u"Mathematics", u"Roots", u"Roots"}, // topic 55
    {398, SubTopic, u"Roots", u"", u"Square Roots"},
    {399, SubTopic, u"Roots", u"", u"Square Root of a Product"},
    {400, SubTopic, u"Roots", u"", u"Cube Roots"},

    {401, Topic,    u"Mathematics", u"AnglesParallel", u"Angles and Parallels"}, // topic 56
    {402, SubTopic, u"AnglesParallel", u"", u"Angle Names"},
    {403, SubTopic, u"AnglesParallel", u"", u"Vertically Opposite Angles"},
    {404, SubTopic, u"AnglesParallel", u"", u"Alternate Angles"},
    {405, SubTopic, u"AnglesParallel", u"", u"Corresponding Angles"},
    {406, SubTopic, u"AnglesParallel", u"", u"Supplementary Angles"},

    {407, Topic,    u"Mathematics", u"TriangleRatios", u"Triangle Ratios"}, // topic 57
    {408, SubTopic, u"TriangleRatios", u"", u"Pythagorean Theorem"},
    {409, SubTopic, u"TriangleRatios", u"", u"Sine"},
    {410, SubTopic, u"TriangleRatios", u"", u"Cosine"},
    {411, SubTopic, u"TriangleRatios", u"", u"Tangent"},
    {412, SubTopic, u"TriangleRatios", u"", u"Find Length of Opposite Side using Sin"},
    {413, SubTopic, u"TriangleRatios", u"", u"Find Length of Adjacent Side using Cos"},
    {414, SubTopic, u"TriangleRatios", u"", u"Find Length of Opposite side using Tan"},
    {415, SubTopic, u"TriangleRatios", u"", u"Tangent Properties"},

    {416, Topic,    u"Mathematics", u"TriangleAngles", u"Triangle Angles"}, // topic 58
    {417, SubTopic, u"TriangleAngles", u"", u"Interior Angles"},
    {418, SubTopic, u"TriangleAngles", u"", u"Congruent"},
    {419, SubTopic, u"TriangleAngles", u"", u"Quadrilateral"},
    {420, SubTopic, u"TriangleAngles", u"", u"Exterior Angles"},
    {421, SubTopic, u"TriangleAngles", u"", u"Octagonal"},
    {422, SubTopic, u"TriangleAngles", u"", u"Locus"},
    {423, SubTopic, u"TriangleAngles", u"", u"Enlargement"},
    {424, SubTopic, u"TriangleAngles", u"", u"Negative Scale Factor"},

    {425, Topic,    u"Mathematics", u"Percentages", u"Percentages"}, // topic 59
    {426, SubTopic, u"Percentages", u"", u"Decimal to Percentage"},
    {427, SubTopic, u"Percentages", u"", u"Percentage to Decimal"},
    {428, SubTopic, u"Percentages", u"", u"Measurement 1 as a % of Measurement 2"},
    {429, SubTopic, u"Percentages", u"", u"Percentage Change"},
    {430, SubTopic, u"Percentages", u"", u"Percentage Error"},
    {431, SubTopic, u"Percentages", u"", u"Compound Interest"},
    {432, SubTopic, u"Percentages", u"", u"Appreciation"},
    {433, SubTopic, u"Percentages", u"", u"Depreciation"},
    {434, SubTopic, u"Percentages", u"", u"Product of Percentages"},

    {435, Topic,    u"Mathematics", u"Ratio", u"Ratios"}, // topic 60
    {436, SubTopic, u"Ratio", u"", u"Ratio"},
    {437, SubTopic, u"Ratio", u"", u"Proportional Parts Quantity Division"},

    {438, Topic,    u"Mathematics", u"Fractions", u"Fractions"}, // topic 61
    {439, SubTopic, u"Fractions", u"", u"Proper and Improper Fractions"},
    {440, SubTopic, u"Fractions", u"", u"Mixed Numbers"},
    {441, SubTopic, u"Fractions", u"", u"Addition of Fractions"},
    {442, SubTopic, u"Fractions", u"", u"Subtraction of Fractions"},
    {443, SubTopic, u"Fractions", u"", u"Multiplication of Fractions"},
    {444, SubTopic, u"Fractions", u"", u"Division of Fractions"},
    {445, SubTopic, u"Fractions", u"", u"Fractions to Decimals"},
    {446, SubTopic, u"Fractions", u"", u"Fractions to Percentages"},

    {447, Topic,    u"Mathematics", u"Vectors", u"Vectors"}, // topic 62
    {448, SubTopic, u"Vectors", u"", u"Bearings"},
    {449, SubTopic, u"Vectors", u"", u"Vector Parallelogram"},

    {450, Topic,    u"Mathematics", u"CircleAngles", u"Circle Angles"}, // topic 63
    {451, SubTopic, u"CircleAngles", u"", u"Radius of a Circle"},
    {452, SubTopic, u"CircleAngles", u"", u"Circle Area"},
    {453, SubTopic, u"CircleAngles", u"", u"Chord of a Circle"},
    {454, SubTopic, u"CircleAngles", u"", u"Tangent of a Circle"},
    {455, SubTopic, u"CircleAngles", u"", u"Arc of a Circle"},
    {456, SubTopic, u"CircleAngles", u"", u"Length of an Arc"},
    {457, SubTopic, u"CircleAngles", u"", u"Segment of a Circle"},
    {458, SubTopic, u"CircleAngles", u"", u"Area of a Segment"},
    {459, SubTopic, u"CircleAngles", u"", u"Sector Area"},
    {460, SubTopic, u"CircleAngles", u"", u"Circle Theorem"},
    {461, SubTopic, u"CircleAngles", u"", u"Circumference Angle"},
    {462, SubTopic, u"CircleAngles", u"", u"Subtended Angle"},
    {463, SubTopic, u"CircleAngles", u"", u"Cyclic Quadrilaterals"},

    {464, Topic,    u"Mathematics", u"Laws", u"Laws"}, // topic 64
    {465, SubTopic, u"Laws", u"", u"Associative Laws"},
    {466, SubTopic, u"Laws", u"", u"Non Associative Laws"},
    {467, SubTopic, u"Laws", u"", u"Commutative Laws"},
    {468, SubTopic, u"Laws", u"", u"Non Commutative Laws"},
    {469, SubTopic, u"Laws", u"", u"Distributive Laws"},

    {470, Topic,    u"Mathematics", u"AlgebraRules", u"Algebra Rules"}, // topic 65
    {471, SubTopic, u"AlgebraRules", u"", u"Rules"},

    {472, Topic,    u"Mathematics", u"Algebra1", u"Algebra 1"}, // topic 66
    {473, SubTopic, u"Algebra1", u"", u"Formula Transformation"},
    {474, SubTopic, u"Algebra1", u"", u"Addition"},
    {475, SubTopic, u"Algebra1", u"", u"Subtraction"},
    {476, SubTopic, u"Algebra1", u"", u"Addition and Subtraction"},
    {477, SubTopic, u"Algebra1", u"", u"Subtraction and Addition"},

    {478, Topic,    u"Mathematics", u"Algebra2", u"Algebra 2"}, // topic 67
    {479, SubTopic, u"Algebra2", u"", u"Multiplication"},
    {480, SubTopic, u"Algebra2", u"", u"Division"},
    {481, SubTopic, u"Algebra2", u"", u"Multiplication and Division"},
    {482, SubTopic, u"Algebra2", u"", u"Further Algebra Division"},

    {483, Topic,    u"Mathematics", u"MathematicalRules", u"Mathematical Rules"}, // topic 68
    {484, SubTopic, u"MathematicalRules", u"", u"Sign Rules"},
    {485, SubTopic, u"MathematicalRules", u"", u"Identity Law for Addition"},
    {486, SubTopic, u"MathematicalRules", u"", u"Identity Multiplication Law"},
    {487, SubTopic, u"MathematicalRules", u"", u"Inverse Addition"},
    {488, SubTopic, u"MathematicalRules", u"", u"Inverse Multiplication"},
    {489, SubTopic, u"MathematicalRules", u"", u"Inequalities"},

    {490, Topic,    u"Mathematics", u"PowersIndices", u"Powers and Indices"}, // topic 69
    {491, SubTopic, u"PowersIndices", u"", u"Powers of a Number"},
    {492, SubTopic, u"PowersIndices", u"", u"Fractional Indices"},
    {493, SubTopic, u"PowersIndices", u"", u"Multiplying Numbers with Indices"},
    {494, SubTopic, u"PowersIndices", u"", u"Dividing Numbers with Indices"},
    {495, SubTopic, u"PowersIndices", u"", u"Multiplying and Dividing Standard Form Numbers"},

    {496, Topic,    u"Mathematics", u"Simplifying", u"Simplifying"}, // topic 70
    {497, SubTopic, u"Simplifying", u"", u"Removing Brackets 1"},
    {498, SubTopic, u"Simplifying", u"", u"Removing Brackets 2"},
    {499, SubTopic, u"Simplifying", u"", u"Removing Brackets 3"},
    {500, SubTopic, u"Simplifying", u"", u"Factorising 1"},
    {501, SubTopic, u"Simplifying", u"", u"Factorising 2"},
    {502, SubTopic, u"Simplifying", u"", u"Factorising 3"},

    {503, Topic,    u"Mathematics", u"LinearEquations", u"Equations"}, // topic 71
    {504, SubTopic, u"LinearEquations", u"", u"Simple Linear Equation 1"},
    {505, SubTopic, u"LinearEquations", u"", u"Simple Linear Equation 2"},
    {506, SubTopic, u"LinearEquations", u"", u"Simple Linear Equation 3"},
    {507, SubTopic, u"LinearEquations", u"", u"Simple Linear Equation 4"},
    {508, SubTopic, u"LinearEquations", u"", u"Solving Linear Equation 5"},
    {509, SubTopic, u"LinearEquations", u"", u"Solving Linear Equation 6"},
    {510, SubTopic, u"LinearEquations", u"", u"Solving Linear Equation 7"},

    {511, Topic,    u"Mathematics", u"Graphing", u"Graphing"}, // topic 72
    {512, SubTopic, u"Graphing", u"", u"Horizontal Graph: y = n"},
    {513, SubTopic, u"Graphing", u"", u"Vertical Graph: x = n"},
    {514, SubTopic, u"Graphing", u"", u"Diagonals Graph: y = x and y = Nx"},
    {515, SubTopic, u"Graphing", u"", u"Straight Line Graph: y = mx + c"},
    {516, SubTopic, u"Graphing", u"", u"Quadratic Graph: y = ax²"},
    {517, SubTopic, u"Graphing", u"", u"Quadratic Graph: y = ax² + bx + c"},
    {518, SubTopic, u"Graphing", u"", u"Simultaneous Equations: y = -x, y = mx + c"},
    {519, SubTopic, u"Graphing", u"", u"Gradient of a Point on a Curve"},
    {520, SubTopic, u"Graphing", u"", u"Gradient of a Curve"},
    {521, SubTopic, u"Graphing", u"", u"Distance / Time Graph"},

    {522, Topic,    u"Mathematics", u"SlopeTranslation", u"Slope and Translation"}, // topic 73
    {523, SubTopic, u"SlopeTranslation", u"", u"Positive Gradient or Elevation"},
    {524, SubTopic, u"SlopeTranslation", u"", u"Negative Gradient or Depression"},
    {525, SubTopic, u"SlopeTranslation", u"", u"X-Y Coordinates"},
    {526, SubTopic, u"SlopeTranslation", u"", u"The Slope of a Line"},
    {527, SubTopic, u"SlopeTranslation", u"", u"Translation"},
    {528, SubTopic, u"SlopeTranslation", u"", u"Reflection"},

    {529, Topic,    u"Mathematics", u"CurvesAngleConversion", u"Curves and Angle Conversion"}, // topic 74
    {530, SubTopic, u"CurvesAngleConversion", u"", u"Sine Curve"},
    {531, SubTopic, u"CurvesAngleConversion", u"", u"Combining Sine Curves"},
    {532, SubTopic, u"CurvesAngleConversion", u"", u"Cosine Curve"},
    {533, SubTopic, u"CurvesAngleConversion", u"", u"Tangent Curve"},
    {534, SubTopic, u"CurvesAngleConversion", u"", u"Degrees to Radians"},
    {535, SubTopic, u"CurvesAngleConversion", u"", u"Radians to Degrees"},

    {536, Topic,    u"Mathematics", u"PersonalFinance", u"Personal Finance"}, // topic 75
    {537, SubTopic, u"PersonalFinance", u"", u"Wages and Salaries"},
    {538, SubTopic, u"PersonalFinance", u"", u"VAT (Value Added Tax)"},
    {539, SubTopic, u"PersonalFinance", u"", u"Hire Purchase and Credit"},
    {540, SubTopic, u"PersonalFinance", u"", u"Simple Interest"},
    {541, SubTopic, u"PersonalFinance", u"", u"Foreign Currency Conversion"},
    {542, SubTopic, u"PersonalFinance", u"", u"Income Tax"},

    {543, Topic,    u"Mathematics", u"DataAnalysis", u"Data Analysis"}, // topic 76
    {544, SubTopic, u"DataAnalysis", u"", u"Frequency Distribution"},
    {545, SubTopic, u"DataAnalysis", u"", u"Standard Deviation"},
    {546, SubTopic, u"DataAnalysis", u"", u"Pie Chart"},
    {547, SubTopic, u"DataAnalysis", u"", u"Probability Tree"},
    {548, SubTopic, u"DataAnalysis", u"", u"Probability Addition Law"},
    {549, SubTopic, u"DataAnalysis", u"", u"Probability Multiplication Law"},
    {550, SubTopic, u"DataAnalysis", u"", u"Quartiles"},
    {551, SubTopic, u"DataAnalysis", u"", u"Cumulative Frequency, Box Plot"},
    {552, SubTopic, u"DataAnalysis", u"", u"Continuous Even Distribution"},
    {553, SubTopic, u"DataAnalysis", u"", u"Sampling Theory"},
    {554, SubTopic, u"DataAnalysis", u"", u"Correlation Analysis"},
    {555, SubTopic, u"DataAnalysis", u"", u"Moving Average"},
    {556, SubTopic, u"DataAnalysis", u"", u"Seasonality"},

    // Topics added after the first 556 positions, shown beside the topics they belong with.
    {557, Topic,    u"Electrical", u"Oscillators", u"Oscillators", false, u"ActiveTransistorCircuits"}, // topic 77
    {558, SubTopic, u"Oscillators", u"", u"Positive Feedback"},
    {559, SubTopic, u"Oscillators", u"", u"RF Variable Frequency Oscillator"},
    {560, SubTopic, u"Oscillators", u"", u"Phase Shift Oscillator"},
    {561, SubTopic, u"Oscillators", u"", u"Wien Bridge Oscillator"},
    {562, SubTopic, u"Oscillators", u"", u"Astable Multivibrator"},
    {563, SubTopic, u"Oscillators", u"", u"Unijunction Transistor"},
    {564, SubTopic, u"Oscillators", u"", u"UJT Oscillator"},

    {565, Topic,    u"Electrical", u"LogicInterfacing", u"Logic Interfacing"}, // topic 78
    {566, SubTopic, u"LogicInterfacing", u"", u"Logic Buffer Stage"},
    {567, SubTopic, u"LogicInterfacing", u"", u"Bipolar Transistor Driver"},
    {568, SubTopic, u"LogicInterfacing", u"", u"CMOS to TTL Logic Interface"},
    {569, SubTopic, u"LogicInterfacing", u"", u"Clock Pulse Generator"},

    {570, Topic,    u"Electrical", u"FlipFlop", u"Flip-flops"}, // topic 79
    {571, SubTopic, u"FlipFlop", u"", u"NAND RS Flip-flop"},
    {572, SubTopic, u"FlipFlop", u"", u"NOR RS Flip-flop"},
    {573, SubTopic, u"FlipFlop", u"", u"Clocked RS Flip-flop"},
    {574, SubTopic, u"FlipFlop", u"", u"D Type Flip-flop"},
    {575, SubTopic, u"FlipFlop", u"", u"T Type Flip-flop"},
    {576, SubTopic, u"FlipFlop", u"", u"Master Slave Flip-flop"},
    {577, SubTopic, u"FlipFlop", u"", u"JK Flip-flop"},

    {578, Topic,    u"Electrical", u"DataFiles", u"Data Files"}, // topic 80
    {579, SubTopic, u"DataFiles", u"", u"Fixed Length Record"},
    {580, SubTopic, u"DataFiles", u"", u"Sequential Files"},
    {581, SubTopic, u"DataFiles", u"", u"Index Sequential Files"},
    {582, SubTopic, u"DataFiles", u"", u"Random Access Hash Tables"},
    {583, SubTopic, u"DataFiles", u"", u"Locating Individual Records"},
    {584, SubTopic, u"DataFiles", u"", u"Check Digits"},
    {585, SubTopic, u"DataFiles", u"", u"Parity Error Checking"},
    {586, SubTopic, u"DataFiles", u"", u"Cyclic Redundancy Check"},

    {587, Topic,    u"Mathematics", u"Algebra0", u"Algebra 0", false, u"AlgebraRules"}, // topic 81
    {588, SubTopic, u"Algebra0", u"", u"Simplest of Algebra"},
    {589, SubTopic, u"Algebra0", u"", u"Balancing an Equation"},
    {590, SubTopic, u"Algebra0", u"", u"Algebra Rules"},
    {591, SubTopic, u"Algebra0", u"", u"Order of Operations"},
    {592, SubTopic, u"Algebra0", u"", u"Solving Addition and Subtraction Equations"},
    {593, SubTopic, u"Algebra0", u"", u"Solving Multiplication and Division Equations"},
    {594, SubTopic, u"Algebra0", u"", u"Simplify an Expression by Combining Like Terms"},
    {595, SubTopic, u"Algebra0", u"", u"Solving more Complex Equations"},
}};
// clang-format on

} // namespace

// Gives a read-only view of the whole table without copying a row. The table is a constant with
// static lifetime, so the span and pointers taken from it stay valid for the whole run, and
// callers own nothing. Rows come in position order, which is not the order of display: Oscillators
// is row 557, after all the Mathematics topics up to 556, yet its parent is Electrical and its
// last field names ActiveTransistorCircuits. Each parent's row stands before the rows that name
// it, so one forward pass meets a category before its topics and a topic before its sub-topics.
std::span<const ContentsNode> contentsNodes() {
    // The array converts to a span that carries its length, so a caller can loop over it without
    // knowing ContentsNodeCount. The element type is const, so nothing can be written to the table
    // through the view.
    return Nodes;
}

// Looks up one node by its position, with no search: the rows are numbered without gaps, so the
// position alone fixes the row. The result points into the same table that contentsNodes() views,
// so it must not be deleted and stays valid for the whole run. A position outside the table gives
// nullptr, which callers have to test before use. Categories and topics are found as well as
// sub-topics, unlike in dispatchPosition, which gives nothing for them: position 4 yields the
// topic "DC Current Flow" here but no target there.
const ContentsNode* contentsNodeAt(int position) {
    // Both ends are inclusive, so the first and last positions are themselves valid. The test has
    // to come before the subtraction and the cast below: a position under the first would give a
    // negative difference, which turns into a huge std::size_t, and the array's operator[] makes
    // no promise to check its index.
    if (position < FirstContentsPosition || position > LastContentsPosition)
        return nullptr;
    // Positions count from the first row's number while the array counts from 0, hence the
    // subtraction. The rows start at 1, so position 5 reads index 4, the sub-topic "Conductor",
    // and position 595 reads index 594, the last row. This holds only while every row stands at
    // the index its own number gives. A row inserted or removed in the middle would shift all
    // later ones, and the lookup would then return a neighbour without any error; the topic
    // ranges, which are also expressed in positions, would have to move with it.
    return &Nodes[static_cast<std::size_t>(position - FirstContentsPosition)];
}

} // namespace contents
