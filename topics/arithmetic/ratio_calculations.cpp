// The ratio bar and the proportional shares of the ratio window, in single precision.
#include "topics/arithmetic/ratio_calculations.h"

#include "platform/values/whole_numbers.h"

#include <cmath>

// Scales the terms of a ratio to fixed drawing sizes. Both functions divide by the sum of the
// terms and leave lengths or shares at 0 when that sum is 0. The bar for 1 : 2 : 3 measures about
// 103, 207 and 310 units.
RatioBar ratioBar(float a, float b, float c) {
    RatioBar bar;
    bar.parts = a + b + c;
    if (bar.parts != 0) {
        const float unit = 620.0f / std::fabs(bar.parts);
        bar.lengths[0] = unit * a;
        bar.lengths[1] = unit * b;
        bar.lengths[2] = unit * c;
    }
    const float total = bar.lengths[0] + bar.lengths[1] + bar.lengths[2];
    bar.left = static_cast<float>(vb::CLng((700.0f - total) / 2.0f));
    return bar;
}

RatioShares ratioShares(float quantity, float a, float b, float c) {
    RatioShares result;
    result.parts = a + b + c;
    if (result.parts == 0)
        return result;
    const float terms[3] = {a, b, c};
    float sum = 0;
    for (int k = 0; k < 3; ++k) {
        result.shares[k] = quantity / result.parts * terms[k];
        // Magnitudes are summed so that negative shares cannot cancel: 60 in 1 : 2 : 3 gives 10,
        // 20 and 30, drawn about 33, 67 and 100 high.
        sum += std::fabs(result.shares[k]);
    }
    if (sum == 0)
        return result;
    const float unit = 200.0f / sum;
    for (int k = 0; k < 3; ++k)
        result.heights[k] = result.shares[k] * unit;
    return result;
}
