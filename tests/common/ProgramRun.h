#pragma once

// Runs a shell command line and keeps what it printed on each stream, so that a test that
// fails can show what the program said.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

struct ProgramRun {
    int status = -1; // the exit status; -1 when the program did not exit by itself
    std::string output;
    std::string errorOutput;
};

// `command` is a shell command line; its standard error goes to a file of its own.
inline ProgramRun runProgram(const std::string& command) {
    ProgramRun run;
    std::string errorFile = (std::filesystem::temp_directory_path() / "kb-stderr-XXXXXX").string();
    const int descriptor = ::mkstemp(errorFile.data());
    if (descriptor < 0) {
        return run;
    }
    ::close(descriptor);
    FILE* pipe = ::popen((command + " 2>'" + errorFile + "'").c_str(), "r");
    if (pipe != nullptr) {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            run.output.append(buffer, n);
        }
        const int status = ::pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream errors(errorFile, std::ios::binary);
    run.errorOutput.assign(std::istreambuf_iterator<char>(errors),
                           std::istreambuf_iterator<char>());
    std::filesystem::remove(errorFile);
    return run;
}

// What a failed run said, for a test's failure message: the status, the standard error and
// the start of the standard output.
inline std::string describeRun(const ProgramRun& run) {
    constexpr std::size_t kShown = 4000;
    std::string text = "exit status " + std::to_string(run.status) + "\n--- standard error:\n" +
                       (run.errorOutput.empty() ? "(nothing)\n" : run.errorOutput);
    text += "--- standard output:\n" +
            (run.output.empty() ? std::string("(nothing)\n") : run.output.substr(0, kShown));
    if (run.output.size() > kShown) {
        text += "\n... (" + std::to_string(run.output.size() - kShown) + " more bytes)\n";
    }
    return text;
}
