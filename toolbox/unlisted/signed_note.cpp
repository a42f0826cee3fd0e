// The note line of the signed-number calculators.
#include "toolbox/unlisted/signed_note.h"

#include "common/drawing/sketch.h"
#include "common/shared_state.h"

void drawSignedNumberNote(const QString& line) {
    XOffset = 0;
    YScale = 1.28f;
    draw::text(67, 47, line, boldText(Black));
}
