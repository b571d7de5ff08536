#include "platform/sdl/QuietStandardError.h"

#include "stage/ScratchDirectory.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Whatever reaches file descriptor 2 while `body` runs.
template <typename Body> std::string standardErrorOf(Body body) {
    const ScratchDirectory scratch("kb-quiet");
    const std::string file = (scratch / "stderr.txt").string();
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int captured = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(captured, STDERR_FILENO);
    body();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(captured);
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void say(const char* line) {
    // Libraries write to the descriptor or through stdio; both are covered.
    [[maybe_unused]] const ssize_t written =
        ::write(STDERR_FILENO, line, std::char_traits<char>::length(line));
    std::fprintf(stderr, "(%s)", "stdio");
}

TEST(QuietStandardError, KeepsWhatIsPrintedWhileItLivesOutOfTheTerminalAndNothingElse) {
    const std::string seen = standardErrorOf([] {
        say("before ");
        {
            const platform::QuietStandardError quiet(true);
            say("ALSA lib pcm.c: Unknown PCM default ");
        }
        say("after ");
        {
            const platform::QuietStandardError verbose(false);
            say("asked for ");
        }
    });
    EXPECT_EQ(seen, "before (stdio)after (stdio)asked for (stdio)");
}

} // namespace
