// A record of emulated events in the order they were raised, compared as one string so that
// order, duplicates and stray events all show: "A:c1 D:c1 A:dlg".
#pragma once

#include <QString>
#include <QStringList>

namespace vb::test {

class EventLog {
public:
    void add(const QString& entry) { entries_.append(entry); }
    // The entries joined by blanks; the log is emptied.
    QString take() {
        const QString text = entries_.join(QLatin1Char(' '));
        entries_.clear();
        return text;
    }
    QString text() const { return entries_.join(QLatin1Char(' ')); }
    void clear() { entries_.clear(); }

private:
    QStringList entries_;
};

} // namespace vb::test
