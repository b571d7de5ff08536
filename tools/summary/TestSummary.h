#pragma once

#include <string>
#include <vector>

// What a ctest run's JUnit file says, told the way a person reads a test run: the tests that
// failed with what they printed, the tests that were skipped with why, and one closing line.
namespace testsummary {

struct TestOutcome {
    std::string name;
    enum class Result { Passed, Failed, Skipped } result = Result::Passed;
    double seconds = 0.0;
    // Failed: what the test printed about its failures. Skipped: the reason it gave.
    std::string detail;
};

struct RunSummary {
    std::vector<TestOutcome> tests;
    std::string error; // empty when the file was read
};

// `xml` is the text of `ctest --output-junit FILE`.
RunSummary readJUnit(const std::string& xml);

// The reason a skipped Google Test gave ("the sanitizer build replays each level on its own"),
// from its output; empty when it gave none.
std::string skipReason(const std::string& output);

// The lines of a failed Google Test's output that say what failed, from its first failure to
// its end; the whole output when no failure line is found.
std::string failureText(const std::string& output);

// "debug: 851 tests, 849 passed, 0 failed, 2 skipped, 103 s of test time"; `label` names the
// build.
std::string closingLine(const std::string& label, const RunSummary& run);

// Every failure with its text, then every skipped test with its reason, then the closing line.
std::string report(const std::string& label, const RunSummary& run);

} // namespace testsummary
