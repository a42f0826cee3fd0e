// Star and delta networks of three resistors, each into the other, and the meter's shunt,
// multiplier and a source's internal resistance: the formulas, the result rows (a value is ""
// while an input it needs is 0) and the worked lines ("" likewise).
#pragma once

#include "toolbox/calculator_result.h"

#include <QString>

// Star arms Ra, Rb, Rc (to terminals A, B, C) into the delta's sides: Rab = S / Rc,
// Rbc = S / Ra, Rca = S / Rb with S = Ra Rb + Rb Rc + Rc Ra. The worked lines are one for each
// side, S in ohms squared ("Rab = 300R² / 10R = 30R").
CalculatorResults starToDeltaResults(double Ra, double Rb, double Rc);
QString starToDeltaLine(double Ra, double Rb, double Rc);
// Delta sides Rab, Rbc, Rca into the star's arms: Ra = Rab Rca / T, Rb = Rab Rbc / T,
// Rc = Rbc Rca / T with T = Rab + Rbc + Rca. The worked lines are one for each arm.
CalculatorResults deltaToStarResults(double Rab, double Rbc, double Rca);
QString deltaToStarLine(double Rab, double Rbc, double Rca);

// The shunt that makes a meter of full-scale current Im and resistance Rm read the range I:
// Rs = Im Rm / (I - Im). A range equal to Im has no shunt: the value says so ("none: range
// equal to Im") and the worked line ends in "undefined". A range below Im has none either
// ("none: range below Im") and the worked line is "".
CalculatorResults shuntResults(double Im, double Rm, double I);
QString shuntLine(double Im, double Rm, double I);
// The series multiplier for a voltage range V: V / Im - Rm; "none: V / Im below Rm" when the
// meter alone drops more than V at Im.
CalculatorResults multiplierResults(double Im, double Rm, double V);
QString multiplierLine(double Im, double Rm, double V);
// A source's internal resistance from its EMF E and the voltage V on a load drawing I:
// r = (E - V) / I; "none: V above E" when V exceeds E.
CalculatorResults internalResistanceResults(double E, double V, double I);
QString internalResistanceLine(double E, double V, double I);
