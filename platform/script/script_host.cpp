// The answers a script engine gives itself when no host answers for it.
#include "script_host.h"

#include <chrono>

namespace vb {

QString ScriptHost::inputBox(const QString&, const QString&, const QString&) {
    return {};
}

int ScriptHost::messageBox(const QString&, int, const QString&) {
    return 1;
}

bool ScriptHost::askToStopScript(qint64) {
    return true;
}

qint64 ScriptHost::monotonicMilliseconds() const {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

} // namespace vb
