#pragma once
// A whole drawing run to its end or stopped by an error that is said. A drawing skips a
// failing primitive and goes on, so an error that ends the whole of it is a fault of the page;
// swallowed, it would leave half a picture without a word. The stop is logged where developers
// look, and kept for the probe and the sweeps to read.
#include "platform/values/vb_error.h"

#include <QString>
#include <QtGlobal>
#include <utility>

class DrawingStop {
public:
    // Runs `drawing`; an error that ends it is kept and logged as `owner`'s `what`. A run that
    // reaches its end leaves what an earlier run kept: call clear() where a new picture starts.
    template <typename Drawing>
    void run(const QString& owner, const QString& what, Drawing&& drawing) {
        try {
            std::forward<Drawing>(drawing)();
        } catch (const vb::Error& failure) {
            reason_ =
                QStringLiteral("error %1, %2").arg(failure.number()).arg(failure.description());
            qWarning("%s: the drawing of \"%s\" stopped at %s", qPrintable(owner), qPrintable(what),
                     qPrintable(reason_));
        }
    }

    void clear() { reason_.clear(); }
    // "error 6, Overflow", or empty when every drawing since the last clear() reached its end.
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};
