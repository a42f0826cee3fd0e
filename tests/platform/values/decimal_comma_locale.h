// Runs number-text tests twice: under the C locale and under a decimal-comma locale.
//
// A test class adds the two rows from initTestCase_data() and applies the row in init(); every
// test function then runs once per row. The comma row sets Qt's default locale to German and,
// where the system has it, the C library locale to de_DE.UTF-8.
#pragma once

#include <QLocale>
#include <QTest>
#include <clocale>
#include <string>

namespace korvane::test {

class DecimalCommaLocale {
public:
    static void addRows() {
        QTest::addColumn<bool>("decimalComma");
        QTest::newRow("C locale") << false;
        QTest::newRow("decimal comma") << true;
    }

    // Applies the current global row; restore() undoes it.
    void apply() {
        QFETCH_GLOBAL(bool, decimalComma);
        savedCLocale_ = std::setlocale(LC_ALL, nullptr);
        if (decimalComma) {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            systemLocaleApplied_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        } else {
            QLocale::setDefault(QLocale::c());
            systemLocaleApplied_ = false;
        }
    }

    void restore() {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, savedCLocale_.c_str());
    }

    // Whether the C library's locale writes numbers with a comma in this row.
    bool systemLocaleApplied() const { return systemLocaleApplied_; }

private:
    std::string savedCLocale_;
    bool systemLocaleApplied_ = false;
};

} // namespace korvane::test
