// The clipboard: texts and pictures there and back, and an empty clipboard read safely.
#include "platform/graphics/clipboard.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class TestClipboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { vb::Clipboard::Clear(); }
    void textRoundTrip();
    void pictureRoundTrip();
    void pictureWithItsTextBeside();
    void bitmapFromAnotherProgram();
    void emptyClipboardHasNoPictureAndNoText();
    void nullPictureClears();
};

void TestClipboard::textRoundTrip() {
    const QString notes = "OHMS LAW:   Current\n\n\nThe current through a resistor.";
    vb::Clipboard::SetText(notes);
    QCOMPARE(vb::Clipboard::GetText(), notes);
    QVERIFY(vb::Clipboard::GetPicture().isNull());
}

void TestClipboard::pictureRoundTrip() {
    vb::PictureBox picture;
    picture.resize(120, 80);
    picture.Line({10, 10}, {110, 70}, vb::rgb(255, 0, 0), vb::BoxOption::FilledBox);
    const QImage original = picture.toImage();

    vb::Clipboard::SetPicture(picture.Image());
    const vb::Picture back = vb::Clipboard::GetPicture();
    QVERIFY(!back.isNull());
    QCOMPARE(back.size(), QSize(120, 80));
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

void TestClipboard::bitmapFromAnotherProgram() {
    QImage image(40, 25, QImage::Format_RGB32);
    image.fill(Qt::green);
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
    vb::Clipboard::SetPicture(vb::Picture());
    QCOMPARE(vb::Clipboard::GetText(), QString());
    QVERIFY(vb::Clipboard::GetPicture().isNull());
}

KORVANE_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
