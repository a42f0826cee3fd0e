/*
 * Picks one test out of a table by name and calls its entry function with an argument list rebuilt
 * to look like a direct start. A missing or unknown name leads to the usage list on stderr and
 * exit code 2 instead.
 */
#include "tests/support/test_driver.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace korvane_test {

namespace {

const NamedTest* findTest(std::span<const NamedTest> tests, const char* name) {
    for (const NamedTest& test : tests) {
        if (std::strcmp(test.name, name) == 0)
            return &test;
    }
    return nullptr;
}

int listTests(std::span<const NamedTest> tests, const char* program) {
    std::fprintf(stderr, "usage: %s TEST [Qt Test options]\nthe tests:\n", program);
    for (const NamedTest& test : tests)
        std::fprintf(stderr, "  %s\n", test.name);
    return 2;
}

// The program's path with its file name replaced by the test's name.
std::string testPath(const char* program, const char* test) {
    // "build/korvane_tests" and "zoom" give "build/zoom"; a program path without a slash gives
    // just "zoom".
    const std::string path(program);
    const std::string::size_type slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + test;
}

} // namespace

int runNamedTest(std::span<const NamedTest> tests, int argc, char* argv[]) {
    const char* program = argc > 0 ? argv[0] : "korvane_tests";
    if (argc < 2)
        return listTests(tests, program);
    const NamedTest* test = findTest(tests, argv[1]);
    if (test == nullptr) {
        std::fprintf(stderr, "no test is named %s\n", argv[1]);
        return listTests(tests, program);
    }
    std::string path = testPath(program, test->name);
    // The first argument points into `path`, which must stay alive and unchanged until the test
    // returns.
    std::vector<char*> arguments{path.data()};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    // Counted before the closing null is added, so argc leaves it out.
    const int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr); // argv[argc] is a null pointer, as the system passes it
    return test->main(count, arguments.data());
}

} // namespace korvane_test
