// The data files models: the index sequential file's sector rule and key locations, the
// bucket and record position, and the modulo-11 weighted sums.
#include "common/format/number_conversion.h"
#include "topics/digital_logic/data_files_calculations.h"

#include <QTest>
#include <cmath>

// Checks pure calculation functions against results worked out by hand, with no window or event
// loop. Qt Test runs a slot that has a partner ending in _data once per row of that partner's
// table, so the column names and types in the two must agree. The functions that draw random
// numbers take the generator as an argument, and the tests pass them scripted or constant numbers,
// which makes rounding, rejection and the number of draws repeatable. Several expected values hold
// only in single precision, or only where it is avoided.
class TestDataFilesCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sectorsOfOneSurface();
    void everyKeyIsInExactlyOneSector();
    void indexLocation_data();
    void indexLocation();
    void bucketLocation_data();
    void bucketLocation();
    void parity_data();
    void parity();
    void packetChecksum();
    void weightedSum_data();
    void weightedSum();
    void entryDigits_data();
    void entryDigits();
    void customerNumberDraws_data();
    void customerNumberDraws();
    void invoiceKeysAtTheirExtremes();
    void hashAddresses_data();
    void hashAddresses();
    void packetBytesRoundHalvesToEven();
};

namespace {

// Gives the numbers in turn, then the last one again, and counts the calls.
struct ScriptedRandom {
    // Must not be empty: with no numbers the index in operator() would be -1.
    QList<float> numbers;
    int calls = 0;
    float operator()() {
        // The index stops at the last number while calls keeps counting, so a short script can
        // feed a long run of draws and the total can still be checked.
        const float number = numbers.at(std::min<qsizetype>(calls, numbers.size() - 1));
        ++calls;
        return number;
    }
};

// 1.7E-07 x 100 000 000 + 1 rounds to 18, whose weighted sum 2 x 1 + 8 = 10 is rejected.
constexpr float RejectedDraw = 1.7e-7f;

} // namespace

// The eight sectors hold 3 and 2 keys by turns, 4 x 3 + 4 x 2 = 20, so a surface starting at 441
// ends at 460 with no gap or overlap.
void TestDataFilesCalculations::sectorsOfOneSurface() {
    const std::array<DataFilesSector, 8> sectors = dataFilesSectors(441);
    const std::array<std::pair<int, int>, 8> expected{{{441, 443},
                                                       {444, 445},
                                                       {446, 448},
                                                       {449, 450},
                                                       {451, 453},
                                                       {454, 455},
                                                       {456, 458},
                                                       {459, 460}}};
    for (std::size_t k = 0; k < sectors.size(); ++k) {
        QCOMPARE(sectors[k].firstKey, expected[k].first);
        QCOMPARE(sectors[k].lastKey, expected[k].second);
    }
}

// Every stored record can be found: each key from 1 to 2000 lies in exactly one sector of its
// surface, and that is the sector its location names.
void TestDataFilesCalculations::everyKeyIsInExactlyOneSector() {
    // 2000 keys are 10 cylinders of 10 surfaces of 20 keys, so the loop covers the first and last
    // key of each sector.
    for (int key = 1; key <= 2000; ++key) {
        const DataFilesIndexLocation found = dataFilesIndexLocation(key);
        int holding = 0;
        for (const DataFilesSector& sector : found.sectors)
            holding += key >= sector.firstKey && key <= sector.lastKey ? 1 : 0;
        // Zero would mean a gap between sectors and two an overlap; the message gives the key and
        // the count.
        QVERIFY2(holding == 1,
                 qPrintable(QStringLiteral("key %1 in %2 sectors").arg(key).arg(holding)));
        // Has to come before the next line, which dereferences the optional; a failed check leaves
        // the function here.
        QVERIFY2(found.sector.has_value(), qPrintable(QString::number(key)));
        const DataFilesSector& named = found.sectors[static_cast<std::size_t>(*found.sector)];
        QVERIFY(key >= named.firstKey && key <= named.lastKey);
    }
}

void TestDataFilesCalculations::indexLocation_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("cylinder");
    QTest::addColumn<int>("surface");
    QTest::addColumn<int>("sector"); // -1 in no sector
    // Counting from zero, 452 is 451 = 2 x 200 + 51, so cylinder 2; 51 = 2 x 20 + 11, so surface
    // 2, which starts at key 441. Sector 4 of that surface holds 451 to 453.
    QTest::newRow("default 452") << 452 << 2 << 2 << 4;
    QTest::newRow("451 first of sector 4") << 451 << 2 << 2 << 4;
    // 446 is where sector 2 begins, its keys being 446 to 448; a boundary one key out would give
    // sector 1.
    QTest::newRow("446 last of sector 2") << 446 << 2 << 2 << 2;
    QTest::newRow("first key") << 1 << 0 << 0 << 0;
    QTest::newRow("13 in sector 4") << 13 << 0 << 0 << 4;
    QTest::newRow("6 in sector 2") << 6 << 0 << 0 << 2;
    QTest::newRow("20 last of surface 0") << 20 << 0 << 0 << 7;
    QTest::newRow("21 first of surface 1") << 21 << 0 << 1 << 0;
    // 200 and 201 lie on either side of a cylinder boundary: 199 / 200 is 0 and 200 / 200 is 1.
    QTest::newRow("200") << 200 << 0 << 9 << 7;
    QTest::newRow("201") << 201 << 1 << 0 << 0;
    QTest::newRow("2000") << 2000 << 9 << 9 << 7;
}

void TestDataFilesCalculations::indexLocation() {
    QFETCH(int, key);
    QFETCH(int, cylinder);
    QFETCH(int, surface);
    QFETCH(int, sector);
    const DataFilesIndexLocation found = dataFilesIndexLocation(key);
    QCOMPARE(found.cylinder, cylinder);
    QCOMPARE(found.surface, surface);
    // A missing sector turns into -1, which no real sector index can equal, so it fails the
    // comparison instead of being dereferenced.
    QCOMPARE(found.sector.value_or(-1), sector);
}

void TestDataFilesCalculations::bucketLocation_data() {
    QTest::addColumn<float>("key");
    QTest::addColumn<float>("firstKey");
    QTest::addColumn<float>("records");
    QTest::addColumn<float>("bucketNumber");
    QTest::addColumn<int>("bucket");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<int>("position");
    // (1234 - 100) / 12 + 125 = 219.5: bucket 219, fraction .5, and position .5 x 12 + 1 = 7.
    QTest::newRow("defaults") << 1234.0f << 100.0f << 12.0f << 125.0f << 219 << " .5" << 7;
    // A Single leaves .8999023 of 2333.9 and .5833435 of 217.58333.
    QTest::newRow("worked example")
        << 12764.0f << 1425.0f << 10.0f << 1200.0f << 2333 << " .9" << 10;
    // 1111 / 12 + 125 = 217.58333, and 7 / 12 of 12 records is 7, so position 8. The product has
    // to be rounded: in single precision it can fall just short of 7, and cutting it off would
    // give position 7.
    QTest::newRow("7 of 12") << 1211.0f << 100.0f << 12.0f << 125.0f << 217 << " .58333" << 8;
    QTest::newRow("key is the first key")
        << 100.0f << 100.0f << 12.0f << 125.0f << 125 << " 0" << 1;
    QTest::newRow("11 of 12 into the bucket")
        << 111.0f << 100.0f << 12.0f << 125.0f << 125 << " .91667" << 12;
    QTest::newRow("never beyond the last") << 104.0f << 100.0f << 5.0f << 1.0f << 1 << " .8" << 5;
    // 19999 / 20000 + 20000 = 20000.99995. Single precision has steps of about .002 at this size
    // and would round the sum to 20001, losing both the bucket and the fraction.
    QTest::newRow("last of the largest bucket")
        << 20000.0f << 1.0f << 20000.0f << 20000.0f << 20000 << " .99995" << 20000;
    // With 0 records the divisor is taken as 1: 1134 / 1 + 125 = 1259, with no fraction left.
    QTest::newRow("no records counts one")
        << 1234.0f << 100.0f << 0.0f << 125.0f << 1259 << " 0" << 1;
}

void TestDataFilesCalculations::bucketLocation() {
    QFETCH(float, key);
    QFETCH(float, firstKey);
    QFETCH(float, records);
    QFETCH(float, bucketNumber);
    QFETCH(int, bucket);
    QFETCH(QString, fraction);
    QFETCH(int, position);
    const DataFilesBucketLocation found =
        dataFilesBucketLocation(key, firstKey, records, bucketNumber);
    QCOMPARE(found.bucket, bucket);
    QCOMPARE(dataFilesFractionText(found.fraction), fraction);
    QCOMPARE(found.position, position);
    // With 0 records asked for, recordsPerBucket must come back as at least 1 for this range to
    // hold any position.
    QVERIFY(found.position >= 1 && found.position <= int(found.recordsPerBucket));
    // The position line works out from the fraction as printed: (fraction × records) + 1.
    const double worked = fraction.toDouble() * found.recordsPerBucket + 1;
    // The printed fraction has at most five decimals, so the result may miss the whole number
    // slightly: .58333 x 12 + 1 = 7.99996. Within half a record it still rounds to the position
    // shown.
    QVERIFY2(std::fabs(worked - position) < 0.5, qPrintable(QString::number(worked)));
}

void TestDataFilesCalculations::parity_data() {
    QTest::addColumn<QString>("bits");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("errorBit");
    QTest::addColumn<bool>("cleared");
    QTest::addColumn<QString>("parityBit");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QString>("received");
    QTest::addColumn<int>("receivedOnes");
    QTest::addColumn<bool>("correct");
    // 10011011 has five ones, so even parity adds a 1 and six are sent. Inverting b4, counted from
    // 0 at the right, leaves five, an odd count that shows the error.
    QTest::newRow("even, b4 inverted")
        << "10011011" << 0 << 4 << false << "1" << 6 << "10001011" << 5 << false;
    QTest::newRow("even, clean") << "10011011" << 0 << 4 << true << "1" << 6 << "10011011" << 6
                                 << true;
    QTest::newRow("odd") << "10011011" << 1 << 4 << false << "0" << 5 << "10001011" << 4 << false;
    // Without parity the bit is an empty string and adds nothing to the counts: five ones sent,
    // four received.
    QTest::newRow("none") << "10011011" << 2 << 4 << false << "" << 5 << "10001011" << 4 << false;
    QTest::newRow("zeros, odd") << "00000000" << 1 << 0 << true << "1" << 1 << "00000000" << 1
                                << true;
    QTest::newRow("b0 is the rightmost")
        << "10011011" << 0 << 0 << false << "1" << 6 << "10011010" << 5 << false;
    QTest::newRow("b7 is the leftmost")
        << "10011011" << 0 << 7 << false << "1" << 6 << "00011011" << 5 << false;
}

void TestDataFilesCalculations::parity() {
    QFETCH(QString, bits);
    QFETCH(int, mode);
    QFETCH(int, errorBit);
    QFETCH(bool, cleared);
    QFETCH(QString, parityBit);
    QFETCH(int, sent);
    QFETCH(QString, received);
    QFETCH(int, receivedOnes);
    QFETCH(bool, correct);
    const DataFilesParity link =
        dataFilesParity(bits, static_cast<DataFilesParityMode>(mode), errorBit, cleared);
    QCOMPARE(link.parityBit, parityBit);
    QCOMPARE(link.sentOnes, sent);
    QCOMPARE(link.receivedBits, received);
    QCOMPARE(link.receivedOnes, receivedOnes);
    QCOMPARE(link.correct, correct);
}

void TestDataFilesCalculations::packetChecksum() {
    std::array<int, 8> bytes{};
    bytes.fill(255);
    const float polynomial = dataFilesPolynomial(bytes, 9);
    // QCOMPARE on floats allows a small relative difference, so the binary text compared next is
    // the stricter check. The value is 8 x 255 x 255 x 9.
    QCOMPARE(polynomial, 4681800.0f);
    // Format 'f' with no decimals writes out all the digits; the default format would give
    // 4.6818e+06. Only the low 16 bits are kept: 4681800 modulo 65536 is 28744.
    QCOMPARE(DecimalToBinary(QString::number(double(polynomial), 'f', 0), 16),
             QStringLiteral("0111000001001000"));
    // The sum of the squares times the second argument: (1 + 4 + 9) x 4 = 56.
    QCOMPARE(dataFilesPolynomial({1, 2, 3, 0, 0, 0, 0, 0}, 4), 56.0f);
    QCOMPARE(DecimalToBinary(QStringLiteral("1234"), 8), QStringLiteral("11010010"));
    QCOMPARE(DecimalToBinary(QStringLiteral("4"), 4), QStringLiteral("0100"));
}

void TestDataFilesCalculations::weightedSum_data() {
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("sum");
    // Weights rise from 1 at the rightmost digit: 40 + 35 + 24 + 20 + 12 + 9 + 4 + 0 = 144.
    QTest::newRow("worked example") << "55443320" << 144;
    QTest::newRow("one digit") << "7" << 7;
    QTest::newRow("zeros") << "0000" << 0;
    // Swapping the last two digits turns 2 x 2 + 0 into 2 x 0 + 2, so the sum drops from 144 to
    // 142 and its remainder modulo 11 changes from 1 to 10.
    QTest::newRow("neighbours swapped") << "55443302" << 142;
}

void TestDataFilesCalculations::weightedSum() {
    QFETCH(QString, digits);
    QFETCH(int, sum);
    QCOMPARE(dataFilesWeightedSum(digits), sum);
}

void TestDataFilesCalculations::entryDigits_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("digits");
    QTest::newRow("same length") << "55443320" << 8 << "55443320";
    QTest::newRow("shorter: padded") << "123" << 6 << "000123";
    // The rightmost digits are kept, the same end from which the weights count.
    QTest::newRow("longer: cut") << "55443320" << 4 << "3320";
    QTest::newRow("zero") << "0" << 3 << "000";
}

void TestDataFilesCalculations::entryDigits() {
    QFETCH(QString, entry);
    QFETCH(int, length);
    QFETCH(QString, digits);
    QCOMPARE(dataFilesEntryDigits(entry, length), digits);
}

void TestDataFilesCalculations::customerNumberDraws_data() {
    QTest::addColumn<QList<float>>("draws");
    QTest::addColumn<int>("expected"); // -1: no number
    QTest::addColumn<int>("calls");
    QTest::newRow("first draw kept") << QList<float>{0.0f} << 1 << 1;
    // 0.5 x 100 000 000 + 1 is 50000001, but single precision has steps of 4 there and gives
    // 50000000.
    QTest::newRow("a remainder of 10 is drawn again")
        << QList<float>{RejectedDraw, 0.5f} << 50000000 << 2;
    QTest::newRow("the largest draw") << QList<float>{0.99999994f} << 99999992 << 1;
    QTest::newRow("gives up after 100 rejected draws") << QList<float>{RejectedDraw} << -1 << 100;
}

void TestDataFilesCalculations::customerNumberDraws() {
    QFETCH(QList<float>, draws);
    QFETCH(int, expected);
    QFETCH(int, calls);
    ScriptedRandom random{draws};
    // The lambda holds a reference, so the calls are counted in random itself even if the callable
    // is copied.
    const std::optional<std::int32_t> drawn =
        dataFilesDrawCustomerNumber([&random] { return random(); });
    QCOMPARE(drawn.value_or(-1), expected);
    QCOMPARE(random.calls, calls);
    // A number that was accepted must not leave remainder 10; the row that gives up has no number
    // to test.
    if (drawn.has_value())
        QVERIFY(dataFilesWeightedSum(dataFilesCustomerDigits(*drawn)) % 11 != 10);
}

void TestDataFilesCalculations::invoiceKeysAtTheirExtremes() {
    const auto lowest = dataFilesInvoiceKeys([] { return 0.0f; });
    QCOMPARE(lowest[0].text(), QStringLiteral("001011"));
    QCOMPARE(lowest[6].text(), QStringLiteral("001011"));
    const auto highest = dataFilesInvoiceKeys([] { return 0.99999994f; });
    QCOMPARE(highest[3].text(), QStringLiteral("980998"));
    // Parts drawn in order: 45, "03" and 7 make 045037.
    ScriptedRandom random{{0.45f, 0.25f, 0.065f}};
    const auto drawn = dataFilesInvoiceKeys([&random] { return random(); });
    QCOMPARE(drawn[0].text(), QStringLiteral("045037"));
    // The script runs out after the first key and the later draws repeat 0.065, so only drawn[0]
    // is compared, while the count covers the whole call.
    QCOMPARE(random.calls, 21);
}

void TestDataFilesCalculations::hashAddresses_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("primeDivision");
    QTest::addColumn<int>("squareRoot");
    // 45037 squared is 2028331369, whose last six digits are the address. The root is 212.2, and
    // the expected 213 is one above its whole part.
    QTest::newRow("045037") << "045037"
                            << "331369" << 79 << 213;
    QTest::newRow("smallest key, a zero in the address") << "001011"
                                                         << "022121" << 1 << 32;
    // The square, 962357076004, needs more digits than a Single holds, and its last six are the
    // ones wanted; the leading zero must stay in the text.
    QTest::newRow("largest key, beyond single precision") << "980998"
                                                          << "076004" << 1724 << 991;
}

void TestDataFilesCalculations::hashAddresses() {
    QFETCH(QString, key);
    QFETCH(QString, address);
    QFETCH(int, primeDivision);
    QFETCH(int, squareRoot);
    QCOMPARE(dataFilesHashAddress(key), address);
    QCOMPARE(dataFilesPrimeDivisionAddress(key), primeDivision);
    QCOMPARE(dataFilesSquareRootAddress(key), squareRoot);
}

void TestDataFilesCalculations::packetBytesRoundHalvesToEven() {
    // Four numbers serve eight bytes, the last one repeating. In single precision 0.3 x 255 comes
    // to 76.5 itself, so the expected 76 tells rounding to even from rounding up; 127.5 gives 128
    // either way.
    ScriptedRandom random{{0.5f, 0.0f, 0.99999994f, 0.3f}};
    const std::array<int, 8> bytes = dataFilesPacketBytes([&random] { return random(); });
    QCOMPARE(bytes[0], 128); // 127.5
    QCOMPARE(bytes[1], 0);
    QCOMPARE(bytes[2], 255);
    QCOMPARE(bytes[3], 76); // 76.5 in single precision lies just below the half
    QCOMPARE(random.calls, 8);
}

// Runs the slots without creating an application object, which is enough while the tested
// functions need no events or windows.
QTEST_APPLESS_MAIN(TestDataFilesCalculations)
#include "tst_data_files_calculations.moc"
