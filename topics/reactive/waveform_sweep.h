// A sweep of charging or decay steps drawn one beside another, 50 units apart from x 50 to
// 300: the steps since the last wipe, so that every redraw can draw them again.
#pragma once

class WaveformSweep {
public:
    static constexpr int MostSteps = 6;

    // No step yet: the next drawing takes the first.
    void restart() { steps_ = 0; }
    // The first drawing of a sweep takes its first step.
    void takeFirstStepIfNone() {
        if (steps_ == 0)
            steps_ = 1;
    }
    // One more step; the step after the sixth wipes the area and starts again at x 50.
    void advance() { steps_ = steps_ >= MostSteps ? 1 : steps_ + 1; }

    int steps() const { return steps_; }
    // The left edge of step k (0 for the first).
    static int positionOf(int k) { return 50 + 50 * k; }

private:
    int steps_ = 0;
};
