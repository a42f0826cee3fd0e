// The disk pack the data files window draws beside its index, hash and bucket drawings.
#pragma once

// Six platters stacked upwards from BaseY, centred on CentreX, each with three tracks and ten
// sector marks; the labels stay the caller's.
void DrawDiskPack(float CentreX, float BaseY);
