// Results worked beyond a Single: in the electromagnetism and power-supply pages, a huge value
// over a tiny one, or a tiny one over a huge one, gives a finite result that a Single would
// overflow to "undefined" or underflow to 0. Each row enters a pair of extremes, typed out in
// full as the keypad enters them, and the page must show the result in exponent form.
#include "platform/forms/form.h"
#include "tests/support/korvane_test_main.h"
#include "tests/tools/sweep_rows.h"
#include "tools/probe/window_session.h"
#include "tools/probe/window_snapshot.h"

#include <QTest>
#include <memory>

// Runs one table of cases through real topic windows and compares the text they show. Qt Test
// calls initTestCase first, which opens the session every row shares, then fills the table, then
// calls shownAtExtremes once for each row. A row names a window position, the entries to make and
// one text to find. The test opens that position, types the entries, takes a snapshot and searches
// its calculation lines and picture texts together. The rows depend on the session, so it is
// released only in cleanupTestCase.
class FiniteResults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shownAtExtremes_data();
    void shownAtExtremes();

private:
    // Null until initTestCase has run; the rows use it without a check.
    std::unique_ptr<probe::WindowSession> session_;
};

void FiniteResults::initTestCase() {
    sweep::muteRaiseWarnings();
    session_ = std::make_unique<probe::WindowSession>();
    session_->takeShownBoxes();
}

void FiniteResults::cleanupTestCase() {
    session_.reset();
}

void FiniteResults::shownAtExtremes_data() {
    // Column names and types must match the QFETCH calls in shownAtExtremes, and row() must stream
    // its values in this same order.
    QTest::addColumn<int>("position");
    // "index=H" enters 1E30 into the field, "index=T" 1E-30.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("shown"); // a calculation line or a picture text, whole
    const auto row = [](const char* name, int position, const QStringList& entries,
                        const QString& shown) {
        QTest::newRow(name) << position << entries << shown;
    };
    // The result itself would fit a Single, but the square on the way does not: 6.25E+59² is about
    // 3.9E+119, and times 4E-86 that gives 1.5625E+34.
    row("matched transformer, Rin tiny, N1 huge", 195, {"1=T", "2=H"},
        "Output power = 6.25E+59² × 4E-86 = 1.5625E+34 = 1.5625E+34W");
    // A fraction reads as its numerator, a space and its denominator: 1E-30 over 2E+30 gives
    // 5E-61.
    row("matched transformer, V1 tiny, Rin huge", 195, {"0=T", "1=H"},
        "Primary current I1 = 1E-30 1E+30 + 1E+30 = 5E-61 = 5E-61A");
    row("matched transformer, Rin and N2 huge", 195, {"1=H", "3=H"},
        "Secondary current I2 = 1.25E-28 × 100 1E+30 = 1.25E-56 = 1.25E-56A");
    row("transformer, V1 and N2 huge", 193, {"0=H", "2=H"}, "V2 = 1E+28 × 1E+30 = 1E+58V");
    row("transformer, V1 tiny, N1 huge", 193, {"0=T", "1=H"},
        "EMF per turn = 1E-30 1E+30 = 1E-60 = 1E-60V");
    row("input impedance, I2 and N2 huge", 194, {"1=H", "3=H"},
        "I1 = 1E+30 × 1E+30 100 = 1E+58 = 1E+58A");
    row("auto transformer, V1 huge, rating tiny", 196, {"0=H", "2=T"},
        "Primary current I1 = 1E-30 1E+30 = 1E-60 = 1E-60A");
    // The capacitor is typed as 1E-30 but stands in the formula as 1E-36, so the ripple is
    // 6.644518E+26 over 5E-35.
    row("half wave, input huge, capacitor tiny", 163, {"0=H", "3=T"},
        "Ripple Voltage = 6.644518E+26 50 × 1E-36 = 1.328904E+61 = 1.328904E+61V");
    row("bridge, input huge, load tiny", 164, {"0=H", "1=T"},
        "Iload = 1E+30 1E-30 = 1E+60 = 1E+60A");
    // Taking 5.10 from 1E+30 changes nothing at a Double's precision, so the quotient is exactly
    // the power of ten shown.
    row("Zener regulation, input huge, R1 tiny", 166, {"0=H", "1=T"},
        "I = 1E+30 - 5.10 1E-30 = 1E+60 = 1E+60A");
    row("Zener current, input huge, total tiny", 168, {"0=H", "2=T"},
        "R1 = 1E+30 - 5.10 1E-30 = 1E+60 = 1E+60R");
    row("Zener rating, input and output huge", 169, {"0=H", "1=H"},
        "Power rating ZD1 = 5E+29 × 4E+26 = 2E+56W");
    row("turns ratio, supply and turns per volt huge", 170, {"0=H", "2=H"},
        "Primary Turns = 1E+30 × 1E+30 = 1E+60");
    row("SCR delay, R1 and C1 huge", 159, {"0=H", "1=H"},
        "Time Delay = 1E+30 × 1E+24 = 1E+54 = 1E+54s");
    row("pole, flux huge, area tiny", 176, {"0=H", "1=T"}, "B = 1E+30 1E-34 = 1E+64 = 1E+64T");
    // Two fractions multiplied: 1 over 3.571429E+27, times 25 over 20, gives 3.5E-28.
    row("closed circuit, flux huge", 180, {"0=H"}, "Reluctance = 1 3.571429E+27 × 25 20 = 3.5E-28");
    row("air gap, path and H huge", 181, {"1=H", "2=H"},
        "Reluctance (iron) = 1 1.4E-26 × 1E+30 20 = 3.571429E+54");
    row("induction, flux huge, time tiny", 183, {"0=H", "1=T"},
        "Average rate of flux change = 1E+30 1E-30 = 1E+60Wb/sec");
    row("back EMF, flux huge, coil resistance tiny", 185, {"0=H", "3=T"},
        "I = (-9.333333E+34) 1E-30 = -9.333333E+64A");
    row("generator, length and velocity huge", 187, {"0=H", "2=H"},
        "E (EMF) = 2 × 2000000 × 1E+28 × 1E+30 1000000 = 4E+58 = 4E+58V");
    row("balanced star, line huge, load tiny", 200, {"0=H", "1=T"},
        "Phase Current = 5.773503E+29 1E-30 = 5.773503E+59 = 5.773503E+59A");
    row("unbalanced star, line tiny, Pr huge", 201, {"0=T", "1=H"},
        "Ir = 1E+30 5.773503E-31 = 1.732051E+60 = 1.732051E+60A");
    row("balanced delta, line huge, load tiny", 202, {"0=H", "1=T"}, "IP = 1E+30 1E-30 = 1E+60A");
    row("mixed delta, line huge, R1 tiny", 204, {"0=H", "1=T"}, "Iry = 1E+30 1E-30 = 1E+60A");
    row("charge, current and time huge", 206, {"0=H", "1=H"},
        "Charge Q = 1E+30 × 1E+30 = 1E+60 = 1E+60C");
    row("charge period, current tiny, capacity huge", 206, {"0=T", "2=H"},
        "Charge period = 1E+30 1E-30 = 1E+60h");
    row("tariff, supply tiny, element huge", 207, {"0=T", "1=H"},
        "Current I = 1E+30 1E-30 = 1E+60 = 1E+60A");
    row("meter, current and volts huge", 208, {"0=H", "1=H"},
        "Power (watts) = Current × Volts = 1E+60W");
    // Again two fractions: 150 × 1E+30 × 4200 over 3600 × 1000 is 1.75E+29, and 100 over 1E-30 is
    // 1E+32.
    row("water heating, litres huge, efficiency tiny", 209, {"1=H", "2=T"},
        "Energy = 150 × 1E+30 × 4200 3600 × 1000 × 100 1E-30 = 1.75E+61 = 1.75E+61kWh");
}

void FiniteResults::shownAtExtremes() {
    QFETCH(int, position);
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    QString error;
    vb::Form* window = session_->openPosition(position, error);
    QVERIFY2(window != nullptr, qPrintable(error));
    // Entries go in one after another in the same window, so the text is checked with both
    // extremes in place.
    for (const QString& entry : entries) {
        const int index = entry.section(u'=', 0, 0).toInt();
        // Anything other than "H" after the equals sign is entered as the tiny value, so a
        // mistyped letter in a row raises no error.
        const bool huge = entry.section(u'=', 1) == QStringLiteral("H");
        const QString keys = sweep::powerOfTen(huge ? 30 : -30);
        QVERIFY2(session_->enterValue(*window, index, keys, {}, error), qPrintable(error));
    }
    session_->takeShownBoxes();
    const probe::WindowSnapshot snapshot = probe::takeSnapshot(*window, position);
    // A copy, so that picture texts can be added for the search while the failure message still
    // lists the calculation lines alone.
    QStringList texts = snapshot.calculationLines;
    for (const probe::DrawnText& text : snapshot.pictureTexts)
        texts.append(text.text);
    // The match is against a whole text, not part of one: a changed unit, space or digit fails the
    // row.
    QVERIFY2(texts.contains(shown), qPrintable(snapshot.calculationLines.join(u'\n')));
}

KORVANE_TEST_MAIN(FiniteResults)
#include "tst_finite_results.moc"
