// The topic notes of the data files window, one list of paragraphs per sub-topic.
#pragma once

#include <QString>
#include <QStringList>

namespace DataFilesNotes {

// The constructor reaches these lists through a using-directive, so a member of DataFiles or of
// its base class with the same name would hide the list. Each QStringLiteral is one paragraph; the
// pieces inside it are joined as they stand, so a piece that ends in mid-sentence needs its
// closing space or two words run together.
inline const QStringList FixedLengthRecord{
    QStringLiteral("Files keep data securely. Data put into a meaningful form is information, "
                   "and it is stored as records. The example is a company's file about its "
                   "vehicles: each record is made of fields of fixed length, because mostly the "
                   "same amount of data is stored for every vehicle."),
    QStringLiteral("A field whose content varies widely, such as a description of accident "
                   "damage, would waste space at a fixed length, so a choice between fixed and "
                   "variable record length must be made. Beginning-of-file and end-of-file "
                   "markers (BOF, EOF), predefined character strings, enable and disable file "
                   "handling during a search; variable-length records also need markers for "
                   "the start and end of each record."),
    QStringLiteral("The vehicle registration number is unique, so it serves as the record key "
                   "and finding a record is a search for that number. Unique employee numbers "
                   "could be a key too; in practice both are used."),
    QStringLiteral("Records are not normally stored in key order as drawn here. Vehicles and "
                   "drivers change, so efficient methods of reaching the records are needed."),
};

// The 1000 records spoken of agree with the window's timer, which gives up after 1000. At one
// record per 200 ms tick, reading up to record 1000 would take 200 seconds, which shows the
// slowness the second paragraph describes; the up-down control keeps the key at 100 or less.
inline const QStringList SequentialFiles{
    QStringLiteral("A sequential file stores its records one after another. Reading record 1000 "
                   "means passing the 999 before it; when the record number is known, a counter "
                   "can step along the file straight to it."),
    QStringLiteral("Without the record's location, every record from the first is read until "
                   "the data is found, which is slow for records wanted in random order. Adding, "
                   "deleting or changing a record rewrites the whole file, above all with "
                   "variable-length records."),
    QStringLiteral("Sequential files remain useful for backups saved in order and for bulk "
                   "archiving to magnetic tape."),
    QStringLiteral("They are ideal where every record is processed in turn, such as a payroll "
                   "transaction file; there they beat random access with its jumps back and "
                   "forth."),
};

// The first paragraph gives the search from coarse to fine: cylinder, surface, sector, then record
// by record inside the sector. The order matters when the text is edited, because each step only
// makes sense within the one before, and the second paragraph relies on the sector being the last
// step the index can give.
inline const QStringList IndexSequentialFiles{
    QStringLiteral(
        "An indexed sequential file needs a hard disk. The index is searched by cylinder, then by "
        "surface of that cylinder, then by sector on that surface; within the sector a sequential "
        "search finds the key. Records lie wherever the disk management system finds free space, "
        "and the index, kept up to date, points to the next record, as in list indexing."),
    QStringLiteral("A sector is the smallest unit read from the disk: the search ends there and "
                   "the sector is copied into memory."),
    QStringLiteral("The record indexes are stored with the file and loaded into memory for "
                   "searching and updating. It is the most common method, giving both "
                   "sequential and random access."),
    QStringLiteral("Updates, above all of variable-length fields, scatter data over the surfaces "
                   "and lengthen seek times through more head movements. Sorting and rewriting "
                   "the file from time to time restores its efficiency."),
};

// Squaring can double the number of digits, as 9999 squared is 99980001, which is why the text
// speaks of truncating. The six digits named here have to agree with the address that
// dataFilesHashAddress returns. The last paragraph is what the Duplicate button acts out: it puts
// an address at the head of the overflow table, which holds eight.
inline const QStringList HashTables{
    QStringLiteral("Hashing computes disk addresses directly from record keys, with any formula "
                   "that gives unique values. Squaring gives long results, which are truncated, "
                   "here to six digits; other methods give small values for addressing a "
                   "reserved area. The choice depends on the application."),
    QStringLiteral("The hashed address is decoded into the cylinder (track), the surface number "
                   "and the sector."),
    QStringLiteral("Every hashing method produces duplicate addresses, or addresses already in "
                   "use; the file allocation table identifies them."),
    QStringLiteral("Duplicated addresses go into an overflow table, which is processed "
                   "separately to move those records to free addresses."),
};

// The eight sectors mentioned have to agree with the drawing of this sub-topic. As an example with
// the window's defaults, and keys that run without gaps: key 1234 lies 1134 after first key 100;
// at 12 records a bucket that is 94 full buckets and 6 records over, so bucket 125 + 94 = 219,
// seventh record.
inline const QStringList BucketRecords{
    QStringLiteral("The smallest addressable area is a sector, part of one track on one "
                   "surface. Real disks have many more sectors than the eight drawn, each "
                   "holding thousands of records."),
    QStringLiteral("After sequential, indexed sequential and random access files, this step "
                   "identifies the individual records."),
    QStringLiteral("First the sector holding the record is found, then the record's position in "
                   "it. The track is called a bucket (a group of sectors or blocks), and each "
                   "bucket has a unique number in the disk addressing."),
    QStringLiteral("There are thousands of buckets holding thousands of records, each with an "
                   "address. The whole bucket is written back, so its records are sorted into a "
                   "logical order."),
};

// The text leaves the weights open. Taking 9 down to 2 for illustration, 55443320 gives 45 + 40 +
// 28 + 24 + 15 + 12 + 6 + 0 = 170, remainder 5; with the second and third digits transposed the
// total is 169, remainder 4, and the slip shows. A remainder of 10 is not a single digit, so the
// window draws its customer numbers to avoid it. The button name quoted in the last paragraph must
// match the caption in the window's table.
inline const QStringList CheckDigits{
    QStringLiteral("Check digits reveal some data-entry errors. A company keeps its sales "
                   "records under the customer number as the search key, and keying errors are "
                   "common: transposed pairs, duplicated or missing digits."),
    QStringLiteral("Each digit position is multiplied by a weight (any series of numbers) and "
                   "the products are added. In the modulus-11 system the total is divided by 11 "
                   "and the remainder is the check digit, appended at the least significant end "
                   "of the key when the record is saved."),
    QStringLiteral("A keyed-in number is verified by the same calculation. Matching check "
                   "digits make it likely that the right record is reached; details such as the "
                   "address are still confirmed by hand."),
    QStringLiteral("Two different numbers can give the same check digit (repeated clicks on "
                   "\"New customer\" show it), hence the further checks. Check digits also make "
                   "files longer."),
};

// The default byte 10011011 has five 1s, so its parity bit is 1 for even parity, making six, and 0
// for odd, leaving five. Inverting one bit changes the count by one and is noticed; inverting two
// changes it by 0 or 2 and is not. The counts run up to 9 for odd parity because the parity bit is
// counted with the eight data bits.
inline const QStringList ParityChecking{
    QStringLiteral("Transmitted data must arrive intact: corrupted data is flagged and sent "
                   "again. A parity bit added to each byte serves as a check digit."),
    QStringLiteral("Even parity sets the parity bit so that the number of 1s is even (0, 2, 4, 6 "
                   "or 8); odd parity makes it 1, 3, 5, 7 or 9. A count of the wrong kind at the "
                   "receiver is flagged as an error."),
    QStringLiteral("Two wrong bits cancel and pass as a clean transmission. That is acceptable "
                   "for simple uses such as e-mail but not for critical data. Parity adds one "
                   "redundant bit per byte; stronger checks add more bits and cost transmission "
                   "time and memory."),
    QStringLiteral("A broadcast television teletext service uses odd parity for the page "
                   "characters (errors show as blanks) and Hamming codes, four data bits plus "
                   "checking and correcting bits, for page and row addresses. Odd parity "
                   "guarantees at least one 1 in every byte, even an all-zero one, which can "
                   "also serve hardware synchronisation."),
};

// By the rule in the third paragraph a byte of 10 with coefficient 4 adds 4 × 100 = 400. The
// window's packet has eight bytes and its coefficient goes up to 9, so the total can reach 8 × 9 ×
// 255 × 255 = 4681800, which needs 23 bits. That growth is the reason for the truncation in the
// last paragraph, which works only if both ends cut the value alike.
inline const QStringList PacketChecksum{
    QStringLiteral("Parity checks single characters. Packets of a hundred or more characters "
                   "sent around a network need a check of the whole block; cyclic redundancy "
                   "checking (CRC) is a common method."),
    QStringLiteral("A packet holds a destination address, the data and a checksum. A station "
                   "accepts only packets addressed to it, repeats the checks on the data and "
                   "compares them with the sender's; only a match accepts the data, otherwise a "
                   "resend is requested."),
    QStringLiteral("Each byte is a number from 0 to 255 (such as a keyboard character). Here "
                   "each byte value is squared and multiplied by a coefficient, and the terms "
                   "are totalled into a checksum, converted to binary and attached to the "
                   "packet."),
    QStringLiteral("With the same check software at both ends, only the coefficient and the "
                   "checksum need to be read to repeat the calculation. Large packets give huge "
                   "values, so both ends truncate them in the same way. A data error very "
                   "rarely gives the same code."),
};

} // namespace DataFilesNotes
