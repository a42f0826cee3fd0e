// The main() of a folder's test program. The tests of one folder are linked into one program,
// and each test still runs as a process of its own: the program runs the test its first
// argument names, with the remaining arguments, as that test's own program used to.
#pragma once

#include <span>

namespace korvane_test {

using TestMain = int (*)(int argc, char* argv[]);

struct NamedTest {
    const char* name;
    TestMain main;
};

// Runs the test named by argv[1] with the arguments after it. Its argv[0] names the test, so
// that the application name (window titles, settings) is the test's own as before. Without a
// name, or with one that is not in `tests`, lists the tests and returns 2.
int runNamedTest(std::span<const NamedTest> tests, int argc, char* argv[]);

} // namespace korvane_test
