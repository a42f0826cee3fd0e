// An embedded web browser: a page view on QTextBrowser, fed from the disk and the web, with
// its own back and forward history and the events a browser control reports (navigation,
// download begin and end, progress, and whether going back or forward is possible).
//
// It shows HTML as text with pictures from local pages; it runs no scripts and follows no
// "javascript:" link. A page on the web may link to other web pages only, not to files.
#pragma once

#include "platform/forms/control.h"

#include <QByteArray>
#include <QList>
#include <QUrl>
#include <memory>
#include <optional>

namespace vb {
class PageFetcher;
struct FetchedPage;
} // namespace vb
class PageView;

class WebBrowser : public vb::Control {
    Q_OBJECT
public:
    // The commands of CommandStateChange.
    static constexpr int CommandForward = 1;
    static constexpr int CommandBack = 2;
    // Larger pages are not shown (the download stops there).
    static constexpr qint64 MaximumPageBytes = 4 * 1024 * 1024;

    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    // Starts loading the address (an absolute web or file address).
    void Navigate(const QString& address);
    // Loads the page before (after) the current one in the history. With nothing to go to
    // it fails with a vb::Error and changes nothing.
    void GoBack();
    void GoForward();
    // The address of the page shown, and whether a page is being loaded.
    QString LocationURL() const;
    bool Busy() const { return loading_; }

    // What a click on a link in the page does.
    void followLink(const QUrl& link);
    // The page as plain text.
    QString pageText() const;

Q_SIGNALS:
    void BeforeNavigate2(const QString& address);
    void NavigateComplete2(const QString& address);
    void DownloadBegin();
    void DownloadComplete();
    // The amount loaded and the total (-1 when unknown); -1 loaded when the download ends.
    void ProgressChange(qint32 progress, qint32 progressMax);
    void CommandStateChange(qint32 command, bool enable);

private:
    void start(const QUrl& url, int historyTarget);
    void abortLoad();
    void receiveProgress(qint64 received, qint64 total);
    void finishWaitingLocalLoad();
    void finishLocalLoad(const QUrl& url);
    void finishLoad(const vb::FetchedPage& page);
    void show(const QUrl& url, const QByteArray& data, const QString& contentType);
    void showError(const QUrl& url, const QString& reason);
    void commitHistory(const QUrl& url);

    PageView* view_;
    std::unique_ptr<vb::PageFetcher> fetcher_; // made at the first web address
    bool loading_ = false;
    int loadNumber_ = 0; // a local load finishes only if no other load started since
    struct LocalLoad {
        int number;
        QUrl url;
    };
    std::optional<LocalLoad> localLoadWaiting_; // until the view's first paint
    int pendingHistoryIndex_ = -1;              // the history entry the load goes to; -1 a new one
    bool pageTooLarge_ = false;
    qint32 lastTotal_ = -1;
    QList<QUrl> history_;
    int historyIndex_ = -1;
};
