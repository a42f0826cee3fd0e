// The words a learner reads, run through a British English spell checker: every contents
// heading, and for every sub-topic of every built topic window its caption, buttons, drawn
// labels, worked lines, notes, tool tips and the messages its set-up shows; the menus and the
// information pages; every calculation of every calculator; the editors and the workbench as
// they open; and the pages shipped beside the program. A word outside the dictionary and outside
// the program's own terms below fails the test, named with the place it was read.
#include "contents/contents_dispatch.h"
#include "contents/korvane_tree_index.h"
#include "platform/forms/form.h"
#include "platform/forms/form_registry.h"
#include "platform/forms/tree_node.h"
#include "platform/forms/tree_view.h"
#include "shell/information_pages.h"
#include "shell/mdi_form1.h"
#include "tests/support/korvane_test_main.h"
#include "toolbox/calculator_window.h"
#include "toolbox/toolbox_windows.h"
#include "tools/probe/control_actions.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTextDocument>
#include <memory>

namespace {

// The program's own terms that a general dictionary lacks. Symbols and units of one or two
// letters, abbreviations of up to three capitals and words mixing case inside (kOhms, hFE)
// are skipped by rule (see checkedWord); what remains is listed here, exactly as written.
const QSet<QString>& ownTerms() {
    static const QSet<QString> terms{
        // Quantities: a letter with its subscript written on the line.
        "Cin", "Cout", "Csupply", "ILoad", "IRp", "Ibr", "Iforward", "Iin", "Iload", "Imax", "Iout",
        "Ipeak", "Iphase", "Irms", "Iry", "Itotal", "Iyb", "Ldr", "Lload", "P'ave", "Ptot",
        "Ptotal", "RLoad", "RSource", "Rbc", "Rca", "Requ", "Requiv", "Rin", "Rint", "Rload",
        "Rseries", "Rtotal", "Tha", "Vav", "Vbe", "Vbr", "Vby", "Vcc", "Vce", "Vin", "Vload",
        "Vout", "Vpeak", "Vpk", "Vpp", "Vrb", "Vref", "Vrms", "Vrs", "Vry", "Vyb", "Vyr", "Xce",
        "Zin", "Zload", "hfe", "abc", "Vdd", "Epeak", "VEpeak", "Clk",
        // Units written out or abbreviated as the value fields show them.
        "MOhms", "Mohm", "Mohms", "kohm", "Mtrs", "bels",
        // Abbreviations on the pages, and the functions the worked lines name (Atn, Sqr).
        "Appar", "Avg", "Dia", "Exch", "Pri", "Qtr", "Std", "std", "hrs", "adj", "const", "etc",
        "div", "rms", "MTBF", "MTTR", "Atn", "Sqr", "Equ", "Rect",
        // The keywords and functions of the editors' and the workbench's language.
        "CINT", "CONST", "CSTR", "LCASE", "UCASE", "Int", "Rnd", "Sgn", "VBScript",
        // A dialog box, as computing spells it.
        "dialog",
        // Components and engineering terms.
        "Diac", "MOSFET", "Opto", "Xtal", "heatsink", "Heatsink", "zener", "breakover",
        "Susceptance", "Wattmeter", "sinewave", "Sinewave", "Unstabilised", "unstabilised",
        "equilibrant", "Equilibrant", "JFET", "FETs", "MOSFETs", "SCRs", "LDRs", "Rsource", "hre",
        "hib", "hfc", "kohms", "diac", "opto", "Magnetomotive", "susceptance", "wattmeter",
        "reactances", "secondaries", "overdriven", "Multivibrator", "multivibrator", "Unijunction",
        "antiphase",
        // People's names and the program's own names.
        "Thévenin", "Lenz", "Wien", "Korvane", "Quillbrook"};
    return terms;
}

// The editors and the programming workbench, opened as their menu opens them.
const QStringList EditorNames{"AlgebraEditor", "EquationEditor", "GraphEditor", "StatsEditor",
                              "Programming"};

// Whether the spell checker reads the word: not a symbol or unit of one or two letters (V,
// mA, Rs), not an abbreviation of up to three capitals (NPN, RMS), not a word with a capital
// after a small letter (kOhms, hFE, mAh), and not one of the program's own terms.
bool checkedWord(const QString& word) {
    if (word.size() <= 2 || ownTerms().contains(word))
        return false;
    if (word.size() <= 3 && word == word.toUpper())
        return false;
    static const QRegularExpression capitalAfterSmall(QStringLiteral("[a-z].*[A-Z]"));
    return !capitalAfterSmall.match(word).hasMatch();
}

// The words of a text, each with the place it was read at the first time it was seen.
class WordCollector {
public:
    void add(const QString& text, const QString& where) {
        // The phase, thermal-resistance, micro and ohm signs are symbols, not letters of a word.
        static const QRegularExpression symbols(QStringLiteral("[øØµΩ]"));
        const QString words = QString(text).replace(symbols, QStringLiteral(" "));
        static const QRegularExpression word(QStringLiteral("\\p{L}+(?:'\\p{L}+)*"));
        for (const QRegularExpressionMatch& match : word.globalMatch(words)) {
            // A possessive is checked as its word (the coil's field).
            QString found = match.captured();
            if (found.endsWith(QLatin1String("'s")))
                found.chop(2);
            if (checkedWord(found) && !placeOf_.contains(found))
                placeOf_.insert(found, where + QStringLiteral(": \"") + text + u'"');
        }
    }
    void add(const QStringList& texts, const QString& where) {
        for (const QString& text : texts)
            add(text, where);
    }
    void add(const probe::WindowSnapshot& snapshot, const QString& where) {
        add(snapshot.caption, where);
        for (const probe::ValueField& field : snapshot.values)
            add(field.button, where);
        for (const probe::ActionButton& button : snapshot.triggers) {
            if (button.visible)
                add(button.caption, where);
        }
        for (const probe::DrawnText& text : snapshot.pictureTexts)
            add(text.text, where);
        for (const probe::DrawnText& text : snapshot.calculationTexts)
            add(text.text, where);
        add(snapshot.notes, where);
        for (const probe::ShownControl& control : snapshot.controls) {
            add(control.text, where);
            add(control.items, where);
        }
    }
    // What the snapshot leaves out: every button's caption and every tool tip.
    void addWidgetTexts(const QWidget& window, const QString& where) {
        for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
            add(QString(button->text()).remove(u'&'), where);
        for (const QWidget* widget : window.findChildren<QWidget*>())
            add(widget->toolTip(), where + QStringLiteral(" tool tip"));
    }
    const QMap<QString, QString>& words() const { return placeOf_; }

private:
    QMap<QString, QString> placeOf_;
};

// Runs hunspell with the British dictionary over the words; the words it does not know.
// Empty with `error` set when hunspell cannot be run.
QStringList unknownWords(const QStringList& words, QString& error) {
    QProcess hunspell;
    hunspell.start(QStringLiteral("hunspell"),
                   {QStringLiteral("-d"), QStringLiteral("en_GB"), QStringLiteral("-l"),
                    QStringLiteral("-i"), QStringLiteral("utf-8")});
    if (!hunspell.waitForStarted()) {
        error = QStringLiteral("hunspell could not be started");
        return {};
    }
    hunspell.write(words.join(u'\n').toUtf8() + '\n');
    hunspell.closeWriteChannel();
    if (!hunspell.waitForFinished(60000) || hunspell.exitCode() != 0) {
        error = QStringLiteral("hunspell failed: ") +
                QString::fromUtf8(hunspell.readAllStandardError()).trimmed();
        return {};
    }
    return QString::fromUtf8(hunspell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// The words outside the dictionary, comma-separated; each is also logged with the place it
// was read (a failure message is cut short, the log is not).
QString misspellings(const WordCollector& collector, QString& error) {
    const QStringList unknown = unknownWords(collector.words().keys(), error);
    for (const QString& word : unknown)
        qWarning().noquote() << word << " read at" << collector.words().value(word);
    return unknown.join(QStringLiteral(", "));
}

} // namespace

class SpellingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void checkerNamesMisspeltWords_data();
    void checkerNamesMisspeltWords();
    void contentsAndTopicWindows();
    void menusPagesCalculatorsAndEditors();
    void shippedPages();

private:
    std::unique_ptr<probe::WindowSession> session_;
};

void SpellingTest::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("hunspell")).isEmpty())
        QSKIP("hunspell is not installed (Debian packages hunspell and hunspell-en-gb)");
    QString error;
    const QStringList probe =
        unknownWords({QStringLiteral("colour"), QStringLiteral("xqzv")}, error);
    if (probe != QStringList{QStringLiteral("xqzv")})
        QSKIP("hunspell has no British English dictionary (Debian package hunspell-en-gb)");
    session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
}

void SpellingTest::checkerNamesMisspeltWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("flagged");
    QTest::newRow("misspellings are named")
        << "Continious Torque on Pully A = 18N m" << QStringList{"Continious", "Pully"};
    QTest::newRow("British spelling, symbols, units and terms pass")
        << "Colour of the 4.7kOhms resistor: Vcc across the NPN zener, the coil's hFE = 100"
        << QStringList{};
    QTest::newRow("a term list entry is exact, not a prefix") << "Vccc" << QStringList{"Vccc"};
    QTest::newRow("capitals are checked from four letters")
        << "RESISTENCE" << QStringList{"RESISTENCE"};
}

void SpellingTest::checkerNamesMisspeltWords() {
    QFETCH(const QString, text);
    QFETCH(const QStringList, flagged);
    WordCollector collector;
    collector.add(text, QStringLiteral("row"));
    QString error;
    QCOMPARE(unknownWords(collector.words().keys(), error), flagged);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void SpellingTest::contentsAndTopicWindows() {
    WordCollector collector;
    const vb::TreeView& tree = session_->contents().TreeView1();
    int opened = 0;
    for (int position = 1; position <= tree.NodeCount(); ++position) {
        const QString heading = tree.Node(position).Text();
        const QString where = QStringLiteral("position %1").arg(position);
        collector.add(heading, where);
        const auto target = contents::dispatchPosition(position);
        if (!target || !session_->registry().isRegistered(target->window.toString()))
            continue;
        QString error;
        vb::Form* window = session_->openPosition(position, error);
        QVERIFY2(window != nullptr, qPrintable(where + QStringLiteral(": ") + error));
        const QString place = where + u' ' + window->Name();
        collector.add(probe::takeSnapshot(*window, position), place);
        collector.add(probe::topicNotes(*window), place + QStringLiteral(" notes"));
        collector.addWidgetTexts(*window, place);
        for (const probe::ShownBox& box : session_->takeShownBoxes())
            collector.add(QStringList{box.title, box.prompt}, where + QStringLiteral(" message"));
        ++opened;
    }
    QVERIFY(opened > 0);
    QString error;
    const QString report = misspellings(collector, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(report.isEmpty(),
             qPrintable(QStringLiteral("words outside the dictionary: ") + report));
}

void SpellingTest::menusPagesCalculatorsAndEditors() {
    WordCollector collector;
    for (const QAction* action : session_->frame().findChildren<QAction*>()) {
        QString text = action->text();
        collector.add(text.remove(u'&'), QStringLiteral("menu"));
    }
    for (const QString& name : toolboxWindowNames()) {
        QString error;
        session_->registry().unload(name);
        auto* window = dynamic_cast<CalculatorWindow*>(session_->openWindow(name, {}, error));
        QVERIFY2(window != nullptr, qPrintable(name + QStringLiteral(": ") + error));
        const int options = window->settings().list ? 1 : window->SelectOption.Count();
        for (int option = 0; option < options; ++option) {
            if (!window->settings().list)
                QVERIFY2(probe::clickOptionButton(*window, option, error), qPrintable(error));
            collector.add(probe::takeSnapshot(*window, 0),
                          QStringLiteral("%1 calculation %2").arg(name).arg(option));
            collector.addWidgetTexts(*window, name);
        }
        session_->takeShownBoxes();
    }
    for (int index = 0; index <= 16; ++index) {
        if (const auto page = informationPage(index, QStringLiteral("\n"))) {
            const QString where = QStringLiteral("information page %1").arg(index);
            collector.add(page->title, where);
            collector.add(QStringList(page->notes.begin(), page->notes.end()), where);
        }
    }
    const InformationPage acknowledgement = acknowledgementPage();
    collector.add(acknowledgement.title, QStringLiteral("acknowledgement page"));
    collector.add(QStringList(acknowledgement.notes.begin(), acknowledgement.notes.end()),
                  QStringLiteral("acknowledgement page"));
    for (const QString& name : EditorNames) {
        QString error;
        vb::Form* window = session_->openWindow(name, {}, error);
        QVERIFY2(window != nullptr, qPrintable(name + QStringLiteral(": ") + error));
        collector.add(probe::takeSnapshot(*window, 0), name);
        collector.addWidgetTexts(*window, name);
        session_->takeShownBoxes();
    }
    QString error;
    const QString report = misspellings(collector, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(report.isEmpty(),
             qPrintable(QStringLiteral("words outside the dictionary: ") + report));
}

// The pages shipped beside the program, as the browser window shows them.
void SpellingTest::shippedPages() {
    WordCollector collector;
    for (const QString& name :
         {QStringLiteral("Sponsors.htm"), QStringLiteral("QuillbrookPrograms.htm")}) {
        QFile page(QStringLiteral(KORVANE_DATA_DIR "/") + name);
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        QTextDocument document;
        document.setHtml(QString::fromUtf8(page.readAll()));
        collector.add(document.toPlainText().split(u'\n'), name);
    }
    QVERIFY(!collector.words().isEmpty());
    QString error;
    const QString report = misspellings(collector, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(report.isEmpty(),
             qPrintable(QStringLiteral("words outside the dictionary: ") + report));
}

KORVANE_TEST_MAIN(SpellingTest)
#include "tst_spelling.moc"
