// The data files topic window: its sub-topic table, the value limits, the action buttons, and
// the sequential search stepped by Timer2 and keyed by UpDown1.
#include "topics/digital_logic/DataFiles.h"

#include "common/drawing/sketch.h"
#include "common/format/number_format.h"
#include "common/format/single_text.h"
#include "common/format/unit_format.h"
#include "common/framework/value_entry.h"
#include "common/framework/window_factory.h"
#include "common/framework/window_timer.h"
#include "common/shared_state.h"
#include "platform/forms/convert.h"
#include "platform/forms/label.h"
#include "platform/forms/timer.h"
#include "platform/forms/up_down.h"
#include "platform/values/number_text.h"
#include "platform/values/random.h"
#include "platform/values/whole_numbers.h"
#include "topics/digital_logic/DataFilesNotes.h"

namespace {

// With one record compared per tick, key 100 is reached after 100 ticks, or about 20 seconds.
constexpr int SearchStepMs = 200;
// The place of the sequential search in the constructor's table, counted from 0. Moving that entry
// means changing this number, since Proc_1, Trigger_Click and Timer2_Timer test it.
constexpr std::int16_t SequentialSubTopic = 1;
// The up click stops here, far short of the 1000 records after which the timer gives up, so a key
// set with the control is met before that end.
constexpr std::int16_t HighestSearchKey = 100;
constexpr std::int16_t MaxParityMode = 2;

// The value panel's extra controls of the sequential search, in twips.
constexpr double UpDownLeft = 8480;
constexpr double UpDownTop = 120;
constexpr double UpDownWidth = 240;
// Top plus height is 120 + 375 = 495, the same as the label's 240 + 255, so the bottoms of the two
// controls line up.
constexpr double UpDownHeight = 375;
// The up-down ends at 8480 + 240 = 8720, which leaves a gap of 160 twips before the label.
constexpr double LabelLeft = 8880;
constexpr double LabelTop = 240;
constexpr double LabelWidth = 1575;
constexpr double LabelHeight = 255;
// The name that ties the two controls to their sub-topic: addExtraControl registers them under it
// and the sequential entry lists it in its controls.
const QString SearchControls = QStringLiteral("search");
const QString SearchLabelCaption = QStringLiteral("Search for key.");

// Drops the sign and any fraction and writes every digit of the number, so that an eight-digit
// entry such as 55443320 is not shortened or put in exponent form.
QString customerNumberText(double value) {
    return QString::number(static_cast<qint64>(std::fabs(value)));
}

// The value's decimal digits are themselves the bits: 10011011 is the number ten million odd, not
// 155. The largest entry, 11111111, is below 2^24 = 16777216, so a float holds each such pattern
// exactly.
QString byteBits(float value) {
    return FormatBinary(vb::CLng(value));
}

// Shows the first count of the three action buttons: 2 gives true, true, false. The flags match
// the three triggers asked for in the constructor, so count must stay within 0 to 3; a larger one
// would write past the vector. Captions left out stay an empty list, as for parity, whose captions
// come from parityCaptions.
TriggerButtons shownButtons(int count, std::vector<QString> captions = {}) {
    std::vector<bool> shown(3, false);
    for (int k = 0; k < count; ++k)
        shown[static_cast<std::size_t>(k)] = true;
    return {.shown = shown, .captions = std::move(captions)};
}

// Wraps the generator as a function without parameters, the form in which it is handed to the
// calculations that draw keys, customer numbers and packet bytes.
float randomNumber() {
    return vb::Rnd();
}

} // namespace

// Builds the timer and the search controls before the table of sub-topics, whose order fixes each
// sub-topic's number. Four value pairs are asked for because the bucket sub-topic fills four.
DataFiles::DataFiles()
    : TopicWindow({.name = formName(),
                   .title = QStringLiteral("DATA FILES"),
                   .formNumber = FormNumber,
                   .toolbarDefaults = PrintBit | CopyBit | NotesBit | CalcsBit,
                   .valuePairs = 4,
                   .triggers = 3,
                   .xOffset = 0}) {
    Timer2 = makeTimer(this, QStringLiteral("Timer2"), SearchStepMs);
    connect(Timer2, &vb::Timer::Tick, this, &DataFiles::Timer2_Timer);

    UpDown1 = new vb::UpDown(Panel3D1);
    UpDown1->SetName(QStringLiteral("UpDown1"));
    // The key is held by the window; the control only gives the clicks.
    UpDown1->SetMin(-32768);
    // The full 16-bit range leaves the control's own limits out of play; the click handlers hold
    // the key between 1 and 100.
    UpDown1->SetMax(32767);
    vb::placeInTwips(*UpDown1, UpDownLeft, UpDownTop, UpDownWidth, UpDownHeight);
    connect(UpDown1, &vb::UpDown::UpClick, this, &DataFiles::UpDown1_UpClick);
    connect(UpDown1, &vb::UpDown::DownClick, this, &DataFiles::UpDown1_DownClick);
    Label1 = new vb::Label(Panel3D1);
    Label1->SetName(QStringLiteral("Label1"));
    Label1->SetCaption(SearchLabelCaption);
    vb::placeInTwips(*Label1, LabelLeft, LabelTop, LabelWidth, LabelHeight);
    addExtraControl(SearchControls, {UpDown1, Label1});

    using namespace DataFilesNotes;
    // The toolbar bits given to the base class above, less CalcsBit, for the entries that name it.
    const int calcsOff = PrintBit | CopyBit | NotesBit;
    const auto positiveWhole = Quantity::PositiveIntegerNumber;
    // The sequential entry has no trigger procedure because Trigger_Click handles its buttons
    // itself. Search Record and 1st Bucket Key each point at the other's value as their limit;
    // resetValues assigns into the same struct, so those addresses stay valid after a reset.
    setSubTopics({
        {.heading = QStringLiteral("Fixed Length Record."),
         .draw = procedure(&DataFiles::DrawFixedLengthRecord),
         .notes = FixedLengthRecord,
         .valuePanel = false},
        {.heading = QStringLiteral("Sequential Files."),
         .draw = procedure(&DataFiles::DrawSequentialSearch),
         .toolbar = calcsOff,
         .triggers =
             shownButtons(2, {QStringLiteral("Start Search"), QStringLiteral("Stop Search")}),
         .controls = {SearchControls},
         .notes = SequentialFiles,
         .setUp = procedure(&DataFiles::setUpSequentialSearch)},
        {.heading = QStringLiteral("Index Sequential Files."),
         .draw = procedure(&DataFiles::DrawIndexSequentialFile),
         .values = {{.caption = QStringLiteral("Index"),
                     .quantity = positiveWhole,
                     .variable = values.IndexKey,
                     .format = plainDecimal,
                     .limit = InputLimit{2000, -1},
                     .magnitude = true,
                     .limitByWindow = procedure(&DataFiles::limitIndexKey)}},
         .toolbar = calcsOff,
         .triggers = shownButtons(0),
         .notes = IndexSequentialFiles,
         .xOffset = 60},
        {.heading = QStringLiteral("Random Access Hash Tables."),
         .draw = procedure(&DataFiles::DrawHashTables),
         .triggers = shownButtons(2, {QStringLiteral("Records"), QStringLiteral("Duplicate")}),
         .notes = HashTables,
         .setUp = procedure(&DataFiles::setUpHashTables),
         .trigger = procedure(&DataFiles::hashTrigger)},
        {.heading = QStringLiteral("Locating Individual Records."),
         .draw = procedure(&DataFiles::DrawBucketRecordLocation),
         .values =
             {{.caption = QStringLiteral("Search Record"),
               .quantity = positiveWhole,
               .variable = values.BucketSearchKey,
               .format = plainDecimal,
               .limit = InputLimit{.limit = 0, .mode = 0, .limitValue = &values.FirstBucketKey},
               .magnitude = true,
               .limitByWindow = procedure(&DataFiles::limitSearchKey)},
              {.caption = QStringLiteral("Bucket No"),
               .quantity = positiveWhole,
               .variable = values.BucketNumber,
               .format = plainDecimal,
               .limit = InputLimit{20000, -1},
               .magnitude = true},
              {.caption = QStringLiteral("Records"),
               .quantity = positiveWhole,
               .variable = values.RecordsPerBucket,
               .format = plainDecimal,
               .limit = InputLimit{20000, -1},
               .magnitude = true,
               .limitByWindow = procedure(&DataFiles::limitRecordsPerBucket)},
              {.caption = QStringLiteral("1st Bucket Key"),
               .quantity = positiveWhole,
               .variable = values.FirstBucketKey,
               .format = plainDecimal,
               .limit = InputLimit{.limit = 0, .mode = -1, .limitValue = &values.BucketSearchKey},
               .magnitude = true}},
         .triggers = shownButtons(0),
         .notes = BucketRecords,
         .xOffset = 60},
        {.heading = QStringLiteral("Check Digits."),
         .draw = procedure(&DataFiles::DrawCheckDigits),
         .values = {{.caption = QStringLiteral("Customer No."),
                     .quantity = positiveWhole,
                     .variable = values.CustomerNumber,
                     .limit = InputLimit{99999999, -1},
                     .magnitude = true,
                     .exactFormat = customerNumberText}},
         .toolbar = calcsOff,
         .triggers = shownButtons(1, {QStringLiteral("New customer")}),
         .notes = CheckDigits,
         .xOffset = 60,
         .setUp = procedure(&DataFiles::setUpCheckDigits),
         .trigger = procedure(&DataFiles::checkDigitTrigger)},
        {.heading = QStringLiteral("Parity Error Checking."),
         .draw = procedure(&DataFiles::DrawParityCheck),
         .values = {{.caption = QStringLiteral("1 Byte Data"),
                     .quantity = Quantity::BinaryNumber,
                     .variable = values.ParityData,
                     .format = byteBits,
                     .limit = InputLimit{11111111, -1},
                     .magnitude = true},
                    {.caption = QStringLiteral("Error Bit"),
                     .quantity = positiveWhole,
                     .variable = values.ErrorBit,
                     .format = plainDecimal,
                     .limit = InputLimit{7, -1},
                     .magnitude = true}},
         .toolbar = calcsOff,
         .triggers = shownButtons(2),
         .triggerCaptions = procedure(&DataFiles::parityCaptions),
         .notes = ParityChecking,
         .trigger = procedure(&DataFiles::parityTrigger)},
        {.heading = QStringLiteral("Cyclic Redundancy Check."),
         .draw = procedure(&DataFiles::DrawPacketChecksum),
         .values = {{.caption = QStringLiteral("Data Address"),
                     .quantity = positiveWhole,
                     .variable = PacketAddress,
                     .format = plainDecimal,
                     .limit = InputLimit{1023, -1},
                     .magnitude = true},
                    {.caption = QStringLiteral("Coefficient"),
                     .quantity = positiveWhole,
                     .variable = PacketCoefficient,
                     .format = plainDecimal,
                     .limit = InputLimit{9, -1},
                     .magnitude = true,
                     .limitByWindow = procedure(&DataFiles::limitCoefficient)}},
         .toolbar = calcsOff,
         .triggers = shownButtons(1, {QStringLiteral("New Packet")}),
         .notes = PacketChecksum,
         .setUp = procedure(&DataFiles::setUpPacket),
         .trigger = procedure(&DataFiles::packetTrigger)},
    });
}

// Every set-up stops the search and gives back the error bit's controls, which the parity
// drawing disables while the link is clean.
void DataFiles::Proc_1() {
    // Stopped before anything else, so that no search started earlier goes on stepping while
    // another sub-topic is set up.
    Timer2->SetEnabled(false);
    UpDown1->SetEnabled(SubTopic[FormNumber] == SequentialSubTopic);
    // The button and the label are guarded separately, so an error at one keeps neither the other
    // nor the rest of the set-up from running.
    vb::skipOnError([this] { SelectButton[1].SetEnabled(true); });
    vb::skipOnError([this] { InputLabel[1].SetEnabled(true); });
    Picture1->SetBackColor(vb::standardColour(White));
    // The base set-up comes last and so finds the search stopped and the back colour already
    // white.
    TopicWindow::Proc_1();
}

// ---- set-ups and action buttons ----

void DataFiles::setUpHashTables() {
    // Only the invoice keys are replaced. The overflow table is left alone, so addresses pushed
    // earlier survive a new set-up.
    drawNewHashRecords();
}

// Draws all seven keys first and reseeds afterwards, so the new seed acts on the numbers drawn
// next, not on these.
void DataFiles::drawNewHashRecords() {
    InvoiceKeys = dataFilesInvoiceKeys(randomNumber);
    vb::Randomize();
}

// Moves entries 1 to 7 up by one, dropping the old entry 8, and puts the newest address at 1. The
// loop runs downwards because going upwards would copy one entry over all the rest. At n = 1 the
// empty entry 0 is copied in, then overwritten below.
void DataFiles::pushOverflowAddress() {
    for (std::size_t n = OverflowTable.size() - 1; n >= 1; --n)
        OverflowTable[n] = OverflowTable[n - 1];
    // The address comes from the first invoice record each time, so pressing Duplicate twice
    // without new records enters the same address twice.
    OverflowTable[1] = dataFilesHashAddress(InvoiceKeys[0].text());
}

// The indexes follow the captions in the table: 0 is Records, 1 is Duplicate. Other indexes do
// nothing.
void DataFiles::hashTrigger(int index) {
    if (index == 0)
        drawNewHashRecords();
    else if (index == 1)
        pushOverflowAddress();
}

// A new window draws its stored customer number at its first set-up of the sub-topic; it
// stays until "New customer".
void DataFiles::setUpCheckDigits() {
    if (!CustomerDrawn)
        drawNewCustomerNumber();
}

// Replaces the number on file, which is kept apart from values.CustomerNumber, the operator's
// entry. A reset of the values therefore brings back the default entry but leaves the stored
// number as it is.
void DataFiles::drawNewCustomerNumber() {
    vb::Randomize();
    // Should every draw leave a remainder of 10, the number in force stays.
    if (const std::optional<std::int32_t> drawn = dataFilesDrawCustomerNumber(randomNumber))
        StoredCustomerNumber = *drawn;
    // Set whether or not the draw gave a number, so that later set-ups do not draw again; only the
    // button does.
    CustomerDrawn = true;
}

void DataFiles::checkDigitTrigger(int index) {
    if (index == 0)
        drawNewCustomerNumber();
}

// Button 0 steps the mode round 0, 1, 2 and back to 0; button 1 switches the link between clean
// and faulty. Both settings lie outside values, so a reset does not touch them.
void DataFiles::parityTrigger(int index) {
    if (index == 0) {
        ++ParityMode;
        if (ParityMode > MaxParityMode)
            ParityMode = 0;
    } else if (index == 1) {
        // The flag is -1 for true and 0 for false. The casts keep both branches 16 bits wide, the
        // type of the member.
        ErrorCleared = ErrorCleared == -1 ? std::int16_t(0) : std::int16_t(-1);
    }
}

// The mode button names the mode its next click selects; the error button what it does.
QStringList DataFiles::parityCaptions() const {
    // Indexed by the mode in force, so the list is shifted by one: mode 0, even, shows Odd Parity,
    // and mode 2, none, shows Even Parity.
    static const QStringList NextMode{QStringLiteral("Odd Parity"), QStringLiteral("No Parity"),
                                      QStringLiteral("Even Parity")};
    // A mode outside 0 to 2 gives an empty caption instead of reading beyond the list.
    const QString mode =
        ParityMode >= 0 && ParityMode <= MaxParityMode ? NextMode[ParityMode] : QString();
    return {mode, ErrorCleared != 0 ? QStringLiteral("Make Error") : QStringLiteral("Clear Error")};
}

// The packet's address and coefficient are not part of values, so resetValues does not restore
// them; this set-up does, and draws new bytes as well.
void DataFiles::setUpPacket() {
    PacketAddress = 1234;
    PacketCoefficient = 4;
    vb::Randomize();
    PacketBytes = dataFilesPacketBytes(randomNumber);
}

// The sub-topic shows a single button, so the index tells nothing. Unlike the set-up, this keeps
// the address and coefficient entered and changes only the bytes.
void DataFiles::packetTrigger(int index) {
    Q_UNUSED(index);
    vb::Randomize();
    PacketBytes = dataFilesPacketBytes(randomNumber);
}

// ---- entry limits ----

// A key below 1 is read as 1, without a message.
// Keys start at 1: 0 is limited to 1 with the range message, so that the field shows the key
// the drawing finds.
void DataFiles::limitIndexKey(int index) {
    Q_UNUSED(index);
    // The table entry carries the limit of 2000; this call adds the bound at the other end, so the
    // key stays within 1 to 2000.
    LimitInput(values.IndexKey, 1, 2);
}

// The table already limits this key by the first bucket key, which changes with the entries; the
// fixed limit of 20000 is added here.
void DataFiles::limitSearchKey(int index) {
    Q_UNUSED(index);
    LimitInput(values.BucketSearchKey, 20000, -1);
}

// A bucket holds at least one record: 0 is limited to 1 with the range message, so that the
// field shows the number the drawing uses.
void DataFiles::limitRecordsPerBucket(int index) {
    Q_UNUSED(index);
    LimitInput(values.RecordsPerBucket, 1, 2);
}

// Together with the table's limit of 9 this holds the coefficient to 1 to 9. By the formula in the
// notes, a coefficient of 0 would make every term of the checksum 0 whatever the data.
void DataFiles::limitCoefficient(int index) {
    Q_UNUSED(index);
    LimitInput(PacketCoefficient, 1, 2);
}

// ---- the sequential search ----

void DataFiles::setUpSequentialSearch() {
    // The value -1 marks a search not yet started, as against 0 for one started but still before
    // its first tick.
    SearchPosition = -1;
    StripPosition = -1;
    SearchFound = false;
    // Stepping the key replaces this caption with the key's number, so each set-up has to put the
    // prompt back.
    Label1->SetCaption(SearchLabelCaption);
}

// Takes the clicks of the sequential sub-topic itself and passes those of the other sub-topics to
// the base class.
void DataFiles::Trigger_Click(int index) {
    if (SubTopic[FormNumber] != SequentialSubTopic) {
        TopicWindow::Trigger_Click(index);
        return;
    }
    // This path does not go through the base handler, so the window makes itself the current form
    // here.
    CurrentForm = this;
    if (index == 0)
        startSearch();
    else if (index == 1)
        stopSearch();
}

// The search starts again from the first record; the strip moves on at the first tick.
void DataFiles::startSearch() {
    Timer2->SetEnabled(true);
    // The tick adds one before it compares, so starting from 0 makes record 1 the first compared.
    // Key 3 is found on the third tick.
    SearchPosition = 0;
    SearchFound = false;
    // The draw calls name no target of their own; the context has to live until the last of them
    // in this block.
    const DrawingContext context = drawingContext();
    // BF draws a filled box; in white, the picture's back colour, it wipes that patch before the
    // new run.
    draw::line(0, 230, 220, 0, 200, 25, White, QStringLiteral("BF"));
}

// Only the timer stops. Position and strip stay where they are, but Start Search begins again at
// record 1 and does not resume.
void DataFiles::stopSearch() {
    Timer2->SetEnabled(false);
}

// One record further along the file; the search ends at the record sought, or after 1000.
void DataFiles::Timer2_Timer() {
    // A tick that comes after the sub-topic has changed switches the timer off and draws nothing.
    if (SubTopic[FormNumber] != SequentialSubTopic) {
        Timer2->SetEnabled(false);
        return;
    }
    ++SearchPosition;
    // The tick that reaches 1001 stops the timer but still draws the strip below.
    if (SearchPosition > 1000)
        Timer2->SetEnabled(false);
    // One less than the record compared, so that the strip's first cell shows that very record:
    // comparing record 1 gives 0.
    StripPosition = static_cast<std::int16_t>(SearchPosition - 1);
    const DrawingContext context = drawingContext();
    drawRecordStrip(false);
    // Compared after the strip is drawn, so the record found is already on view when the message
    // appears.
    if (SearchPosition == values.SearchKey) {
        Timer2->SetEnabled(false);
        SearchFound = true;
        drawFoundMessage();
    }
}

// At 100 the key stays, yet keyStepped still runs, so a click at the limit also stops a search
// under way. The down click does the same at 1.
void DataFiles::UpDown1_UpClick() {
    if (values.SearchKey < HighestSearchKey)
        ++values.SearchKey;
    keyStepped();
}

void DataFiles::UpDown1_DownClick() {
    if (values.SearchKey > 1)
        --values.SearchKey;
    keyStepped();
}

// A new key stops the search; only the key's ellipse is drawn again.
void DataFiles::keyStepped() {
    Label1->SetCaption(QStringLiteral("Search key ") + vb::Str(std::int32_t{values.SearchKey}));
    Timer2->SetEnabled(false);
    // Puts the count back before the first record without starting a run; only Start Search
    // enables the timer again.
    SearchPosition = 0;
    const DrawingContext context = drawingContext();
    DrawSearchKey();
}

// Lets the window be created by its name, the one way it is opened.
KORVANE_WINDOW_FACTORY(DataFiles)
