// Korvane's entry point: sets the process up and shows the main window.
#include "platform/forms/application_setup.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (!vb::hasUsableDisplay()) {
        std::fprintf(stderr, "Korvane needs a display to show its windows, and none was found.\n"
                             "Run it on a desktop, or under a virtual display:\n"
                             "    xvfb-run -a %s\n",
                     argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    vb::configureApplication();

    QMainWindow frame;
    frame.setCentralWidget(new QMdiArea(&frame));
    frame.setWindowTitle(QStringLiteral("Korvane"));
    frame.showMaximized();
    return QApplication::exec();
}
