// The signed-number subtraction calculator.
#include "toolbox/unlisted/TB_Subpos.h"

#include "common/framework/window_factory.h"
#include "common/shared_state.h"
#include "toolbox/unlisted/signed_calculations.h"
#include "toolbox/unlisted/signed_note.h"

#include <vector>

// Subtracts two to six signed decimal numbers, the later ones from the first. The constructor
// hands the base window a description of the entry list, with the note drawer and the result
// function as callbacks. The result function gathers the entries in list order, which matters
// because the first is the one subtracted from, and leaves the arithmetic and the rows to
// signedDifferenceResults.
TB_Subpos::TB_Subpos()
    : CalculatorWindow(
          {.name = formName(),
           .caption = QStringLiteral("Subtracting Positive and Negative Numbers"),
           .list = CalculatorList{.fieldName = QStringLiteral("Nvalue"),
                                  .buttonPrefix = QStringLiteral("N"),
                                  .quantity = Quantity::DecimalNumber,
                                  .magnitude = false,
                                  .format = &plainDecimalField,
                                  .valuesStartEmpty = true,
                                  .title = QStringLiteral("Subtracted Values."),
                                  .draw = note(&TB_Subpos::DrawDifference),
                                  .example = QStringLiteral("n1 = -456 : n2 = -30.14 : n3 = 126.4"),
                                  .results = results(&TB_Subpos::difference)}}) {
    TestInputBox->SetFontName(QStringLiteral("Comic Sans MS"));
}

void TB_Subpos::DrawDifference() {
    drawSignedNumberNote(QStringLiteral("Total = (-n1)  -  (-n2)  -  n3  - ....."));
}

// Any count but 2 to 6 leaves the result as it was.
std::optional<CalculatorResults> TB_Subpos::difference() const {
    // Set ahead of the count check, so it takes effect even when no result is returned.
    YScale = 1;
    if (ValueCount < 2 || ValueCount > MaxListValues)
        return std::nullopt;
    // Optional elements let an entry reach the calculation as absent instead of as 0.
    std::vector<std::optional<double>> values;
    for (int i = 0; i < ValueCount; ++i)
        values.push_back(listEntry(i));
    return signedDifferenceResults(values);
}

KORVANE_WINDOW_FACTORY(TB_Subpos)
