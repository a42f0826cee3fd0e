// The search steps: the planned calls carried out on the contents window and the windows.
#include "contents/contents_search.h"

#include "common/shared_state.h"
#include "contents/current_form.h"
#include "contents/korvane_tree_index.h"
#include "contents/search_steps.h"
#include "contents/topic_windows.h"
#include "platform/forms/form_registry.h"
#include "platform/values/vb_error.h"

namespace {

// The contents window's single instance, loaded (not shown) when it is not open.
KorvaneTreeIndex& contentsWindow() {
    auto* window =
        vb::forms().form<KorvaneTreeIndex>(QString::fromLatin1(KorvaneTreeIndex::FormName));
    if (window == nullptr)
        throw vb::Error(vb::ErrorNumber::ObjectDoesNotSupport);
    return *window;
}

void unloadTopicWindow(const QString& name) {
    vb::Form* form = vb::forms().loaded(name);
    if (form == nullptr)
        return;
    const bool wasCurrent = CurrentForm == form;
    if (form->Unload() && wasCurrent)
        CurrentForm.clear(); // no step may work on a window that has gone
}

void carryOut(const QList<contents::SearchAction>& actions) {
    std::int16_t blank = False;
    for (const contents::SearchAction& action : actions) {
        switch (action.kind) {
        case contents::SearchActionKind::Open:
            blank = False;
            ContentsPosition = static_cast<std::int16_t>(action.position);
            vb::skipOnError([&] { contentsWindow().Contents(ContentsPosition, blank, True); });
            break;
        case contents::SearchActionKind::Unload:
            vb::skipOnError([&] { unloadTopicWindow(action.window.toString()); });
            break;
        case contents::SearchActionKind::SetUp:
            vb::skipOnError([] { contents::currentForm().Move(0, 0); });
            contents::raiseAndSetUpCurrentForm();
            ShowPositionInOpenContents(action.position);
            break;
        }
    }
}

} // namespace

void SearchForward_Click() {
    carryOut(contents::planSearchForward(ContentsPosition, contents::opensRegisteredWindow));
}

void SearchBack_Click() {
    carryOut(contents::planSearchBack(ContentsPosition, contents::opensRegisteredWindow));
}
