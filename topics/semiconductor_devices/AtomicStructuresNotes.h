// The topic notes of the atomic structures window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace AtomicStructuresNotes {

// Adjacent literals join into one paragraph and a comma starts the next, so a lost comma silently
// merges two paragraphs. Each broken line carries its own trailing space for the same reason. The
// letters K to N are those of the legend and of the shells picture.
inline const QStringList Hydrogen{
    QStringLiteral("All matter is made of atoms held together in a lattice. Each atom has a "
                   "nucleus of protons and neutrons with electrons in orbit around it."),
    QStringLiteral("Hydrogen, the simplest atom, has one proton and one electron. The path of "
                   "the electron is called a shell, and the shells are lettered K, L, M and N "
                   "from the nucleus outwards."),
    QStringLiteral("Electrons carry a negative charge and protons a positive one. A neutral atom "
                   "has equal numbers of each."),
    QStringLiteral("An electron forced out of its atom leaves the atom positive, and the atom "
                   "takes an electron from its neighbour. This movement of electrons from atom "
                   "to atom is current flow.")};

// Written for the general picture of concentric rings, so it gives no electron counts; those
// appear only in the legends of the single atoms.
inline const QStringList Shells{
    QStringLiteral("Atoms can be drawn as a nucleus with concentric shells, K to N, each holding "
                   "a number of electrons."),
    QStringLiteral("There will be an equal number of protons in the atom nucleus to maintain an "
                   "electrical balance, i.e. neutral state."),
    QStringLiteral("The electrons of the outer shell are held less firmly by the nucleus; they "
                   "are the ones that can be freed to carry a current.")};

// Introduces the valence diagram, which first appears with this atom, so the explanation belongs
// here and not with the later elements.
inline const QStringList Carbon{
    QStringLiteral("Current is the movement of free electrons towards a positive potential."),
    QStringLiteral("Carbon in the form of graphite conducts, and is used to make resistors."),
    QStringLiteral("Only the outer electrons, the valence electrons, take part in conduction, so "
                   "the valence diagram shows just those.")};

// Introduces holes and impurities before the doped materials notes rely on both words.
inline const QStringList Silicon{
    QStringLiteral("Pure silicon forms a crystal and is a good insulator."),
    QStringLiteral("Adding a tiny amount of an impurity gives it either free electrons or a "
                   "shortage of electrons."),
    QStringLiteral("The doped silicon then conducts, by electrons or by holes, the places left "
                   "by missing electrons.")};

// The single outer electron is the 1 in the N shell that ShowCopperAtom passes; text and picture
// have to agree.
inline const QStringList Copper{
    QStringLiteral("Copper is a cheap, good conductor: its single outer electron is easily "
                   "freed."),
    QStringLiteral("Weakly bound free electrons are moved by heat or radiation as well as by a "
                   "voltage, and their random movement is heard as noise."),
    QStringLiteral("A moving magnetic field also moves the free electrons, the coupling a "
                   "transformer uses.")};

// Compares with silicon, which has the same valence of 4 in its diagram; germanium's outer
// electrons are drawn in N, silicon's in M.
inline const QStringList Germanium{
    QStringLiteral("Germanium releases its outer electrons more readily than silicon, which makes "
                   "its conduction harder to control, and it has largely been replaced by "
                   "silicon."),
    QStringLiteral("Germanium diodes have a forward voltage of only about 0.2V."),
    QStringLiteral("The number of free carriers grows with temperature, more current warms the "
                   "device further and it can run away with itself: thermal runaway."),
    QStringLiteral("Circuits protect against thermal runaway with negative feedback.")};

// The dotted circles are the orbits ShowCovalentBonds draws under its atoms, so a change to their
// look needs a change here. The degree sign is not ASCII: the file must be saved in the encoding
// the compiler expects, or the note shows the wrong character.
inline const QStringList CovalentBonds{
    QStringLiteral("Neighbouring atoms share their valence electrons in covalent bonds: each "
                   "silicon atom bonds with four neighbours, drawn here in two dimensions."),
    QStringLiteral("The balance of attraction and repulsion between nuclei and shared electrons "
                   "holds the crystal together."),
    QStringLiteral("The dotted circles show the paths the shared electrons follow between the "
                   "atoms."),
    QStringLiteral("Both silicon and germanium at absolute zero temperature (-273°C) are perfect "
                   "insulators. At room temperature some bonds break and free electrons, and "
                   "the controlled creation of free electrons makes semi-conduction possible.")};

// The button is the one trigger shown for this row, and the two types follow the order in which it
// steps through them. The free fifth electron is the extra one drawn beside the "+5" nucleus, and
// the hole is the yellow disc below the "+3" one. The wording on carriers, donor and acceptor
// repeats the labels in ShowDopedMaterials, so both should be edited together.
inline const QStringList DopedMaterials{
    QStringLiteral("Pure silicon is doped to make N-type or P-type material. Press the button to "
                   "see each."),
    QStringLiteral("N-type: a pentavalent impurity gives each of its atoms a fifth, free "
                   "electron. Electrons are the majority carriers and the impurity is a donor."),
    QStringLiteral("P-type: a trivalent impurity leaves a hole in one bond of each of its atoms. "
                   "Holes are the majority carriers and the impurity is an acceptor."),
    QStringLiteral("Doped material alone is only a resistance: it becomes a diode when the two "
                   "types are fused into a junction.")};

} // namespace AtomicStructuresNotes
