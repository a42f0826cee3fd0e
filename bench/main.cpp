// korvane-bench: times the program's parts and prints a table, and writes it as JSON.
// Run by hand (never as a test): korvane-bench [--json file] [--section name] [--case name]
// [--repeat n]
#include "bench_section.h"
#include "editor_edges_section.h"
#include "graph_editor_section.h"
#include "platform/forms/application_setup.h"
#include "program_pane_section.h"
#include "run_pane_section.h"
#include "script_section.h"
#include "startup_section.h"
#include "window_cycle_section.h"
#include "window_sections.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

// Runs the chosen timing sections one after another and reports each result twice, as a table row
// on standard output and as an object in a JSON file. The table of sections pairs the name used on
// the command line with the function to call, and its order is the running order. The command line
// is turned into one set of options that every section run receives. Each section returns its
// results as a list, so its rows appear once the whole section has finished. The JSON file is
// written at the end, after the last section.
struct NamedSection {
    const char* name;
    bench::Section run;
};

// Every section, in the order they run. Window sections join this list.
const NamedSection kSections[] = {
    {"script", bench::runScriptSection},       {"startup", bench::runStartUpSection},
    {"redraw", bench::runRedrawSection},       {"entry", bench::runEntrySection},
    {"windows", bench::runOpenWindowsSection}, {"graph", bench::runGraphEditorSection},
    {"cycle", bench::runWindowCycleSection},   {"runpane", bench::runRunPaneSection},
    {"pane", bench::runProgramPaneSection},    {"edges", bench::runEditorEdgesSection},
};

// Call this only when referenceMilliseconds is set: the quotient is worked out even if a ratio was
// given, because value_or evaluates its argument first. Without a given ratio, 30 ms against a
// reference of 120 ms gives 0.25, so below 1 means faster than the reference.
double ratioOf(const bench::Result& result) {
    return result.ratio.value_or(result.milliseconds / *result.referenceMilliseconds);
}

// The optional keys are left out, not written as null, so a reader of the file must test for them.
QJsonObject toJson(const bench::Result& result) {
    QJsonObject object{{QStringLiteral("case"), result.name},
                       {QStringLiteral("milliseconds"), result.milliseconds},
                       {QStringLiteral("agrees"), result.agrees}};
    // This check is also what makes the call to ratioOf valid.
    if (result.referenceMilliseconds) {
        object.insert(QStringLiteral("reference"), result.reference);
        object.insert(QStringLiteral("referenceMilliseconds"), *result.referenceMilliseconds);
        object.insert(QStringLiteral("ratio"), ratioOf(result));
    }
    if (!result.note.isEmpty())
        object.insert(QStringLiteral("note"), result.note);
    return object;
}

} // namespace

int main(int argc, char* argv[]) {
    // With a display (a desktop, or xvfb-run at the screen size to measure), everything is
    // timed on it as a user sees it; without one, offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform plugin while this object is constructed, so the variable has to be set
    // before it.
    QApplication application(argc, argv);
    vb::configureApplication();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times Korvane's parts."));
    parser.addHelpOption();
    // The default value means the file is written even when the option is not given.
    const QCommandLineOption jsonOption(
        QStringLiteral("json"), QStringLiteral("Write the results to <file>."),
        QStringLiteral("file"), QStringLiteral("korvane-bench.json"));
    const QCommandLineOption sectionOption(
        QStringLiteral("section"), QStringLiteral("Run only <name>."), QStringLiteral("name"));
    const QCommandLineOption repeatOption(QStringLiteral("repeat"),
                                          QStringLiteral("Run each case <n> times."),
                                          QStringLiteral("n"), QStringLiteral("5"));
    const QCommandLineOption caseOption(QStringLiteral("case"),
                                        QStringLiteral("Run only the case <name>."),
                                        QStringLiteral("name"));
    parser.addOptions({jsonOption, sectionOption, repeatOption, caseOption});
    // Prints the help or an error and ends the process by itself for --help or an unknown option,
    // so nothing has been timed by then.
    parser.process(application);

    bench::Options options;
    // toInt gives 0 for text that is not a number, so "abc", "0" and "-3" all become one
    // repetition.
    options.repetitions = std::max(1, parser.value(repeatOption).toInt());
    // Empty when the option is absent, which stands for no filter.
    options.onlyCase = parser.value(caseOption);
    QTextStream out(stdout);
    // A negative width aligns to the left and a positive one to the right. The rows below use the
    // same widths, so change both together.
    out << QStringLiteral("%1 %2 %3 %4 %5  %6\n")
               .arg(QStringLiteral("section"), -8)
               .arg(QStringLiteral("case"), -30)
               .arg(QStringLiteral("ms"), 10)
               .arg(QStringLiteral("reference ms"), 14)
               .arg(QStringLiteral("ratio"), 7)
               .arg(QStringLiteral("note"));
    QJsonObject sections;
    for (const NamedSection& section : kSections) {
        const QString name = QString::fromLatin1(section.name);
        // A name that matches no section skips them all, leaving just the heading and an empty
        // "sections" object.
        if (parser.isSet(sectionOption) && parser.value(sectionOption) != name)
            continue;
        QJsonArray rows;
        for (const bench::Result& result : section.run(options)) {
            // Guards both the reference column and the ratio column, which show "-" when there is
            // nothing to compare with.
            const bool compared = result.referenceMilliseconds.has_value();
            out << QStringLiteral("%1 %2 %3 %4 %5  %6\n")
                       .arg(name, -8)
                       .arg(result.name, -30)
                       .arg(result.milliseconds, 10, 'f', 2)
                       .arg(compared ? QString::number(*result.referenceMilliseconds, 'f', 1) +
                                           QLatin1Char(' ') + result.reference
                                     : QStringLiteral("-"),
                            14)
                       .arg(compared ? QString::number(ratioOf(result), 'f', 2)
                                     : QStringLiteral("-"),
                            7)
                       .arg(result.note);
            // Shows the row at once even when the output is a pipe or a file, before the next
            // section starts its long work.
            out.flush();
            rows.append(toJson(result));
        }
        // QJsonObject keeps its keys sorted, so the file lists sections by name and not in running
        // order.
        sections.insert(name, rows);
    }
    QFile file(parser.value(jsonOption));
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("sections"), sections}}).toJson());
    // The status does not depend on the results: a case that did not agree is marked in the JSON
    // by its "agrees" value.
    return 0;
}
