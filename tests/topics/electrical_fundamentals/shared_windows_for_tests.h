// What the electrical window tests add to TopicFixture: the shared windows the toolbar and the
// drawings open (notes, calculations, chart, printing), the toolbar's shown buttons and the
// contents window.
#pragma once

#include "contents/korvane_tree_index.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/toolbar_button.h"
#include "shell/calc_form.h"
#include "shell/plotform.h"
#include "shell/printing.h"
#include "shell/sub_text.h"
#include "shell/theory.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace electrical::test {

inline void registerSharedWindows(vb::FormRegistry& registry) {
    registry.add(Theory::formName(), [] { return std::make_unique<Theory>(); });
    registry.add(SubText::formName(), [] { return std::make_unique<SubText>(); });
    registry.add(CalcForm::formName(), [] { return std::make_unique<CalcForm>(); });
    registry.add(Plotform::formName(), [] { return std::make_unique<Plotform>(); });
    registry.add(Printing::formName(), [] { return std::make_unique<Printing>(); });
}

// The shown toolbar buttons by index, blank-separated ("1 2 3 6 7").
inline QString shownButtons(const vb::Toolbar& toolbar) {
    QStringList shown;
    for (int i = 1; i <= toolbar.ButtonCount(); ++i) {
        if (toolbar.Buttons(i).Visible())
            shown.append(QString::number(i));
    }
    return shown.join(QLatin1Char(' '));
}

inline KorvaneTreeIndex& contentsWindow(vb::FormRegistry& registry) {
    return *registry.form<KorvaneTreeIndex>(QString::fromLatin1(KorvaneTreeIndex::FormName));
}

} // namespace electrical::test
