// The topic notes of the vectors window.
#pragma once

#include <QString>
#include <QStringList>

namespace VectorsNotes {

// Commas between the QStringLiteral calls separate the notes; adjacent quoted pieces within one
// call join into a single note, so each piece that continues must keep its trailing space.
inline const QStringList Bearings = {
    QStringLiteral("A vector is a line representing a distance between two points e.g. A to B."),
    QStringLiteral("A bearing is the direction of one point from another, measured clockwise "
                   "from north. Here the distance C to A is calculated from the two other vector "
                   "lines, drawn graphically on a scale of x horizontal and y vertical "
                   "coordinates; it can also be found through the use of simple matrices."),
    QStringLiteral("The top row representing the x distances and the bottom row the y "
                   "distances."),
};

inline const QStringList Parallelogram = {
    QStringLiteral("A vector parallelogram is a useful way of graphically determining the "
                   "bearing."),
    QStringLiteral("Equal and opposite vectors will cancel, whilst those with the same phase "
                   "angle will add together."),
    QStringLiteral("Proved by giving both vectors the same phase angle, say 12° and making lines "
                   "O-A 2.5cm and O-B 3.5cm long."),
};

} // namespace VectorsNotes
