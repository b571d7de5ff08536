#include "TestSummary.h"

#include <tinyxml2.h>

#include <cmath>
#include <sstream>

namespace testsummary {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

TestOutcome::Result resultOf(const tinyxml2::XMLElement& test) {
    const char* status = test.Attribute("status");
    const std::string value = status != nullptr ? status : "";
    if (value == "fail" || test.FirstChildElement("failure") != nullptr) {
        return TestOutcome::Result::Failed;
    }
    if (value == "notrun" || value == "disabled" || test.FirstChildElement("skipped") != nullptr) {
        return TestOutcome::Result::Skipped;
    }
    return TestOutcome::Result::Passed;
}

std::string outputOf(const tinyxml2::XMLElement& test) {
    const tinyxml2::XMLElement* out = test.FirstChildElement("system-out");
    return out != nullptr && out->GetText() != nullptr ? out->GetText() : "";
}

int count(const RunSummary& run, TestOutcome::Result result) {
    int n = 0;
    for (const TestOutcome& test : run.tests) {
        n += test.result == result ? 1 : 0;
    }
    return n;
}

} // namespace

RunSummary readJUnit(const std::string& xml) {
    RunSummary run;
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.c_str(), xml.size()) != tinyxml2::XML_SUCCESS) {
        run.error = std::string("not a JUnit file: ") + document.ErrorStr();
        return run;
    }
    const tinyxml2::XMLElement* suite = document.FirstChildElement("testsuite");
    if (suite == nullptr) {
        run.error = "not a JUnit file: no <testsuite>";
        return run;
    }
    for (const tinyxml2::XMLElement* test = suite->FirstChildElement("testcase"); test != nullptr;
         test = test->NextSiblingElement("testcase")) {
        TestOutcome outcome;
        outcome.name = test->Attribute("name") != nullptr ? test->Attribute("name") : "";
        outcome.seconds = test->DoubleAttribute("time", 0.0);
        outcome.result = resultOf(*test);
        const std::string output = outputOf(*test);
        if (outcome.result == TestOutcome::Result::Failed) {
            outcome.detail = failureText(output);
        } else if (outcome.result == TestOutcome::Result::Skipped) {
            outcome.detail = skipReason(output);
        }
        run.tests.push_back(std::move(outcome));
    }
    return run;
}

std::string skipReason(const std::string& output) {
    // Google Test prints "FILE:LINE: Skipped", then the reason, then "[  SKIPPED ] NAME".
    const std::string marker = ": Skipped\n";
    const auto at = output.find(marker);
    if (at == std::string::npos) {
        return {};
    }
    const auto start = at + marker.size();
    const auto end = output.find("[  SKIPPED ]", start);
    return trimmed(output.substr(start, end == std::string::npos ? end : end - start));
}

std::string failureText(const std::string& output) {
    // From the line of the first "FILE:LINE: Failure" to the test's "[  FAILED  ] NAME".
    const auto failure = output.find(": Failure\n");
    if (failure == std::string::npos) {
        return trimmed(output);
    }
    const auto lineStart = output.rfind('\n', failure);
    const auto start = lineStart == std::string::npos ? 0 : lineStart + 1;
    const auto end = output.find("[  FAILED  ]", failure);
    return trimmed(output.substr(start, end == std::string::npos ? end : end - start));
}

std::string closingLine(const std::string& label, const RunSummary& run) {
    if (!run.error.empty()) {
        return label + ": " + run.error;
    }
    double seconds = 0.0;
    for (const TestOutcome& test : run.tests) {
        seconds += test.seconds;
    }
    std::ostringstream line;
    line << label << ": " << run.tests.size() << " tests, "
         << count(run, TestOutcome::Result::Passed) << " passed, "
         << count(run, TestOutcome::Result::Failed) << " failed, "
         << count(run, TestOutcome::Result::Skipped) << " skipped, "
         << static_cast<long>(std::lround(seconds)) << " s of test time";
    return line.str();
}

std::string report(const std::string& label, const RunSummary& run) {
    std::string text;
    for (const TestOutcome& test : run.tests) {
        if (test.result == TestOutcome::Result::Failed) {
            text += "FAILED " + test.name + "\n" + test.detail + "\n\n";
        }
    }
    for (const TestOutcome& test : run.tests) {
        if (test.result == TestOutcome::Result::Skipped) {
            text += "skipped " + test.name + ": " +
                    (test.detail.empty() ? std::string("no reason given") : test.detail) + "\n";
        }
    }
    return text + closingLine(label, run) + "\n";
}

} // namespace testsummary
