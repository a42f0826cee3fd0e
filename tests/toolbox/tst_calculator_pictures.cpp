// Every calculator's note picture with long entries in every field: the worked lines keep
// clear of the notes, and no note is left half hidden behind the strip the lines clear.
#include "platform/forms/form_registry.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/picture_box.h"
#include "platform/graphics/shape_bounds.h"
#include "platform/values/vb_error.h"
#include "tests/support/korvane_test_main.h"
#include "toolbox/calculator_window.h"
#include "toolbox/toolbox_windows.h"
#include "tools/probe/control_actions.h"
#include "tools/probe/window_session.h"

#include <QList>
#include <QRectF>
#include <QTest>
#include <memory>
#include <variant>

namespace {

// Ink closer than this, in pixels, is no overlap: glyph edges are antialiased.
constexpr double Tolerance = 0.5;

struct ShownText {
    QString text;
    QRectF ink;
    bool workedRow = false;
};

bool overlapping(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > Tolerance && common.height() > Tolerance;
}

bool erases(const vb::DrawEntry& entry) {
    const auto* box = std::get_if<vb::BoxShape>(&entry.shape);
    return box != nullptr && (box->filledWithLineColour || box->fillStyle == vb::FillStyle::Solid);
}

// What the picture shows wrong: a text half covered by a box drawn over it, and a worked
// row over a note. The rows are the texts printed after the last box that clears the strip.
QStringList pictureProblems(const vb::PictureBox& picture) {
    const QSizeF pixels(std::max(1, picture.width()), std::max(1, picture.height()));
    const std::vector<vb::DrawEntry>& entries = picture.drawList().entries();
    std::size_t lastClearing = 0;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (erases(entries[k]))
            lastClearing = k;
    }
    QStringList problems;
    QList<ShownText> shown;
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const vb::DrawEntry& entry = entries[k];
        if (erases(entry)) {
            const QRectF box = vb::pixelBounds(entry, pixels);
            for (const ShownText& text : shown) {
                if (overlapping(text.ink, box) && !box.contains(text.ink))
                    problems << QStringLiteral("\"%1\" half hidden").arg(text.text);
            }
            shown.removeIf([&](const ShownText& text) { return overlapping(text.ink, box); });
            continue;
        }
        const auto* text = std::get_if<vb::TextShape>(&entry.shape);
        if (text == nullptr || text->text.trimmed().isEmpty())
            continue;
        shown.append({text->text, vb::inkBounds(*text, entry.scale, pixels), k > lastClearing});
    }
    for (const ShownText& row : shown) {
        if (!row.workedRow)
            continue;
        for (const ShownText& note : shown) {
            if (!note.workedRow && overlapping(row.ink, note.ink))
                problems << QStringLiteral("\"%1\" over \"%2\"").arg(row.text, note.text);
        }
    }
    return problems;
}

} // namespace

class TestCalculatorPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        session_ = std::make_unique<probe::WindowSession>(probe::Painting::Unpainted);
    }
    void cleanupTestCase() { session_.reset(); }
    void longEntriesKeepTheNotesWhole_data();
    void longEntriesKeepTheNotesWhole();

private:
    std::unique_ptr<probe::WindowSession> session_;
};

void TestCalculatorPictures::longEntriesKeepTheNotesWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keys");
    for (const QString& name : toolboxWindowNames()) {
        // Nine figures in every field, and a value past every prefix.
        for (const QString& keys :
             {QStringLiteral("123456.789"), QStringLiteral("99999999999999999999")})
            QTest::newRow(qPrintable(name + u' ' + keys)) << name << keys;
    }
}

void TestCalculatorPictures::longEntriesKeepTheNotesWhole() {
    QFETCH(QString, name);
    QFETCH(QString, keys);
    QString error;
    QStringList problems;
    session_->registry().unload(name);
    auto* first = dynamic_cast<CalculatorWindow*>(session_->openWindow(name, {}, error));
    QVERIFY2(first != nullptr, qPrintable(error));
    const int options = first->settings().list ? 1 : first->SelectOption.Count();
    for (int option = 0; option < options; ++option) {
        session_->registry().unload(name);
        auto* window = dynamic_cast<CalculatorWindow*>(session_->openWindow(name, {}, error));
        QVERIFY2(window != nullptr, qPrintable(error));
        const bool chosen = window->settings().list
                                ? probe::selectItem(*window, {QStringLiteral("Combo1"), {}},
                                                    window->Combo1->ListCount() - 1, error)
                                : probe::clickOptionButton(*window, option, error);
        QVERIFY2(chosen, qPrintable(error));
        for (int i = 0; i < window->SelectButton.Count(); ++i) {
            // A list member's buttons are numbered from 1: there is no button 0.
            bool shown = false;
            vb::skipOnError([&] { shown = window->SelectButton[i].isVisibleTo(window); });
            if (!shown)
                continue;
            // A field that refuses the keys (a binary number, a whole number) keeps its value.
            session_->enterValue(*window, i, keys, {}, error);
        }
        session_->takeShownBoxes();
        for (const QString& problem : pictureProblems(*window->Picture1))
            problems << QStringLiteral("option %1: %2").arg(option).arg(problem);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

KORVANE_TEST_MAIN(TestCalculatorPictures)
#include "tst_calculator_pictures.moc"
