// The stepping of the geometric constructions and the compass chord.
#include "topics/mensuration/geometry_calculations.h"

#include "platform/values/degree_trigonometry.h"
#include "platform/values/number_text.h"
#include "topics/mensuration/area_calculations.h"

#include <cmath>

// Turns a construction's progress into the steps drawn and the button's caption, and gives the
// chord and direction that copy an angle; progress goes by value, so a caller must store what
// advanceConstruction returns.
ConstructionProgress advanceConstruction(ConstructionProgress progress, int stepCount) {
    if (!progress.stepping)
        return {0, true};
    const int next = progress.step + 1;
    return {static_cast<std::int16_t>(next >= stepCount ? 0 : next), true};
}

bool constructionStepShown(ConstructionProgress progress, int k) {
    return !progress.stepping || progress.step >= k;
}

QString nextStepCaption(ConstructionProgress progress, int stepCount) {
    const int shownLast = progress.stepping ? progress.step : stepCount - 1;
    // Steps count from 0 and captions from 1, hence the + 2: of 5 steps with step 1 shown last,
    // the caption is "Step 3."
    const int next = shownLast + 1 >= stepCount ? 1 : shownLast + 2;
    return QStringLiteral("Step %1.").arg(next);
}

float compassChord(float radius, float degrees) {
    return static_cast<float>(2 * vb::asShown(radius) * vb::sinDegrees(degrees / 2.0));
}

std::int16_t chordDirection(float degrees) {
    return static_cast<std::int16_t>(std::nearbyint(180 - (90 - degrees / 2)));
}
