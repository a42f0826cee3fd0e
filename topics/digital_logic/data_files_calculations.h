// The data files window's models: the index sequential file's cylinder, surface and sector
// for a record key, the record's bucket and its place in the bucket, and the modulo-11
// weighted sum behind a check digit.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

// A source of uniform random numbers in [0, 1), one a call.
using DataFilesRandom = std::function<float()>;

// ---- index sequential file ----

// One sector's keys, first to last.
struct DataFilesSector {
    int firstKey = 0;
    int lastKey = 0;
};

// Where a key stands in the file of ten cylinders of 200 keys, ten surfaces of 20 keys a
// cylinder and eight sectors a surface.
struct DataFilesIndexLocation {
    int cylinder = 0;
    int cylinderFirstKey = 0; // F
    int surface = 0;
    int surfaceFirstKey = 0; // S
    std::array<DataFilesSector, 8> sectors{};
    std::optional<int> sector; // none only for a key outside 1 to 2000
};

// The sectors of the surface whose first key is S: S to S + 2, S + 3 to S + 4, and so on,
// three and two keys in turn, the 20 keys of the surface each in exactly one sector.
std::array<DataFilesSector, 8> dataFilesSectors(int surfaceFirstKey);
// The location of a whole-number key from 1 to 2000.
DataFilesIndexLocation dataFilesIndexLocation(int key);

// ---- records in buckets ----

struct DataFilesBucketLocation {
    // Worked in double from the whole-number entries, so that the fraction is the k/records it
    // stands for (.9, not the .8999023 a Single leaves of 2333.9).
    double location = 0;        // (key - first key) / records per bucket + bucket number
    double fraction = 0;        // the location's fraction
    int bucket = 0;             // the location's whole part
    float recordsPerBucket = 1; // the records per bucket in use: an entry of 0 counts 1
    int position = 1;           // the record's place in the bucket, 1 to records per bucket
};
// The bucket and the record's place in it: the fraction times the records per bucket,
// rounded, plus one, and never beyond the last record.
DataFilesBucketLocation dataFilesBucketLocation(float searchKey, float firstKey,
                                                float recordsPerBucket, float bucketNumber);
// The fraction as the position line prints it: a blank for the sign, at most five decimals,
// trailing zeros dropped and no zero before the point (" .9", " .58333", " 0"). Five decimals
// keep (fraction × records) + 1 on the position for every bucket size the page takes.
QString dataFilesFractionText(double fraction);

// ---- parity and packet checksums ----

enum class DataFilesParityMode { Even = 0, Odd = 1, None = 2 };

// One byte sent with its parity bit over a link that may invert one data bit (the parity bit
// itself is never inverted).
struct DataFilesParity {
    QString parityBit;    // "0" or "1"; empty without parity
    int sentOnes = 0;     // the data's 1s and the parity bit
    QString receivedBits; // the data as received, b7 first
    int receivedOnes = 0; // the received data's 1s and the parity bit
    bool correct = false; // the two counts agree
};
// `bits` is the data byte's eight binary digits, b7 first; `errorBit` 0 to 7 names the bit the
// link inverts unless `errorCleared`.
DataFilesParity dataFilesParity(const QString& bits, DataFilesParityMode mode, int errorBit,
                                bool errorCleared);

// The packet's polynomial: each byte squared times the coefficient, added up, each partial
// sum held in single precision.
float dataFilesPolynomial(const std::array<int, 8>& bytes, int coefficient);

// ---- modulo-11 check digits ----

// Each digit times its weight (1 for the rightmost, 2 for the next, ...) added together.
int dataFilesWeightedSum(const QString& digits);
// The operator's entry as exactly `length` digits: padded with zeros at the left, or cut to
// its last `length` digits.
QString dataFilesEntryDigits(const QString& entryText, int length);

// Draws a stored customer number, R x 100 000 000 + 1 rounded, until its weighted sum leaves
// a remainder other than 10 when divided by 11; none after `maxDraws` draws that all did.
std::optional<std::int32_t> dataFilesDrawCustomerNumber(const DataFilesRandom& random,
                                                        int maxDraws = 100);
// The digits of a stored customer number, as its number text shows them.
QString dataFilesCustomerDigits(std::int32_t customerNumber);

// ---- hash tables ----

// An invoice key's three random parts: 1 to 98, "01" to "09" and 1 to 98.
struct DataFilesInvoiceKey {
    QString part1;
    QString part2;
    QString part3;
    // The parts joined and padded with zeros at the left to six digits.
    QString text() const;
};
// Seven keys, each drawn part by part in order.
std::array<DataFilesInvoiceKey, 7> dataFilesInvoiceKeys(const DataFilesRandom& random);
// The last six digits of the key's square: the disk address, three digits of cylinder, one of
// surface and two of sector.
QString dataFilesHashAddress(const QString& keyText);
// The key's numeric value squared, as a whole number.
double dataFilesKeySquared(const QString& keyText);
// The other two hashing methods: the quotient by the prime 569, and the square root plus 1.
int dataFilesPrimeDivisionAddress(const QString& keyText);
int dataFilesSquareRootAddress(const QString& keyText);

// ---- packets ----

// Eight bytes, each a random number times 255 rounded to the nearest (halves to even).
std::array<int, 8> dataFilesPacketBytes(const DataFilesRandom& random);
