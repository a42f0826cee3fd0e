// The program file sweep: program texts a user can have in the workbench's pane are saved and
// opened again, and must come back exactly, in whichever encoding the workbench wrote them
// (Windows-1252 where the code page holds the text and its bytes do not also read as UTF-8,
// UTF-8 behind its mark otherwise). The texts
// cover every character of the code page alone and at the ends of a line, every pair of
// code-page characters whose bytes also read as UTF-8, characters outside the code page,
// quotes, blanks and line breaks at the ends, and every sample program.
#include "editors/program_file.h"
#include "editors/sample_programs.h"
#include "platform/values/windows1252.h"

#include <algorithm>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// Every character Windows-1252 holds that a program text may hold: the printable ASCII
// characters and the code page's upper half, its five undefined bytes aside.
QString codePageCharacters() {
    QString characters;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        if (byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
            byte == 0x9D)
            continue;
        characters += vb::windows1252ToUnicode(static_cast<unsigned char>(byte));
    }
    return characters;
}

// The code-page characters whose bytes start a UTF-8 sequence, and those whose bytes continue
// one: a pair of them is a text whose Windows-1252 bytes are also valid UTF-8.
QString codePageCharactersOfBytes(int first, int last) {
    QString characters;
    for (int byte = first; byte <= last; ++byte)
        characters += vb::windows1252ToUnicode(static_cast<unsigned char>(byte));
    return characters;
}

// Texts to save and open, each with the row it is reported under.
QList<std::pair<QString, QString>> programTexts() {
    QList<std::pair<QString, QString>> texts;
    for (const QChar c : codePageCharacters()) {
        const QString code = QString::number(c.unicode(), 16).toUpper();
        texts.append({QStringLiteral("U+%1 alone").arg(code), QString(c)});
        texts.append({QStringLiteral("U+%1 in a line").arg(code),
                      QStringLiteral("PRINT \"") + c + QStringLiteral("\"\r\n") + c});
    }
    const QString leads = codePageCharactersOfBytes(0xC2, 0xF4);
    const QString continuations = codePageCharactersOfBytes(0x80, 0xBF);
    for (int leadByte = 0xC2; leadByte <= 0xF4; ++leadByte) {
        // A lead byte below E0 starts a sequence of two bytes, below F0 of three, else four:
        // the lead character followed by each continuation character in turn, every sequence
        // of them also valid UTF-8.
        const int following = leadByte < 0xE0 ? 1 : leadByte < 0xF0 ? 2 : 3;
        const QChar lead = leads.at(leadByte - 0xC2);
        QString text;
        for (const QChar continuation : continuations)
            text += lead + QString(following, continuation);
        texts.append({QStringLiteral("U+%1 before each continuation")
                          .arg(QString::number(lead.unicode(), 16).toUpper()),
                      text});
    }
    texts.append({QStringLiteral("empty"), QString()});
    texts.append({QStringLiteral("one quote"), QStringLiteral("\"")});
    texts.append({QStringLiteral("quotes at both ends"), QStringLiteral("\"PRINT 1\"")});
    texts.append({QStringLiteral("blanks at both ends"), QStringLiteral("  PRINT 1  ")});
    texts.append({QStringLiteral("line breaks at both ends"), QStringLiteral("\r\n\r\nA\r\n\r\n")});
    texts.append({QStringLiteral("tabs"), QStringLiteral("\tPRINT\t1\t")});
    texts.append(
        {QStringLiteral("the mark's characters in the code page"), QStringLiteral("ï»¿PRINT 1")});
    texts.append({QStringLiteral("a mark character first"), QStringLiteral("\uFEFFPRINT 1")});
    texts.append({QStringLiteral("Greek and a formula"), QStringLiteral("PRINT \"π r² ≈ 3.14\"")});
    texts.append({QStringLiteral("outside the basic plane"), QStringLiteral("PRINT \"😀\"")});
    texts.append({QStringLiteral("code page and beyond"), QStringLiteral("é€Ÿ 速")});
    texts.append({QStringLiteral("a replacement character"), QStringLiteral("\uFFFD")});
    for (int index = 1; index < SampleNames().size(); ++index)
        texts.append({QStringLiteral("sample ") + SampleNames().at(index), SampleProgram(index)});
    return texts;
}

bool readsAsUtf8BeyondAscii(const QByteArray& bytes) {
    const bool beyondAscii =
        std::any_of(bytes.begin(), bytes.end(), [](char byte) { return byte & 0x80; });
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes); // decoding happens on conversion to a text
    return beyondAscii && !utf8.hasError();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ProgramFileSweep : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void savedTextsReopenExactly_data();
    void savedTextsReopenExactly();

private:
    QTemporaryDir folder_;
};

void ProgramFileSweep::initTestCase() {
    QVERIFY(folder_.isValid());
}

void ProgramFileSweep::savedTextsReopenExactly_data() {
    QTest::addColumn<QString>("text");
    for (const auto& [row, text] : programTexts())
        QTest::newRow(qPrintable(row)) << text;
}

void ProgramFileSweep::savedTextsReopenExactly() {
    QFETCH(QString, text);
    const QString path = folder_.filePath(QStringLiteral("program.qbk"));
    const std::optional<QString> failure = WriteProgramFile(path, text);
    QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
    // Written in the code page where it holds the text and its bytes cannot be mistaken for
    // UTF-8 on opening; else in UTF-8 behind its mark.
    const QByteArray bytes = fileBytes(path);
    const std::optional<QByteArray> codePage = vb::encodeWindows1252(text);
    if (codePage && !readsAsUtf8BeyondAscii(*codePage))
        QCOMPARE(bytes, "\"" + *codePage + "\"\r\n");
    else
        QCOMPARE(bytes, Utf8Mark + "\"" + text.toUtf8() + "\"\r\n");
    QString reason;
    const std::optional<QString> reopened = ReadProgramFile(path, reason);
    QVERIFY2(reopened.has_value(), qPrintable(reason));
    QCOMPARE(*reopened, text);
}

QTEST_GUILESS_MAIN(ProgramFileSweep)
#include "tst_program_file_sweep.moc"
