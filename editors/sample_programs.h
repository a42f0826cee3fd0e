// The workbench's thirteen sample programs and the picker's list of them.
#pragma once

#include <QString>
#include <QStringList>

constexpr int SampleCount = 13;

// The picker's items: "Sample Code." (index 0, which picks nothing), then the samples 1 to 13.
const QStringList& SampleNames();

// Sample 1 to 13 as the programming pane takes it, its lines separated by CR LF; empty for
// any other index.
QString SampleProgram(int index);
