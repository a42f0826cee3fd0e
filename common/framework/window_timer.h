// A window's timer as the topic windows create them: named, stopped until the window starts
// it, ticking at its interval.
#pragma once

#include <QString>

class QWidget;

namespace vb {
class Timer;
}

// A stopped timer owned by `parent`, under `name`, with its interval in milliseconds.
vb::Timer* makeTimer(QWidget* parent, const QString& name, int intervalMs);
