// The clipboard: texts and pictures there and back, and an empty clipboard read safely.
#include "platform/graphics/clipboard.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QTest>

namespace {

// A picture that fills itself with one colour and counts how often it was drawn.
class CountedContent : public vb::PictureContent {
public:
    // The counter is held by reference, so a test reads the number of paints from its own local
    // variable after the content has gone into a shared pointer. That variable must outlive the
    // last paint the content can receive.
    CountedContent(QColor colour, int& paints)
        : colour_(colour)
        , paints_(paints) {}
    QSize sizePixels() const override { return {64, 48}; }
    void paint(QPainter& painter, const QRectF& target) const override {
        // This compiles in a const method because the reference member itself is unchanged; only
        // the test's variable behind it grows.
        ++paints_;
        painter.fillRect(target, colour_);
    }

private:
    QColor colour_;
    int& paints_;
};

} // namespace

class TestClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function. The clipboard is shared between the functions,
    // so without the clearing a test would begin with whatever the previous one left.
    void init() { vb::Clipboard::Clear(); }
    void textRoundTrip();
    void pictureRoundTrip();
    void pictureWithItsTextBeside();
    void bitmapIsDrawnOnlyWhenPasted();
    void bitmapFromAnotherProgram();
    void emptyClipboardHasNoPictureAndNoText();
    void nullPictureClears();
};

void TestClipboard::textRoundTrip() {
    // Three line breaks in a row check that empty lines survive the trip unchanged.
    const QString notes = "OHMS LAW: Current\n\n\nThe current through a resistor.";
    vb::Clipboard::SetText(notes);
    QCOMPARE(vb::Clipboard::GetText(), notes);
    QVERIFY(vb::Clipboard::GetPicture().isNull());
}

void TestClipboard::pictureRoundTrip() {
    vb::PictureBox picture;
    picture.resize(120, 80);
    // The box spans (10, 10) to (110, 70), so its middle is (60, 40), the pixel sampled from the
    // bitmap below.
    picture.Line({10, 10}, {110, 70}, vb::rgb(255, 0, 0), vb::BoxOption::FilledBox);
    const QImage original = picture.toImage();

    vb::Clipboard::SetPicture(picture.Image());
    const vb::Picture back = vb::Clipboard::GetPicture();
    QVERIFY(!back.isNull());
    QCOMPARE(back.size(), QSize(120, 80));
    // Two QImages of different pixel formats compare unequal even when they look alike, so both
    // sides are brought to one format first.
    QCOMPARE(back.toImage().convertToFormat(QImage::Format_RGB32),
             original.convertToFormat(QImage::Format_RGB32));
    // Other programs get the bitmap.
    const QImage bitmap = QGuiApplication::clipboard()->image();
    QCOMPARE(bitmap.size(), QSize(120, 80));
    QCOMPARE(bitmap.pixelColor(60, 40), QColor(255, 0, 0));
}

void TestClipboard::pictureWithItsTextBeside() {
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    vb::Clipboard::SetPicture(vb::Picture(image), "\tC1\nJAN\t10");
    QCOMPARE(vb::Clipboard::GetText(), QString("\tC1\nJAN\t10"));
    QCOMPARE(vb::Clipboard::GetPicture().size(), QSize(30, 20));
}

// Putting a picture on the clipboard draws nothing; the first paste draws its bitmap once,
// and the next copy replaces it.
void TestClipboard::bitmapIsDrawnOnlyWhenPasted() {
    int paints = 0;
    vb::Clipboard::SetPicture(vb::Picture(std::make_shared<CountedContent>(Qt::red, paints)),
                              "data");
    QCOMPARE(paints, 0);
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offered != nullptr);
    // Asking which formats are on offer must not render the picture; the count is checked again
    // afterwards.
    QVERIFY(offered->hasImage());
    QVERIFY(offered->hasText());
    QCOMPARE(paints, 0);

    const QImage pasted = QGuiApplication::clipboard()->image();
    QCOMPARE(pasted.size(), QSize(64, 48));
    QCOMPARE(pasted.pixelColor(32, 24), QColor(Qt::red));
    // The second request has to return the same bitmap without another paint, which the count of 1
    // on the next line confirms.
    QCOMPARE(QGuiApplication::clipboard()->image(), pasted);
    QCOMPARE(paints, 1);

    // A counter of its own for the second content shows which of the two was drawn: the first must
    // stay at 1 while this one reaches 1.
    int laterPaints = 0;
    vb::Clipboard::SetPicture(vb::Picture(std::make_shared<CountedContent>(Qt::blue, laterPaints)));
    QCOMPARE(QGuiApplication::clipboard()->image().pixelColor(32, 24), QColor(Qt::blue));
    // The second picture came without a text, so the "data" that lay beside the first one must be
    // gone too.
    QCOMPARE(vb::Clipboard::GetText(), QString());
    QCOMPARE(paints, 1);
    QCOMPARE(laterPaints, 1);
    vb::Clipboard::SetText("text");
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
}

void TestClipboard::bitmapFromAnotherProgram() {
    QImage image(40, 25, QImage::Format_RGB32);
    image.fill(Qt::green);
    // The image goes through Qt directly, bypassing vb::Clipboard, so GetPicture has nothing but a
    // plain bitmap to build its picture from.
    QGuiApplication::clipboard()->setImage(image);
    const vb::Picture picture = vb::Clipboard::GetPicture();
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(40, 25));
    QCOMPARE(picture.toImage().pixelColor(20, 12), QColor(Qt::green));
}

void TestClipboard::emptyClipboardHasNoPictureAndNoText() {
    vb::Clipboard::SetText("something");
    vb::Clipboard::Clear();
    QVERIFY(vb::Clipboard::GetPicture().isNull());
    QCOMPARE(vb::Clipboard::GetText(), QString());
    // A null picture draws nothing and gives no bitmap.
    QVERIFY(vb::Clipboard::GetPicture().toImage().isNull());
}

void TestClipboard::nullPictureClears() {
    vb::Clipboard::SetText("old");
    // Setting a null picture counts as clearing: the old text goes as well, instead of staying
    // behind beside no picture.
    vb::Clipboard::SetPicture(vb::Picture());
    QCOMPARE(vb::Clipboard::GetText(), QString());
    QVERIFY(vb::Clipboard::GetPicture().isNull());
}

KORVANE_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
