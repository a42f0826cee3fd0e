// The triangle angles window's sub-topics built so far, opened through the contents: the
// random triangle of a seeded draw, new triangles on "New Angles" only, their angle sums, and
// the octagon's size buttons.
#include "common/shared_state.h"
#include "platform/forms/command_button.h"
#include "platform/graphics/picture_box.h"
#include "platform/values/random.h"
#include "tests/support/korvane_test_main.h"
#include "tests/support/pending_events.h"
#include "tests/support/topic_fixture.h"
#include "topics/triangles/TriangleAngles.h"

#include <QRegularExpression>
#include <QTest>

namespace {

constexpr int InteriorPosition = 417; // sub-topic 0; the seven others follow

using TriangleAnglesFixture = korvane::test::TopicFixture<TriangleAngles>;

} // namespace

class TestTriangleAngles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { vb::resetRandomForTests(); }
    void seededTriangle();
    void newAnglesOnlyOnTheButton();
    void anglesAlwaysAddUp_data();
    void anglesAlwaysAddUp();
    void octagonSizeButtons();
};

void TestTriangleAngles::seededTriangle() {
    TriangleAnglesFixture fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("New Angles"));
    vb::scriptRandomForTests({0.5025f, 0.2525f, 0.28f});
    korvane::test::clickButton(window.Trigger[0]);
    const QStringList picture = printedTexts(*window.Picture1);
    for (const char* text : {"Side 1. = 200cm", "Side 2. = 150cm", "Side 3. = 180cm",
                             "angle a = 60°", "angle b = 74°", "angle c = 46°"})
        QVERIFY2(picture.contains(QString::fromUtf8(text)), qPrintable(picture.join('|')));
    QVERIFY(printedLine(*window.Calcbox)
                .contains(QStringLiteral("angles a + b + c = 60 + 74 + 46 = 180°")));
}

void TestTriangleAngles::newAnglesOnlyOnTheButton() {
    TriangleAnglesFixture fixture;
    vb::seedRandomForTests(56);
    TriangleAngles& window = fixture.openPosition(InteriorPosition);
    const QStringList shown = printedTexts(*window.Picture1);
    window.resize(window.width() + 40, window.height() + 30);
    vb::test::runPendingEvents();
    QCOMPARE(printedTexts(*window.Picture1), shown);
    korvane::test::clickButton(window.Trigger[0]);
    QVERIFY(printedTexts(*window.Picture1) != shown);
}

void TestTriangleAngles::anglesAlwaysAddUp_data() {
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QString>("sumPattern");
    QTest::newRow("interior") << 0
                              << QStringLiteral("angles a \\+ b \\+ c = (\\d+) \\+ (\\d+) \\+ "
                                                "(\\d+) = 180°");
    QTest::newRow("exterior") << 3
                              << QStringLiteral("Sum of Internal angles\\. = (\\d+) \\+ (\\d+) "
                                                "\\+ (\\d+) = 180°");
}

void TestTriangleAngles::anglesAlwaysAddUp() {
    QFETCH(int, subTopic);
    QFETCH(QString, sumPattern);
    TriangleAnglesFixture fixture;
    vb::seedRandomForTests(36);
    TriangleAngles& window = fixture.openPosition(InteriorPosition + subTopic);
    const QRegularExpression sum(sumPattern);
    for (int draw = 0; draw < 200; ++draw) {
        window.Trigger[0].Click();
        const QRegularExpressionMatch match = sum.match(printedLine(*window.Calcbox));
        QVERIFY2(match.hasMatch(), qPrintable(printedLine(*window.Calcbox)));
        const int a = match.captured(1).toInt();
        const int b = match.captured(2).toInt();
        const int c = match.captured(3).toInt();
        QCOMPARE(a + b + c, 180);
        QVERIFY(a >= 25 && b >= 0 && c >= 0);
        if (subTopic == 3)
            QVERIFY(a <= 90);
    }
}

void TestTriangleAngles::octagonSizeButtons() {
    TriangleAnglesFixture fixture;
    TriangleAngles& window = fixture.openPosition(InteriorPosition + 4);
    QCOMPARE(window.Trigger[0].Caption(), QStringLiteral("Maximise"));
    QCOMPARE(window.Trigger[1].Caption(), QStringLiteral("Minimise"));
    QVERIFY(printedLine(*window.Calcbox)
                .contains(QStringLiteral("Octagon interior angles = 135°  *  8 sides = 1080°")));
    for (int click = 0; click < 10; ++click)
        window.Trigger[0].Click();
    QCOMPARE(window.values.OctagonSize, std::int16_t{200});
    window.Trigger[0].Click();
    QCOMPARE(window.values.OctagonSize, std::int16_t{200});
    for (int click = 0; click < 20; ++click)
        window.Trigger[1].Click();
    QCOMPARE(window.values.OctagonSize, std::int16_t{50});
    fixture.openPosition(InteriorPosition + 4);
    QCOMPARE(window.values.OctagonSize, std::int16_t{100});
    QVERIFY(saveScreenshot(window, QStringLiteral("triangle_angles_4")));
    for (int k : {0, 1, 3}) {
        fixture.openPosition(InteriorPosition + k);
        QVERIFY(saveScreenshot(window, QStringLiteral("triangle_angles_%1").arg(k)));
    }
}

KORVANE_TEST_MAIN(TestTriangleAngles)
#include "tst_triangle_angles.moc"
