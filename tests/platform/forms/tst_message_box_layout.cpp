// The real message box, as the user sees it: wide enough for its whole title, however short its
// prompt, so that a window manager does not cut the title down ("Er... m").
#include "platform/forms/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TestMessageBoxLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boxIsWideEnoughForItsTitle_data();
    void boxIsWideEnoughForItsTitle();
};

void TestMessageBoxLayout::boxIsWideEnoughForItsTitle_data() {
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("the workbench's error") << "Division by zero\r\nIn Row 3"
                                           << "Error in program";
    QTest::newRow("a one-letter prompt") << "x"
                                         << "Expression evaluation error.";
}

void TestMessageBoxLayout::boxIsWideEnoughForItsTitle() {
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    int boxWidth = 0;
    int titleWidth = 0;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QFont titleFont = box->font();
        titleFont.setBold(true);
        titleWidth = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle());
        boxWidth = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    QCOMPARE(vb::MsgBox(prompt, vb::vbOKOnly, title), int(vb::vbOK));
    QVERIFY(titleWidth > 0);
    // The title and the title bar's buttons beside it.
    QVERIFY2(boxWidth >= titleWidth + 100,
             qPrintable(QStringLiteral("%1 wide for a title of %2").arg(boxWidth).arg(titleWidth)));
}

QTEST_MAIN(TestMessageBoxLayout)
#include "tst_message_box_layout.moc"
