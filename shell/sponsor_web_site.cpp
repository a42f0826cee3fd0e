// The sponsor page.
#include "shell/sponsor_web_site.h"

#include "common/framework/tool_form.h"
#include "platform/files/shipped_file.h"
#include "platform/forms/convert.h"
#include "platform/forms/focus_ring.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/toolbar.h"
#include "platform/values/vb_error.h"
#include "shell/toolbar_images.h"
#include "shell/web_browser.h"

namespace {

constexpr double ToolbarHeight = 465;
constexpr double StatusBarHeight = 255;

} // namespace

SponsorWebSite::SponsorWebSite(const QUrl& homeAddress)
    : Form(QStringLiteral("SponsorWebSite"), Kind::Child)
    , homeAddress_(homeAddress) {
    SetCaption(QStringLiteral("Quillbrook online"));
    SetWidth(12240);
    SetHeight(7515);

    WebBrowser1 = new WebBrowser(this);
    WebBrowser1->SetName(QStringLiteral("WebBrowser1"));
    WebBrowser1->Move(120, 360, 9495, 6855);

    Toolbar1 = new vb::Toolbar(this);
    Toolbar1->SetName(QStringLiteral("Toolbar1"));
    Toolbar1->SetImageList(browserToolbarImages());
    const QString tips[] = {QStringLiteral("Back"), QStringLiteral("Forward"),
                            QStringLiteral("Home")};
    for (int i = 1; i <= 3; ++i)
        Toolbar1->AddButton(QString(), i).SetToolTipText(tips[i - 1]);

    ProgressBar1 = new vb::ProgressBar(this);
    ProgressBar1->SetName(QStringLiteral("ProgressBar1"));
    ProgressBar1->Move(1320, 75, 2535, 255);
    ProgressBar1->SetVisible(false);

    StatusBar1 = new vb::StatusBar(this);
    StatusBar1->SetName(QStringLiteral("StatusBar1"));
    alignBars();

    connect(Toolbar1, &vb::Toolbar::ButtonClick, this,
            [this](int index) { Toolbar1_ButtonClick(index); });
    connect(WebBrowser1, &WebBrowser::ProgressChange, this,
            [this](qint32 progress, qint32 total) { WebBrowser1_ProgressChange(progress, total); });
    connect(
        WebBrowser1, &WebBrowser::CommandStateChange, this,
        [this](qint32 command, bool enable) { WebBrowser1_CommandStateChange(command, enable); });
    connect(WebBrowser1, &WebBrowser::DownloadBegin, this, [this] { WebBrowser1_DownloadBegin(); });
    connect(WebBrowser1, &WebBrowser::DownloadComplete, this,
            [this] { WebBrowser1_DownloadComplete(); });
    connect(WebBrowser1, &WebBrowser::NavigateComplete2, this,
            [this](const QString& address) { WebBrowser1_NavigateComplete2(address); });
}

QUrl SponsorWebSite::defaultHomeAddress() {
    return QUrl::fromLocalFile(vb::shippedFilePath(QStringLiteral("Sponsors.htm")));
}

void SponsorWebSite::Form_Load() {
    WebBrowser1->Navigate(homeAddress_.toString());
}

// The page opens filling the client area; once the user has restored it, or arranged the
// windows, activating it again leaves it in the state the user chose.
void SponsorWebSite::Form_Activate() {
    // The page has no toolbar action: the topic's buttons would act on a topic hidden behind.
    vb::skipOnError([] { ActivateToolForm(); });
    if (!maximiseOnActivate_)
        return;
    maximiseOnActivate_ = false;
    SetWindowState(WindowStates::Maximized);
}

// The toolbar keeps to the top of the window and the status bar to its bottom, in front of
// the browser, whatever the window's size.
void SponsorWebSite::alignBars() {
    const double width = ScaleWidth();
    Toolbar1->Move(0, 0, width, ToolbarHeight);
    StatusBar1->Move(0, std::max(0.0, ScaleHeight() - StatusBarHeight), width, StatusBarHeight);
    Toolbar1->raise();
    ProgressBar1->raise();
    StatusBar1->raise();
}

void SponsorWebSite::Form_Resize() {
    alignBars();
    vb::skipOnError([&] { WebBrowser1->SetWidth(ScaleWidth() - 2 * WebBrowser1->Left()); });
    // The browser ends above the status bar, with room for the frame the keyboard focus draws
    // round it, so that neither the page nor the frame runs across the address the bar shows
    // (the bar is taller than the margin below the browser would be otherwise).
    vb::skipOnError([&] {
        WebBrowser1->SetHeight(StatusBar1->Top() - WebBrowser1->Top() -
                               vb::pixelsToTwips(vb::FocusRingWidth + 1));
    });
    vb::skipOnError([&] { StatusBar1->SetPanelWidth(1, WebBrowser1->Width() + 9); });
}

void SponsorWebSite::Toolbar1_ButtonClick(int index) {
    vb::skipOnError([&] { StatusBar1->SetPanelText(1, QString()); });
    switch (index) {
    case 1:
        vb::skipOnError([&] { WebBrowser1->GoBack(); });
        break;
    case 2:
        vb::skipOnError([&] { WebBrowser1->GoForward(); });
        break;
    case 3:
        vb::skipOnError([&] { WebBrowser1->Navigate(homeAddress_.toString()); });
        break;
    default:
        break;
    }
}

void SponsorWebSite::WebBrowser1_CommandStateChange(qint32 command, bool enable) {
    if (command == WebBrowser::CommandForward)
        vb::skipOnError([&] { Toolbar1->Buttons(2).SetEnabled(enable); });
    else if (command == WebBrowser::CommandBack)
        vb::skipOnError([&] { Toolbar1->Buttons(1).SetEnabled(enable); });
}

// The bar runs from 0 to one more than the total, so that a total of 0 still makes a range
// and the end of a download (-1) shows as 0.
void SponsorWebSite::WebBrowser1_ProgressChange(qint32 progress, qint32 progressMax) {
    vb::skipOnError([&] { ProgressBar1->SetMax(static_cast<double>(progressMax) + 1); });
    vb::skipOnError([&] { ProgressBar1->SetValue(static_cast<double>(progress) + 1); });
}

void SponsorWebSite::WebBrowser1_DownloadBegin() {
    ProgressBar1->SetVisible(true);
}

void SponsorWebSite::WebBrowser1_DownloadComplete() {
    ProgressBar1->SetVisible(false);
}

void SponsorWebSite::WebBrowser1_NavigateComplete2(const QString& address) {
    if (address != homeAddress_.toString())
        StatusBar1->SetPanelText(1, address);
}
