// The program-wide variables through which windows, shared dialogs and the common library
// pass work to each other. They are plain variables with the names the whole program uses;
// everything runs on the GUI thread. Flags hold -1 (True) or 0 (False).
#pragma once

#include "platform/values/indexed_array.h"

#include <QPointer>
#include <QString>

#include <cstdint>

namespace vb {
class Form;
class PictureBox;
class Label;
} // namespace vb

constexpr std::int16_t True = -1;
constexpr std::int16_t False = 0;
constexpr int TopicCount = 138; // window numbers 0 to 137

// Window and field being worked on.
inline QPointer<vb::Form> CurrentForm;
inline QPointer<vb::PictureBox> CurrentPicture;
inline QPointer<vb::Label> CurrentInputLabel;
inline QString InputType;
inline std::int16_t LastInput = 0;
inline std::int16_t IgnoreInputChange = False;
inline std::int16_t FullPrecision = False;

// Sub-topics and toolbar.
inline vb::IndexedArray<std::int32_t, TopicCount> SubTopic;
inline vb::IndexedArray<std::int32_t, TopicCount> ToolbarMask;
inline std::int16_t PrintButtonOn = False;
inline std::int16_t CopyButtonOn = False;
inline std::int16_t NotesButtonOn = False;
inline std::int16_t CalcsButtonOn = False;
inline std::int16_t GraphButtonOn = False;
inline std::int32_t ActiveWindowKind = 0; // 0 picture, 1 calculations, 2 notes, 3 chart
inline std::int16_t AlgebraCalcs = False;
// The window whose "Show calculations." set AlgebraCalcs: the flag counts on that window only.
inline QString AlgebraCalcsWindow;

// Drawing and sizes.
inline std::int16_t XOffset = 0;
inline float YScale = 0.0f;
inline float FontStep = 0.0f;
inline std::int16_t TopicWidth = 0; // twips
inline std::int16_t TopicHeight = 0;

// Texts and contents positions.
inline QString TopicNotes1;
inline QString TopicNotes2;
inline QString TopicNotes3;
inline QString TopicNotes4;
inline QString NewLines;
inline QString ProgramTitle;
inline std::int16_t ContentsPosition = 0;
inline std::int16_t FirstPosition = 0;
inline std::int16_t LastPosition = 0;
inline vb::IndexedArray<QString, 16> DigitArray;

// Puts every shared variable back to its start value (zero, False, empty, no object).
// Tests call it from init() so that each test starts from the state of a fresh run.
inline void ResetSharedState() {
    CurrentForm.clear();
    CurrentPicture.clear();
    CurrentInputLabel.clear();
    InputType.clear();
    LastInput = 0;
    IgnoreInputChange = False;
    FullPrecision = False;
    SubTopic.fill(0);
    ToolbarMask.fill(0);
    PrintButtonOn = CopyButtonOn = NotesButtonOn = CalcsButtonOn = GraphButtonOn = False;
    ActiveWindowKind = 0;
    AlgebraCalcs = False;
    AlgebraCalcsWindow.clear();
    XOffset = 0;
    YScale = 0.0f;
    FontStep = 0.0f;
    TopicWidth = TopicHeight = 0;
    TopicNotes1.clear();
    TopicNotes2.clear();
    TopicNotes3.clear();
    TopicNotes4.clear();
    NewLines.clear();
    ProgramTitle.clear();
    ContentsPosition = FirstPosition = LastPosition = 0;
    DigitArray.fill(QString());
}
