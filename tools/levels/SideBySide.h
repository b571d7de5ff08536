#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Levels played by several child processes side by side, each with a play stage of its own (the
// stage is its process's one director). Each child takes the next level that no child has taken
// yet, so that a level that plays long holds up only the child playing it.
namespace leveltools {

// The levels still to play, shared by the children: each is handed to one child only.
class LevelQueue {
public:
    explicit LevelQueue(int readEnd) : readEnd_(readEnd) {}
    // The next level, or none once every level has been taken.
    std::optional<int> next();

private:
    int readEnd_;
};

struct SideBySide {
    int status = 0; // the worst child's exit status; 1 for a child that did not exit
    std::vector<std::string> texts; // what each child wrote, in the children's order
};

// What a child is given: its number (from 0), the queue to take its levels from, and the stream
// for what it makes of them.
struct Child {
    int number = 0;
    LevelQueue& queue;
    std::ostream& out;
};

// Plays `levels` in `children` child processes, each running `child`, whose answer is that
// child's exit status.
SideBySide playSideBySide(const std::vector<int>& levels, int children,
                          const std::function<int(Child&)>& child);

// One child per processor, at most eight: the machine is shared with whatever else runs.
int sideBySideChildren();

} // namespace leveltools
