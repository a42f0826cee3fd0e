// The explicit list of the program's windows.
#include "app/window_list.h"

#include "contents/korvane_tree_index.h"
#include "editors/editor_windows.h"
#include "platform/forms/form_registry.h"
#include "shell/calc_form.h"
#include "shell/copy_right.h"
#include "shell/input_form.h"
#include "shell/plotform.h"
#include "shell/printing.h"
#include "shell/sponsor_web_site.h"
#include "shell/sub_text.h"
#include "shell/theory.h"
#include "toolbox/toolbox_windows.h"
#include "topics/topic_windows.h"

#include <memory>

// Fills the registry by pairing a name with a factory for each window. Passing one of the lambdas
// builds nothing by itself: its window is constructed when the lambda is called. The start-up code
// calls this before it shows the main frame, so the names are known by then. The topic, toolbox
// and editor groups add their own windows to the same registry through the three calls at the end.
void registerWindows(vb::FormRegistry& registry) {
    // Each window is added here, as it is built, with one line.
    registry.add(QString::fromLatin1(KorvaneTreeIndex::FormName), KorvaneTreeIndex::factory());
    registry.add(InputForm::formName(), [] { return std::make_unique<InputForm>(); });
    registry.add(Theory::formName(), [] { return std::make_unique<Theory>(); });
    registry.add(SubText::formName(), [] { return std::make_unique<SubText>(); });
    registry.add(CalcForm::formName(), [] { return std::make_unique<CalcForm>(); });
    registry.add(Plotform::formName(), [] { return std::make_unique<Plotform>(); });
    registry.add(Printing::formName(), [] { return std::make_unique<Printing>(); });
    // The name is spelled out here, so it must stay the same as the text this window is opened by.
    registry.add(QStringLiteral("Copy_right"), [] { return std::make_unique<Copy_right>(); });
    registry.add(QStringLiteral("SponsorWebSite"),
                 [] { return std::make_unique<SponsorWebSite>(); });
    addTopicWindows(registry);
    addToolboxWindows(registry);
    addEditorWindows(registry);
}
