// The active transistor circuits window's models: the sensor dividers on 12 V, the light
// operated switch's junction, and the relay circuits' junction voltages, with their worked
// lines.
#pragma once

#include "common/format/worked_line.h"

#include <QList>
#include <QString>

// The sensor's resistance in each condition: an LDR dark or bright, a thermistor cold or hot.
float activeLdrResistance(bool bright);
float activeThermistorResistance(bool hot);

// Two 12 V dividers of R1 (10 kilohms) and the sensor: A across the sensor, B across R1.
struct ActiveDivider {
    float current = 0;
    float outputA = 0;
    float outputB = 0;
};
ActiveDivider activeDivider(float sensor);
QList<WorkedLine> activeDividerLines(float sensor, const ActiveDivider& divider);

// The light operated switch's junction: R1 of 10k and the LDR dividing 5 V, worked in
// double as its line prints it.
float activeSwitchJunction(float sensor);
WorkedLine activeSwitchLine(float sensor, float junction);

// The relay circuits on 5 V with VR1 set to 1 kilohm: below the LDR (light switches on) or
// above the thermistor (cold switches on).
float activeLdrRelayJunction(float sensor);
float activeThermistorRelayJunction(float sensor);
WorkedLine activeRelayLine(bool thermistor, float sensor, float junction);
