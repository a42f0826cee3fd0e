// The layout check: every sub-topic of every built topic window and every calculation of every
// calculator, at its defaults and with the smallest and the largest value each value field
// accepts, must draw every text and figure inside its picture, no two texts over each other
// and no stroke through a text: a line, a side of a box, the outline of a circle, an ellipse
// or an arc. Texts are measured by the ink of their glyphs, figures by the extent and the
// strokes of their lines, boxes and arcs, all read from the pictures' draw lists. The strokes
// through texts still drawn are listed per area in known_faults/ (known_faults.h), as the kind
// "line over text".
#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/tools/known_faults.h"
#include "tests/tools/strokes_over_texts.h"
#include "tests/tools/sweep_rows.h"
#include "toolbox/calculator_window.h"
#include "toolbox/toolbox_windows.h"
#include "tools/probe/control_actions.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>

namespace {

using layout::PixelTolerance;
using layout::StrokeOverText;

// A value entered to find the edges of what a field accepts: the dialog and the window hold
// an entry beyond their limits to the limit, so what the field then holds is the smallest or
// the largest value it accepts.
struct EdgeValue {
    QString name;
    QString keys;
};

QList<EdgeValue> edgeValues() {
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
    return {{QStringLiteral("-1E30"), QLatin1Char('-') + huge},
            {QStringLiteral("0"), QStringLiteral("0")},
            {QStringLiteral("1E-30"),
             QStringLiteral("0.") + QString(29, QLatin1Char('0')) + QLatin1Char('1')},
            {QStringLiteral("1E30"), huge},
            // A power of ten prints short ("1E+30"); a value with all its figures prints as
            // wide as a field's text can be ("1.234568E+29").
            {QStringLiteral("1.234568E+29"), QStringLiteral("123456789012345678901234567890")},
            {QStringLiteral("1.234568E-29"),
             QStringLiteral("0.") + QString(28, QLatin1Char('0')) + QStringLiteral("123456789")}};
}

// Two texts a drawing sets over each other on purpose.
struct IntendedOverlap {
    QString window;
    QRegularExpression first;
    QRegularExpression second;
};

// The overlaps the drawings mean.
const QList<IntendedOverlap>& intendedOverlaps() {
    static const QList<IntendedOverlap> overlaps{
        // A power's index is set up against its base, as a superscript is written.
        {QStringLiteral("PowersIndices"), QRegularExpression(QStringLiteral("^n = ")),
         QRegularExpression(QStringLiteral("^\\(?-?[0-9.]+\\)?$"))},
        // A fractional index is set against its base's top corner, as N to the power 1/2 is
        // written: the denominator touches the base.
        {QStringLiteral("PowersIndices"), QRegularExpression(QStringLiteral("(^N = |N$)")),
         QRegularExpression(QStringLiteral("^[0-9]+$"))},
    };
    return overlaps;
}

bool intended(const QString& window, const QString& a, const QString& b) {
    for (const IntendedOverlap& overlap : intendedOverlaps()) {
        if (overlap.window != window)
            continue;
        if ((overlap.first.match(a).hasMatch() && overlap.second.match(b).hasMatch()) ||
            (overlap.first.match(b).hasMatch() && overlap.second.match(a).hasMatch()))
            return true;
    }
    return false;
}

QString sidesOutside(const QRectF& box, const QRectF& area) {
    QStringList sides;
    if (box.left() < area.left() - PixelTolerance)
        sides << QStringLiteral("left");
    if (box.top() < area.top() - PixelTolerance)
        sides << QStringLiteral("top");
    if (box.right() > area.right() + PixelTolerance)
        sides << QStringLiteral("right");
    if (box.bottom() > area.bottom() + PixelTolerance)
        sides << QStringLiteral("bottom");
    return sides.join(QLatin1Char('/'));
}

bool overlapping(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > PixelTolerance && common.height() > PixelTolerance;
}

// Whether a text printed straight after another goes on from it, as the next piece of one
// line in another colour or an index set against its base: it begins where the other's ink
// ends, and the glyphs of one line are written touching.
bool goesOnFrom(const QRectF& before, const QRectF& after) {
    return after.left() >= before.right() - layout::TouchingGap;
}

// What is wrong with the layout of one picture: shapes off it and texts over each other.
QStringList layoutProblems(const QString& window, const vb::PictureBox& picture) {
    QStringList problems;
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    const QRectF area(QPointF(0, 0), pixels);
    struct PlacedText {
        const vb::TextShape* text;
        QRectF ink;
        QRectF measured;
        int order = 0;
    };
    QList<PlacedText> texts;
    QSet<QString> reported;
    int order = 0;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        ++order;
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (std::holds_alternative<vb::PictureShape>(entry.shape))
            continue; // a pasted picture is a background, cut to the picture
        const QRectF box = text != nullptr ? vb::inkBounds(*text, entry.scale, pixels)
                                           : vb::pixelBounds(entry, pixels);
        // A filled box paints out the texts under it (a calculator clears its picture so
        // when another calculation is chosen): they no longer show.
        if (const auto* filled = std::get_if<vb::BoxShape>(&entry.shape);
            filled && layout::opaque(*filled))
            texts.removeIf([&](const PlacedText& earlier) { return box.contains(earlier.ink); });
        if (text != nullptr && text->text.trimmed().isEmpty())
            continue;
        if (const QString sides = sidesOutside(box, area); !sides.isEmpty()) {
            const QString problem =
                QStringLiteral("%1 runs off the %2 of %3")
                    .arg(layout::shapeName(entry.shape), sides, picture.objectName());
            if (!reported.contains(problem))
                problems << problem;
            reported.insert(problem);
        }
        if (text == nullptr)
            continue;
        const QRectF measured = vb::pixelBounds(entry, pixels);
        for (const PlacedText& earlier : texts) {
            // The same text printed again where it stands is one label.
            if (earlier.text->text == text->text && earlier.text->topLeft == text->topLeft)
                continue;
            // So is a label with markup: each piece is printed straight after the one before,
            // from where it ended, and a sub- or superscript is set against its symbol.
            if (earlier.order == order - 1 &&
                std::abs(measured.left() - earlier.measured.right()) <= PixelTolerance)
                continue;
            if (!layout::textsTouch(earlier.ink, box) ||
                intended(window, earlier.text->text, text->text))
                continue;
            if (!overlapping(earlier.ink, box) && earlier.order == order - 1 &&
                goesOnFrom(earlier.ink, box))
                continue;
            const QString problem =
                QStringLiteral("\"%1\" and \"%2\" %3 in %4")
                    .arg(earlier.text->text, text->text,
                         overlapping(earlier.ink, box) ? QStringLiteral("overlap")
                                                       : QStringLiteral("touch"),
                         picture.objectName());
            if (!reported.contains(problem))
                problems << problem;
            reported.insert(problem);
        }
        texts.append({text, box, measured, order});
    }
    return problems;
}

QList<StrokeOverText> windowStrokesOverTexts(vb::Form& window) {
    QList<StrokeOverText> crossed;
    for (const QString& name : {QStringLiteral("Picture1"), QStringLiteral("Calcbox")}) {
        const auto* picture = window.findChild<vb::PictureBox*>(name);
        if (picture != nullptr && picture->isVisibleTo(&window))
            crossed << layout::strokesOverTexts(*picture);
    }
    return crossed;
}

QStringList windowLayoutProblems(vb::Form& window) {
    QStringList problems;
    for (const QString& name : {QStringLiteral("Picture1"), QStringLiteral("Calcbox")}) {
        const auto* picture = window.findChild<vb::PictureBox*>(name);
        if (picture != nullptr && picture->isVisibleTo(&window))
            problems << layoutProblems(window.Name(), *picture);
    }
    return problems;
}

// The problems a window is still known to have, by window: the check holds each window to
// no more than these until its drawings are mended, and every other window to none. A count
// that falls is lowered here, so that what was mended stays mended.
int knownProblems(const QString& window) {
    static const QMap<QString, int> known{
#include "layout_known_problems.inc"
    };
    return known.value(window, 0);
}

// What value field `index` of the window shows.
QString fieldText(vb::Form& window, int position, int index) {
    for (const probe::ValueField& field : probe::takeSnapshot(window, position).values) {
        if (field.index == index)
            return field.field;
    }
    return {};
}

// The findings of one window's row: each problem once, with the first state that shows it.
class Findings {
public:
    void add(const QString& state, const QStringList& problems) {
        for (const QString& problem : problems) {
            if (firstState_.contains(problem))
                continue;
            firstState_.insert(problem, state);
            order_.append(problem);
        }
    }
    void fail(const QString& what) { failures_.append(what); }
    // The strokes through texts a place draws, kept apart: they are held to the per-area lists.
    // Each is told with the first state that shows it and the shape that draws it there.
    void addCrossings(const sweep::KnownFaults& known, const QString& place, const QString& state,
                      const QList<StrokeOverText>& crossed) {
        for (const StrokeOverText& crossing : crossed) {
            const sweep::Fault fault{place, QStringLiteral("line over text"), crossing.fault()};
            if (known.intended(fault))
                continue;
            const qsizetype before = crossings_.size();
            sweep::addFault(crossings_, fault);
            if (crossings_.size() > before)
                crossingStates_ << state + QStringLiteral(": ") + crossing.described();
        }
    }
    const sweep::Faults& crossings() const { return crossings_; }
    // Each stroke over a text, with where it first shows.
    const QStringList& crossingStates() const { return crossingStates_; }

    int count() const { return static_cast<int>(order_.size()); }
    QString report() const {
        QStringList lines = failures_;
        for (const QString& problem : order_)
            lines.append(firstState_.value(problem) + QStringLiteral(": ") + problem);
        const int shown = std::min<int>(static_cast<int>(lines.size()), 60);
        return QStringLiteral("%1 layout problem(s):\n  ").arg(lines.size()) +
               lines.mid(0, shown).join(QStringLiteral("\n  "));
    }
    bool isEmpty() const { return order_.isEmpty() && failures_.isEmpty(); }
    bool failed() const { return !failures_.isEmpty(); }

private:
    QMap<QString, QString> firstState_;
    QStringList order_;
    QStringList failures_;
    sweep::Faults crossings_;
    QStringList crossingStates_;
};

// Fails a window with problems beyond those still known, and lists them all either way; and
// with strokes through texts other than those its area's list holds for its places.
void report(const QString& window, const Findings& findings, const sweep::KnownFaults& faults,
            const QSet<QString>& places) {
    qInfo("%lld line(s) over text", static_cast<long long>(findings.crossings().size()));
    for (const QString& crossing : findings.crossingStates())
        qInfo("line over text at %s", qPrintable(crossing));
    sweep::verifyAgainstLists(findings.crossings(),
                              faults.listedAt(places, {QStringLiteral("line over text")}));
    if (QTest::currentTestFailed())
        return;
    const int known = knownProblems(window);
    qInfo("%d layout problem(s), %d known", findings.count(), known);
    if (findings.count() < known)
        QFAIL(qPrintable(QStringLiteral("%1 layout problem(s) where %2 are known: lower the "
                                        "window's count in layout_known_problems.inc")
                             .arg(findings.count())
                             .arg(known)));
    if (findings.isEmpty())
        return;
    if (findings.failed() || findings.count() > known)
        QFAIL(qPrintable(findings.report()));
    qInfo("%s", qPrintable(findings.report()));
}

// The picture the check's own figures are drawn on: 300 by 200 pixels, a unit a pixel.
void setUpFigure(vb::PictureBox& picture) {
    picture.setObjectName(QStringLiteral("Picture1"));
    picture.resize(300, 200);
    picture.SetScaleWidth(300);
    picture.SetScaleHeight(200);
    picture.SetFontSize(12);
}

// Prints `text` at `at` and returns its ink, in the picture's pixels.
QRectF printedInk(vb::PictureBox& picture, QPointF at, const QString& text) {
    picture.SetCurrentX(at.x());
    picture.SetCurrentY(at.y());
    picture.Print(text);
    const vb::DrawEntry& printed = picture.drawList().entries().back();
    return vb::inkBounds(std::get<vb::TextShape>(printed.shape), printed.scale,
                         QSizeF(picture.width(), picture.height()));
}

// The ink of the sign the figures below print at (100, 50), measured on a scratch picture
// set up as `picture` is.
QRectF signInk(const vb::PictureBox& picture) {
    vb::PictureBox scratch;
    scratch.resize(picture.width(), picture.height());
    scratch.SetScaleWidth(picture.ScaleWidth());
    scratch.SetScaleHeight(picture.ScaleHeight());
    scratch.SetFontSize(picture.FontSize());
    return printedInk(scratch, {100, 50}, QStringLiteral("+"));
}

} // namespace

class LayoutCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void strokesOverTextsOnAFigure_data();
    void strokesOverTextsOnAFigure();
    void textsThatTouch_data();
    void textsThatTouch();
    void topics_data();
    void topics();
    void calculators_data();
    void calculators();

private:
    std::unique_ptr<probe::WindowSession> session_;
    std::unique_ptr<sweep::KnownFaults> known_;
};

void LayoutCheck::initTestCase() {
    sweep::muteRaiseWarnings();
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
    session_->takeShownBoxes();
    known_ = std::make_unique<sweep::KnownFaults>(QStringLiteral(KORVANE_KNOWN_FAULTS_DIR));
}

void LayoutCheck::cleanupTestCase() {
    session_.reset();
}

// The check itself on small figures: a stroke through a text counts, whether a line, a side of
// a box or a piece of an outline, drawn before or after the text, unless a filled shape drawn
// after the stroke paints it out where the text stands. The column names the shape found
// drawing through the sign, or is empty when none does.
void LayoutCheck::strokesOverTextsOnAFigure_data() {
    using Figure = std::function<void(vb::PictureBox&)>;
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<QString>("crossedBy");
    // A sign printed at (100, 50), and shapes about its middle.
    const auto sign = [](vb::PictureBox& picture) {
        picture.SetCurrentX(100);
        picture.SetCurrentY(50);
        picture.Print(QStringLiteral("+"));
    };
    const auto middle = [](vb::PictureBox& picture) {
        return vb::PicturePoint{100 + picture.TextWidth(QStringLiteral("+")) / 2,
                                50 + picture.TextHeight(QStringLiteral("+")) / 2};
    };
    const auto lineThrough = [middle](vb::PictureBox& picture) {
        const vb::PicturePoint at = middle(picture);
        picture.Line({at.x - 30, at.y - 30}, {at.x + 30, at.y + 30});
    };
    constexpr vb::ColourValue Black = 0x000000;
    constexpr vb::ColourValue Grey = 0xC0C0C0;
    constexpr vb::ColourValue White = 0xFFFFFF;
    const auto disc = [middle](vb::PictureBox& picture, vb::FillStyle fill) {
        picture.SetFillStyle(fill);
        picture.SetFillColor(Grey);
        picture.Circle(middle(picture), 3 * picture.TextHeight(QStringLiteral("+")));
        picture.SetFillStyle(vb::FillStyle::Transparent);
    };
    // A box whose left side runs down through the sign's middle.
    const auto boxBeside = [middle](vb::PictureBox& picture, vb::BoxOption option,
                                    vb::ColourValue colour) {
        const vb::PicturePoint at = middle(picture);
        picture.Line({at.x, at.y - 30}, {at.x + 40, at.y + 30}, colour, option);
    };
    // Arcs of radius 60 about a centre `offset` from the sign's middle, from `start`
    // anticlockwise to `end` (radians; negative for a radius to that end).
    constexpr double Radius = 60;
    constexpr double Pi = std::numbers::pi;
    const auto arc = [middle](vb::PictureBox& picture, QPointF offset, double start, double end) {
        const vb::PicturePoint at = middle(picture);
        picture.Circle({at.x + offset.x(), at.y + offset.y()}, Radius, std::nullopt, start, end);
    };
    const QString none;
    const QString aLine = QStringLiteral("through it: a line");
    const QString aBox = QStringLiteral("through it: a box");
    const QString aCircle = QStringLiteral("through it: a circle");
    const QString anArc = QStringLiteral("through it: an arc");

    QTest::newRow("a line through a sign") << Figure([=](vb::PictureBox& picture) {
        lineThrough(picture);
        sign(picture);
    }) << aLine;
    QTest::newRow("a filled box under the sign paints the line out")
        << Figure([=](vb::PictureBox& picture) {
               lineThrough(picture);
               const vb::PicturePoint at = middle(picture);
               picture.Line({at.x - 15, at.y - 15}, {at.x + 15, at.y + 15}, Black,
                            vb::BoxOption::FilledBox);
               sign(picture);
           })
        << none;
    QTest::newRow("a filled circle under the sign paints the line out")
        << Figure([=](vb::PictureBox& picture) {
               lineThrough(picture);
               disc(picture, vb::FillStyle::Solid);
               sign(picture);
           })
        << none;
    QTest::newRow("an outlined circle leaves the line") << Figure([=](vb::PictureBox& picture) {
        lineThrough(picture);
        disc(picture, vb::FillStyle::Transparent);
        sign(picture);
    }) << aLine;
    QTest::newRow("a line drawn over the filled circle counts")
        << Figure([=](vb::PictureBox& picture) {
               disc(picture, vb::FillStyle::Solid);
               lineThrough(picture);
               sign(picture);
           })
        << aLine;
    QTest::newRow("a filled circle over the sign and the line hides both")
        << Figure([=](vb::PictureBox& picture) {
               lineThrough(picture);
               sign(picture);
               disc(picture, vb::FillStyle::Solid);
           })
        << none;

    QTest::newRow("a box's side through a sign") << Figure([=](vb::PictureBox& picture) {
        boxBeside(picture, vb::BoxOption::Box, Black);
        sign(picture);
    }) << aBox;
    QTest::newRow("a box's side drawn over a sign") << Figure([=](vb::PictureBox& picture) {
        sign(picture);
        boxBeside(picture, vb::BoxOption::Box, Black);
    }) << aBox;
    QTest::newRow("a filled box's side through a sign printed on it")
        << Figure([=](vb::PictureBox& picture) {
               boxBeside(picture, vb::BoxOption::FilledBox, Black);
               sign(picture);
           })
        << aBox;
    // The picture is white: a white box or line shows only over what is drawn before it.
    QTest::newRow("a box filled in the colour around it, under a sign")
        << Figure([=](vb::PictureBox& picture) {
               boxBeside(picture, vb::BoxOption::FilledBox, White);
               sign(picture);
           })
        << none;
    QTest::newRow("a grey box filled over a grey area, under a sign")
        << Figure([=](vb::PictureBox& picture) {
               picture.Line({0, 0}, {300, 200}, Grey, vb::BoxOption::FilledBox);
               boxBeside(picture, vb::BoxOption::FilledBox, Grey);
               sign(picture);
           })
        << none;
    QTest::newRow("a white box filled over a grey area, under a sign")
        << Figure([=](vb::PictureBox& picture) {
               picture.Line({0, 0}, {300, 200}, Grey, vb::BoxOption::FilledBox);
               boxBeside(picture, vb::BoxOption::FilledBox, White);
               sign(picture);
           })
        << aBox;
    QTest::newRow("a white line cuts a sign drawn before it")
        << Figure([=](vb::PictureBox& picture) {
               sign(picture);
               const vb::PicturePoint at = middle(picture);
               picture.Line({at.x - 30, at.y - 30}, {at.x + 30, at.y + 30}, White);
           })
        << aLine;
    QTest::newRow("a white line under a sign") << Figure([=](vb::PictureBox& picture) {
        const vb::PicturePoint at = middle(picture);
        picture.Line({at.x - 30, at.y - 30}, {at.x + 30, at.y + 30}, White);
        sign(picture);
    }) << none;
    QTest::newRow("a sign inside a box") << Figure([=](vb::PictureBox& picture) {
        const vb::PicturePoint at = middle(picture);
        picture.Line({at.x - 30, at.y - 30}, {at.x + 30, at.y + 30}, Black, vb::BoxOption::Box);
        sign(picture);
    }) << none;

    QTest::newRow("a circle's outline through a sign") << Figure([=](vb::PictureBox& picture) {
        sign(picture);
        const vb::PicturePoint at = middle(picture);
        picture.Circle({at.x - Radius, at.y}, Radius);
    }) << aCircle;
    // Half as wide as high: the circle of its radius about the same centre would pass clear.
    QTest::newRow("an ellipse's outline through a sign") << Figure([=](vb::PictureBox& picture) {
        const vb::PicturePoint at = middle(picture);
        picture.Circle({at.x - Radius / 2, at.y}, Radius, std::nullopt, std::nullopt, std::nullopt,
                       2.0);
        sign(picture);
    }) << aCircle;
    // Angles run anticlockwise on the picture, whose y grows downwards: an arc about a centre
    // below the sign reaches it between 45 and 135 degrees.
    QTest::newRow("an arc through a sign") << Figure([=](vb::PictureBox& picture) {
        arc(picture, {0, Radius}, Pi / 4, 3 * Pi / 4);
        sign(picture);
    }) << anArc;
    QTest::newRow("an arc whose drawn part misses the sign")
        << Figure([=](vb::PictureBox& picture) {
               arc(picture, {0, Radius}, 5 * Pi / 4, 7 * Pi / 4);
               sign(picture);
           })
        << none;
    QTest::newRow("an arc across the zero angle through a sign")
        << Figure([=](vb::PictureBox& picture) {
               sign(picture);
               arc(picture, {-Radius, 0}, 7 * Pi / 4, Pi / 4);
           })
        << anArc;
    QTest::newRow("an arc from the zero angle the long way round misses the sign")
        << Figure([=](vb::PictureBox& picture) {
               sign(picture);
               arc(picture, {-Radius, 0}, Pi / 4, 7 * Pi / 4);
           })
        << none;
    // The sign stands halfway along the radius drawn to 90 degrees.
    QTest::newRow("a pie's radius through a sign") << Figure([=](vb::PictureBox& picture) {
        arc(picture, {0, Radius / 2}, -Pi / 2, -Pi);
        sign(picture);
    }) << anArc;
    QTest::newRow("the same arc without its radii") << Figure([=](vb::PictureBox& picture) {
        arc(picture, {0, Radius / 2}, Pi / 2, Pi);
        sign(picture);
    }) << none;

    // Fills without an outline, about the sign's ink: a terminal dot `gap` left of its left
    // edge (less than 0: over it), a box round it `margin` wider than the ink on every side.
    const auto dotLeftOf = [=](vb::PictureBox& picture, vb::ColourValue colour, double gap) {
        const QRectF ink = signInk(picture);
        const double radius = ink.height() / 3;
        picture.SetDrawStyle(vb::DrawStyle::Transparent);
        picture.SetFillStyle(vb::FillStyle::Solid);
        picture.SetFillColor(colour);
        picture.Circle({ink.left() - gap - radius, ink.center().y()}, radius);
        picture.SetFillStyle(vb::FillStyle::Transparent);
        picture.SetDrawStyle(vb::DrawStyle::Solid);
    };
    const auto boxRound = [=](vb::PictureBox& picture, double margin) {
        const QRectF around = signInk(picture).adjusted(-margin, -margin, margin, margin);
        picture.SetDrawStyle(vb::DrawStyle::Transparent);
        picture.SetFillStyle(vb::FillStyle::Solid);
        picture.SetFillColor(Grey);
        picture.Line({around.left(), around.top()}, {around.right(), around.bottom()}, Grey,
                     vb::BoxOption::Box);
        picture.SetFillStyle(vb::FillStyle::Transparent);
        picture.SetDrawStyle(vb::DrawStyle::Solid);
    };
    const QString aFilledCircleUnder = QStringLiteral("under it: a filled circle");
    QTest::newRow("a sign over part of a filled dot") << Figure([=](vb::PictureBox& picture) {
        dotLeftOf(picture, Black, -3);
        sign(picture);
    }) << aFilledCircleUnder;
    QTest::newRow("a dot half a pixel from a sign") << Figure([=](vb::PictureBox& picture) {
        dotLeftOf(picture, Black, 0.5);
        sign(picture);
    }) << aFilledCircleUnder;
    QTest::newRow("a dot 3 px from a sign") << Figure([=](vb::PictureBox& picture) {
        dotLeftOf(picture, Black, 3);
        sign(picture);
    }) << none;
    QTest::newRow("a filled dot over part of a sign") << Figure([=](vb::PictureBox& picture) {
        sign(picture);
        dotLeftOf(picture, Black, -3);
    }) << QStringLiteral("over it: a filled circle");
    QTest::newRow("a white dot on white under a sign") << Figure([=](vb::PictureBox& picture) {
        dotLeftOf(picture, White, -3);
        sign(picture);
    }) << none;
    QTest::newRow("a grey dot on a grey area under a sign") << Figure([=](vb::PictureBox& picture) {
        picture.Line({0, 0}, {300, 200}, Grey, vb::BoxOption::FilledBox);
        dotLeftOf(picture, Grey, -3);
        sign(picture);
    }) << none;
    QTest::newRow("a sign on a label box with a margin") << Figure([=](vb::PictureBox& picture) {
        boxRound(picture, 3);
        sign(picture);
    }) << none;
    // The label box stands over the edge of a larger panel: only the box shows round the sign.
    QTest::newRow("a sign on a label box over the edge of a panel")
        << Figure([=](vb::PictureBox& picture) {
               const QPointF edge = signInk(picture).center();
               picture.Line({edge.x(), 0}, {300, 200}, Black, vb::BoxOption::FilledBox);
               boxRound(picture, 3);
               sign(picture);
           })
        << none;
    QTest::newRow("a sign on a label box without a margin") << Figure([=](vb::PictureBox& picture) {
        boxRound(picture, 0);
        sign(picture);
    }) << QStringLiteral("under it: a filled box");
    QTest::newRow("a sign running off its label box") << Figure([=](vb::PictureBox& picture) {
        boxRound(picture, -2);
        sign(picture);
    }) << QStringLiteral("under it: a filled box");
    QTest::newRow("a dot half a pixel from a sign on a label box")
        << Figure([=](vb::PictureBox& picture) {
               boxRound(picture, 10);
               dotLeftOf(picture, Black, 0.5);
               sign(picture);
           })
        << aFilledCircleUnder;
    QTest::newRow("a sign's bar drawn as a thin filled box")
        << Figure([=](vb::PictureBox& picture) {
               sign(picture);
               const QRectF ink = signInk(picture);
               picture.Line({ink.left(), ink.top() - 1.5}, {ink.right(), ink.top() - 0.5}, Black,
                            vb::BoxOption::FilledBox);
           })
        << none;
    // A sign printed in the picture's own colour does not show: nothing drawn over it counts.
    QTest::newRow("a white sign on white under a point") << Figure([=](vb::PictureBox& picture) {
        picture.SetForeColor(White);
        sign(picture);
        picture.SetDrawWidth(3);
        const QPointF at = signInk(picture).center();
        picture.PSet({at.x(), at.y()}, Black);
    }) << none;
    QTest::newRow("a sign over a wide point") << Figure([=](vb::PictureBox& picture) {
        picture.SetDrawWidth(3);
        const QPointF at = signInk(picture).center();
        picture.PSet({at.x(), at.y()}, Black);
        picture.SetDrawWidth(1);
        sign(picture);
    }) << QStringLiteral("under it: a point");
}

void LayoutCheck::strokesOverTextsOnAFigure() {
    using Figure = std::function<void(vb::PictureBox&)>;
    QFETCH(Figure, figure);
    QFETCH(QString, crossedBy);
    vb::PictureBox picture;
    setUpFigure(picture);
    figure(picture);
    QStringList found;
    for (const StrokeOverText& crossing : layout::strokesOverTexts(picture))
        found << crossing.described();
    const QStringList expected =
        crossedBy.isEmpty()
            ? QStringList{}
            : QStringList{QStringLiteral("\"+\" in Picture1 (drawn %1)").arg(crossedBy)};
    QCOMPARE(found, expected);
}

// Two labels, one above the other, whose ink is `gap` pixels apart (less than 0: overlapping)
// count as touching within the touching gap, and as apart beyond it.
void LayoutCheck::textsThatTouch_data() {
    QTest::addColumn<double>("gap");
    QTest::addColumn<QString>("problem");
    const QString touch = QStringLiteral("\"S2\" and \"1.23k\" touch in Picture1");
    QTest::newRow("overlapping by half a pixel") << -0.5 << touch;
    QTest::newRow("0 px apart") << 0.0 << touch;
    QTest::newRow("1 px apart") << 1.0 << touch;
    QTest::newRow("3 px apart") << 3.0 << QString();
    QTest::newRow("overlapping by 3 px")
        << -3.0 << QStringLiteral("\"S2\" and \"1.23k\" overlap in Picture1");
}

void LayoutCheck::textsThatTouch() {
    QFETCH(double, gap);
    QFETCH(QString, problem);
    vb::PictureBox picture;
    setUpFigure(picture);
    const QString upper = QStringLiteral("S2");
    const QString lower = QStringLiteral("1.23k");
    const QRectF upperInk = printedInk(picture, {100, 50}, upper);
    const QRectF lowerInk = printedInk(picture, {100, 100}, lower);
    picture.Cls();
    printedInk(picture, {100, 50}, upper);
    printedInk(picture, {100, 100 - (lowerInk.top() - upperInk.bottom()) + gap}, lower);
    const QStringList expected = problem.isEmpty() ? QStringList{} : QStringList{problem};
    QCOMPARE(layoutProblems(QStringLiteral("Fixture"), picture), expected);
}

void LayoutCheck::topics_data() {
    // A run that only lists the rows (-datatags) skips initTestCase: the table needs a session.
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
    const QMap<QString, QList<int>> positionsOf = sweep::builtWindowPositions(*session_);
    if (positionsOf.isEmpty())
        QSKIP("no topic window is built yet");
    sweep::addWindowRows(positionsOf);
}

void LayoutCheck::topics() {
    QFETCH(const QList<int>, positions);
    // Exercises drawn from random values show the same ones at every run.
    vb::seedRandomForTests(1);
    Findings findings;
    QSet<QString> places;
    for (const int position : positions) {
        QString error;
        const QString place = QString::number(position);
        places.insert(place);
        vb::Form* window = session_->openPosition(position, error);
        if (window == nullptr) {
            findings.fail(QStringLiteral("position %1: %2").arg(position).arg(error));
            continue;
        }
        const QString where = QStringLiteral("position %1").arg(position);
        findings.add(where, windowLayoutProblems(*window));
        findings.addCrossings(*known_, place, where, windowStrokesOverTexts(*window));
        const probe::WindowSnapshot initial = probe::takeSnapshot(*window, position);
        for (const probe::ValueField& field : initial.values) {
            for (const EdgeValue& value : edgeValues()) {
                window = session_->openPosition(position, error);
                if (window == nullptr)
                    break;
                if (!session_->enterValue(*window, field.index, value.keys, {}, error)) {
                    findings.fail(
                        QStringLiteral("%1 field %2: %3").arg(where).arg(field.index).arg(error));
                    continue;
                }
                session_->takeShownBoxes();
                if (!session_->lastEntryCommitted())
                    continue;
                const QString state =
                    QStringLiteral("%1 --set %2=%3 (field reads \"%4\")")
                        .arg(where)
                        .arg(field.index)
                        .arg(value.name, fieldText(*window, position, field.index));
                findings.add(state, windowLayoutProblems(*window));
                findings.addCrossings(*known_, place, state, windowStrokesOverTexts(*window));
            }
        }
    }
    report(QTest::currentDataTag(), findings, *known_, places);
}

void LayoutCheck::calculators_data() {
    const QStringList names = toolboxWindowNames();
    if (names.isEmpty())
        QSKIP("no calculator is built yet");
    sweep::addNameRows(names);
}

void LayoutCheck::calculators() {
    QFETCH(const QString, name);
    vb::seedRandomForTests(1);
    Findings findings;
    QString error;
    auto* opened = dynamic_cast<CalculatorWindow*>(session_->openWindow(name, {}, error));
    QVERIFY2(opened != nullptr, qPrintable(error));
    const int options = sweep::calculationCount(*opened);
    QSet<QString> places;
    for (int option = 0; option < options; ++option) {
        CalculatorWindow* window = sweep::openCalculator(*session_, name, option, error);
        QVERIFY2(window != nullptr, qPrintable(error));
        const QString where = QStringLiteral("option %1").arg(option);
        const QString place = name + u'/' + QString::number(option);
        places.insert(place);
        findings.add(where, windowLayoutProblems(*window));
        findings.addCrossings(*known_, place, where, windowStrokesOverTexts(*window));
        for (const int index : sweep::shownValueButtons(*window)) {
            for (const EdgeValue& value : edgeValues()) {
                window = sweep::openCalculator(*session_, name, option, error);
                QVERIFY2(window != nullptr, qPrintable(error));
                if (!session_->enterValue(*window, index, value.keys, {}, error)) {
                    findings.fail(
                        QStringLiteral("%1 button %2: %3").arg(where).arg(index).arg(error));
                    continue;
                }
                session_->takeShownBoxes();
                if (!session_->lastEntryCommitted())
                    continue;
                const QString state =
                    QStringLiteral("%1 --set %2=%3").arg(where).arg(index).arg(value.name);
                findings.add(state, windowLayoutProblems(*window));
                findings.addCrossings(*known_, place, state, windowStrokesOverTexts(*window));
            }
        }
    }
    report(QTest::currentDataTag(), findings, *known_, places);
}

KORVANE_TEST_MAIN(LayoutCheck)
#include "tst_layout_check.moc"
