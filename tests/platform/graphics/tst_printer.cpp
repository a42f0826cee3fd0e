// The printer: pages in twips, texts and pictures on PDF, errors the caller can catch, and
// text that takes the same room on the page as it was measured to take.
#include "platform/graphics/picture_box.h"
#include "platform/graphics/printer.h"
#include "platform/values/vb_error.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pdf_reader.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

namespace {

// 1200 dots to the inch: twelve and a half device pixels to each picture pixel.
constexpr double PaperScale = 1200.0 / 96.0;

// The picture's image drawn on a white page at 1200 dots to the inch, as a printer draws it.
QImage onPaperAt1200Dpi(const vb::PictureBox& picture) {
    const QSize pixels = picture.Image().size();
    const QSize pageSize(qRound(pixels.width() * PaperScale), qRound(pixels.height() * PaperScale));
    QImage page(pageSize, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(1200 / 0.0254));
    page.setDotsPerMeterY(qRound(1200 / 0.0254));
    page.fill(Qt::white);
    QPainter painter(&page);
    picture.Image().paint(painter, QRectF(QPointF(0, 0), QSizeF(pageSize)));
    return page;
}

} // namespace

class TestPrinter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void printsTextAndAPictureToPdf();
    void printMovesToTheNextLine();
    void pageIsMeasuredInTwips();
    void textMetricsInTwips();
    void failureToPrintRaises482();
    void killDocLeavesNoDocument();
    void endDocWithoutOutputPrintsNothing();
    void pictureTextKeepsItsWidthAtPrinterResolution();
    void smallPictureTextKeepsItsLettersEvenlySpacedOnPaper_data();
    void smallPictureTextKeepsItsLettersEvenlySpacedOnPaper();
    void mixedColoursPrintAsABitmap_data();
    void mixedColoursPrintAsABitmap();

private:
    QString pdfPath(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

void TestPrinter::initTestCase() {
    QVERIFY(dir_.isValid());
}

void TestPrinter::printsTextAndAPictureToPdf() {
    vb::PictureBox picture;
    picture.resize(400, 200);
    picture.SetFontName("Comic Sans MS");
    picture.SetFontSize(10);
    picture.Line({10, 10}, {390, 190}, vb::rgb(255, 0, 0), vb::BoxOption::Box);
    picture.SetCurrentX(20);
    picture.SetCurrentY(20);
    picture.Print("Resistance = 4.70k");

    const QString path = pdfPath("topic.pdf");
    {
        vb::Printer printer;
        printer.SetOutputFileName(path);
        printer.SetFontName("Comic Sans MS");
        printer.SetFontSize(12);
        printer.SetCurrentX(1000);
        printer.SetCurrentY(650);
        printer.Print("Ohms Law: Current");
        QCOMPARE(printer.Page(), 1);
        printer.PaintPicture(picture.Image(), 600, 1150);
        printer.PaintPicture(picture.Image(), 600, 5000, 3000, 1500); // stretched
        printer.NewPage();
        QCOMPARE(printer.Page(), 2);
        printer.SetFontName("Arial");
        printer.SetFontSize(10);
        printer.SetCurrentX(1000);
        printer.SetCurrentY(1250);
        printer.Print("BASIC Programming.");
        printer.EndDoc();
        QCOMPARE(printer.Page(), 0);
    }
    const PdfContents pdf = readPdf(path);
    QCOMPARE(pdf.pageCount, 2);
    QVERIFY(pdf.containsText("Ohms Law: Current"));
    QVERIFY(pdf.containsText("Resistance = 4.70k")); // printed through the picture
    QVERIFY(pdf.containsText("BASIC Programming."));
    QVERIFY(!pdf.containsText("never printed"));
}

void TestPrinter::mixedColoursPrintAsABitmap_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("bitmap");
    QTest::newRow("copy pen: drawn as it is") << 13 << false;
    QTest::newRow("merge pen: a bitmap") << 15 << true;
    QTest::newRow("mask not pen: a bitmap") << 3 << true;
}

// A PDF has no raster operations: a picture that mixes colours reaches the page as a bitmap
// with the mixing done, one that does not keeps its lines and texts.
void TestPrinter::mixedColoursPrintAsABitmap() {
    QFETCH(int, mode);
    QFETCH(bool, bitmap);
    vb::PictureBox picture;
    picture.resize(200, 100);
    picture.SetBackColor(vb::rgb(0, 0, 0));
    picture.SetDrawMode(mode);
    picture.SetFillStyle(0);
    picture.SetFillColor(vb::rgb(255, 0, 0));
    picture.Circle({80, 50}, 30, vb::rgb(255, 0, 0));
    const QString path = pdfPath(QStringLiteral("mixed_%1.pdf").arg(mode));
    {
        vb::Printer printer;
        printer.SetOutputFileName(path);
        printer.PaintPicture(picture.Image(), 600, 1150);
        printer.EndDoc();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().contains("/Subtype /Image"), bitmap);
}

void TestPrinter::printMovesToTheNextLine() {
    vb::Printer printer;
    printer.SetOutputFileName(pdfPath("lines.pdf"));
    printer.SetFontSize(9);
    printer.SetCurrentX(1000);
    printer.SetCurrentY(2100);
    const double lineHeight = printer.TextHeight("x");
    printer.Print("first\r\nsecond");
    QCOMPARE(printer.CurrentX(), 0.0);
    QVERIFY(std::abs(printer.CurrentY() - (2100 + 2 * lineHeight)) < 1e-9);
    printer.Print("");
    QVERIFY(std::abs(printer.CurrentY() - (2100 + 3 * lineHeight)) < 1e-9);
    printer.EndDoc();
    const PdfContents pdf = readPdf(pdfPath("lines.pdf"));
    QCOMPARE(pdf.pageCount, 1);
    QVERIFY(pdf.containsText("first"));
    QVERIFY(pdf.containsText("second"));
}

void TestPrinter::pageIsMeasuredInTwips() {
    vb::Printer printer;
    printer.SetOutputFileName(pdfPath("page.pdf"));
    // A4 or Letter, less the margins: about 11000 by 15000 twips.
    QVERIFY2(printer.ScaleWidth() > 10000 && printer.ScaleWidth() < 12500,
             qPrintable(QString::number(printer.ScaleWidth())));
    QVERIFY2(printer.ScaleHeight() > 14000 && printer.ScaleHeight() < 17000,
             qPrintable(QString::number(printer.ScaleHeight())));
}

void TestPrinter::textMetricsInTwips() {
    vb::Printer printer;
    printer.SetFontName("Arial");
    printer.SetFontSize(10);
    const double height = printer.TextHeight("x");
    // A 10 point line is a little over 200 twips (20 twips to the point).
    QVERIFY2(height > 200 && height < 260, qPrintable(QString::number(height)));
    const double width = printer.TextWidth("BASIC Programming.");
    printer.SetFontSize(20);
    QVERIFY(std::abs(printer.TextWidth("BASIC Programming.") / width - 2.0) < 0.01);
    QCOMPARE(printer.TextHeight("a\nb"), 2 * printer.TextHeight("a"));
    int refused = 0;
    try {
        printer.SetFontSize(0);
    } catch (const vb::Error& error) {
        refused = error.number();
    }
    QCOMPARE(refused, 380);
    QCOMPARE(printer.FontSize(), 20.0);
}

void TestPrinter::failureToPrintRaises482() {
    vb::Printer printer;
    printer.SetOutputFileName(QDir(dir_.path()).filePath("no/such/folder/page.pdf"));
    int number = 0;
    try {
        printer.Print("There was a problem printing to your printer.");
    } catch (const vb::Error& error) {
        number = error.number();
    }
    QCOMPARE(number, 482);
    QCOMPARE(printer.Page(), 0);
    // The printer stays usable: the next attempt fails the same way, without a crash.
    number = 0;
    try {
        printer.NewPage();
    } catch (const vb::Error& error) {
        number = error.number();
    }
    QCOMPARE(number, 482);
}

void TestPrinter::killDocLeavesNoDocument() {
    const QString path = pdfPath("cancelled.pdf");
    {
        vb::Printer printer;
        printer.SetOutputFileName(path);
        printer.Print("half a page");
        printer.KillDoc();
        QCOMPARE(printer.Page(), 0);
    }
    QVERIFY(!QFile::exists(path));
    // A document that is never ended is abandoned too.
    const QString unfinished = pdfPath("unfinished.pdf");
    {
        vb::Printer printer;
        printer.SetOutputFileName(unfinished);
        printer.Print("the printing failed half way");
    }
    QVERIFY(!QFile::exists(unfinished));
}

void TestPrinter::endDocWithoutOutputPrintsNothing() {
    const QString path = pdfPath("empty.pdf");
    vb::Printer printer;
    printer.SetOutputFileName(path);
    printer.EndDoc();
    QVERIFY(!QFile::exists(path));
}

// The printed page is the picture replayed at the printer's resolution. Its texts must take
// the room they were measured to take on the screen, or labels placed after them would
// collide or drift apart on paper.
void TestPrinter::pictureTextKeepsItsWidthAtPrinterResolution() {
    vb::PictureBox picture;
    picture.resize(300, 60);
    picture.SetScaleWidth(701);
    picture.SetScaleHeight(140);
    picture.SetFontName("Comic Sans MS");
    picture.SetFontSize(9.75);
    picture.SetCurrentX(10);
    picture.SetCurrentY(10);
    const QString text = "Vout = 281.71mV  Ra = 47k";
    const double logicalWidth = picture.TextWidth(text);
    picture.Print(text);

    const QImage page = onPaperAt1200Dpi(picture);
    int left = page.width();
    int right = -1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y).lightness() < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    const double pixelsPerUnit = page.width() / 701.0;
    const double expectedLeft = 10 * pixelsPerUnit;
    const double expectedRight = (10 + logicalWidth) * pixelsPerUnit;
    // Within one screen pixel (12.5 device pixels) at both ends of a 200-pixel text.
    QVERIFY2(std::abs(left - expectedLeft) < PaperScale, qPrintable(QString::number(left)));
    QVERIFY2(std::abs(right - expectedRight) < PaperScale,
             qPrintable(QString("%1 against %2").arg(right).arg(expectedRight)));
}

namespace {

// The runs of inked columns of `page`, left to right, as [first, last] pairs.
QList<QPair<int, int>> inkedColumnRuns(const QImage& page) {
    QList<QPair<int, int>> runs;
    bool inRun = false;
    for (int x = 0; x < page.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < page.height() && !inked; ++y)
            inked = page.pixelColor(x, y).lightness() < 128;
        if (inked && !inRun)
            runs.append({x, x});
        if (inked)
            runs.last().second = x;
        inRun = inked;
    }
    return runs;
}

} // namespace

void TestPrinter::smallPictureTextKeepsItsLettersEvenlySpacedOnPaper_data() {
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("letters");
    QTest::newRow("bold im") << true << "im";
    QTest::newRow("bold iw") << true << "iw";
    QTest::newRow("plain im") << false << "im";
    QTest::newRow("plain lm") << false << "lm";
}

// A small text's layout font is fitted to the screen's grid of dots, some letters widened by a
// good part of a dot more than others. On paper, where the face's own shapes are drawn, two
// letters taking turns must stand as far from each other on both sides: a letter drawn from
// the left of its widened room would leave a gap after it wider than the one before it.
void TestPrinter::smallPictureTextKeepsItsLettersEvenlySpacedOnPaper() {
    QFETCH(bool, bold);
    QFETCH(QString, letters);
    vb::PictureBox picture;
    picture.resize(300, 40);
    picture.SetFontName("Comic Sans MS");
    picture.SetFontSize(9); // twelve dots: below the size at which letters are fitted
    picture.SetFontBold(bold);
    picture.SetCurrentX(10);
    picture.SetCurrentY(5);
    const QString text = letters.repeated(6);
    picture.Print(text);

    const QImage page = onPaperAt1200Dpi(picture);
    const QList<QPair<int, int>> runs = inkedColumnRuns(page);
    QCOMPARE(runs.size(), text.size());
    double afterFirst = 0;  // the gaps after the first letter of the pair
    double afterSecond = 0; // and after the second
    for (int i = 0; i + 1 < runs.size(); ++i)
        (i % 2 == 0 ? afterFirst : afterSecond) += runs[i + 1].first - runs[i].second;
    afterFirst /= 6;
    afterSecond /= 5;
    // Within a third of a dot of each other.
    QVERIFY2(std::abs(afterFirst - afterSecond) < PaperScale / 3,
             qPrintable(QString("%1 device pixels after \"%2\", %3 after \"%4\"")
                            .arg(afterFirst)
                            .arg(letters.at(0))
                            .arg(afterSecond)
                            .arg(letters.at(1))));
}

KORVANE_TEST_MAIN(TestPrinter)
#include "tst_printer.moc"
