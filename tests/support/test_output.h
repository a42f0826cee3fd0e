// Images and printouts that tests leave for a person to look at. They are written only when
// asked for: into the directory KORVANE_TEST_OUTPUT names (ctest sets it to the build's
// test-output folder). A test run by hand without it leaves no file behind.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <optional>

namespace korvane::test {

// The directory KORVANE_TEST_OUTPUT names; none when it is not set.
inline std::optional<QDir> requestedOutputDirectory() {
    const QString directory = qEnvironmentVariable("KORVANE_TEST_OUTPUT");
    if (directory.isEmpty())
        return std::nullopt;
    return QDir(directory);
}

// Saves `image` as <name>.png in the requested output directory (`name` may lead with folders
// of its own, made as needed); without one nothing is written. False for an empty image, and
// for one asked for that cannot be written.
inline bool saveTestImage(const QImage& image, const QString& name) {
    if (image.isNull())
        return false;
    const std::optional<QDir> directory = requestedOutputDirectory();
    if (!directory)
        return true;
    const QString file = directory->filePath(name + QStringLiteral(".png"));
    return QDir().mkpath(QFileInfo(file).absolutePath()) && image.save(file);
}

} // namespace korvane::test
