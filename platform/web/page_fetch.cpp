// Finding the web library the first time a page comes from the web.
#include "platform/web/page_fetch.h"

#include "platform/files/program_module.h"

namespace vb {

std::unique_ptr<PageFetcher> newPageFetcher(QString& failure) {
    // Looked for once: a library that could not be loaded is not looked for at every page.
    static QString loadFailure;
    static const auto entry =
        reinterpret_cast<decltype(&korvane_new_page_fetcher)>(programModuleFunction(
            QStringLiteral("korvane_web"), "korvane_new_page_fetcher", loadFailure));
    if (entry == nullptr) {
        failure = loadFailure;
        return nullptr;
    }
    return std::unique_ptr<PageFetcher>(entry());
}

} // namespace vb
