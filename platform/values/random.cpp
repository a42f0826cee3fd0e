// The one random generator of the runtime: a 64-bit state stepped by splitmix64.
#include "random.h"

#include <QTime>
#include <bit>
#include <optional>

namespace vb {

namespace {

// Every run starts from the same state until Randomize is called, as the language's does.
constexpr std::uint64_t StartSeed = 0x5DEECE66DULL;

struct RandomState {
    std::uint64_t state = StartSeed;
    // The latest number drawn, which Rnd(0) repeats; 0 before the first draw.
    float last = 0.0f;
    bool timerDisabled = false;
    std::optional<int> testClock;
    QList<float> scripted;
};

RandomState& generator() {
    static RandomState instance;
    return instance;
}

// Steps the caller's state in place and returns a scrambled copy of it. The addition wraps modulo
// 2^64, which unsigned arithmetic defines.
std::uint64_t splitMix(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// 24 random bits over 2^24: every value is exact in a Single and below 1.
float nextNumber(RandomState& random) {
    // The largest result is 16777215/16777216. More bits would not fit a Single's 24-bit
    // significand and could round up to 1.
    const std::uint64_t bits = splitMix(random.state) >> 40;
    random.last = static_cast<float>(bits) / 16777216.0f;
    return random.last;
}

// The seed is combined with the current state, so repeating a seed later in a run gives another
// sequence. Setting the state first, as a negative Rnd argument does, makes it repeatable.
void mixIntoState(RandomState& random, std::uint64_t seed) {
    std::uint64_t mixer = random.state ^ seed;
    random.state = splitMix(mixer);
}

} // namespace

float Rnd() {
    RandomState& random = generator();
    // Scripted numbers leave the state unstepped, so the generated sequence resumes where it stood
    // once the list is empty.
    if (!random.scripted.isEmpty()) {
        random.last = random.scripted.takeFirst();
        return random.last;
    }
    return nextNumber(random);
}

float Rnd(float number) {
    RandomState& random = generator();
    if (number == 0.0f)
        return random.last;
    if (number < 0.0f) {
        // The number's bits replace the state outright, so the same negative argument restarts the
        // same sequence. This draw bypasses any scripted numbers.
        random.state = std::bit_cast<std::uint32_t>(number);
        return nextNumber(random);
    }
    return Rnd();
}

void Randomize() {
    RandomState& random = generator();
    const int timeOfDay = random.testClock.value_or(QTime::currentTime().msecsSinceStartOfDay());
    // A disabled timer overrides the test clock too; the state still moves on, but repeatably.
    const std::uint64_t timer = random.timerDisabled ? 0 : static_cast<std::uint64_t>(timeOfDay);
    mixIntoState(random, timer);
}

void Randomize(double seed) {
    mixIntoState(generator(), std::bit_cast<std::uint64_t>(seed));
}

void seedRandomForTests(std::uint64_t seed) {
    RandomState& random = generator();
    random.state = seed;
    random.last = 0.0f;
    // Stays set until resetRandomForTests, so a later Randomize without a seed remains repeatable.
    random.timerDisabled = true;
    random.scripted.clear();
}

void scriptRandomForTests(const QList<float>& numbers) {
    for (const float number : numbers)
        Q_ASSERT(number >= 0.0f && number < 1.0f);
    generator().scripted = numbers;
}

void clockRandomForTests(int millisecondsOfDay) {
    generator().testClock = millisecondsOfDay;
}

void resetRandomForTests() {
    generator() = RandomState{};
}

} // namespace vb
