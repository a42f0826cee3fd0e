// Fetching a page from the web. Qt Network and the libraries it brings (Kerberos, proxy
// discovery) are needed only when a page comes from the web, so the code that uses them
// lives in a library of its own (korvane_web), loaded at the first web address.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

namespace vb {

// What a finished fetch brought: the address reached (after redirects) and either the page
// with its content type, or the reason it failed.
struct FetchedPage {
    QUrl address;
    QByteArray data;
    QString contentType;
    QString failure; // empty when the page came
};

struct PageFetchHandlers {
    // Bytes received and the total (-1 when unknown), as they come.
    std::function<void(qint64 received, qint64 total)> progress;
    // Called once, when the fetch ends or is stopped.
    std::function<void(const FetchedPage& page)> finished;
};

class PageFetcher {
public:
    virtual ~PageFetcher() = default; // fetches still running are dropped unreported
    // Starts fetching `address`, following only redirects that are no less safe, ending with
    // a failure when nothing is received for `timeoutMs`.
    virtual void fetch(const QUrl& address, int timeoutMs, PageFetchHandlers handlers) = 0;
    // Stops the fetch running, which then finishes with a failure; nothing when none runs.
    virtual void stop() = 0;
    // Drops the fetch running without reporting it.
    virtual void drop() = 0;
};

// A new fetcher from the web library. Nothing, with the reason in `failure`, when the library
// cannot be loaded.
std::unique_ptr<PageFetcher> newPageFetcher(QString& failure);

} // namespace vb

// The web library's one entry point: a new fetcher, owned by the caller.
extern "C" vb::PageFetcher* korvane_new_page_fetcher();
