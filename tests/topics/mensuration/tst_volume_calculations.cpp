// The volume formulas in single precision and their worked lines, solid by solid.
#include "common/format/unit_format.h"
#include "topics/mensuration/volume_calculations.h"

#include <QTest>

// Checks the text of each solid's working and the volumes themselves, without opening a window.
// Each table row carries a solid and up to two lengths; workingOf picks that solid's function,
// flattened reduces its lines to plain strings, and the whole list is compared with the expected
// one. The other two slots call the volume functions directly, one for a formatted value and one
// for how volume grows with length.
class TestVolumeCalculations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedLines_data();
    void workedLines();
    void defaultSphere();
    void volumesScaleWithTheirLengths();
};

namespace {

// Gives one string per worked line in the same order, so a missing, extra or swapped line fails
// the comparison.
QStringList flattened(const QList<WorkedLine>& lines) {
    QStringList texts;
    for (const WorkedLine& line : lines)
        texts.append(line.flattened());
    return texts;
}

// Rows store it as an int, which workedLines casts back.
enum class Solid { Cylinder, Prism, Pyramid, Cone, Sphere };

// The meaning of the lengths depends on the solid: radius and length for the cylinder, base side
// and height for the pyramid, diameter alone for the sphere, which ignores second.
QList<WorkedLine> workingOf(Solid solid, float first, float second) {
    switch (solid) {
    case Solid::Cylinder:
        return mensurationCylinderWorking(first, second);
    case Solid::Prism:
        return mensurationPrismWorking(first, second);
    case Solid::Pyramid:
        return mensurationPyramidWorking(first, second);
    case Solid::Cone:
        return mensurationConeWorking(first, second);
    case Solid::Sphere:
        break;
    }
    return mensurationSphereWorking(first);
}

} // namespace

void TestVolumeCalculations::workedLines_data() {
    QTest::addColumn<int>("solid");
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    QTest::addColumn<QStringList>("expected");

    // The area shows two decimals, but the volume line multiplies 19.635, because 19.63 × 4 would
    // give 78.52 and not the printed 78.54.
    QTest::newRow("cylinder defaults")
        << int(Solid::Cylinder) << 2.5f << 4.0f
        << QStringList{"End Area = π × 2.50² = 19.63cm²", "Volume = 19.635 × 4 = 78.54cm³"};
    // A radius entered with more figures than the page's two decimals carries them.
    QTest::newRow("cylinder radius of four figures")
        << int(Solid::Cylinder) << 0.6866f << 4.0f
        << QStringList{"End Area = π × 0.6866² = 1.48cm²", "Volume = 1.48 × 4 = 5.92cm³"};
    QTest::newRow("cylinder of no length")
        << int(Solid::Cylinder) << 2.5f << 0.0f
        << QStringList{"End Area = π × 2.50² = 19.63cm²", "Volume = 19.63 × 0 = 0cm³"};
    // The end area the volume line multiplies is shown in cm², the unit it is worked in.
    QTest::newRow("cylinder end area in square metres")
        << int(Solid::Cylinder) << 99.0f << 4.0f
        << QStringList{"End Area = π × 99² = 30790.75cm² = 3.08m²",
                       "Volume = 30790.75 × 4 = 123163cm³"};
    // A height of 3 cancels the third, so the volume repeats the base area's figure. The two
    // spaces after × are part of the expected text.
    QTest::newRow("cone base area in square metres")
        << int(Solid::Cone) << 99.0f << 3.0f
        << QStringList{"base area = π × 99² = 30790.75cm² = 3.08m²",
                       "Volume = 30790.75 ×  3/3 = 30790.75cm³"};
    // The first length is both base and height of the triangle: 5 × 5/2 = 12.50, then × 4 = 50.
    QTest::newRow("prism defaults")
        << int(Solid::Prism) << 5.0f << 4.0f
        << QStringList{"End Area = 5 × 5/2 = 12.50cm²", "Volume = 12.50 × 4 = 50cm³"};
    QTest::newRow("pyramid defaults")
        << int(Solid::Pyramid) << 5.0f << 10.0f << QStringList{"Volume = 1/3 × 25 × 10 = 83.33cm³"};
    QTest::newRow("pyramid of the largest lengths")
        << int(Solid::Pyramid) << 99.0f << 99.0f
        << QStringList{"Volume = 1/3 × 9801 × 99 = 323433cm³"};
    QTest::newRow("cone defaults")
        << int(Solid::Cone) << 2.5f << 10.0f
        << QStringList{"base area = π × 2.50² = 19.63cm²", "Volume = 19.635 ×  10/3 = 65.45cm³"};
    // The entry is a diameter: 25 is halved to the 12.50 that is cubed.
    QTest::newRow("sphere") << int(Solid::Sphere) << 25.0f << 0.0f
                            << QStringList{"Volume = 4/3 × π × 12.50³ = 8181.23cm³"};
    QTest::newRow("sphere of no size")
        << int(Solid::Sphere) << 0.0f << 0.0f << QStringList{"Volume = 4/3 × π × 0³ = 0cm³"};
}

void TestVolumeCalculations::workedLines() {
    QFETCH(int, solid);
    QFETCH(float, first);
    QFETCH(float, second);
    QFETCH(QStringList, expected);
    QCOMPARE(flattened(workingOf(static_cast<Solid>(solid), first, second)), expected);
}

// The default sphere, whose volume keeps its hundredths: more digits than a Single shows.
void TestVolumeCalculations::defaultSphere() {
    QCOMPARE(FormatVolume(mensurationSphereVolume(75)), QStringLiteral("220893.23cm³"));
}

// Doubling every length multiplies each volume by eight.
void TestVolumeCalculations::volumesScaleWithTheirLengths() {
    // Radius 2.5 to 5 gives a factor of four and length 4 to 8 a factor of two, eight together.
    QCOMPARE(mensurationCylinderVolume(5, 8), 8 * mensurationCylinderVolume(2.5f, 4));
    QCOMPARE(mensurationPrismVolume(10, 8), 8 * mensurationPrismVolume(5, 4));
    QCOMPARE(mensurationPyramidVolume(10, 20), 8 * mensurationPyramidVolume(5, 10));
    QCOMPARE(mensurationConeVolume(5, 20), 8 * mensurationConeVolume(2.5f, 10));
    QCOMPARE(mensurationSphereVolume(150), 8 * mensurationSphereVolume(75));
}

QTEST_GUILESS_MAIN(TestVolumeCalculations)
#include "tst_volume_calculations.moc"
