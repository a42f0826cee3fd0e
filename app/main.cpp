// Korvane's entry point: sets the process up, lists the windows and shows the main frame.
#include "app/window_list.h"
#include "contents/contents_search.h"
#include "contents/front_topic_position.h"
#include "platform/forms/application_setup.h"
#include "platform/forms/font_configuration_preload.h"
#include "platform/forms/form_registry.h"
#include "shell/mdi_form1.h"
#include "shell/toolbar_images.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (!vb::hasUsableDisplay()) {
        std::fprintf(stderr,
                     "Korvane needs a display to show its windows, and none was found.\n"
                     "Run it on a desktop, or under a virtual display:\n"
                     "    xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    vb::FontConfigurationPreload fontConfiguration;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    fontConfiguration.wait();
    vb::configureApplication();
    QApplication::setWindowIcon(programIcon());

    // The main window is the start object: showing it loads it and starts the program,
    // closing it ends the program.
    MDIForm1 frame;
    vb::FormRegistry registry(frame);
    registerWindows(registry);
    frame.setSearchSteps(SearchBack_Click, SearchForward_Click);
    FollowTopicWindowInFront(frame);
    QObject::connect(&frame, &vb::MdiForm::Unloaded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);

    frame.Show();
    // Lets a check of an installed program see it start up and end by itself.
    if (qEnvironmentVariableIsSet("KORVANE_QUIT_AFTER_START_UP"))
        QMetaObject::invokeMethod(
            &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return QApplication::exec();
}
