// The start-up child the benchmark times: Korvane starting as its main() starts it, reporting
// the first paint of its windows and then ending. It is an executable of its own, linked with
// exactly the program's libraries, so that the libraries it loads and the way its code lies in
// memory are the program's.
#include "app/window_list.h"
#include "bench/first_paint.h"
#include "contents/contents_search.h"
#include "platform/forms/application_setup.h"
#include "platform/forms/font_configuration_preload.h"
#include "platform/forms/form_registry.h"
#include "shell/mdi_form1.h"
#include "shell/toolbar_images.h"
#include "shell/web_browser.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    vb::FontConfigurationPreload fontConfiguration;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane"));
    fontConfiguration.wait();
    vb::configureApplication();
    QApplication::setWindowIcon(programIcon());
    MDIForm1 frame;
    vb::FormRegistry registry(frame);
    registerWindows(registry);
    frame.setSearchSteps(SearchBack_Click, SearchForward_Click);
    // The sponsor page arrives after its window is shown: it counts once a paint of its
    // browser finds the page loaded.
    bench::reportFirstPaint(frame, [](const QWidget& painted) {
        for (const QWidget* w = &painted; w != nullptr; w = w->parentWidget()) {
            if (const auto* browser = qobject_cast<const WebBrowser*>(w))
                return !browser->Busy() && !browser->LocationURL().isEmpty();
        }
        return false;
    });
    frame.Show();
    return QApplication::exec();
}
