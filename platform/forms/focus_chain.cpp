// The widgets of one window in focus-chain order.
#include "platform/forms/focus_chain.h"

#include <QWidget>
#include <algorithm>

namespace vb {

QList<QWidget*> focusChainOf(const QWidget& window) {
    const QList<QWidget*> inside = window.findChildren<QWidget*>();
    // Every widget inside the window and not a window itself is in the window's chain.
    qsizetype unmet = std::count_if(inside.cbegin(), inside.cend(),
                                    [&window](const QWidget* w) { return window.isAncestorOf(w); });
    QList<QWidget*> chain;
    chain.reserve(unmet);
    for (QWidget* w = window.nextInFocusChain(); w != &window && unmet > 0;
         w = w->nextInFocusChain()) {
        if (window.isAncestorOf(w)) {
            chain.append(w);
            --unmet;
        }
    }
    return chain;
}

} // namespace vb
