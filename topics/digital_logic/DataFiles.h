// The data files topic window: a fixed-length record, a sequential search stepped by a timer,
// an index sequential file on a disk pack, hash tables with their overflow table, records
// located in buckets, modulo-11 check digits, parity checking and a packet checksum. Nothing
// in the contents opens it; it is opened by its name.
#pragma once

#include "common/framework/topic_window.h"
#include "topics/digital_logic/data_files_calculations.h"

#include <array>

namespace vb {
class Label;
class Timer;
class UpDown;
} // namespace vb

class DataFiles : public TopicWindow {
    Q_OBJECT
public:
    static QString formName() { return QStringLiteral("DataFiles"); }
    static constexpr std::int16_t FormNumber = 123;

    DataFiles();

    // The values every set-up gives back their defaults.
    struct Values {
        std::int16_t SearchKey = 1;  // the record the sequential search looks for, 1 to 100
        float IndexKey = 452;        // the index sequential file's record key, 1 to 2000
        float FirstBucketKey = 100;  // key of the bucket's first record
        float BucketNumber = 125;    // the bucket that first record is in
        float RecordsPerBucket = 12; // records in a bucket
        float BucketSearchKey = 1234;
        // The operator's key entry: whole, since a Single would change the eighth digit.
        std::int32_t CustomerNumber = 55443320;
        float ParityData = 10011011; // the data byte, its decimal digits its bits
        std::int16_t ErrorBit = 4;   // the bit the link inverts
    };
    Values values;

    // The packet's values, given their defaults at the packet's own set-up.
    std::int16_t PacketAddress = 1234;
    std::int16_t PacketCoefficient = 4;
    std::array<int, 8> PacketBytes{};

    // The sequential search: the record being compared (0 before the first tick), the record
    // the strip's first cell shows less one (-1: the strip starts at the file's beginning),
    // and whether the record sought was reached.
    std::int16_t SearchPosition = -1;
    std::int16_t StripPosition = -1;
    bool SearchFound = false;

    // Parity: 0 even, 1 odd, 2 none; whether the link is clean (-1) or inverts the error bit.
    // Both last as long as the window.
    std::int16_t ParityMode = 0;
    std::int16_t ErrorCleared = 0;

    // The hash table's seven invoice records and the overflow table (entries 1 to 8, newest
    // at 1; entry 0 stays empty), kept as long as the window.
    std::array<DataFilesInvoiceKey, 7> InvoiceKeys{};
    std::array<QString, 9> OverflowTable{};

    // The stored customer number and whether one has been drawn for this window.
    std::int32_t StoredCustomerNumber = 0;
    bool CustomerDrawn = false;

    vb::Timer* Timer2;
    vb::UpDown* UpDown1;
    vb::Label* Label1;

    void Proc_1() override;

protected:
    void resetValues() override { values = {}; }
    void Trigger_Click(int index) override;

private:
    // Set-ups and actions.
    void setUpSequentialSearch();
    void setUpHashTables();
    void setUpCheckDigits();
    void setUpPacket();
    void hashTrigger(int index);
    void checkDigitTrigger(int index);
    void parityTrigger(int index);
    void packetTrigger(int index);
    QStringList parityCaptions() const;
    void drawNewHashRecords();
    void drawNewCustomerNumber();
    void pushOverflowAddress();

    // Entry limits that depend on other values or correct silently.
    void limitIndexKey(int index);
    void limitSearchKey(int index);
    void limitRecordsPerBucket(int index);
    void limitCoefficient(int index);

    // The sequential search.
    void startSearch();
    void stopSearch();
    void Timer2_Timer();
    void UpDown1_UpClick();
    void UpDown1_DownClick();
    void keyStepped();

    // The drawings, one per sub-topic, and their parts.
    void DrawFixedLengthRecord();
    void DrawRecordField(std::int16_t x, std::int16_t y, const QString& label, std::int16_t width,
                         std::int32_t colour);
    void DrawSequentialSearch();
    void drawRecordStrip(bool shadow);
    void drawFoundMessage();
    void DrawSearchKey();
    void DrawIndexSequentialFile();
    void DrawHashTables();
    void DrawBucketRecordLocation();
    void DrawCheckDigits();
    void DrawParityCheck();
    void DrawPacketChecksum();
};
