// Reading the system's font configuration beside the start of the application.
#pragma once

#include <thread>

namespace vb {

// The first text a window measures makes the font system read its configuration and the
// cache of every installed font, tens of milliseconds at start-up. Created at the top of
// main(), this reads them on a second thread while the application connects to the display,
// which takes longer; `wait()` before the first window is built, so that the two never load
// the configuration side by side. The destructor waits too.
class FontConfigurationPreload {
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;

    void wait();

private:
    std::thread reader_;
};

} // namespace vb
