// The embedded browser on QTextBrowser: local pages read from the disk, web pages fetched by
// the web library.
#include "shell/web_browser.h"

#include "platform/files/bounded_file.h"
#include "platform/forms/event_handler.h"
#include "platform/forms/installed_faces.h"
#include "platform/values/vb_error.h"
#include "platform/web/page_fetch.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBrowser>
#include <functional>
#include <limits>
#include <utility>

namespace {

// The automation error a browser control raises when it cannot go back or forward.
constexpr int UnspecifiedError = -2147467259;
// A load that receives nothing for this long ends with an error page.
constexpr int TransferTimeoutMs = 30000;
constexpr qint64 MaximumPictureBytes = 4 * 1024 * 1024;

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool isFileAddress(const QUrl& url) {
    return url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0;
}

qint32 toLong(qint64 value) {
    if (value > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (value < -1)
        return -1;
    return static_cast<qint32>(value);
}

bool isHtml(const QUrl& url, const QString& contentType) {
    if (contentType.startsWith(QLatin1String("text/html"), Qt::CaseInsensitive) ||
        contentType.startsWith(QLatin1String("application/xhtml"), Qt::CaseInsensitive))
        return true;
    const QString path = url.path().toLower();
    return contentType.isEmpty() &&
           (path.endsWith(QLatin1String(".htm")) || path.endsWith(QLatin1String(".html")));
}

// The page with each face its `face="..."` attributes name asked for as the windows ask for
// theirs: by the installed stand-in's own name where the face named is not installed.
QString withInstalledFaces(QString html) {
    const QLatin1StringView attribute("face=\"");
    qsizetype at = 0;
    while ((at = html.indexOf(attribute, at, Qt::CaseInsensitive)) >= 0) {
        const qsizetype start = at + attribute.size();
        const qsizetype end = html.indexOf(u'"', start);
        if (end < 0)
            break;
        if (at > 0 && !html[at - 1].isSpace()) {
            at = end;
            continue;
        }
        QStringList faces = html.sliced(start, end - start).split(u',');
        for (QString& face : faces)
            face = vb::installedFace(face.trimmed());
        const QString named = faces.join(u',');
        html.replace(start, end - start, named);
        at = start + named.size();
    }
    return html;
}

} // namespace

// The page area: a read-only text browser whose links and pictures the browser decides on.
class PageView : public QTextBrowser {
public:
    explicit PageView(QWidget* parent = nullptr)
        : QTextBrowser(parent) {
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setReadOnly(true);
    }

    // The address the relative links and pictures of the page are resolved against.
    QUrl pageAddress;
    // Called after the view's first paint, or when it is hidden before painting.
    std::function<void()> readyForPage;

    // Whether the view is on screen, can be seen, and has not painted yet.
    bool awaitsFirstPaint() const {
        return !painted_ && isVisible() && !viewport()->visibleRegion().isEmpty();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QTextBrowser::paintEvent(event);
        if (painted_)
            return;
        painted_ = true;
        if (readyForPage)
            readyForPage();
    }
    // Hidden before it painted (its window closed or hidden at once), nothing holds a
    // waiting page back.
    void hideEvent(QHideEvent* event) override {
        QTextBrowser::hideEvent(event);
        if (!painted_ && readyForPage)
            readyForPage();
    }

    // The page looks the same with the keyboard focus as without it (the focus ring, a widget
    // of its own, shows where the focus is), so gaining or losing the focus repaints only what
    // the text asks for (a link taking the focus), not the whole page: at start-up the frame's
    // activation passes the focus in and out of the page before the about window takes it.
    void focusInEvent(QFocusEvent* event) override {
        withoutRepaintingPage([&] { QTextBrowser::focusInEvent(event); });
    }
    void focusOutEvent(QFocusEvent* event) override {
        withoutRepaintingPage([&] { QTextBrowser::focusOutEvent(event); });
    }

    // Pictures and style sheets come only from local pages, from the local disk; a page from
    // the web shows its text without them.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
            return {};
        if (!isFileAddress(pageAddress))
            return {};
        const QUrl resolved = pageAddress.resolved(name);
        if (!isFileAddress(resolved))
            return {};
        QFile file(resolved.toLocalFile());
        if (file.size() > MaximumPictureBytes || !file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

private:
    bool painted_ = false;

    // Runs `handle` with the page's own repaints off; the text area inside it (the viewport)
    // still repaints what the handler asks of it.
    template <typename Handler>
    void withoutRepaintingPage(Handler handle) {
        const bool wasOff = testAttribute(Qt::WA_UpdatesDisabled);
        setAttribute(Qt::WA_UpdatesDisabled, true);
        handle();
        setAttribute(Qt::WA_UpdatesDisabled, wasOff);
    }
};

WebBrowser::WebBrowser(QWidget* parent)
    : Control(parent)
    , view_(new PageView(this)) {
    fillWith(view_);
    view_->readyForPage = [this] {
        // Once the paint has gone to the screen.
        QMetaObject::invokeMethod(
            this, [this] { finishWaitingLocalLoad(); }, Qt::QueuedConnection);
    };
    connect(view_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { vb::runEventHandler([&] { followLink(link); }); });
}

WebBrowser::~WebBrowser() = default;

QString WebBrowser::LocationURL() const {
    if (historyIndex_ < 0)
        return {};
    return history_.at(historyIndex_).toString();
}

QString WebBrowser::pageText() const {
    return view_->toPlainText();
}

void WebBrowser::Navigate(const QString& address) {
    start(QUrl(address), -1);
}

void WebBrowser::GoBack() {
    if (historyIndex_ <= 0)
        throw vb::Error(UnspecifiedError, QStringLiteral("There is no page to go back to."));
    start(history_.at(historyIndex_ - 1), historyIndex_ - 1);
}

void WebBrowser::GoForward() {
    if (historyIndex_ < 0 || historyIndex_ + 1 >= history_.size())
        throw vb::Error(UnspecifiedError, QStringLiteral("There is no page to go forward to."));
    start(history_.at(historyIndex_ + 1), historyIndex_ + 1);
}

void WebBrowser::followLink(const QUrl& link) {
    const QUrl current = view_->pageAddress;
    const QUrl target = current.resolved(link);
    if (target.scheme().compare(QLatin1String("javascript"), Qt::CaseInsensitive) == 0)
        return;
    // A link to a place on the page shown moves there.
    if (target.hasFragment() &&
        target.adjusted(QUrl::RemoveFragment) == current.adjusted(QUrl::RemoveFragment)) {
        view_->scrollToAnchor(target.fragment());
        return;
    }
    // Local pages may link to local files; a page from the web may only lead to the web.
    if (isWebAddress(target) || (isFileAddress(target) && isFileAddress(current)))
        start(target, -1);
}

void WebBrowser::start(const QUrl& url, int historyTarget) {
    Q_EMIT BeforeNavigate2(url.toString());
    abortLoad();
    pendingHistoryIndex_ = historyTarget;
    pageTooLarge_ = false;
    lastTotal_ = -1;
    if (!url.isValid() || !(isWebAddress(url) || isFileAddress(url))) {
        Q_EMIT DownloadBegin();
        showError(url, QStringLiteral("This address cannot be shown here."));
        commitHistory(url);
        Q_EMIT DownloadComplete();
        return;
    }
    if (isFileAddress(url)) {
        // Like a web page, a local page arrives after the navigation has begun. A browser
        // just put on screen shows itself first and its page after, so that laying out the
        // page's text does not hold up the window's first picture (the sponsor page at
        // start-up).
        const int load = ++loadNumber_;
        QMetaObject::invokeMethod(
            this,
            [this, load, url] {
                if (load != loadNumber_)
                    return;
                if (view_->awaitsFirstPaint()) {
                    localLoadWaiting_ = LocalLoad{load, url};
                    return;
                }
                vb::runEventHandler([&] { finishLocalLoad(url); });
            },
            Qt::QueuedConnection);
    } else {
        QString failure;
        if (fetcher_ == nullptr)
            fetcher_ = vb::newPageFetcher(failure);
        if (fetcher_ == nullptr) {
            Q_EMIT DownloadBegin();
            showError(url, failure);
            commitHistory(url);
            Q_EMIT DownloadComplete();
            return;
        }
        fetcher_->fetch(
            url, TransferTimeoutMs,
            {[this](qint64 received, qint64 total) { receiveProgress(received, total); },
             [this](const vb::FetchedPage& page) {
                 vb::runEventHandler([&] { finishLoad(page); });
             }});
    }
    loading_ = true;
    Q_EMIT DownloadBegin();
}

void WebBrowser::finishWaitingLocalLoad() {
    if (!localLoadWaiting_)
        return;
    const LocalLoad waiting = *std::exchange(localLoadWaiting_, std::nullopt);
    if (waiting.number == loadNumber_)
        vb::runEventHandler([&] { finishLocalLoad(waiting.url); });
}

void WebBrowser::finishLocalLoad(const QUrl& url) {
    vb::FetchedPage page;
    page.address = url;
    const QString path = url.toLocalFile();
    const qint64 size = QFileInfo(path).size();
    if (size > MaximumPageBytes) {
        pageTooLarge_ = true;
    } else if (std::optional<QByteArray> data =
                   vb::readBoundedFile(path, MaximumPageBytes, page.failure)) {
        page.data = *std::move(data);
        receiveProgress(page.data.size(), page.data.size());
    }
    finishLoad(page);
}

// A load still running when another starts is dropped: its download ends there.
void WebBrowser::abortLoad() {
    if (!loading_)
        return;
    loading_ = false;
    ++loadNumber_;
    if (fetcher_ != nullptr)
        fetcher_->drop();
    Q_EMIT DownloadComplete();
}

void WebBrowser::receiveProgress(qint64 received, qint64 total) {
    if (received > MaximumPageBytes || total > MaximumPageBytes) {
        pageTooLarge_ = true;
        if (fetcher_ != nullptr)
            fetcher_->stop(); // finishes the load with the error page
        return;
    }
    lastTotal_ = toLong(total);
    vb::runEventHandler([&] { Q_EMIT ProgressChange(toLong(received), lastTotal_); });
}

void WebBrowser::finishLoad(const vb::FetchedPage& page) {
    if (!loading_)
        return;
    loading_ = false;
    if (pageTooLarge_)
        showError(page.address, QStringLiteral("The page is too large to be shown."));
    else if (!page.failure.isEmpty())
        showError(page.address, page.failure);
    else
        show(page.address, page.data, page.contentType);
    commitHistory(page.address);
    Q_EMIT ProgressChange(-1, lastTotal_);
    Q_EMIT DownloadComplete();
}

void WebBrowser::show(const QUrl& url, const QByteArray& data, const QString& contentType) {
    view_->pageAddress = url;
    view_->document()->setBaseUrl(url);
    if (isHtml(url, contentType)) {
        QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
        view_->setHtml(withInstalledFaces(decoder.isValid() ? QString(decoder.decode(data))
                                                            : QString::fromUtf8(data)));
    } else if (contentType.isEmpty() ||
               contentType.startsWith(QLatin1String("text/"), Qt::CaseInsensitive)) {
        view_->setPlainText(QString::fromUtf8(data));
    } else {
        showError(
            url,
            QStringLiteral("This is not a page that can be shown here (%1).").arg(contentType));
    }
}

void WebBrowser::showError(const QUrl& url, const QString& reason) {
    view_->pageAddress = url;
    view_->document()->setBaseUrl(QUrl());
    view_->setHtml(QStringLiteral("<h3>The page cannot be shown</h3><p>%1</p><p>%2</p>")
                       .arg(url.toString().toHtmlEscaped(), reason.toHtmlEscaped()));
}

// The page reached joins the history (a new entry cuts off the pages ahead of it), and the
// browser reports where it can go from there.
void WebBrowser::commitHistory(const QUrl& url) {
    if (pendingHistoryIndex_ >= 0 && pendingHistoryIndex_ < history_.size()) {
        historyIndex_ = pendingHistoryIndex_;
        history_[historyIndex_] = url;
    } else {
        history_.erase(history_.begin() + (historyIndex_ + 1), history_.end());
        history_.append(url);
        historyIndex_ = static_cast<int>(history_.size()) - 1;
    }
    pendingHistoryIndex_ = -1;
    Q_EMIT NavigateComplete2(url.toString());
    Q_EMIT CommandStateChange(CommandForward, historyIndex_ + 1 < history_.size());
    Q_EMIT CommandStateChange(CommandBack, historyIndex_ > 0);
}
