// The extreme-input sweep: every value field of every sub-topic of every built topic window
// takes 0, -1, 1E-30, 1E30, 1E300, 99999999999, -123456.789012345 and "abc" through the real
// value-entry dialog, and the window must redraw without showing "∞", "inf", "nan", "#" or an
// empty result, nor stop its drawing half way on an error. An angle field takes 90, 180, 270 and
// 360 as well, and at each of those angles (and at 0) every sine and cosine the window prints must
// be exactly 0, 1 or -1. Every calculator takes the same values in every value field of every
// calculation, the other fields holding 2: no field or result may show a broken number, and a
// result may be empty only when the value entered was 0. Throughout, every shown value field must
// show its whole caption: none drawn wider than its field, nor, where it wraps, taller.
#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/application_setup.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "platform/graphics/chart.h"
#include "platform/graphics/picture_box.h"
#include "tests/support/caption_room.h"
#include "tests/support/korvane_test_main.h"
#include "tests/tools/sweep_rows.h"
#include "toolbox/calculator_window.h"
#include "toolbox/toolbox_windows.h"
#include "tools/probe/control_actions.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

// An extreme value, and the keys that enter it. The dialog takes only the characters its
// quantity allows, and most refuse "E": the powers of ten are typed out in full digits, as a
// user at the keypad would enter them, so that every field receives the same number.
struct ExtremeValue {
    QString name;
    QString keys;
};

QList<ExtremeValue> extremeValues() {
    return {{QStringLiteral("0"), QStringLiteral("0")},
            {QStringLiteral("-1"), QStringLiteral("-1")},
            {QStringLiteral("1E-30"), sweep::powerOfTen(-30)},
            {QStringLiteral("1E30"), sweep::powerOfTen(30)},
            {QStringLiteral("1E300"), sweep::powerOfTen(300)},
            // The longest captions: eleven digits that round up to twelve, and a long decimal.
            {QStringLiteral("99999999999"), QStringLiteral("99999999999")},
            {QStringLiteral("-123456.789012345"), QStringLiteral("-123456.789012345")},
            {QStringLiteral("abc"), QStringLiteral("abc")}};
}

// Words a user must never read where a number belongs: an infinity sign, the C library's
// infinities and not-a-numbers, and the original runtime's "1.#INF" style.
const QRegularExpression BrokenNumber(QStringLiteral("∞|\\binf\\b|\\bnan\\b|#"),
                                      QRegularExpression::CaseInsensitiveOption);

// The angles at which every sine and cosine is exactly 0, 1 or -1 (0 is among the extreme
// values already).
const QStringList RightAngles{QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270"),
                              QStringLiteral("360")};

// A printed sine or cosine of a whole angle and what follows its equals sign: an optional
// factor before it ("50 × -Cos(90) = 0"), the function with its sign, the angle, however
// bracketed ("Sin (90)", "Cos ((-90))", "Cos 90"), and the first number after " = ".
const QRegularExpression PrintedTrigonometry(
    QStringLiteral("(?:(\\(?-?[\\d.]+(?:E[-+]\\d+)?\\)?)\\s*×\\s*)?(-?)(Sin|Cos)\\s*\\(*\\s*"
                   "(-?\\d+(?:\\.\\d+)?)\\s*\\)*\\s*=\\s*(\\(?-?\\s*[\\d.]+(?:E[-+]\\d+)?\\)?)"),
    QRegularExpression::CaseInsensitiveOption);

// A number as the windows print it: "-.5", "(-2.50)", "1E-06".
double printedNumber(QString text) {
    text.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char(' '));
    return text.toDouble();
}

// The text before a match, without the blanks next to it.
QString textBefore(const QString& text, qsizetype position) {
    return text.left(position).trimmed();
}

// The sines and cosines printed in the texts that are not exact at a multiple of 90°: the
// function alone, starting the line or after an equals sign or a bracket, must read 0, 1 or -1,
// and a factor times a function that is 0 there must read 0, unless the product is a term of a
// sum ("100 + 200 × Cos 90 = 100"). A function printed under a fraction bar reads as it follows
// the numerator ("d = 80 Sin(90) = 80cm") and is not checked; nor is a factor times 1, the
// factor being printed rounded.
QString inexactTrigonometry(const QStringList& texts) {
    for (const QString& text : texts) {
        auto matches = PrintedTrigonometry.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            const double angle = match.captured(4).toDouble();
            if (std::fmod(angle, 90.0) != 0)
                continue;
            const int quarter =
                static_cast<int>(std::lround(std::fmod(angle, 360.0) / 90.0 + 4)) % 4;
            const bool sine =
                match.captured(3).compare(QLatin1String("Sin"), Qt::CaseInsensitive) == 0;
            static const int sines[4] = {0, 1, 0, -1};
            static const int cosines[4] = {1, 0, -1, 0};
            int exact = sine ? sines[quarter] : cosines[quarter];
            if (match.captured(2) == QLatin1String("-"))
                exact = -exact;
            const double shown = printedNumber(match.captured(5));
            const bool hasFactor = !match.captured(1).isEmpty();
            const QString before = textBefore(text, match.capturedStart(hasFactor ? 1 : 2));
            if (hasFactor && (exact != 0 || before.endsWith(u'+') || before.endsWith(u'-')))
                continue;
            if (!hasFactor && !before.isEmpty() && !before.endsWith(u'=') && !before.endsWith(u'('))
                continue;
            if (shown != exact)
                return text;
        }
    }
    return {};
}
// A worked line that ends at its equals sign has lost its result.
const QRegularExpression MissingResult(QStringLiteral("=\\s*$"));

// A window that shows its result in its own chart inside the picture (and draws nothing on
// the picture itself) has redrawn when that chart is shown with rows.
bool chartShown(const vb::Form& window) {
    const auto* chart = window.findChild<vb::Chart*>(QStringLiteral("MSChart1"));
    return chart != nullptr && chart->isVisibleTo(&window) && chart->RowCount() > 0;
}

QString brokenText(const QStringList& texts, bool lines) {
    for (const QString& text : texts) {
        if (BrokenNumber.match(text).hasMatch())
            return text;
        if (lines && MissingResult.match(text).hasMatch())
            return text;
    }
    return {};
}

// The first shown value field of the window whose caption is cut off, and how; or nothing.
QString clippedValueField(const vb::Form& window) {
    for (const vb::Label* field : window.findChildren<vb::Label*>(QStringLiteral("InputLabel"))) {
        if (!field->isVisibleTo(&window))
            continue;
        if (const QString cut = korvane::test::captionOverflow(*field); !cut.isEmpty())
            return QStringLiteral("value field %1 is cut off: %2").arg(field->Index()).arg(cut);
    }
    return {};
}

} // namespace

class ExtremeInputSweep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void inexactTrigonometryIsFound_data();
    void inexactTrigonometryIsFound();
    void sweep_data();
    void sweep();
    void calculators_data();
    void calculators();

private:
    // What is wrong with the window after an entry, or nothing.
    QString checkAfterEntry(vb::Form& window, int position, bool redrawn);
    // A sine or cosine the window prints that is not exact at a multiple of 90°, or nothing.
    QString checkTrigonometry(vb::Form& window, int position);
    // Opens the position afresh and enters `keys` in field `index`; the failure, or nothing.
    QString enterFresh(int position, int index, const QString& keys, vb::Form*& window);
    // The calculator opened afresh at calculation `option` (a list member at its largest
    // count), every shown value field holding 2; nullptr with the reason in `error`.
    CalculatorWindow* prepareCalculator(const QString& name, int option, QString& error);

    std::unique_ptr<probe::WindowSession> session_;
};

void ExtremeInputSweep::initTestCase() {
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
    session_->takeShownBoxes();
}

void ExtremeInputSweep::cleanupTestCase() {
    session_.reset();
}

// The sweep's own detector, on lines the windows print.
void ExtremeInputSweep::inexactTrigonometryIsFound_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("inexact");
    QTest::newRow("a residue for cos 90")
        << "V @ 90° = 50 × -Cos(90) = 2.185569E-06 = 2.19µV" << true;
    QTest::newRow("cos 90 exactly 0") << "V @ 90° = 50 × -Cos(90) = 0 = 0µV" << false;
    QTest::newRow("sin 90 short of 1") << "Sin (90) =  .999999999999999" << true;
    QTest::newRow("sin 90 exactly 1") << "Sin (90) =  1" << false;
    QTest::newRow("a bracketed angle") << "Cos ((-90)) = -4.37113900018624E-08" << true;
    QTest::newRow("sin 180 bracketed residue") << "V(ø) = 100 × SIn(180) = (-8.742278E-06)" << true;
    QTest::newRow("a product in a sum") << "Vb = 100 + 200 × Cos 90 = 100" << false;
    QTest::newRow("under a fraction bar") << "d = 80 Sin(90) = 80cm" << false;
    QTest::newRow("not a right angle") << "Sin (60) =  .866025403784439" << false;
    QTest::newRow("a factor times 1 is not checked") << "ia = 0.008 × Sin 90 = 0.0082" << false;
}

void ExtremeInputSweep::inexactTrigonometryIsFound() {
    QFETCH(QString, line);
    QFETCH(bool, inexact);
    QCOMPARE(!inexactTrigonometry({line}).isEmpty(), inexact);
}

void ExtremeInputSweep::sweep_data() {
    // A run that only lists the rows (-datatags) skips initTestCase: the table needs a session.
    if (!session_)
        session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
    const QMap<QString, QList<int>> positionsOf = sweep::builtWindowPositions(*session_);
    if (positionsOf.isEmpty())
        QSKIP("no topic window is built yet");
    sweep::addWindowRows(positionsOf);
}

void ExtremeInputSweep::sweep() {
    QFETCH(const QList<int>, positions);
    QStringList failures;
    int entries = 0;
    for (const int position : positions) {
        const QString subTopic = QStringLiteral("position %1 \"%2\"")
                                     .arg(position)
                                     .arg(session_->contents().TreeView1().Node(position).Text());
        QString error;
        vb::Form* window = session_->openPosition(position, error);
        if (window == nullptr) {
            failures.append(subTopic + QStringLiteral(": ") + error);
            continue;
        }
        const QString opened = checkAfterEntry(*window, position, true);
        if (!opened.isEmpty())
            failures.append(
                QStringLiteral("%1 %2, as opened: %3").arg(window->Name(), subTopic, opened));
        const probe::WindowSnapshot initial = probe::takeSnapshot(*window, position);
        for (const probe::ValueField& field : initial.values) {
            const bool angleField = field.field.endsWith(QStringLiteral("°"));
            // An angle field at the right angles: every printed sine and cosine exact.
            const QStringList angles = angleField ? RightAngles : QStringList();
            for (const QString& angle : angles) {
                const QString where = QStringLiteral("%1 %2, field %3 (%4) = %5°")
                                          .arg(window->Name(), subTopic)
                                          .arg(field.index)
                                          .arg(field.button, angle);
                ++entries;
                QString problem = enterFresh(position, field.index, angle, window);
                if (problem.isEmpty())
                    problem = checkAfterEntry(*window, position, session_->lastEntryCommitted());
                if (problem.isEmpty())
                    problem = checkTrigonometry(*window, position);
                if (!problem.isEmpty())
                    failures.append(where + QStringLiteral(": ") + problem);
                if (window == nullptr)
                    break;
            }
            if (window == nullptr)
                break;
            const QList<ExtremeValue> values = extremeValues();
            for (const ExtremeValue& value : values) {
                window = session_->openPosition(position, error);
                if (window == nullptr) {
                    failures.append(subTopic + QStringLiteral(": ") + error);
                    break;
                }
                const QString where = QStringLiteral("%1 %2, field %3 (%4) = %5")
                                          .arg(window->Name(), subTopic)
                                          .arg(field.index)
                                          .arg(field.button, value.name);
                // Cleared here, the picture shows a drawing afterwards only if the entry
                // redrew it.
                if (auto* picture = window->findChild<vb::PictureBox*>(QStringLiteral("Picture1")))
                    picture->Cls();
                ++entries;
                if (!session_->enterValue(*window, field.index, value.keys, {}, error)) {
                    failures.append(where + QStringLiteral(": ") + error);
                    continue;
                }
                session_->takeShownBoxes();
                session_->renderPictures(*window);
                // A value the dialog refuses (no key of it taken, or too large) changes
                // nothing: there is nothing to redraw.
                const bool committed = session_->lastEntryCommitted();
                QString problem = checkAfterEntry(*window, position, committed);
                if (problem.isEmpty() && angleField && value.name == QLatin1String("0"))
                    problem = checkTrigonometry(*window, position);
                if (!problem.isEmpty())
                    failures.append(where + QStringLiteral(": ") + problem);
            }
        }
    }
    qInfo("%d entries", entries);
    if (!failures.isEmpty()) {
        const int shown = std::min<int>(static_cast<int>(failures.size()), 40);
        QFAIL(qPrintable(QStringLiteral("%1 failure(s):\n  ").arg(failures.size()) +
                         failures.mid(0, shown).join(QStringLiteral("\n  "))));
    }
}

QString ExtremeInputSweep::checkAfterEntry(vb::Form& window, int position, bool redrawn) {
    const probe::WindowSnapshot snapshot = probe::takeSnapshot(window, position);
    if (redrawn && snapshot.pictureShapes == 0 && !chartShown(window))
        return QStringLiteral("the picture was not redrawn");
    if (!snapshot.drawingStopped.isEmpty())
        return QStringLiteral("the drawing stopped half way (%1)").arg(snapshot.drawingStopped);
    for (const probe::ValueField& field : snapshot.values) {
        if (field.field.trimmed().isEmpty())
            return QStringLiteral("value field %1 (%2) is empty")
                .arg(field.index)
                .arg(field.button);
    }
    QStringList fields;
    for (const probe::ValueField& field : snapshot.values)
        fields.append(field.field);
    if (const QString bad = brokenText(fields, false); !bad.isEmpty())
        return QStringLiteral("a value field shows \"%1\"").arg(bad);
    if (const QString clipped = clippedValueField(window); !clipped.isEmpty())
        return clipped;
    QStringList drawn;
    for (const probe::DrawnText& text : snapshot.pictureTexts)
        drawn.append(text.text);
    if (const QString bad = brokenText(drawn, false); !bad.isEmpty())
        return QStringLiteral("the picture shows \"%1\"").arg(bad);
    if (const QString bad = brokenText(snapshot.calculationLines, true); !bad.isEmpty())
        return QStringLiteral("a calculation line reads \"%1\"").arg(bad);
    return {};
}

QString ExtremeInputSweep::checkTrigonometry(vb::Form& window, int position) {
    const probe::WindowSnapshot snapshot = probe::takeSnapshot(window, position);
    QStringList texts = snapshot.calculationLines;
    for (const probe::DrawnText& text : snapshot.pictureTexts)
        texts.append(text.text);
    if (const QString inexact = inexactTrigonometry(texts); !inexact.isEmpty())
        return QStringLiteral("an inexact sine or cosine: \"%1\"").arg(inexact);
    return {};
}

QString ExtremeInputSweep::enterFresh(int position, int index, const QString& keys,
                                      vb::Form*& window) {
    QString error;
    window = session_->openPosition(position, error);
    if (window == nullptr)
        return error;
    if (auto* picture = window->findChild<vb::PictureBox*>(QStringLiteral("Picture1")))
        picture->Cls();
    if (!session_->enterValue(*window, index, keys, {}, error))
        return error;
    session_->takeShownBoxes();
    session_->renderPictures(*window);
    return {};
}

namespace {

// The value label beside button `index`: the same index, or one less in a list member.
vb::Label& valueLabelOf(CalculatorWindow& window, int index) {
    return window.InputLabel[window.settings().list ? index - 1 : index];
}

// A number a user must never read: a broken number, or a value that is not one.
bool brokenNumber(const QString& text) {
    return BrokenNumber.match(text).hasMatch() || text.contains(QStringLiteral("undefined"));
}

} // namespace

CalculatorWindow* ExtremeInputSweep::prepareCalculator(const QString& name, int option,
                                                       QString& error) {
    CalculatorWindow* window = sweep::openCalculator(*session_, name, option, error);
    if (window == nullptr)
        return nullptr;
    for (const int index : sweep::shownValueButtons(*window)) {
        if (!session_->enterValue(*window, index, QStringLiteral("2"), {}, error))
            return nullptr;
        // A binary keypad has no 2: such a field holds 1.
        if (!session_->lastEntryCommitted() &&
            !session_->enterValue(*window, index, QStringLiteral("1"), {}, error))
            return nullptr;
    }
    session_->takeShownBoxes();
    return window;
}

void ExtremeInputSweep::calculators_data() {
    const QStringList names = toolboxWindowNames();
    if (names.isEmpty())
        QSKIP("no calculator is built yet");
    sweep::addNameRows(names);
}

void ExtremeInputSweep::calculators() {
    QFETCH(const QString, name);
    QStringList failures;
    QString error;
    auto* opened = dynamic_cast<CalculatorWindow*>(session_->openWindow(name, {}, error));
    QVERIFY2(opened != nullptr, qPrintable(error));
    const int options = sweep::calculationCount(*opened);
    int entries = 0;
    for (int option = 0; option < options; ++option) {
        CalculatorWindow* window = prepareCalculator(name, option, error);
        QVERIFY2(window != nullptr, qPrintable(error));
        const QList<int> buttons = sweep::shownValueButtons(*window);
        for (const int index : buttons) {
            const QList<ExtremeValue> values = extremeValues();
            for (const ExtremeValue& value : values) {
                window = prepareCalculator(name, option, error);
                QVERIFY2(window != nullptr, qPrintable(error));
                const QString where = QStringLiteral("%1 option %2, value button %3 (%4) = %5")
                                          .arg(name)
                                          .arg(option)
                                          .arg(index)
                                          .arg(window->SelectButton[index].Caption(), value.name);
                ++entries;
                if (!session_->enterValue(*window, index, value.keys, {}, error)) {
                    failures.append(where + QStringLiteral(": ") + error);
                    continue;
                }
                session_->renderPictures(*window);
                bool replaced = false; // the dialog made a refused 0 into 1 of its unit
                for (const probe::ShownBox& box : session_->takeShownBoxes())
                    replaced = replaced || box.title == QLatin1String("Input changed.");
                const bool zeroEntered =
                    value.name == QLatin1String("0") && session_->lastEntryCommitted() && !replaced;
                for (const int shown : buttons) {
                    const QString field = valueLabelOf(*window, shown).Caption();
                    if (field.trimmed().isEmpty() || brokenNumber(field))
                        failures.append(QStringLiteral("%1: value field %2 reads \"%3\"")
                                            .arg(where)
                                            .arg(shown)
                                            .arg(field));
                    const QString cut =
                        korvane::test::captionOverflow(valueLabelOf(*window, shown));
                    if (!cut.isEmpty())
                        failures.append(QStringLiteral("%1: value field %2 is cut off: %3")
                                            .arg(where)
                                            .arg(shown)
                                            .arg(cut));
                }
                for (int row = 0; row < window->Resultvalue.Count(); ++row) {
                    if (!window->Resultvalue[row].isVisibleTo(window))
                        continue;
                    const QString result = window->Resultsbox[row].Caption() +
                                           QStringLiteral(" / ") +
                                           window->Resultvalue[row].Caption();
                    if (brokenNumber(result) ||
                        (window->Resultvalue[row].Caption().isEmpty() && !zeroEntered))
                        failures.append(QStringLiteral("%1: result %2 reads \"%3\"")
                                            .arg(where)
                                            .arg(row)
                                            .arg(result));
                }
            }
        }
    }
    qInfo("%d entries", entries);
    if (!failures.isEmpty()) {
        const int shown = std::min<int>(static_cast<int>(failures.size()), 40);
        QFAIL(qPrintable(QStringLiteral("%1 failure(s):\n  ").arg(failures.size()) +
                         failures.mid(0, shown).join(QStringLiteral("\n  "))));
    }
}

KORVANE_TEST_MAIN(ExtremeInputSweep)
#include "tst_extreme_input.moc"
