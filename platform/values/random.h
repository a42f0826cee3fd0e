// Rnd and Randomize on the runtime's one random generator, with hooks that make tests repeatable.
#pragma once

#include <QList>
#include <cstdint>

namespace vb {

// The next number of the sequence: a Single from 0 up to but not including 1.
float Rnd();

// Rnd with an argument: below 0, the same number every time for the same argument (the
// argument seeds the generator); 0, the number given last; above 0, the next number.
float Rnd(float number);

// Reseeds the generator from the system timer. The new seed is mixed into the generator's
// state rather than replacing it, so calling Randomize twice within one timer tick never makes
// the sequence start over (a retry loop that reseeds each pass still sees new numbers).
void Randomize();

// Reseeds from a number, mixed into the state in the same way.
void Randomize(double seed);

// For tests. seedRandomForTests makes the sequence repeatable: it sets the state from the seed,
// and from then on Randomize() stirs the state without reading the timer. scriptRandomForTests
// makes the next calls of Rnd() return the given numbers in order (each must lie in [0, 1)),
// after which the seeded sequence goes on. resetRandomForTests puts back the state of a fresh
// run: the fixed start seed, the timer in use again, no scripted numbers.
// clockRandomForTests keeps the generator's state but has Randomize() read the given time of
// day (milliseconds) in place of the system timer, so a test can stand for two runs of the
// program started at different moments; resetRandomForTests puts the system timer back.
void seedRandomForTests(std::uint64_t seed);
void scriptRandomForTests(const QList<float>& numbers);
void clockRandomForTests(int millisecondsOfDay);
void resetRandomForTests();

} // namespace vb
