// The information pages' texts.
#include "shell/information_pages.h"

namespace {

// Builds a page from one to four paragraphs. A paragraph left out defaults to an empty QString, so
// a case lists just the texts it has. Paragraphs fill the notes from the front: a call with two
// gives notes[0] and notes[1] text and leaves notes[2] and notes[3] empty.
InformationPage page(const QString& title, const QString& notes1, const QString& notes2 = {},
                     const QString& notes3 = {}, const QString& notes4 = {}) {
    // Aggregate initialisation goes by position, so the argument order here is the order of the
    // paragraphs on the page. A fifth paragraph would need a larger array in InformationPage as
    // well as another parameter here.
    return InformationPage{title, {notes1, notes2, notes3, notes4}};
}

// Joins the rights line, the contact lines and the liability statement into a single string.
// newLines goes in once, between the contact lines and the liability statement; if it is empty,
// the statement runs straight on after "main menu." with no space.
QString disclaimer(const QString& newLines) {
    // A single line feed keeps the contact lines together as one block, while the wider gap before
    // the liability statement is left to the caller's newLines.
    const QChar lineFeed(10);
    // The sign is given by its character code, 169, so it does not depend on the encoding this
    // source file is read in.
    return QStringLiteral("Copyright ") + QChar(169) +
           QStringLiteral(" Quillbrook. Postal address: see the sponsor page.") + lineFeed +
           QStringLiteral("Telephone and fax: see the sponsor page.") + lineFeed +
           QStringLiteral("E-mail and web address: see the sponsor page, under "
                          "'Quillbrook online' in the main menu.") +
           newLines +
           QStringLiteral("These programs are supplied on the understanding that Quillbrook "
                          "accepts no responsibility or liability for any errors or omissions, "
                          "or for users' applications of the program content.");
}

} // namespace

// Each case builds its page afresh from literals and returns it, so there is no shared state and
// no case falls through to the next. newLines matters for index 13 alone. The caller must test the
// result before using it, as an index without a case gives an empty optional.
std::optional<InformationPage> informationPage(int index, const QString& newLines) {
    switch (index) {
    // The case labels are the submenu's own indices, so renumbering either side alone would open
    // the wrong page.
    case 2:
        // Adjacent literals are joined with nothing between them, so the space that ends a piece
        // is part of the text: without it, "Window " and "item." would read "Windowitem."
        return page(QStringLiteral("SELECTING TOPICS"),
                    QStringLiteral("Use main drop-down menus or the Contents Window."),
                    QStringLiteral("This can be activated from the main menu under the Window "
                                   "item."));
    // The second paragraph carries on the sentence of the first ("Thereby making..."), so the two
    // must stay together and in this order.
    case 3:
        return page(QStringLiteral("OPEN WINDOW LIST"),
                    QStringLiteral("A list of open Windows is maintained at the bottom of the "
                                   "'Window' main menu selection."),
                    QStringLiteral("Thereby making your return to a previous open topic quick "
                                   "and easy, especially where its been obscured or hidden by "
                                   "another Window."));
    // The value-entry dialog's zero message sends the user to this page by its title, so a new
    // title here needs the same change in ZeroMessageEnd in input_form.cpp.
    case 4:
        // The second paragraph describes what InputForm::correctZero does: 0 in a voltage or
        // resistance field becomes 1, unless the field is set to take zero. The suggested 0.0001
        // passes unchanged because it is still non-zero as a Single. Keep the text and that method
        // in step.
        return page(
            QStringLiteral("CHANGING VALUES"),
            QStringLiteral("Begin with those supplied as default values. As would happen in a "
                           "real situation, strange effects can occur if good circuit design "
                           "practice is not observed. To make calculations easy to understand, "
                           "final results have been formatted using SI units, µF, kOhms, MHz, "
                           "etc."),
            QStringLiteral("When inputting circuit parameters, zero values are not usually "
                           "accepted i.e. 0V will be adjusted to 1V and 0 Ohms will be replaced "
                           "with 1 Ohm. "
                           "If the denominator in a fractional calculation becomes zero, the "
                           "result can cause an overflow error, as happens with any electronic "
                           "calculator, except in software it can also produce graphical "
                           "errors. The software will however, accept decimal values less than "
                           "one, therefore if you require a zero input, then give it a very low "
                           "value i.e. 0.0001. For all practical purposes this will still return "
                           "your answer to a high degree of accuracy."),
            QStringLiteral("Wherever possible the same values are used for the individual "
                           "topics. This enables you to see the effect of the same resistor; "
                           "capacitor or inductor values for example, in all related "
                           "situations. "
                           "If you find yourself in difficulty, close the selected topic by "
                           "clicking on the CLOSE button of the open Window and re-select from "
                           "the menu. This will reload using the default values."),
            QStringLiteral("Any additional information (if available) will be brought to your "
                           "attention automatically when the mouse pointer is moved over a "
                           "picture area."));
    // The difficulty described here in numbers: 0.0004 A is 0.4 mA, but rounded to two decimal
    // places in amps it would show as 0.00.
    case 5:
        return page(
            QStringLiteral("OUTPUT RESULTS"),
            QStringLiteral("One of the major enhancements in this latest release of software is "
                           "wherever possible, results of calculations are rounded to two "
                           "decimal places. This would at first appear to be straightforward, "
                           "but unfortunately is one of the major difficulties in computing and "
                           "electronics calculations.  The problem is caused by rounding to two "
                           "decimal places which are sub multiples of a hundred and electronics "
                           "uses sub multiples of a thousand i.e. µA and mA."),
            QStringLiteral("Try fixing the number of decimal places to 'two' on a scientific "
                           "calculator and carry out some simple sums (Ohm's Law) using small "
                           "currents and you will begin to appreciate the problem. Our software "
                           "has to cope with the very wide range of values that users may enter, "
                           "from the very small to the very large. It therefore chooses the most "
                           "suitable number format for each result automatically."),
            QStringLiteral("It is for this reason, many software packages, especially those "
                           "involving circuit simulation stick with presenting values in "
                           "scientific (exponent number) format. We avoid this if at all "
                           "possible or at least give both, as unless you have considerable "
                           "experience with this format, answers can be difficult to "
                           "interpret."));
    case 6:
        return page(QStringLiteral("TOOLBOX CALCULATION RESULTS"),
                    QStringLiteral("Select output in SI units or up to fifteen decimal places "
                                   "with small button at the top right of the results box."));
    case 7:
        return page(QStringLiteral("CLOSING WINDOWS"),
                    QStringLiteral("Click over the PICTURE AREA to clear the calculations, graph "
                                   "and theory Windows."));
    // The last paragraph's "This enables" refers to the clipboard method in the third, so a
    // paragraph put between them would change its meaning.
    case 8:
        return page(
            QStringLiteral("PRINTING"),
            QStringLiteral("Select the Printing toolbar button. Graphics and text for a selected "
                           "topic appear into one single document using your default printer "
                           "driver settings."),
            QStringLiteral("If your printed page is not set out correctly, you should clear any "
                           "existing documents and reset the defaults by turning off your "
                           "computer, restarting is not enough."),
            QStringLiteral("Recommended method of obtaining a hard copy is to choose the 'Copy "
                           "to Clipboard' button on the toolbar and the current open window, "
                           "graphics, text, graphs or calculations can be pasted into any "
                           "Windows document i.e. Microsoft Word or PowerPoint (select Edit "
                           "Paste Special and select the Picture type)."),
            QStringLiteral("This enables printed pages to be customised with additional text, "
                           "questions etc, for student handouts and presentations."));
    // Indices 9 and 10 have no case, so they reach the default and return no page.
    case 11:
        // The first paragraph is one argument joined with +, giving "1024 × 768 or greater."; the
        // multiplication sign is character 215, and the spaces around it come from the
        // neighbouring literals.
        return page(
            QStringLiteral("DISPLAY SETTINGS"),
            QStringLiteral("For best screen presentation your Windows Display Settings should be "
                           "set to 1024 ") +
                QChar(215) + QStringLiteral(" 768 or greater."),
            QStringLiteral("Select the highest colour palette available i.e. High Colour (16 "
                           "bit) to ensure the high quality picture images are displayed "
                           "correctly. These can be changed from within the Windows Control "
                           "Panel display settings."),
            QStringLiteral("For correct positioning if graphics the Computer's theme should be "
                           "set to 'Windows Classic style'."));
    case 12:
        return page(QStringLiteral("OVERSEAS USERS"),
                    QStringLiteral("In the very unlikely event that values are not presented "
                                   "correctly please check the keyboard and/or regional settings "
                                   "in the Windows Control Panel."),
                    QStringLiteral("Set these to English (British) or English (American)."));
    // Unlike the other pages, this one puts its whole text in notes[0], with its breaks inside the
    // string; notes[1] to notes[3] stay empty.
    case 13:
        return page(QStringLiteral("DISCLAIMER"), disclaimer(newLines));
    // Takes in 0, 1, negative numbers and anything above 13 as well as the gap at 9 and 10. An
    // empty optional lets the caller tell "no page" from a page with empty notes.
    default:
        return std::nullopt;
    }
}

// There is no index to miss, so this returns a page outright and the caller has nothing to test.
// The closing name is a paragraph of its own, in notes[1], which sets it apart from the thanks.
InformationPage acknowledgementPage() {
    return page(QStringLiteral("Acknowledgement."),
                QStringLiteral("Our thanks go to the teachers and engineers who advised on this "
                               "program, for their time, their patience and their many helpful "
                               "suggestions."),
                QStringLiteral("Quillbrook"));
}
