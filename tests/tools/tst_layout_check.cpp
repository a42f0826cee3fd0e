// The layout check: every sub-topic of every built topic window and every calculation of every
// calculator, at its defaults and with the smallest and the largest value each value field
// accepts, must draw every text and figure inside its picture, no two texts over each other
// and no line through a text. Texts are measured by the ink of their glyphs, figures by the
// extent of their lines, boxes and arcs, all read from the pictures' draw lists. The lines
// through texts still drawn are listed per area in known_faults/ (known_faults.h).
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
#include <optional>

namespace {

// A value entered to find the edges of what a field accepts: the dialog and the window hold
// an entry beyond their limits to the limit, so what the field then holds is the smallest or
// the largest value it accepts.
struct EdgeValue {
    QString name;
    QString keys;
};

QList<EdgeValue> edgeValues() {
    const QString huge = QStringLiteral("1") + QString(30, QLatin1Char('0'));
#ifdef KORVANE_SWEEP_SHORT
    // The sanitizers slow every key down several times: the two ends most fields have.
    return {{QStringLiteral("0"), QStringLiteral("0")}, {QStringLiteral("1E30"), huge}};
#else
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
#endif
}

// Within this much of a pixel, a shape counts as inside its picture, and two texts as apart:
// measured ink and snapped pens differ from the painted pixels by less.
constexpr double PixelTolerance = 1.0;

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

QString shapeName(const vb::Shape& shape) {
    struct Namer {
        QString operator()(const vb::LineShape&) const { return QStringLiteral("a line"); }
        QString operator()(const vb::BoxShape&) const { return QStringLiteral("a box"); }
        QString operator()(const vb::CircleShape& circle) const {
            return circle.arc ? QStringLiteral("an arc") : QStringLiteral("a circle");
        }
        QString operator()(const vb::PointShape&) const { return QStringLiteral("a point"); }
        QString operator()(const vb::TextShape& text) const {
            return QStringLiteral("\"%1\"").arg(text.text);
        }
        QString operator()(const vb::PictureShape&) const { return QStringLiteral("a picture"); }
    };
    return std::visit(Namer{}, shape);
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

bool opaque(const vb::BoxShape& box) {
    return box.filledWithLineColour || box.fillStyle == vb::FillStyle::Solid;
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
        if (const auto* filled = std::get_if<vb::BoxShape>(&entry.shape); filled && opaque(*filled))
            texts.removeIf([&](const PlacedText& earlier) { return box.contains(earlier.ink); });
        if (text != nullptr && text->text.trimmed().isEmpty())
            continue;
        if (const QString sides = sidesOutside(box, area); !sides.isEmpty()) {
            const QString problem = QStringLiteral("%1 runs off the %2 of %3")
                                        .arg(shapeName(entry.shape), sides, picture.objectName());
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
            if (!overlapping(earlier.ink, box) || intended(window, earlier.text->text, text->text))
                continue;
            const QString problem = QStringLiteral("\"%1\" and \"%2\" overlap in %3")
                                        .arg(earlier.text->text, text->text, picture.objectName());
            if (!reported.contains(problem))
                problems << problem;
            reported.insert(problem);
        }
        texts.append({text, box, measured, order});
    }
    return problems;
}

// The part of the segment from a to b inside the rectangle, as the fractions of its length
// where it enters and leaves it (Liang-Barsky clipping); nothing when it passes outside.
std::optional<std::pair<double, double>> partInside(const QPointF& a, const QPointF& b,
                                                    const QRectF& box) {
    if (box.isEmpty())
        return std::nullopt;
    double enter = 0;
    double leave = 1;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                        box.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    return std::make_pair(enter, leave);
}

// Whether a line is a text's own bar: an overbar (the logic sign of an inverted signal, a
// recurring decimal) or an underline, level along the top or the bottom of its ink and no
// wider than the text and a character either side.
bool decorates(const QPointF& a, const QPointF& b, const QRectF& ink) {
    if (std::abs(a.y() - b.y()) > PixelTolerance)
        return false;
    const double y = (a.y() + b.y()) / 2;
    const double edge = 0.25 * ink.height();
    const bool alongAnEdge = y <= ink.top() + edge || y >= ink.bottom() - edge;
    const double reach = ink.height();
    const bool asWide = std::min(a.x(), b.x()) >= ink.left() - reach &&
                        std::max(a.x(), b.x()) <= ink.right() + reach;
    return alongAnEdge && asWide;
}

// A whole circle or ellipse painted solid paints out what was drawn before it inside it, as a
// filled box does.
bool opaque(const vb::CircleShape& circle) {
    return !circle.arc && circle.fillStyle == vb::FillStyle::Solid;
}

// The part of the segment from a to b inside the ellipse that fills `bounds`, as the fractions
// of its length where it enters and leaves it; nothing when it passes outside.
std::optional<std::pair<double, double>> partInsideEllipse(const QPointF& a, const QPointF& b,
                                                           const QRectF& bounds) {
    if (bounds.isEmpty())
        return std::nullopt;
    // In the ellipse's own units it is the unit circle: |start + t along|² = 1.
    const double rx = bounds.width() / 2;
    const double ry = bounds.height() / 2;
    const QPointF start((a.x() - bounds.center().x()) / rx, (a.y() - bounds.center().y()) / ry);
    const QPointF along((b.x() - a.x()) / rx, (b.y() - a.y()) / ry);
    const double qa = QPointF::dotProduct(along, along);
    const double qb = 2 * QPointF::dotProduct(start, along);
    const double qc = QPointF::dotProduct(start, start) - 1;
    if (qa == 0)
        return qc < 0 ? std::optional(std::make_pair(0.0, 1.0)) : std::nullopt;
    const double discriminant = qb * qb - 4 * qa * qc;
    if (discriminant <= 0)
        return std::nullopt;
    const double root = std::sqrt(discriminant);
    const double enter = std::max(0.0, (-qb - root) / (2 * qa));
    const double leave = std::min(1.0, (-qb + root) / (2 * qa));
    if (enter >= leave)
        return std::nullopt;
    return std::make_pair(enter, leave);
}

bool ellipseContains(const QRectF& bounds, const QRectF& box) {
    for (const QPointF& corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        if (!partInsideEllipse(corner, corner, bounds))
            return false;
    }
    return true;
}

struct Segment {
    QPointF from;
    QPointF to;
};

// The segments less the parts a shape paints over, given where each runs inside it.
template <typename PartInside>
QList<Segment> uncoveredParts(const QList<Segment>& segments, PartInside partInsideShape) {
    QList<Segment> uncovered;
    for (const Segment& segment : segments) {
        const auto inside = partInsideShape(segment.from, segment.to);
        if (!inside) {
            uncovered.append(segment);
            continue;
        }
        const QPointF along = segment.to - segment.from;
        if (inside->first > 0)
            uncovered.append({segment.from, segment.from + inside->first * along});
        if (inside->second < 1)
            uncovered.append({segment.from + inside->second * along, segment.to});
    }
    return uncovered;
}

// The texts a line is drawn through, as "TEXT" in PICTURE: a line that runs inside a text's
// ink by more than the tolerance, whether drawn before or after it. A text a filled box or a
// filled circle paints out no longer shows and is not counted, nor is the part of a line one
// paints over.
QStringList linesOverTexts(const vb::PictureBox& picture) {
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    QList<Segment> segments;
    QList<std::pair<QString, QRectF>> texts;
    for (const vb::DrawEntry& entry : picture.drawList().entries()) {
        if (const auto* line = std::get_if<vb::LineShape>(&entry.shape)) {
            const vb::ScaleMapping map(entry.scale, QRectF(QPointF(0, 0), pixels));
            segments.append({map.toTarget(line->from), map.toTarget(line->to)});
        } else if (const auto* text = std::get_if<vb::TextShape>(&entry.shape)) {
            if (!text->text.trimmed().isEmpty())
                texts.append({text->text.trimmed(), vb::inkBounds(*text, entry.scale, pixels)});
        } else if (const auto* box = std::get_if<vb::BoxShape>(&entry.shape); box && opaque(*box)) {
            // A filled box paints out what is under it: texts wholly, lines where they run.
            const QRectF covered = vb::pixelBounds(entry, pixels);
            texts.removeIf([&](const auto& shown) { return covered.contains(shown.second); });
            segments = uncoveredParts(segments, [&](const QPointF& a, const QPointF& b) {
                return partInside(a, b, covered);
            });
        } else if (const auto* circle = std::get_if<vb::CircleShape>(&entry.shape);
                   circle && opaque(*circle)) {
            const QRectF bounds = vb::pixelBounds(entry, pixels);
            texts.removeIf(
                [&](const auto& shown) { return ellipseContains(bounds, shown.second); });
            segments = uncoveredParts(segments, [&](const QPointF& a, const QPointF& b) {
                return partInsideEllipse(a, b, bounds);
            });
        }
    }
    QStringList crossed;
    for (const auto& [text, ink] : texts) {
        const QRectF inside =
            ink.adjusted(PixelTolerance, PixelTolerance, -PixelTolerance, -PixelTolerance);
        for (const Segment& segment : segments) {
            if (partInside(segment.from, segment.to, inside) &&
                !decorates(segment.from, segment.to, ink)) {
                const QString found =
                    QStringLiteral("\"%1\" in %2").arg(text, picture.objectName());
                if (!crossed.contains(found))
                    crossed << found;
                break;
            }
        }
    }
    return crossed;
}

QStringList windowLinesOverTexts(vb::Form& window) {
    QStringList crossed;
    for (const QString& name : {QStringLiteral("Picture1"), QStringLiteral("Calcbox")}) {
        const auto* picture = window.findChild<vb::PictureBox*>(name);
        if (picture != nullptr && picture->isVisibleTo(&window))
            crossed << linesOverTexts(*picture);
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
    // The lines through texts a place draws, kept apart: they are held to the per-area lists.
    void addCrossings(const sweep::KnownFaults& known, const QString& where,
                      const QStringList& crossed) {
        for (const QString& text : crossed) {
            const sweep::Fault fault{where, QStringLiteral("line over text"), text};
            if (!known.intended(fault))
                sweep::addFault(crossings_, fault);
        }
    }
    const sweep::Faults& crossings() const { return crossings_; }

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
};

// Fails a window with problems beyond those still known, and lists them all either way; and
// with lines through texts other than those its area's list holds for its places.
void report(const QString& window, const Findings& findings, const sweep::KnownFaults& faults,
            const QSet<QString>& places) {
#ifdef KORVANE_SWEEP_SHORT
    const bool complete = false; // fewer values: a listed line may not show
#else
    const bool complete = true;
#endif
    qInfo("%lld line(s) over text", static_cast<long long>(findings.crossings().size()));
    sweep::verifyAgainstLists(findings.crossings(),
                              faults.listedAt(places, {QStringLiteral("line over text")}),
                              complete);
    if (QTest::currentTestFailed())
        return;
    const int known = knownProblems(window);
    qInfo("%d layout problem(s), %d known", findings.count(), known);
    if (complete && findings.count() < known)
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

} // namespace

class LayoutCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linesOverTextsOnAFigure_data();
    void linesOverTextsOnAFigure();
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
        session_ = std::make_unique<probe::WindowSession>();
    session_->takeShownBoxes();
    known_ = std::make_unique<sweep::KnownFaults>(QStringLiteral(KORVANE_KNOWN_FAULTS_DIR));
}

void LayoutCheck::cleanupTestCase() {
    session_.reset();
}

// The check itself on small figures: a line through a text counts unless a filled shape
// drawn after the line paints it out where the text stands.
void LayoutCheck::linesOverTextsOnAFigure_data() {
    using Figure = std::function<void(vb::PictureBox&)>;
    QTest::addColumn<Figure>("figure");
    QTest::addColumn<bool>("crossed");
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
    const auto disc = [middle](vb::PictureBox& picture, vb::FillStyle fill) {
        picture.SetFillStyle(fill);
        picture.Circle(middle(picture), 3 * picture.TextHeight(QStringLiteral("+")));
        picture.SetFillStyle(vb::FillStyle::Transparent);
    };
    QTest::newRow("a line through a sign") << Figure([=](vb::PictureBox& picture) {
        lineThrough(picture);
        sign(picture);
    }) << true;
    QTest::newRow("a filled box under the sign paints the line out")
        << Figure([=](vb::PictureBox& picture) {
               lineThrough(picture);
               const vb::PicturePoint at = middle(picture);
               picture.Line({at.x - 15, at.y - 15}, {at.x + 15, at.y + 15}, vb::ColourValue{0},
                            vb::BoxOption::FilledBox);
               sign(picture);
           })
        << false;
    QTest::newRow("a filled circle under the sign paints the line out")
        << Figure([=](vb::PictureBox& picture) {
               lineThrough(picture);
               disc(picture, vb::FillStyle::Solid);
               sign(picture);
           })
        << false;
    QTest::newRow("an outlined circle leaves the line") << Figure([=](vb::PictureBox& picture) {
        lineThrough(picture);
        disc(picture, vb::FillStyle::Transparent);
        sign(picture);
    }) << true;
    QTest::newRow("a line drawn over the filled circle counts")
        << Figure([=](vb::PictureBox& picture) {
               disc(picture, vb::FillStyle::Solid);
               lineThrough(picture);
               sign(picture);
           })
        << true;
    QTest::newRow("a filled circle over the sign and the line hides both")
        << Figure([=](vb::PictureBox& picture) {
               lineThrough(picture);
               sign(picture);
               disc(picture, vb::FillStyle::Solid);
           })
        << false;
}

void LayoutCheck::linesOverTextsOnAFigure() {
    using Figure = std::function<void(vb::PictureBox&)>;
    QFETCH(Figure, figure);
    QFETCH(bool, crossed);
    vb::PictureBox picture;
    picture.setObjectName(QStringLiteral("Picture1"));
    picture.resize(300, 200);
    picture.SetScaleWidth(300);
    picture.SetScaleHeight(200);
    picture.SetFontSize(12);
    figure(picture);
    const QStringList expected =
        crossed ? QStringList{QStringLiteral("\"+\" in Picture1")} : QStringList{};
    QCOMPARE(linesOverTexts(picture), expected);
}

void LayoutCheck::topics_data() {
    // A run that only lists the rows (-datatags) skips initTestCase: the table needs a session.
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>();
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
        findings.addCrossings(*known_, place, windowLinesOverTexts(*window));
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
                findings.addCrossings(*known_, place, windowLinesOverTexts(*window));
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
        findings.addCrossings(*known_, place, windowLinesOverTexts(*window));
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
                findings.add(QStringLiteral("%1 --set %2=%3").arg(where).arg(index).arg(value.name),
                             windowLayoutProblems(*window));
                findings.addCrossings(*known_, place, windowLinesOverTexts(*window));
            }
        }
    }
    report(QTest::currentDataTag(), findings, *known_, places);
}

KORVANE_TEST_MAIN(LayoutCheck)
#include "tst_layout_check.moc"
