// kb_test_summary LABEL FILE: what a ctest run's JUnit FILE says, ending in one line. Exits 1
// when a test failed or the file could not be read.
#include "TestSummary.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kb_test_summary LABEL JUNIT-FILE\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::cerr << "kb_test_summary: cannot read " << argv[2] << "\n";
        return 1;
    }
    const std::string xml{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const testsummary::RunSummary run = testsummary::readJUnit(xml);
    std::cout << testsummary::report(argv[1], run);
    for (const testsummary::TestOutcome& test : run.tests) {
        if (test.result == testsummary::TestOutcome::Result::Failed) {
            return 1;
        }
    }
    return run.error.empty() ? 0 : 1;
}
