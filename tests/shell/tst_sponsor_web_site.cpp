// The sponsor page against pages served on the loopback interface: the home page at load,
// the status panel after links, Back, Forward and Home, the buttons' enabled states, the
// progress bar, and what the page never does (run scripts, follow script or file links).
#include "platform/forms/convert.h"
#include "platform/forms/focus_ring.h"
#include "platform/forms/installed_faces.h"
#include "platform/forms/progress_bar.h"
#include "platform/forms/status_bar.h"
#include "platform/forms/toolbar.h"
#include "shell/sponsor_web_site.h"
#include "shell/web_browser.h"
#include "tests/support/form_fixture.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

using vb::test::runPendingEvents;

namespace {

// A small web server on 127.0.0.1 that answers GET requests from a table of pages and
// counts the requests it has answered.
class LoopbackServer : public QObject {
public:
    // One newConnection signal can stand for several waiting connections, so the slot takes them
    // until nextPendingConnection() returns null. The signal is connected before listen().
    LoopbackServer() {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
        // Without a port argument the system picks a free one, so the port is known only after
        // this call. A constructor cannot report a test failure, so the outcome is kept for init()
        // to check.
        listening = server_.listen(QHostAddress::LocalHost);
    }

    QString address(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    bool listening = false;
    // Keyed by the path exactly as it stands in the request line, leading slash included. It is
    // looked up at each request, so a test may add a page after the window has loaded.
    QHash<QString, QByteArray> pages;
    // Paths in the order they were answered, those answered with 404 included.
    QStringList requests;

private:
    // Both connections use the socket as their context, so they end with it, and the socket
    // deletes itself once the connection is closed.
    void serve(QTcpSocket* socket) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            // TCP may deliver a request in pieces, so the bytes are collected per socket until the
            // blank line that ends the headers has arrived.
            buffers_[socket] += socket->readAll();
            // A reference into the hash, which dies with the remove() below. The path is therefore
            // copied out first.
            const QByteArray& request = buffers_[socket];
            if (!request.contains("\r\n\r\n"))
                return;
            // "GET /Other.htm HTTP/1.1" splits into three parts, of which the second is the path.
            // A line without a space gives an empty path, which ends in the 404 answer unless a
            // page is stored under it.
            const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
            const QString path = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
            buffers_.remove(socket);
            requests.append(path);
            const bool found = pages.contains(path);
            const QByteArray body = found ? pages.value(path) : QByteArray("<p>Not found</p>");
            // The length counts the bytes of the body, not characters. "Connection: close"
            // announces what follows: one connection serves one request.
            socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                          QByteArray("Content-Type: text/html; charset=utf-8\r\n") +
                          "Content-Length: " + QByteArray::number(body.size()) + "\r\n" +
                          "Connection: close\r\n\r\n" + body);
            // Closes only after the bytes still waiting have been written, so even a large body
            // goes out whole.
            socket->disconnectFromHost();
        });
    }

    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> buffers_;
};

} // namespace

// Each test function, and each row of a data-driven one, runs between its own init() and
// cleanup(), so server, window, history and request list start afresh every time.
class TestSponsorWebSite : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<LoopbackServer> web;
    std::unique_ptr<vb::test::FormFixture> fixture;
    // Read when the window is created, not when it is registered. A test that wants another home
    // page must set this before its first call of page().
    QUrl home;

    // The helpers below call this again while a test holds the pointer from its own call, so they
    // count on getting the same window each time.
    SponsorWebSite* page() {
        return fixture->registry.form<SponsorWebSite>(QStringLiteral("SponsorWebSite"));
    }
    // Panel 1 is where the window shows addresses.
    QString statusText() { return page()->StatusBar1->PanelText(1); }
    // The toolbar counts from 1: button 1 is Back, 2 is Forward and 3 is Home.
    bool backEnabled() { return page()->Toolbar1->Buttons(1).Enabled(); }
    bool forwardEnabled() { return page()->Toolbar1->Buttons(2).Enabled(); }

    // Waits until the browser has reached a page and shows it.
    bool reached(QSignalSpy& completions, int count) {
        // The count is the running total since the spy was made, home page included, so a test
        // passes 1, then 2, and so on. If that many have already arrived it returns at once; after
        // five seconds without them it returns false.
        return QTest::qWaitFor([&] { return completions.count() >= count; }, 5000);
    }

private slots:
    void init() {
        web = std::make_unique<LoopbackServer>();
        // Must hold before any address is built, since the port comes from the listening server.
        QVERIFY(web->listening);
        web->pages.insert(QStringLiteral("/Sponsors.htm"),
                          "<html><body><h1>Home page</h1>"
                          "<a href=\"Other.htm\">other</a></body></html>");
        // The script and the javascript: link are there for
        // runsNoScriptAndFollowsNoScriptOrFileLink(); the other tests use this page as a plain
        // second address.
        web->pages.insert(QStringLiteral("/Other.htm"),
                          "<html><body><h1>Other page</h1>"
                          "<script>document.write('SCRIPT RAN')</script>"
                          "<a href=\"Sponsors.htm\">home</a>"
                          "<a href=\"javascript:alert(1)\">script link</a></body></html>");
        home = QUrl(web->address(QStringLiteral("/Sponsors.htm")));
        fixture = std::make_unique<vb::test::FormFixture>();
        // The maker captures this, not a copy of the address, so it sees a home that a test has
        // changed after init().
        fixture->registry.add(QStringLiteral("SponsorWebSite"),
                              [this] { return std::make_unique<SponsorWebSite>(home); });
    }
    // Qt Test calls this after a failed test too. The window goes before the server it loads from,
    // and events still queued run here instead of in the next test.
    void cleanup() {
        fixture.reset();
        web.reset();
        runPendingEvents();
    }

    void defaultHomeIsTheShippedPageBesideTheProgram() {
        const QUrl address = SponsorWebSite::defaultHomeAddress();
        QVERIFY(address.isLocalFile());
        QVERIFY(address.toString().endsWith(QStringLiteral("/Sponsors.htm")));
        // absolutePath() drops the file name, so this compares folders. The test checks the
        // address alone and does not need the file to exist.
        QCOMPARE(QFileInfo(address.toLocalFile()).absolutePath(),
                 QCoreApplication::applicationDirPath());
    }

    void loadingShowsTheHomePageMaximised() {
        SponsorWebSite* window = page();
        // The spy is made straight after page() and before events run. The home page completes in
        // a later event pass, so its signal is not missed.
        QSignalSpy completions(window->WebBrowser1, &WebBrowser::NavigateComplete2);
        window->Show();
        runPendingEvents();
        QCOMPARE(window->WindowState(), vb::Form::WindowStates::Maximized);
        QVERIFY(reached(completions, 1));

        // The first argument of the first signal is the address reached.
        QCOMPARE(completions.first().first().toString(), home.toString());
        QVERIFY(window->WebBrowser1->pageText().contains(QStringLiteral("Home page")));
        QCOMPARE(statusText(), QString()); // reaching home leaves the panel as it was
        // With home as the single page in the history there is nothing behind it and nothing
        // ahead.
        QVERIFY(!backEnabled());
        QVERIFY(!forwardEnabled());
        QVERIFY(!window->ProgressBar1->Visible());
        // Compares the whole list, so a second fetch of the home page or a request for anything
        // else would fail here.
        QCOMPARE(web->requests, QStringList{QStringLiteral("/Sponsors.htm")});
    }

    // The page has no toolbar action: coming in front it hides the topic's buttons, as the
    // contents do, so that none of them acts on a topic hidden behind it.
    void activationHidesTheMainToolbar() {
        auto* toolbar = new vb::Toolbar;
        // All seven buttons start visible, so finding them hidden later must be the effect of the
        // window coming in front.
        for (int i = 1; i <= 7; ++i)
            toolbar->AddButton().SetVisible(true);
        fixture->frame.setToolbar(toolbar);
        page()->Show();
        runPendingEvents();
        // The button's number is the failure message, which tells which of the seven stayed
        // visible.
        for (int i = 1; i <= 7; ++i)
            QVERIFY2(!toolbar->Buttons(i).Visible(), qPrintable(QString::number(i)));
    }

    void linksBackForwardAndHome() {
        SponsorWebSite* window = page();
        WebBrowser* browser = window->WebBrowser1;
        // The history the steps build is home, other, home. Back twice leads to the first page,
        // Forward to the second, and Home then starts a new page from there. That makes seven
        // completions, the first being the load itself.
        QSignalSpy completions(browser, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));
        const QString other = web->address(QStringLiteral("/Other.htm"));

        // A link to another page puts its full address into the status panel.
        browser->followLink(QUrl(QStringLiteral("Other.htm")));
        QVERIFY(reached(completions, 2));
        QCOMPARE(statusText(), other);
        QVERIFY(backEnabled());
        QVERIFY(!forwardEnabled());

        // A link that leads back home leaves the previous address in the panel.
        browser->followLink(QUrl(QStringLiteral("Sponsors.htm")));
        QVERIFY(reached(completions, 3));
        // The address has moved on to home while the panel still holds the earlier one, so the
        // panel cannot be used to tell where the browser is.
        QCOMPARE(browser->LocationURL(), home.toString());
        QCOMPARE(statusText(), other);

        // Back clears the panel, and going back to the other page shows its address again.
        window->Toolbar1->clickButton(1);
        // Checked before waiting for completion 4: the click itself empties the panel, and
        // reaching the page fills it again.
        QCOMPARE(statusText(), QString());
        QVERIFY(reached(completions, 4));
        QCOMPARE(browser->LocationURL(), other);
        QCOMPARE(statusText(), other);
        // The home page reached through the link now lies ahead.
        QVERIFY(forwardEnabled());

        // This Back arrives at home, which writes nothing into the panel, so the emptiness left by
        // the click remains.
        window->Toolbar1->clickButton(1);
        QVERIFY(reached(completions, 5));
        QCOMPARE(browser->LocationURL(), home.toString());
        QCOMPARE(statusText(), QString());
        QVERIFY(!backEnabled());
        QVERIFY(forwardEnabled());

        // Forward goes to the second of the three pages. The third still lies ahead, which gives
        // the Home step something to cut off.
        window->Toolbar1->clickButton(2);
        QVERIFY(reached(completions, 6));
        QCOMPARE(browser->LocationURL(), other);
        QCOMPARE(statusText(), other);

        // Home clears the panel and, once home is reached, leaves it empty.
        window->Toolbar1->clickButton(3);
        QCOMPARE(statusText(), QString());
        QVERIFY(reached(completions, 7));
        QCOMPARE(browser->LocationURL(), home.toString());
        QCOMPARE(statusText(), QString());
        QVERIFY(!forwardEnabled()); // a new page cuts off the pages ahead
    }

    void backOrForwardWithNowhereToGoOnlyClearsThePanel() {
        SponsorWebSite* window = page();
        QSignalSpy completions(window->WebBrowser1, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));
        // Text placed by hand, so that an empty panel afterwards shows that the click cleared it.
        window->StatusBar1->SetPanelText(1, QStringLiteral("left over"));
        // With one page in the history the button is disabled, as the load test shows, so it is
        // enabled here for the click.
        window->Toolbar1->Buttons(1).SetEnabled(true); // as before the browser reports

        window->Toolbar1->clickButton(1);
        QCOMPARE(statusText(), QString());
        window->StatusBar1->SetPanelText(1, QStringLiteral("left over"));
        window->Toolbar1->Buttons(2).SetEnabled(true);
        window->Toolbar1->clickButton(2);
        QCOMPARE(statusText(), QString());
        // Gives a navigation begun by mistake the chance to show itself before the counts are
        // compared.
        runPendingEvents();

        // Three signs that nothing was navigated: no further completion, the same address, and no
        // second request to the server.
        QCOMPARE(completions.count(), 1);
        QCOMPARE(window->WebBrowser1->LocationURL(), home.toString());
        QCOMPARE(web->requests.size(), 1);
    }

    // The bar gets a maximum of total + 1 and a value of done + 1, or 0 when done is -1. Each row
    // starts from value 10 and maximum 11. The maximum is set first: in the first row 51 would not
    // fit under 11, but does under 101.
    void progressReports_data() {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("value");
        QTest::newRow("50 of 100 sets 51 of 101") << 50 << 100 << 101.0 << 51.0;
        QTest::newRow("end of download (-1) shows 0") << -1 << 100 << 101.0 << 0.0;
        // The new maximum would be 0 + 1 = 1, below the current value 10, so 11 stays. The value 0
        // + 1 = 1 fits and is set.
        QTest::newRow("0 of 0: maximum 1 refused below the value 10, value 1 set")
            << 0 << 0 << 11.0 << 1.0;
        // The maximum becomes 101, but the value 201 exceeds it, so the bar keeps 10.
        QTest::newRow("amount above the total: value refused, kept") << 200 << 100 << 101.0 << 10.0;
        // The maximum would be -1 + 1 = 0 and is refused, while the value 5 + 1 = 6 still fits
        // under 11.
        QTest::newRow("unknown total (-1): maximum refused, value set") << 5 << -1 << 11.0 << 6.0;
    }
    void progressReports() {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(double, max);
        QFETCH(double, value);
        SponsorWebSite* window = page();
        QSignalSpy completions(window->WebBrowser1, &WebBrowser::NavigateComplete2);
        // The real load must be over first, or its own progress reports would mix with those sent
        // below.
        QVERIFY(reached(completions, 1));
        // Starting from values other than 0 makes a refused change visible, as the old number is
        // still there.
        Q_EMIT window->WebBrowser1->ProgressChange(9, 10); // a bar at 10 of 11

        Q_EMIT window->WebBrowser1->ProgressChange(done, total);

        QCOMPARE(window->ProgressBar1->Max(), max);
        QCOMPARE(window->ProgressBar1->Value(), value);
    }

    void progressBarShowsWhileADownloadRuns() {
        SponsorWebSite* window = page();
        QSignalSpy completions(window->WebBrowser1, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));
        QStringList seen;
        // Qt calls slots in the order they were connected, so handlers the window connected while
        // it was built have already run when these note whether the bar is visible.
        connect(window->WebBrowser1, &WebBrowser::DownloadBegin, this,
                [&] { seen << QStringLiteral("begin:%1").arg(window->ProgressBar1->Visible()); });
        connect(window->WebBrowser1, &WebBrowser::DownloadComplete, this, [&] {
            seen << QStringLiteral("complete:%1").arg(window->ProgressBar1->Visible());
        });

        window->WebBrowser1->followLink(QUrl(QStringLiteral("Other.htm")));
        QVERIFY(reached(completions, 2));

        // The full list is compared: one start with the bar visible, then one end with it hidden
        // again.
        QCOMPARE(seen, (QStringList{QStringLiteral("begin:1"), QStringLiteral("complete:0")}));
    }

    void runsNoScriptAndFollowsNoScriptOrFileLink() {
        SponsorWebSite* window = page();
        WebBrowser* browser = window->WebBrowser1;
        QSignalSpy completions(browser, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));
        browser->followLink(QUrl(QStringLiteral("Other.htm")));
        QVERIFY(reached(completions, 2));
        QVERIFY(browser->pageText().contains(QStringLiteral("Other page")));
        // Two separate checks: the script's output must be absent, and so must its source, which a
        // plain text view could show as part of the page.
        QVERIFY(!browser->pageText().contains(QStringLiteral("SCRIPT RAN")));
        QVERIFY(!browser->pageText().contains(QStringLiteral("document.write")));

        // Made after the second page has arrived, so it counts nothing but what the three links
        // below set off.
        QSignalSpy starts(browser, &WebBrowser::BeforeNavigate2);
        browser->followLink(QUrl(QStringLiteral("javascript:alert(1)")));
        // The same scheme in mixed case must be refused as well.
        browser->followLink(QUrl(QStringLiteral("JavaScript:alert(1)")));
        // The current page came over HTTP. From a local page a link to a neighbouring file does
        // work, as theShippedPagesLinkToEachOther() shows.
        browser->followLink(QUrl(QStringLiteral("file:///etc/passwd")));
        runPendingEvents();
        // No navigation was even announced, so the links are dropped before loading starts, and
        // the page and its address stay.
        QCOMPARE(starts.count(), 0);
        QCOMPARE(browser->LocationURL(), web->address(QStringLiteral("/Other.htm")));
    }

    void aPageThatCannotBeFetchedShowsAnErrorPage() {
        SponsorWebSite* window = page();
        WebBrowser* browser = window->WebBrowser1;
        QSignalSpy completions(browser, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));
        // The path is not in the server's table, so the answer is a 404 with a short body of its
        // own.
        const QString missing = web->address(QStringLiteral("/Missing.htm"));

        browser->Navigate(missing);
        // A failed load counts as a completion too; otherwise this wait would run into its time
        // limit.
        QVERIFY(reached(completions, 2));

        // The browser's own text appears for the 404, and the address asked for still goes into
        // the panel like that of a page reached.
        QVERIFY(browser->pageText().contains(QStringLiteral("The page cannot be shown")));
        QCOMPARE(statusText(), missing);
        QVERIFY(!window->ProgressBar1->Visible());
    }

    void aPageTooLargeIsNotShown() {
        SponsorWebSite* window = page();
        WebBrowser* browser = window->WebBrowser1;
        QSignalSpy completions(browser, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));
        // One byte more than the limit, the smallest size that must be refused. The server looks
        // pages up at each request, so adding it now is early enough.
        web->pages.insert(QStringLiteral("/Huge.htm"),
                          QByteArray(WebBrowser::MaximumPageBytes + 1, 'x'));

        browser->Navigate(web->address(QStringLiteral("/Huge.htm")));
        QVERIFY(reached(completions, 2));

        QVERIFY(browser->pageText().contains(QStringLiteral("too large")));
        QVERIFY(!window->ProgressBar1->Visible());
    }

    // Local pages are read from the disk, not through the network, but arrive the way a web
    // page does: after the navigation began, with their progress and the same error pages.
    void localPagesArriveLikeWebPages_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<QString>("shown");
        // The reports of one load in a single list, as pairs of done and total.
        QTest::addColumn<QList<int>>("progress");
        // The page is 45 bytes long: first 45 of 45 is reported, then -1 of 45 for the end. The
        // two error rows have no size to report and send just the closing pair, -1 and -1.
        QTest::newRow("a page") << QByteArray("<html><body><h1>Local page</h1></body></html>")
                                << QStringLiteral("Local page") << QList<int>{45, 45, -1, 45};
        QTest::newRow("no file") << QByteArray() << QStringLiteral("The page cannot be shown")
                                 << QList<int>{-1, -1};
        QTest::newRow("too large") << QByteArray(WebBrowser::MaximumPageBytes + 1, 'x')
                                   << QStringLiteral("too large") << QList<int>{-1, -1};
    }
    void localPagesArriveLikeWebPages() {
        QFETCH(QByteArray, content);
        QFETCH(QString, shown);
        QFETCH(QList<int>, progress);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Local.htm"));
        if (!content.isEmpty()) {
            // The file object lives in this block alone. Its destructor flushes and closes the
            // file before the browser reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // Set before page(), so the window's first load already uses the local file, and the error
        // rows begin on an error page.
        home = QUrl::fromLocalFile(path);
        SponsorWebSite* window = page();
        WebBrowser* browser = window->WebBrowser1;
        QSignalSpy completions(browser, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));
        // Connected after the first load has finished, so the list holds the reports of the second
        // one alone.
        QList<int> reported;
        connect(browser, &WebBrowser::ProgressChange, this,
                [&](qint32 done, qint32 total) { reported << done << total; });

        browser->Navigate(home.toString());
        // Navigate() returns with the load still pending, even though the file is on the local
        // disk.
        QVERIFY(browser->Busy());
        QCOMPARE(completions.count(), 1); // not yet: the page arrives at the next event pass
        QVERIFY(reached(completions, 2));

        QVERIFY(!browser->Busy());
        QVERIFY2(browser->pageText().contains(shown), qPrintable(browser->pageText()));
        // Holds for the error rows as well: the address is the one asked for, not that of an error
        // page.
        QCOMPARE(browser->LocationURL(), home.toString());
        QCOMPARE(reported, progress);
    }

    void aLocalPageFollowsTheBrowsersFirstPaint_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("hiddenBeforePainting");
        QTest::newRow("a browser on screen") << true << false;
        QTest::newRow("a hidden browser") << false << false;
        QTest::newRow("hidden again before it painted") << true << true;
    }
    // A browser just put on screen paints itself before its local page arrives, so that the
    // page's layout does not hold up the window's first picture; a hidden one, or one hidden
    // again before it painted, does not wait.
    void aLocalPageFollowsTheBrowsersFirstPaint() {
        QFETCH(bool, shown);
        QFETCH(bool, hiddenBeforePainting);
        // A bare widget takes the place of the window, so the test alone decides when the browser
        // is visible.
        QWidget host;
        host.resize(400, 300);
        // Owned by the host, which deletes it at the end of the test.
        auto* browserOnHost = new WebBrowser(&host);
        WebBrowser& browser = *browserOnHost;
        browser.Move(0, 0, 5000, 4000);
        if (shown)
            host.show();
        const QString shippedHome =
            QUrl::fromLocalFile(QStringLiteral(KORVANE_DATA_DIR "/Sponsors.htm")).toString();
        browser.Navigate(shippedHome);
        // Delivers the events already posted and does not run the event loop, so the load gets its
        // turn while the window still waits to be drawn.
        QCoreApplication::sendPostedEvents(); // the load's turn, before any paint
        // A visible browser is still holding its page back here; a hidden one has finished, and
        // its text is already there.
        QCOMPARE(browser.Busy(), shown);
        QCOMPARE(browser.pageText().contains(QStringLiteral("Welcome")), !shown);
        // Hiding the host must end the wait for a paint that will not come. In the plain visible
        // case the window being exposed brings that paint, and the row that was hidden from the
        // start has nothing left to wait for.
        if (hiddenBeforePainting)
            host.hide();
        else if (shown)
            QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Keeps running events until the load is over, so it serves all three rows.
        QTRY_VERIFY(!browser.Busy());
        QVERIFY(browser.pageText().contains(QStringLiteral("Welcome to Korvane")));
        QCOMPARE(browser.LocationURL(), shippedHome);
    }

    void aLocalLoadOvertakenByAnotherIsDropped() {
        SponsorWebSite* window = page();
        WebBrowser* browser = window->WebBrowser1;
        QSignalSpy completions(browser, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));
        const QUrl shippedHome =
            QUrl::fromLocalFile(QStringLiteral(KORVANE_DATA_DIR "/Sponsors.htm"));

        // The local page would arrive at the next event pass. The second Navigate() comes before
        // that pass and replaces it.
        browser->Navigate(shippedHome.toString());
        browser->Navigate(web->address(QStringLiteral("/Other.htm")));
        QVERIFY(reached(completions, 2));
        // A dropped load that came in late after all would do so here and raise the count to 3.
        runPendingEvents();

        QCOMPARE(completions.count(), 2);
        QCOMPARE(browser->LocationURL(), web->address(QStringLiteral("/Other.htm")));
        QVERIFY(browser->pageText().contains(QStringLiteral("Other page")));
    }

    // A page's faces are asked for as the windows ask for theirs: a face the system lacks by
    // its installed stand-in's name, in a list of faces too; other faces as the page names them.
    void aPagesFacesAreAskedForByTheirInstalledNames() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = QDir(folder.path()).filePath(QStringLiteral("Faces.htm"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Three runs of text with different faces in one paragraph. The second names a list of
        // faces and writes its attribute in capitals.
        file.write("<html><body><p><font face=\"Comic Sans MS\">A</font>"
                   "<font FACE=\"Arial, No Such Face\">B</font>"
                   "<font face=\"DejaVu Sans\">C</font></p></body></html>");
        // The text must be on disk before the window is created below and reads it.
        file.close();
        home = QUrl::fromLocalFile(path);
        WebBrowser* browser = page()->WebBrowser1;
        QSignalSpy completions(browser, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));

        QHash<QString, QStringList> facesOf;
        // The text view is a child inside the browser control. The page has one paragraph, so its
        // first block holds all the text.
        const QTextBlock block = browser->findChild<QTextBrowser*>()->document()->firstBlock();
        // A fragment is a stretch of text with one format, so A, B and C come out separately and
        // each letter can serve as the key to its faces.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            facesOf.insert(fragment.fragment().text(),
                           fragment.fragment().charFormat().fontFamilies().toStringList());
        }
        // The expected names come from the same lookup the windows use, because they depend on the
        // fonts of the machine running the test.
        const QString comic = vb::installedFace(QStringLiteral("Comic Sans MS"));
        const QString arial = vb::installedFace(QStringLiteral("Arial"));
        QCOMPARE(facesOf.value(QStringLiteral("A")), QStringList{comic});
        // The list keeps its order and length: the first name goes through the lookup, the unknown
        // one stays as written.
        QCOMPARE(facesOf.value(QStringLiteral("B")),
                 (QStringList{arial, QStringLiteral("No Such Face")}));
        QCOMPARE(facesOf.value(QStringLiteral("C")), QStringList{QStringLiteral("DejaVu Sans")});
        // The exact name can be expected only where a substitute is registered for the face.
        if (!QFont::substitutes(QStringLiteral("Comic Sans MS")).isEmpty())
            QCOMPARE(comic, QStringLiteral("Comic Neue"));
    }

    void theShippedPagesLinkToEachOther() {
        const QUrl shippedHome =
            QUrl::fromLocalFile(QStringLiteral(KORVANE_DATA_DIR "/Sponsors.htm"));
        // The window starts on the shipped file, so this test uses no page of the loopback server.
        home = shippedHome;
        SponsorWebSite* window = page();
        WebBrowser* browser = window->WebBrowser1;
        QSignalSpy completions(browser, &WebBrowser::NavigateComplete2);
        QVERIFY(reached(completions, 1));
        QVERIFY(browser->pageText().contains(QStringLiteral("Quillbrook online")));

        // The link is relative and resolves against the folder of the page on show. The panel then
        // has the full file address.
        browser->followLink(QUrl(QStringLiteral("QuillbrookPrograms.htm")));
        QVERIFY(reached(completions, 2));
        QVERIFY(statusText().startsWith(QStringLiteral("file:///")));
        QVERIFY(statusText().endsWith(QStringLiteral("/QuillbrookPrograms.htm")));
        QVERIFY(browser->pageText().contains(QStringLiteral("Getting the most from Korvane")));

        window->Toolbar1->clickButton(1);
        QVERIFY(reached(completions, 3));
        QCOMPARE(browser->LocationURL(), shippedHome.toString());
    }

    void resizingFitsTheBrowserAndTheStatusPanel() {
        SponsorWebSite* window = page(); // loaded, not shown: keeps its normal state
        // Width and Height are those of the whole window, so the expected sizes below are worked
        // out from the inner area, read after both changes.
        window->SetWidth(9000);
        window->SetHeight(6000);
        const double innerWidth = window->ScaleWidth();
        const double innerHeight = window->ScaleHeight();

        QCOMPARE(window->WebBrowser1->Left(), 120.0);
        // A margin of 120 on either side: an inner width of 8900 would give a browser 8660 wide.
        QCOMPARE(window->WebBrowser1->Width(), innerWidth - 240);
        // The browser and the focus frame round it end above the status bar, whose address
        // they would otherwise cross.
        const QRect browser = window->WebBrowser1->geometry();
        // Both rectangles are in whole pixels, and QRect::bottom() is the last row inside the
        // rectangle, not the row after it.
        const QRect statusBar = window->StatusBar1->geometry();
        QVERIFY2(browser.bottom() + vb::FocusRingWidth < statusBar.top(),
                 qPrintable(QStringLiteral("browser to %1, status bar from %2")
                                .arg(browser.bottom())
                                .arg(statusBar.top())));
        // The upper bound on the gap. If the focus frame ends in row 10, the check above needs the
        // status bar to start at row 11 or lower, and this one allows row 12 at most, so no more
        // than one row stays empty.
        QVERIFY(browser.bottom() + vb::FocusRingWidth + 2 >= statusBar.top());
        // The panel is 9 twips wider than the browser, rounded to whole pixels. Converting there
        // and back gives the expected number the same rounding.
        QCOMPARE(window->StatusBar1->PanelWidth(1),
                 vb::pixelsToTwips(vb::twipsToPixels(window->WebBrowser1->Width() + 9)));
        // The status bar ends exactly at the lower edge of the inner area, with no gap and no
        // overhang.
        QCOMPARE(window->StatusBar1->Top() + window->StatusBar1->Height(), innerHeight);
        QCOMPARE(window->Toolbar1->Width(), innerWidth);
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the generated moc code is included below, where
// the class is already defined.
KORVANE_TEST_MAIN(TestSponsorWebSite)
#include "tst_sponsor_web_site.moc"
