// The sponsor page: a child window that shows the maker's page in an embedded browser, with
// back, forward and home buttons, a progress bar while a page loads and a status bar that
// shows the address of the last page reached (when it is not the home page).
#pragma once

#include "platform/forms/form.h"

#include <QUrl>

namespace vb {
class ProgressBar;
class StatusBar;
class Toolbar;
} // namespace vb
class WebBrowser;

class SponsorWebSite : public vb::Form {
    Q_OBJECT
public:
    // The page loaded at start and by the home button.
    explicit SponsorWebSite(const QUrl& homeAddress = defaultHomeAddress());

    // The program's own sponsor page, Sponsors.htm beside the executable or installed.
    static QUrl defaultHomeAddress();
    QUrl homeAddress() const { return homeAddress_; }

    vb::Toolbar* Toolbar1;
    vb::ProgressBar* ProgressBar1;
    WebBrowser* WebBrowser1;
    vb::StatusBar* StatusBar1;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;

private:
    void alignBars();
    void Toolbar1_ButtonClick(int index);
    void WebBrowser1_ProgressChange(qint32 progress, qint32 progressMax);
    void WebBrowser1_CommandStateChange(qint32 command, bool enable);
    void WebBrowser1_DownloadBegin();
    void WebBrowser1_DownloadComplete();
    void WebBrowser1_NavigateComplete2(const QString& address);

    QUrl homeAddress_;
    bool maximiseOnActivate_ = true;
};
