// The signed-number addition calculator.
#include "toolbox/unlisted/TB_Addpos.h"

#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "toolbox/unlisted/signed_calculations.h"
#include "toolbox/unlisted/signed_note.h"

#include <algorithm>
#include <span>

// Sets up a window that adds a list of signed numbers. The constructor gives the base window one
// list description, with DrawSum() as its note and total() as the source of its results. total()
// takes the entries from ValueCount and ListValue, which this class does not declare, and leaves
// the adding to signedSumResults.
TB_Addpos::TB_Addpos()
    : CalculatorWindow(
          {.name = formName(),
           .caption = QStringLiteral("Adding Positive and Negative Numbers"),
           .list = CalculatorList{.fieldName = QStringLiteral("Nvalue"),
                                  .buttonPrefix = QStringLiteral("N"),
                                  .quantity = Quantity::DecimalNumber,
                                  .magnitude = false,
                                  .format = &plainDecimalField,
                                  .title = QStringLiteral("Values to be Added."),
                                  .draw = note(&TB_Addpos::DrawSum),
                                  .example = QStringLiteral("n1 = 456 : n2 = -30.14 : n3 = -126.4"),
                                  .results = results(&TB_Addpos::total)}}) {}

void TB_Addpos::DrawSum() {
    drawSignedNumberNote(QStringLiteral("Total = n1   +   (-n2)   +   n3  + ....."));
}

std::optional<CalculatorResults> TB_Addpos::total() const {
    YScale = 1;
    // Caps the span at MaxListValues entries and turns a negative count into 0, which the cast to
    // size_t would otherwise make a huge length.
    const int counted = std::clamp<int>(ValueCount, 0, MaxListValues);
    return signedSumResults(std::span<const double>(ListValue, static_cast<std::size_t>(counted)));
}

KORVANE_WINDOW_FACTORY(TB_Addpos)
