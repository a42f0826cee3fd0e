// Text a learner must read right at every size the pictures print it: the full stop of a
// decimal after a "1", the division sign beside a plus, and a label printed again where it
// already stands, on the picture's pixels (the screen and the clipboard picture) and on a
// fine device such as a printer.
#include "platform/graphics/picture_box.h"
#include "tests/support/korvane_test_main.h"

#include <QPainter>
#include <QTest>
#include <algorithm>
#include <optional>

namespace {

// The lightest colour labels are printed in on white, and black.
const vb::ColourValue Black = vb::rgb(0, 0, 0);
const vb::ColourValue Grey = vb::rgb(128, 128, 128);

// A column holds ink when its darkest pixel is at least half as dark as the text's colour;
// it is clear when none reaches a quarter of it.
constexpr double InkShare = 0.5;
constexpr double ClearShare = 0.25;

struct Sample {
    QString fontName;
    double points = 0;
    bool bold = false;
    vb::ColourValue colour = Black;
    double deviceScale = 1; // device pixels to one picture pixel
};

// The text printed on a white picture of 300 x 60 pixels, logical = pixel, at (10, 20), shown
// on a device `deviceScale` times finer than the picture.
QImage printed(const Sample& sample, const QString& text) {
    vb::PictureBox picture;
    picture.resize(300, 60);
    picture.SetFontName(sample.fontName);
    picture.SetFontSize(sample.points);
    picture.SetFontBold(sample.bold);
    picture.SetForeColor(sample.colour);
    picture.SetCurrentX(10);
    picture.SetCurrentY(20);
    picture.Print(text);
    if (sample.deviceScale == 1)
        return picture.toImage().convertToFormat(QImage::Format_RGB32);
    QImage image(qRound(300 * sample.deviceScale), qRound(60 * sample.deviceScale),
                 QImage::Format_RGB32);
    const int dotsPerMetre = qRound(vb::PictureDotsPerInch * sample.deviceScale / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.Image().paint(painter, QRectF(image.rect()));
    return image;
}

int fullDarkness(vb::ColourValue colour) {
    return 255 - qGray(vb::toQColor(colour).rgb());
}

int darkness(const QImage& image, int x, int y) {
    return 255 - qGray(image.pixel(x, y));
}

int columnDarkness(const QImage& image, int x) {
    int darkest = 0;
    for (int y = 0; y < image.height(); ++y)
        darkest = std::max(darkest, darkness(image, x, y));
    return darkest;
}

// The first and last column with any ink at all (an eighth of the colour's darkness).
std::optional<std::pair<int, int>> inkedColumns(const QImage& image, int full) {
    std::optional<std::pair<int, int>> span;
    for (int x = 0; x < image.width(); ++x) {
        if (columnDarkness(image, x) * 8 < full)
            continue;
        span = span ? std::pair{span->first, x} : std::pair{x, x};
    }
    return span;
}

// The first column in which `more` holds ink that `less` does not.
std::optional<int> firstNewInk(const QImage& more, const QImage& less, int full) {
    for (int x = 0; x < more.width(); ++x) {
        if (columnDarkness(more, x) * 8 >= full && columnDarkness(less, x) * 8 < full)
            return x;
    }
    return std::nullopt;
}

// The most separate vertical runs of ink any column from `firstColumn` on holds: one for
// "+", three for "÷" (dot, bar, dot).
int mostInkRunsInAColumn(const QImage& image, int firstColumn, int full) {
    int most = 0;
    for (int x = firstColumn; x < image.width(); ++x) {
        int runs = 0;
        bool inRun = false;
        for (int y = 0; y < image.height(); ++y) {
            const int dark = darkness(image, x, y);
            if (!inRun && dark >= full * InkShare) {
                inRun = true;
                ++runs;
            } else if (dark < full * ClearShare) {
                inRun = false;
            }
        }
        most = std::max(most, runs);
    }
    return most;
}

// The picture fonts at every size the drawings print in, for both font steps (a topic's
// labels are 7 to 16 points; the small print is 7 or 9), in black and in grey, on the
// picture's own pixels and on a printer's.
void addSamples() {
    QTest::addColumn<Sample>("sample");
    for (const double points : {7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0, 15.0, 16.0}) {
        for (const bool bold : {false, true}) {
            for (const auto& [colour, colourName] : {std::pair{Black, "black"}, {Grey, "grey"}}) {
                QTest::addRow("Comic %g pt%s %s", points, bold ? " bold" : "", colourName)
                    << Sample{QStringLiteral("Comic Sans MS"), points, bold, colour, 1};
            }
        }
    }
    for (const double points : {7.0, 8.0, 9.0})
        QTest::addRow("MS Sans Serif %g pt grey", points)
            << Sample{QStringLiteral("MS Sans Serif"), points, false, Grey, 1};
    for (const double points : {8.0, 10.0, 11.0})
        QTest::addRow("Comic %g pt grey, printed", points)
            << Sample{QStringLiteral("Comic Sans MS"), points, false, Grey, 12.5};
}

} // namespace

class TestGlyphLegibility : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decimalPointAfterOne_data() { addSamples(); }
    void decimalPointAfterOne();
    void divisionSignIsNotAPlus_data() { addSamples(); }
    void divisionSignIsNotAPlus();
    void labelPrintedAgainDoesNotThicken();
    void labelCoveredMeanwhileIsPrintedAgain();
};

void TestGlyphLegibility::decimalPointAfterOne() {
    QFETCH(const Sample, sample);
    const int full = fullDarkness(sample.colour);
    const int onePixel = qRound(sample.deviceScale);
    // What stands before the value moves the "1." to every part of a pixel.
    for (const QString prefix : {"", "RL ", "I = ", "R5 ", "Vs "}) {
        const QString where = QStringLiteral("after \"%1\"").arg(prefix);
        const auto withPoint = inkedColumns(printed(sample, prefix + "1.50k"), full);
        const auto withoutPoint = inkedColumns(printed(sample, prefix + "150k"), full);
        QVERIFY(withPoint && withoutPoint);
        // Visibly wider: by more than a pixel of ink.
        QVERIFY2(withPoint->second - withPoint->first >
                     withoutPoint->second - withoutPoint->first + onePixel,
                 qPrintable(where));

        // The gap between the "1" and the "5" holds the point's ink, a column clear of both.
        const QImage one = printed(sample, prefix + "1");
        const QImage onePoint = printed(sample, prefix + "1.");
        const QImage value = printed(sample, prefix + "1.50k");
        const int oneEnd = inkedColumns(one, full)->second;
        const std::optional<int> fiveStart =
            firstNewInk(printed(sample, prefix + "1.5"), onePoint, full);
        QVERIFY2(fiveStart, qPrintable(where));
        int pointInk = 0;
        for (int x = oneEnd + onePixel + 1; x < *fiveStart - onePixel; ++x)
            pointInk = std::max(pointInk, columnDarkness(value, x));
        QVERIFY2(pointInk >= full * InkShare,
                 qPrintable(QStringLiteral("%1: the point's darkest column is %2 of %3, between "
                                           "columns %4 and %5")
                                .arg(where)
                                .arg(pointInk)
                                .arg(full)
                                .arg(oneEnd)
                                .arg(*fiveStart)));
    }
}

void TestGlyphLegibility::divisionSignIsNotAPlus() {
    QFETCH(const Sample, sample);
    const int full = fullDarkness(sample.colour);
    for (const QString prefix : {"", "x ", "n1 = n2 "}) {
        // The sign's own columns: where the text with it has ink the text before it has not.
        const QImage plus = printed(sample, prefix + "+");
        const QImage divide = printed(sample, prefix + "÷");
        const std::optional<int> plusStart = firstNewInk(plus, printed(sample, prefix), full);
        const std::optional<int> divideStart = firstNewInk(divide, printed(sample, prefix), full);
        QVERIFY(plusStart && divideStart);
        QCOMPARE(mostInkRunsInAColumn(plus, *plusStart, full), 1);
        QVERIFY2(
            mostInkRunsInAColumn(divide, *divideStart, full) >= 3,
            qPrintable(
                QStringLiteral("\"÷\" after \"%1\" shows no dot apart from its bar").arg(prefix)));
    }
}

void TestGlyphLegibility::labelPrintedAgainDoesNotThicken() {
    // A drawing that redraws its labels at every step prints each again where it stands.
    const Sample sample{QStringLiteral("Comic Sans MS"), 11, false, vb::rgb(128, 0, 0), 1};
    vb::PictureBox picture;
    picture.resize(300, 60);
    picture.SetFontName(sample.fontName);
    picture.SetFontSize(sample.points);
    picture.SetForeColor(sample.colour);
    for (int step = 0; step < 3; ++step) {
        // the steps between draw elsewhere on the picture
        picture.Line(vb::PicturePoint{200, 50}, vb::PicturePoint{290, 50});
        picture.SetCurrentX(10);
        picture.SetCurrentY(20);
        picture.Print(QStringLiteral("1 Time Constant."));
    }
    QCOMPARE(picture.drawList().printedTexts(), QStringList{QStringLiteral("1 Time Constant.")});
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32), [&] {
        vb::PictureBox once;
        once.resize(300, 60);
        once.SetFontName(sample.fontName);
        once.SetFontSize(sample.points);
        once.SetForeColor(sample.colour);
        once.Line(vb::PicturePoint{200, 50}, vb::PicturePoint{290, 50});
        once.SetCurrentX(10);
        once.SetCurrentY(20);
        once.Print(QStringLiteral("1 Time Constant."));
        return once.toImage().convertToFormat(QImage::Format_RGB32);
    }());
}

void TestGlyphLegibility::labelCoveredMeanwhileIsPrintedAgain() {
    vb::PictureBox picture;
    picture.resize(300, 60);
    picture.SetFontName(QStringLiteral("Comic Sans MS"));
    picture.SetFontSize(11);
    const auto printLabel = [&] {
        picture.SetCurrentX(10);
        picture.SetCurrentY(20);
        picture.Print(QStringLiteral("IC"));
    };
    printLabel();
    // A box filled white over it, then the label again: it must show once more.
    picture.Line(vb::PicturePoint{5, 15}, vb::PicturePoint{60, 45}, vb::rgb(255, 255, 255),
                 vb::BoxOption::FilledBox);
    printLabel();
    // The covered label has left the drawing with the box over it; the label is printed anew.
    QCOMPARE(picture.drawList().printedTexts(), (QStringList{"IC"}));
    // Another colour, or another place, is another label.
    picture.SetForeColor(vb::rgb(255, 0, 0));
    printLabel();
    picture.SetCurrentX(12);
    picture.SetCurrentY(20);
    picture.Print(QStringLiteral("IC"));
    QCOMPARE(picture.drawList().printedTexts().size(), 3);
}

KORVANE_TEST_MAIN(TestGlyphLegibility)
#include "tst_glyph_legibility.moc"
