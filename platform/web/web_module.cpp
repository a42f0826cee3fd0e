// The web library's entry point: fetching pages with QNetworkAccessManager.
#include "platform/web/page_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace vb {

namespace {

class NetworkPageFetcher final : public PageFetcher {
public:
    ~NetworkPageFetcher() override { drop(); }

    void fetch(const QUrl& address, int timeoutMs, PageFetchHandlers handlers) override {
        drop();
        handlers_ = std::move(handlers);
        QNetworkRequest request(address);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(timeoutMs);
        reply_ = network_.get(request);
        QObject::connect(reply_, &QNetworkReply::downloadProgress, reply_,
                         [this](qint64 received, qint64 total) {
                             if (handlers_.progress)
                                 handlers_.progress(received, total);
                         });
        QObject::connect(reply_, &QNetworkReply::finished, reply_, [this] { finish(); });
    }

    // Aborting a reply finishes it at once, which reports the failure.
    void stop() override {
        if (reply_ != nullptr)
            reply_->abort();
    }

    void drop() override {
        if (reply_ == nullptr)
            return;
        QNetworkReply* reply = std::exchange(reply_, nullptr);
        reply->disconnect();
        reply->abort();
        reply->deleteLater();
        handlers_ = {};
    }

private:
    void finish() {
        QNetworkReply* reply = std::exchange(reply_, nullptr);
        if (reply == nullptr)
            return;
        reply->deleteLater();
        FetchedPage page;
        page.address = reply->url();
        if (reply->error() != QNetworkReply::NoError) {
            page.failure = reply->errorString();
        } else {
            page.data = reply->readAll();
            page.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        }
        // The handler may start the next fetch or delete this fetcher: nothing of it is
        // touched after the call.
        const auto finished = std::exchange(handlers_.finished, nullptr);
        handlers_ = {};
        if (finished)
            finished(page);
    }

    QNetworkAccessManager network_;
    QNetworkReply* reply_ = nullptr; // the fetch running, deleted later by its own end
    PageFetchHandlers handlers_;
};

} // namespace

} // namespace vb

extern "C" Q_DECL_EXPORT vb::PageFetcher* korvane_new_page_fetcher() {
    return new vb::NetworkPageFetcher;
}
