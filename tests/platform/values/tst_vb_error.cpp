// The typed runtime error, the skip-a-step helper and the checked fixed arrays.
#include "platform/values/indexed_array.h"
#include "platform/values/vb_error.h"

#include <QTest>

// Checks that vb::Error pairs a number with its standard description, that vb::skipOnError
// swallows an error raised inside its step, and that vb::IndexedArray raises error 9 for an index
// outside its bounds. The table-driven slots take their rows from the _data slot of the same name.
class TestVbError : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void standardDescriptions_data();
    void standardDescriptions();
    void skipOnErrorEndsOnlyTheFailingStep();
    void indexOutsideTheArrayIsError9_data();
    void indexOutsideTheArrayIsError9();
};

void TestVbError::standardDescriptions_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::newRow("6 overflow") << 6 << "Overflow";
    QTest::newRow("9 subscript") << 9 << "Subscript out of range";
    QTest::newRow("13 type mismatch") << 13 << "Type mismatch";
    QTest::newRow("380 property") << 380 << "Invalid property value";
}

void TestVbError::standardDescriptions() {
    QFETCH(int, number);
    QFETCH(QString, description);
    const vb::Error error(static_cast<vb::ErrorNumber>(number));
    QCOMPARE(error.number(), number);
    QCOMPARE(error.description(), description);
}

void TestVbError::skipOnErrorEndsOnlyTheFailingStep() {
    QString log;
    vb::skipOnError([&] { log += "a"; });
    vb::skipOnError([&] {
        log += "b";
        // The throw leaves only this lambda: the "b" already logged stays, "never" is not reached,
        // and the next step still adds "c".
        throw vb::Error(vb::ErrorNumber::Overflow);
        log += "never";
    });
    vb::skipOnError([&] { log += "c"; });
    QCOMPARE(log, QString("abc"));
}

void TestVbError::indexOutsideTheArrayIsError9_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("fails");
    QTest::newRow("first") << 0 << false;
    // The array under test has 138 elements, so 137 is the last valid index.
    QTest::newRow("last") << 137 << false;
    QTest::newRow("one past the end") << 138 << true;
    QTest::newRow("negative") << -1 << true;
}

void TestVbError::indexOutsideTheArrayIsError9() {
    QFETCH(int, index);
    QFETCH(bool, fails);
    vb::IndexedArray<int, 138> masks;
    int caught = 0;
    try {
        masks[index] = 31;
    } catch (const vb::Error& error) {
        caught = error.number();
    }
    QCOMPARE(caught, fails ? 9 : 0);
    // Reading back a bad index would throw again, this time outside the try block.
    if (!fails)
        QCOMPARE(masks[index], 31);
}

QTEST_GUILESS_MAIN(TestVbError)
#include "tst_vb_error.moc"
