// The hourglass as an application override cursor.
#include "platform/forms/hourglass.h"

#include <QApplication>
#include <QCursor>

namespace vb {

Hourglass::Hourglass() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Hourglass::~Hourglass() {
    QApplication::restoreOverrideCursor();
}

} // namespace vb
