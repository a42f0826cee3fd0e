// The ratio window's results as pure functions, in single precision as the window works: a
// ratio as a bar of fixed length, and a quantity shared in a ratio with its columns.
#pragma once

// The ratio a : b : c as a bar 620 units long, centred in the 700-unit picture.
struct RatioBar {
    float parts = 0;       // d = a + b + c
    float lengths[3] = {}; // of a, b and c; 0 when d is 0
    float left = 350;      // the bar's left end: 40 unless d is 0
};
RatioBar ratioBar(float a, float b, float c);

// A quantity x shared in the ratio a : b : c, and the shares as columns 200 units high in all.
struct RatioShares {
    float parts = 0;       // d = a + b + c
    float shares[3] = {};  // x / d × a, b and c; 0 when d is 0
    float heights[3] = {}; // the columns; 0 when the shares are all 0
};
RatioShares ratioShares(float quantity, float a, float b, float c);
