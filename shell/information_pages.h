// The texts of the main window's information pages (the "Additional Information" submenu of
// the Window menu) and of its acknowledgement page, as the notes panel shows them.
#pragma once

#include <QString>
#include <array>
#include <optional>

struct InformationPage {
    QString title;                // the notes panel's caption
    std::array<QString, 4> notes; // TopicNotes1 to TopicNotes4; unused paragraphs are empty
};

// The page of the submenu item with this index (2 to 8, 11 to 13), or nothing for an index
// without a page. newLines is the paragraph separator that the disclaimer page contains.
std::optional<InformationPage> informationPage(int index, const QString& newLines);

// The acknowledgement page of the Window menu.
InformationPage acknowledgementPage();
