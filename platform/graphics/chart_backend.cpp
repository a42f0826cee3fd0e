// Finding the charts library the first time a chart needs it.
#include "platform/graphics/chart_backend.h"

#include "platform/files/program_module.h"

namespace vb {

namespace {

struct LoadedBackend {
    const ChartBackend* backend = nullptr;
    QString failure;
};

LoadedBackend loadBackend() {
    LoadedBackend loaded;
    const ModuleFunction entry = programModuleFunction(QStringLiteral("korvane_charts"),
                                                       "korvane_chart_backend", loaded.failure);
    if (entry != nullptr)
        loaded.backend = reinterpret_cast<decltype(&korvane_chart_backend)>(entry)();
    return loaded;
}

} // namespace

const ChartBackend* chartBackend(QString& failure) {
    // Loaded once: a library that could not be loaded is not looked for at every chart.
    static const LoadedBackend loaded = loadBackend();
    failure = loaded.failure;
    return loaded.backend;
}

} // namespace vb
