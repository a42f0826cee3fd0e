// The stepping of the geometric constructions (which steps a drawing shows, what a click on
// the step button does, the button's caption) and the compass chord that copies an angle.
#pragma once

#include <QString>
#include <cstdint>

// How far a construction is shown: until the first click on the step button it is shown
// complete; from then on step 0 up to `step`.
struct ConstructionProgress {
    std::int16_t step = 0;
    bool stepping = false;
};

// The progress after a click on the step button of a construction of `stepCount` steps: the
// first click shows step 0 alone, every further one adds a step, and the click after the last
// step starts again at step 0.
ConstructionProgress advanceConstruction(ConstructionProgress progress, int stepCount);

// Whether the parts of step k are drawn.
bool constructionStepShown(ConstructionProgress progress, int k);

// The step button's caption: the step the next click shows, counted from 1 ("Step 2."), and
// "Step 1." when the construction is shown complete or at its last step.
QString nextStepCaption(ConstructionProgress progress, int stepCount);

// The chord that the compasses span across an angle of `degrees` on an arc of `radius`,
// 2 x radius x sin(degrees / 2), in single precision.
float compassChord(float radius, float degrees);

// The direction in whole degrees, halves to even, from the point Q at `radius` along the base
// line to the point R at `degrees` on the same arc: 180 - (90 - degrees / 2).
std::int16_t chordDirection(float degrees);
