// The topic notes of the oscillators window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace OscillatorsNotes {

// The adjacent quoted pieces inside one QStringLiteral join into a single paragraph, so each piece
// has to carry its own trailing space or two words run together. The text leans on the starting
// values in Oscillators::Values: a gain of 5 with 2.5% feedback gives a loop product of 0.125, and
// the usual formula 5 / (1 - 0.125) raises the gain to about 5.71. The negative feedback formula
// differs just in the sign, 5 / (1 + 0.125), or about 4.44, which is the small change the last
// paragraph means.
inline const QStringList PositiveFeedback{
    QStringLiteral("Positive feedback returns part of the output to the input in the same "
                   "phase. Here the feedback is given as a percentage instead of a ratio, to "
                   "keep the calculations easy to follow."),
    QStringLiteral("The reinforced input drives the output higher still. Most amplifiers must "
                   "avoid this, as in the howl of a microphone held too near its loudspeaker, "
                   "but an oscillator exploits it."),
    QStringLiteral("Change the defaults slightly and watch the input and output amplitudes: a "
                   "few per cent of feedback maintains oscillation, and the stage gain just "
                   "covers the circuit losses."),
    QStringLiteral("The calculation is the opposite of the negative feedback one, with a small "
                   "change to the formula. The feedback must be exactly in phase, or it partly "
                   "cancels.")};

// The two reversals of 180° make up the 360° that brings the feedback back in phase. The resonant
// frequency is 1 / (2π√(LC)): 0.25 H with 0.1 µF gives about 1007 Hz, which shows how large the
// parts become at low frequencies. The ° sign is a non-ASCII character in a UTF-16 literal, so the
// source has to stay in an encoding the compiler reads correctly.
inline const QStringList RfOscillator{
    QStringLiteral("RF variable frequency oscillators generate the sine wave carrier and need "
                   "in-phase positive feedback. The common emitter stage inverts by 180°; "
                   "bipolar transistors or FETs are used, as RF lies beyond operational "
                   "amplifiers."),
    QStringLiteral("The winding of L2 adds a further 180°, so the output is regenerative, with "
                   "just enough feedback to cover the losses."),
    QStringLiteral("The output frequency is the resonant frequency of L1 and C1, the user's "
                   "front panel control. Sine generators of this kind are kept for RF: at low "
                   "frequencies the tuned circuit values grow too large, and at high ones "
                   "stray capacitance disturbs the frequency."),
    QStringLiteral("Stability needs good design, close tolerance parts, a stable supply, "
                   "screening and distance from transformers.")};

// The wording is tied to a ladder of three sections, 3 × 60° = 180°, so a drawing with another
// number of sections would need new text. The minus sign of -29 stands for the ladder's reversal:
// a stage gain just above 29 makes up the loss. For three equal, unloaded sections the standard
// formula is 1 / (2π√6 × RC), about 260 Hz for 2500 Ω and 0.1 µF.
inline const QStringList PhaseShift{
    QStringLiteral("The RC ladder gives the 180° reversal that, added to the transistor's 180°, "
                   "makes 360° of positive feedback. Ideally each section adds 60°, but the "
                   "calculation shows a slightly different figure."),
    QStringLiteral("Real stage values differ by their tolerance, and R3 lies in parallel with "
                   "the transistor's input resistance."),
    QStringLiteral("Text books quote the ladder's attenuation ß as -29 from Vin to Vout, so the "
                   "gain must be slightly greater to keep the circuit oscillating."),
    QStringLiteral("The frequency is fixed: tuning would mean changing all three capacitors and "
                   "resistors together to keep 60° for each section.")};

// The last paragraph quotes a button by its caption, so a new caption has to be repeated here.
// With equal parts the natural frequency is 1 / (2πRC), about 637 Hz for 2500 Ω and 0.1 µF, and
// there the divider returns one third of the output in phase.
inline const QStringList WienBridge{
    QStringLiteral("The Wien bridge feeds back ß through an AC voltage divider with equal R1, R2 "
                   "and C1, C2. The amount of feedback depends on the capacitors' reactance "
                   "within the divider's impedance; the output is a fixed frequency sine "
                   "wave."),
    QStringLiteral("The oscillator's gain results largely from the negative feedback across "
                   "R4."),
    QStringLiteral("Click Change Freq and force frequencies around the natural frequency: the "
                   "feedback amplitude peaks near it and falls off on both sides, and the 0° "
                   "phase angle holds only at resonance.")};

// The second paragraph covers both cases, but the starting values in Oscillators::Values show the
// unequal one: R1 × C1 is 10 ms and R2 × C2 is 250 ms, so mark and space differ by 25 to 1.
inline const QStringList Astable{
    QStringLiteral("The astable multivibrator is a free running oscillator with two square "
                   "wave outputs 180° apart, its frequency set by R1, C1 and R2, C2."),
    QStringLiteral("Equal values give a square wave; unequal ones change the mark (t1) and the "
                   "space (t2)."),
    QStringLiteral("Each transistor saturates while the charge on a capacitor cuts the other "
                   "off: a collector swinging between 0V and 6V drives the opposite base "
                   "low."),
    QStringLiteral("The ON and OFF states of TR1 and TR2 therefore swap in a regenerative, very "
                   "fast action that produces the square waves.")};

// VRB1 is the stand-off ratio times the voltage between the bases. With a ratio of 0.6, 10 V
// across the bar and a junction drop of 0.6 V, conduction starts at 6 + 0.6 = 6.6 V.
inline const QStringList Unijunction{
    QStringLiteral("The UJT is an N-type silicon bar with bases B1 and B2 at its ends and an "
                   "emitter joined through a PN junction part way along. The equivalent circuit "
                   "shows two resistances in series whose ratio is the intrinsic stand-off "
                   "ratio."),
    QStringLiteral("With a low emitter voltage the junction is reverse biased, and IB2 follows "
                   "from Ohm's law."),
    QStringLiteral("Above Vd + VRB1 the junction conducts heavily (at VEpeak): the E-B1 voltage "
                   "collapses while the emitter current rises, a negative resistance used in "
                   "relaxation oscillators."),
    QStringLiteral("The device has two stable states; comparators built from operational "
                   "amplifiers have largely replaced it.")};

// This list uses VEpeak in the sense given in the Unijunction list, so the two have to keep the
// same term. As an example of the time constant, 10 kΩ with 1 µF gives 10 ms, and doubling either
// part doubles it.
inline const QStringList UjtOscillator{
    QStringLiteral("The UJT relaxation oscillator is a pulse generator for SCR control: C1 "
                   "charges exponentially through R1 with the time constant R1 × C1, and at "
                   "VEpeak the junction conducts and discharges C1."),
    QStringLiteral("The surge of emitter current raises the voltage across Rout sharply until "
                   "C1 falls to the VEB1 saturation point; then the output falls and the cycle "
                   "repeats, at a frequency set by R1 and C1."),
    QStringLiteral("A low resistor in the B2 lead gives an output in antiphase. In SCR control "
                   "VBB comes from the rectified positive half cycle of the mains, and R1 sets "
                   "the conduction period.")};

} // namespace OscillatorsNotes
