// The list of topic windows, expanded from the subjects' windows.def files.
#include "topics/topic_windows.h"

#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"

#include <memory>

// Each window's source file defines its factory (KORVANE_WINDOW_FACTORY).
#define KORVANE_TOPIC_WINDOW(ClassName) std::unique_ptr<vb::Form> make##ClassName();
#include "topics/subjects.def"
#undef KORVANE_TOPIC_WINDOW

void addTopicWindows(vb::FormRegistry& registry) {
#define KORVANE_TOPIC_WINDOW(ClassName) registry.add(QStringLiteral(#ClassName), make##ClassName);
#include "topics/subjects.def"
#undef KORVANE_TOPIC_WINDOW
}

QStringList topicWindowNames() {
    return {
#define KORVANE_TOPIC_WINDOW(ClassName) QStringLiteral(#ClassName),
#include "topics/subjects.def"
#undef KORVANE_TOPIC_WINDOW
    };
}
