// The data files window's models.
#include "topics/digital_logic/data_files_calculations.h"

#include "common/format/number_format.h"
#include "platform/values/val.h"

#include <cmath>

namespace {

// Works out the numbers behind the file location, parity, checksum, check digit and hashing
// examples, without drawing anything or keeping state between calls. Results depend on the
// arguments alone; where chance is needed the caller passes in the random source, so a repeatable
// source gives repeatable results. The index search narrows a key from cylinder to surface to
// sector, and the customer number draw relies on the same weighted sum that checks an operator's
// entry. Digit strings are padded on the left and cut from the right, so the least significant
// digits survive.
constexpr int KeysPerCylinder = 200;
constexpr int KeysPerSurface = 20;
constexpr int SurfacesPerCylinder = 10;

} // namespace

std::array<DataFilesSector, 8> dataFilesSectors(int surfaceFirstKey) {
    // The 20 keys of a surface go to the eight sectors 3, 2, 3, 2, ... at a time, so that
    // every key has its sector (2.5 keys a sector on average).
    std::array<DataFilesSector, 8> sectors{};
    int first = surfaceFirstKey;
    for (std::size_t k = 0; k < sectors.size(); ++k) {
        // Four sectors of 3 and four of 2 make 12 + 8 = 20 keys, a full surface.
        const int keys = k % 2 == 0 ? 3 : 2;
        sectors[k] = {first, first + keys - 1};
        first += keys;
    }
    return sectors;
}

// Key 437 gives cylinder 436 / 200 = 2 with first key 401, surface 36 / 20 = 1 with first key 421,
// and sector 6, which holds 436 to 438. All these indexes count from 0, while keys count from 1.
DataFilesIndexLocation dataFilesIndexLocation(int key) {
    DataFilesIndexLocation found;
    found.cylinder = (key - 1) / KeysPerCylinder;
    found.cylinderFirstKey = KeysPerCylinder * found.cylinder + 1;
    found.surface = (key - found.cylinderFirstKey) / KeysPerSurface;
    if (found.surface > SurfacesPerCylinder - 1)
        found.surface = SurfacesPerCylinder - 1;
    found.surfaceFirstKey = found.cylinderFirstKey + KeysPerSurface * found.surface;
    found.sectors = dataFilesSectors(found.surfaceFirstKey);
    for (std::size_t k = 0; k < found.sectors.size(); ++k) {
        if (key >= found.sectors[k].firstKey && key <= found.sectors[k].lastKey) {
            found.sector = static_cast<int>(k);
            break;
        }
    }
    return found;
}

DataFilesBucketLocation dataFilesBucketLocation(float searchKey, float firstKey,
                                                float recordsPerBucket, float bucketNumber) {
    DataFilesBucketLocation found;
    found.recordsPerBucket = recordsPerBucket < 1 ? 1.0f : recordsPerBucket;
    const double records = found.recordsPerBucket;
    // floor rather than a cast keeps the fraction from 0 up to 1 even when the search key lies
    // below the first key: -0.1 splits into bucket -1 and fraction 0.9.
    found.location = (static_cast<double>(searchKey) - static_cast<double>(firstKey)) / records +
                     static_cast<double>(bucketNumber);
    found.bucket = static_cast<int>(std::floor(found.location));
    found.fraction = found.location - std::floor(found.location);
    // With 10 records and a location of 33.9 the fraction may be a hair under 0.9; adding 0.5
    // before floor still gives 9, so the position is 10.
    const int position = static_cast<int>(std::floor(found.fraction * records + 0.5)) + 1;
    const int lastPosition = static_cast<int>(std::floor(found.recordsPerBucket));
    // The limit matters for a fractional bucket size: 2.5 records and a fraction of 0.8 give
    // position 3, which is cut to 2.
    found.position = position > lastPosition ? lastPosition : position;
    return found;
}

QString dataFilesFractionText(double fraction) {
    QString digits = QString::number(fraction, 'f', 5);
    // The test for a point stops the loop once the point itself is gone, so 0.00000 shrinks to 0
    // and not to an empty text.
    while (digits.contains(u'.') && (digits.endsWith(u'0') || digits.endsWith(u'.')))
        digits.chop(1);
    if (digits.startsWith(QStringLiteral("0.")))
        digits.remove(0, 1);
    return u' ' + digits;
}

namespace {
int onesIn(const QString& bits) {
    return static_cast<int>(bits.count(QLatin1Char('1')));
}
} // namespace

DataFilesParity dataFilesParity(const QString& bits, DataFilesParityMode mode, int errorBit,
                                bool errorCleared) {
    DataFilesParity sent;
    const bool oddOnes = onesIn(bits) % 2 != 0;
    if (mode == DataFilesParityMode::Even)
        sent.parityBit = oddOnes ? QStringLiteral("1") : QStringLiteral("0");
    else if (mode == DataFilesParityMode::Odd)
        sent.parityBit = oddOnes ? QStringLiteral("0") : QStringLiteral("1");
    const int parityOnes = sent.parityBit == QStringLiteral("1") ? 1 : 0;
    sent.sentOnes = onesIn(bits) + parityOnes;
    sent.receivedBits = bits;
    // b7 is at index 0, so bit 0 is the last character. An errorBit outside the byte gives an
    // index that the range test below rejects, and nothing is inverted.
    const qsizetype inverted = bits.size() - 1 - errorBit;
    if (!errorCleared && inverted >= 0 && inverted < bits.size()) {
        const bool one = bits.at(inverted) == QLatin1Char('1');
        sent.receivedBits[inverted] = one ? QLatin1Char('0') : QLatin1Char('1');
    }
    sent.receivedOnes = onesIn(sent.receivedBits) + parityOnes;
    sent.correct = sent.receivedOnes == sent.sentOnes;
    return sent;
}

float dataFilesPolynomial(const std::array<int, 8>& bytes, int coefficient) {
    float polynomial = 0;
    // The product is formed in double and only the running sum is narrowed to float, so the order
    // of the bytes can affect the rounding of a large sum.
    for (const int byte : bytes)
        polynomial = static_cast<float>(double(polynomial) + double(byte) * byte * coefficient);
    return polynomial;
}

int dataFilesWeightedSum(const QString& digits) {
    int sum = 0;
    const int length = static_cast<int>(digits.size());
    for (int i = 0; i < length; ++i) {
        const int digit = digits.at(i).digitValue();
        // digitValue gives -1 for a character that is not a digit; it adds nothing but still takes
        // up a weight. The digits 124 give 1 x 3 + 2 x 2 + 4 x 1 = 11.
        if (digit > 0)
            sum += digit * (length - i);
    }
    return sum;
}

QString dataFilesEntryDigits(const QString& entryText, int length) {
    const QString padded = QStringLiteral("0000000000") + entryText.trimmed();
    return padded.right(length);
}

namespace {
constexpr int Modulus = 11;
constexpr int RejectedRemainder = 10;
constexpr float CustomerNumberRange = 100000000.0f;
} // namespace

QString dataFilesCustomerDigits(std::int32_t customerNumber) {
    return FormatDecimal(static_cast<float>(customerNumber), -1).trimmed();
}

std::optional<std::int32_t> dataFilesDrawCustomerNumber(const DataFilesRandom& random,
                                                        int maxDraws) {
    for (int draw = 0; draw < maxDraws; ++draw) {
        const float scaled = random() * CustomerNumberRange + 1.0f;
        const auto number = static_cast<std::int32_t>(std::nearbyint(scaled));
        // A remainder of 10 would need two characters as a check digit, so such numbers are drawn
        // again; 123 has the sum 10 and would be refused.
        if (dataFilesWeightedSum(dataFilesCustomerDigits(number)) % Modulus != RejectedRemainder)
            return number;
    }
    return std::nullopt;
}

QString DataFilesInvoiceKey::text() const {
    return (QStringLiteral("000000") + part1 + part2 + part3).right(6);
}

std::array<DataFilesInvoiceKey, 7> dataFilesInvoiceKeys(const DataFilesRandom& random) {
    std::array<DataFilesInvoiceKey, 7> keys;
    for (DataFilesInvoiceKey& key : keys) {
        // A random value below 1 keeps floor(random x 98) at 97 or less, so the part ends at 98.
        // The three calls to random stay in separate statements to fix their order.
        key.part1 = QString::number(static_cast<int>(std::floor(random() * 98)) + 1);
        key.part2 =
            QStringLiteral("0") + QString::number(static_cast<int>(std::floor(random() * 9)) + 1);
        key.part3 = QString::number(static_cast<int>(std::floor(random() * 98)) + 1);
    }
    return keys;
}

double dataFilesKeySquared(const QString& keyText) {
    const double key = vb::Val(keyText);
    return key * key;
}

QString dataFilesHashAddress(const QString& keyText) {
    const QString square = QString::number(dataFilesKeySquared(keyText), 'f', 0);
    // Key 001011 squares to 1022121, whose last six digits are 022121. The zeros in front serve
    // squares shorter than six digits, such as 144.
    return (QStringLiteral("000000") + square).right(6);
}

int dataFilesPrimeDivisionAddress(const QString& keyText) {
    const auto key = static_cast<float>(std::floor(vb::Val(keyText)));
    // Key 980998 gives 1724 here, as 1724 x 569 = 980956, and 991 by the square root method below.
    return static_cast<int>(std::floor(key / 569.0f));
}

int dataFilesSquareRootAddress(const QString& keyText) {
    const auto key = static_cast<float>(std::floor(vb::Val(keyText)));
    return static_cast<int>(std::floor(std::sqrt(key))) + 1;
}

std::array<int, 8> dataFilesPacketBytes(const DataFilesRandom& random) {
    std::array<int, 8> bytes{};
    for (int& byte : bytes)
        byte = static_cast<int>(std::nearbyint(random() * 255.0f));
    return bytes;
}
