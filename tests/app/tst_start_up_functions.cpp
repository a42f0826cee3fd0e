// The list of start-up functions the linker places together (app/start_up_functions.txt)
// against the start-up child it is made from. The list goes stale as the code changes: a source
// file with objects built before main() that the list does not name, or a function renamed since
// the list was made, runs from outside the block kept together, and starting reads its page too.
//
// Every build compares the files' start-up functions (the compiler names them after the file,
// whatever it optimises). A build laid out by the list, of the build type the list is made in,
// also looks for the other listed functions of the program's own; functions the compiler makes
// or leaves out as it optimises (clones, instances of templates) are not looked for.
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {

const QString staticInitializerPrefix = QStringLiteral("_GLOBAL__sub_I_");

// A source file's start-up function: "_GLOBAL__sub_I_" and the file's name. Those with a
// priority after the prefix ("_GLOBAL__sub_I_00099_0_...") are the sanitizers' own.
bool isFileStartUpFunction(const QString& name) {
    return name.startsWith(staticInitializerPrefix) &&
           name.size() > staticInitializerPrefix.size() &&
           !name.at(staticInitializerPrefix.size()).isDigit();
}

QString demangled(const QString& name) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> text(
        abi::__cxa_demangle(name.toLatin1().constData(), nullptr, nullptr, &status), &std::free);
    return status == 0 && text ? QString::fromLatin1(text.get()) : name;
}

// Whether the compiler decides if the function is in the program: a clone of a function
// (".constprop.0", ".isra.0", ".part.0", ".cold") or an instance of a template, which is
// emitted only where a call to it is not inlined.
bool dependsOnOptimisation(const QString& name) {
    if (name.contains(QLatin1Char('.')))
        return true;
    QString qualifiedName = demangled(name);
    qualifiedName.remove(QStringLiteral("(anonymous namespace)"));
    qualifiedName.truncate(qualifiedName.indexOf(QLatin1Char('(')));
    return qualifiedName.contains(QLatin1Char('<'));
}

// A function of a file's own or of a header may be inlined after an unrelated change, which
// costs nothing: as many listed functions may be missing before the list counts as stale.
constexpr qsizetype inlinedFunctionsTolerated = 3;

// The file start-up functions the program defines but the list does not name, those the list
// names but the program no longer defines, and the other listed functions it no longer defines.
struct Staleness {
    QStringList unlistedFiles;
    QStringList goneFiles;
    QStringList goneFunctions;
};

// A build that compiles sources in batches (a unity build) names each batch's start-up
// function after the batch, so only the files compiled alone still show their own: those are
// `aloneFiles` (their start-up functions' names), and every other file is looked for only in a
// build that compiles one object per file. Empty: every file is compiled alone.
bool isBatchStartUpFunction(const QString& name) {
    return name.startsWith(staticInitializerPrefix + QStringLiteral("unity_"));
}

Staleness compareList(const QStringList& listed, const QSet<QString>& defined, bool everyName,
                      const QSet<QString>& aloneFiles = {}) {
    const bool batched = !aloneFiles.isEmpty();
    Staleness result;
    for (const QString& name : listed) {
        if (defined.contains(name))
            continue;
        if (isFileStartUpFunction(name)) {
            if (!batched || aloneFiles.contains(name))
                result.goneFiles.append(name);
        } else if (everyName && !dependsOnOptimisation(name))
            result.goneFunctions.append(name);
    }
    const QSet<QString> listedSet(listed.cbegin(), listed.cend());
    for (const QString& name : defined) {
        if (isFileStartUpFunction(name) && !listedSet.contains(name) &&
            !(batched && isBatchStartUpFunction(name)))
            result.unlistedFiles.append(name);
    }
    result.unlistedFiles.sort();
    result.goneFiles.sort();
    result.goneFunctions.sort();
    return result;
}

QStringList readList(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList names;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            names.append(line);
    }
    return names;
}

// The start-up functions' names of the sources a unity build compiles alone, listed one path a
// line in `path`; empty when the build compiles every file alone (no path given).
QSet<QString> aloneFileStartUpFunctions(const QString& path) {
    QSet<QString> names;
    for (const QString& source : readList(path))
        names.insert(staticInitializerPrefix + source.section(QLatin1Char('/'), -1));
    return names;
}

// The functions and objects the program defines, as `nm` lists them ("address type name").
QSet<QString> definedSymbols(const QString& program, QString* error) {
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("--defined-only"), program});
    if (!nm.waitForFinished(120000) || nm.exitStatus() != QProcess::NormalExit ||
        nm.exitCode() != 0) {
        *error =
            QStringLiteral("nm %1 failed: %2 %3")
                .arg(program, nm.errorString(), QString::fromLocal8Bit(nm.readAllStandardError()));
        return {};
    }
    QSet<QString> names;
    const QList<QByteArray> lines = nm.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3)
            names.insert(QString::fromLatin1(fields.at(2)));
    }
    return names;
}

QString describe(const QStringList& names) {
    QStringList lines;
    for (const QString& name : names)
        lines.append(QStringLiteral("    %1  (%2)").arg(name, demangled(name)));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestStartUpFunctions : public QObject {
    Q_OBJECT

private slots:
    void comparison_data();
    void comparison();
    void comparisonInABatchedBuild_data();
    void comparisonInABatchedBuild();
    void listMatchesTheProgram();
};

void TestStartUpFunctions::comparison_data() {
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("defined");
    QTest::addColumn<bool>("everyName");
    QTest::addColumn<QStringList>("unlistedFiles");
    QTest::addColumn<QStringList>("goneFiles");
    QTest::addColumn<QStringList>("goneFunctions");

    const QString fileInit = QStringLiteral("_GLOBAL__sub_I_Capacitance.cpp");
    const QString newFileInit = QStringLiteral("_GLOBAL__sub_I_result_label.cpp");
    const QString sanitizerInit = QStringLiteral("_GLOBAL__sub_I_00099_0_Capacitance.cpp");
    const QString function =
        QStringLiteral("_ZN10Copy_right9Form_LoadEv"); // Copy_right::Form_Load()
    // vb::(anonymous namespace)::surelyFits(QStringView, double, double)
    const QString renamed = QStringLiteral("_ZN2vb12_GLOBAL__N_110surelyFitsE11QStringViewdd");
    const QString clone =
        QStringLiteral("_ZN5QListI7QStringEC2ESt16initializer_listIS0_E.constprop.0");
    // QHash<int, QIcon>::emplace_helper<QIcon const&>(int&&, QIcon const&): a template's instance.
    const QString instance =
        QStringLiteral("_ZN5QHashIi5QIconE14emplace_helperIJRKS0_EEENS1_8iteratorEOiDpOT_");
    // takes(QList<int> const&): not a template, though its parameter is one.
    const QString templateParameter = QStringLiteral("_Z5takesRK5QListIiE");
    const QStringList none;

    QTest::newRow("current") << QStringList{fileInit, function}
                             << QStringList{fileInit, function, sanitizerInit} << true << none
                             << none << none;
    QTest::newRow("a new file's start-up function")
        << QStringList{fileInit} << QStringList{fileInit, newFileInit} << false
        << QStringList{newFileInit} << none << none;
    QTest::newRow("a file's start-up function gone")
        << QStringList{fileInit, newFileInit} << QStringList{fileInit} << false << none
        << QStringList{newFileInit} << none;
    QTest::newRow("a renamed function") << QStringList{fileInit, renamed} << QStringList{fileInit}
                                        << true << none << none << QStringList{renamed};
    QTest::newRow("functions not looked for in other builds")
        << QStringList{renamed, function} << none << false << none << none << none;
    QTest::newRow("clones and instances left to the compiler")
        << QStringList{clone, instance} << none << true << none << none << none;
    QTest::newRow("a function taking a template") << QStringList{templateParameter} << none << true
                                                  << none << none << QStringList{templateParameter};
}

void TestStartUpFunctions::comparison() {
    QFETCH(QStringList, listed);
    QFETCH(QStringList, defined);
    QFETCH(bool, everyName);
    const Staleness staleness =
        compareList(listed, QSet<QString>(defined.cbegin(), defined.cend()), everyName);
    QFETCH(QStringList, unlistedFiles);
    QFETCH(QStringList, goneFiles);
    QFETCH(QStringList, goneFunctions);
    QCOMPARE(staleness.unlistedFiles, unlistedFiles);
    QCOMPARE(staleness.goneFiles, goneFiles);
    QCOMPARE(staleness.goneFunctions, goneFunctions);
}

void TestStartUpFunctions::comparisonInABatchedBuild_data() {
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("defined");
    QTest::addColumn<QStringList>("unlistedFiles");
    QTest::addColumn<QStringList>("goneFiles");

    const QString alone = QStringLiteral("_GLOBAL__sub_I_Capacitance.cpp");
    const QString batchedFile = QStringLiteral("_GLOBAL__sub_I_result_label.cpp");
    const QString batch = QStringLiteral("_GLOBAL__sub_I_unity_0_cxx.cxx");
    const QStringList none;
    QTest::newRow("current: a batch stands for its files")
        << QStringList{alone, batchedFile} << QStringList{alone, batch} << none << none;
    QTest::newRow("a file compiled alone, not listed")
        << QStringList{batchedFile} << QStringList{alone, batch} << QStringList{alone} << none;
    QTest::newRow("a file compiled alone, gone")
        << QStringList{alone, batchedFile} << QStringList{batch} << none << QStringList{alone};
}

void TestStartUpFunctions::comparisonInABatchedBuild() {
    QFETCH(QStringList, listed);
    QFETCH(QStringList, defined);
    const QSet<QString> aloneFiles{QStringLiteral("_GLOBAL__sub_I_Capacitance.cpp")};
    const Staleness staleness =
        compareList(listed, QSet<QString>(defined.cbegin(), defined.cend()), false, aloneFiles);
    QFETCH(QStringList, unlistedFiles);
    QFETCH(QStringList, goneFiles);
    QCOMPARE(staleness.unlistedFiles, unlistedFiles);
    QCOMPARE(staleness.goneFiles, goneFiles);
}

void TestStartUpFunctions::listMatchesTheProgram() {
    const QStringList listed = readList(QStringLiteral(KORVANE_START_UP_LIST));
    QVERIFY2(!listed.isEmpty(), "the start-up function list is missing or empty");
    QString error;
    const QSet<QString> defined = definedSymbols(QStringLiteral(KORVANE_START_UP_PROGRAM), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!defined.isEmpty(), "nm listed nothing in the start-up child");

    const QSet<QString> aloneFiles =
        aloneFileStartUpFunctions(QStringLiteral(KORVANE_UNITY_SOLO_SOURCES));
    const Staleness staleness =
        compareList(listed, defined, KORVANE_START_UP_EVERY_NAME != 0, aloneFiles);
    const QString advice =
        QStringLiteral("\nMake the list again with scripts/update-start-up-order.");
    QVERIFY2(staleness.unlistedFiles.isEmpty(),
             qPrintable(QStringLiteral("files' start-up functions the list does not name:\n") +
                        describe(staleness.unlistedFiles) + advice));
    QVERIFY2(
        staleness.goneFiles.isEmpty(),
        qPrintable(QStringLiteral("listed files' start-up functions the program no longer has:\n") +
                   describe(staleness.goneFiles) + advice));
    QVERIFY2(staleness.goneFunctions.size() <= inlinedFunctionsTolerated,
             qPrintable(QStringLiteral("listed functions the program no longer has:\n") +
                        describe(staleness.goneFunctions) + advice));
}

QTEST_GUILESS_MAIN(TestStartUpFunctions)
#include "tst_start_up_functions.moc"
