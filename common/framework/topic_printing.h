// Printing the current topic window: its caption as a title, the maker's line, its picture (or
// the graphs topic's chart), its topic notes as word-wrapped paragraphs and, where the
// sub-topic offers them, its calculations picture and its chart, none of them over another
// (a block that does not fit the page's foot goes on a new page).
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace vb {
class Printer;
} // namespace vb

// Where topic pages go: a printer ready to print, or nullptr when there is to be no printing
// (the user cancelled the print dialog).
using TopicPrinterSource = std::function<std::unique_ptr<vb::Printer>()>;

// Replaces the source of printers and returns the one it replaces; an empty source restores
// the default, which asks the user through the system print dialog. Tests print to a file.
TopicPrinterSource SetTopicPrinterSource(TopicPrinterSource source);

// Where the print dialog is to ask the user (no other source is set): shows the busy pointer
// from now until the dialog is up and waiting for the user, so that a print button's click
// shows at once that the program is at work. Nothing where no dialog comes.
void ShowBusyUntilPrintDialog();

// A printer from that source, as every printing of the program takes one: nullptr when the
// user cancelled the print dialog. The busy pointer shows until the dialog is up.
std::unique_ptr<vb::Printer> ChooseProgramPrinter();

// Prints CurrentForm on the chosen printer (once for each copy asked for). A
// cancelled print dialog prints nothing and shows nothing; a failure abandons the document and
// shows "There was a problem printing to your printer.". The clipboard is left as it was.
void PrintTopic();

// Prints CurrentForm on `printer`, already chosen, as PrintTopic does after the dialog: the
// window can then be rendered at the standard size only once the dialog has closed.
void PrintTopicOn(vb::Printer& printer);

// Prints CurrentForm's page (and a second page for what does not fit) on `printer` and ends
// the document. Errors (vb::Error 482 from the
// printer, a window without a picture) leave the document to the caller.
void PrintTopicPage(vb::Printer& printer);

// Prints one notes paragraph at the left margin, its first line indented, as lines shorter
// than `width` characters broken at spaces (a word too long for a line is broken at the
// width, between whole characters), 200 twips apart from `y` down; then advances `y` past
// them and a paragraph gap. A line that would run past the foot of the page starts the next
// one, and the paragraph's last line takes the line before it along.
void PrintWrappedLines(vb::Printer& printer, const QString& text, int width, int& y);
