#include "SideBySide.h"

#include "stage/ScratchDirectory.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace leveltools {

std::optional<int> LevelQueue::next() {
    int level = 0;
    // The levels went into the pipe in one write no larger than the pipe's atomic size, so a
    // read of one level takes a whole level or finds the pipe empty.
    if (::read(readEnd_, &level, sizeof level) != static_cast<ssize_t>(sizeof level)) {
        return std::nullopt;
    }
    return level;
}

namespace {

// A pipe holding every level, its writing end already closed: reading it to the end empties
// the queue.
int filledQueue(const std::vector<int>& levels) {
    if (levels.size() * sizeof(int) > PIPE_BUF) {
        throw std::length_error("more levels than one write to a pipe can hold");
    }
    int ends[2];
    if (::pipe(ends) != 0) {
        throw std::runtime_error("no pipe for the levels");
    }
    const auto bytes = static_cast<ssize_t>(levels.size() * sizeof(int));
    const bool written = ::write(ends[1], levels.data(), static_cast<size_t>(bytes)) == bytes;
    ::close(ends[1]);
    if (!written) {
        ::close(ends[0]);
        throw std::runtime_error("the levels did not fit into their pipe");
    }
    return ends[0];
}

} // namespace

SideBySide playSideBySide(const std::vector<int>& levels, int children,
                          const std::function<int(Child&)>& child) {
    const ScratchDirectory scratch{"kb-side-by-side"};
    const auto textFile = [&](int c) { return scratch.path() / ("child" + std::to_string(c)); };
    const int queue = filledQueue(levels);
    std::vector<pid_t> pids;
    for (int c = 0; c < children; ++c) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            LevelQueue taken(queue);
            std::ofstream out(textFile(c));
            Child me{c, taken, out};
            const int status = child(me);
            out.close();
            // Nothing of the parent's is the child's to clean up, its scratch directory least.
            std::_Exit(status);
        }
        pids.push_back(pid);
    }
    ::close(queue);
    SideBySide result;
    for (const pid_t pid : pids) {
        int status = 0;
        const bool exited = pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status);
        result.status = std::max(result.status, exited ? WEXITSTATUS(status) : 1);
    }
    for (int c = 0; c < children; ++c) {
        result.texts.push_back(readFile(textFile(c)));
    }
    return result;
}

int sideBySideChildren() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
}

} // namespace leveltools
