#include "BoardCalibration.h"

#include "Checker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace leveltools {

namespace {

using board::EventKind;

// The squeezed play layer shows a layer point at 512 + 0.75 (x - 512).
engine::Vec2 layerPointOf(engine::Vec2 screen) {
    return {512.0f + (screen.x - 512.0f) / 0.75f, screen.y};
}

const char* kindName(EventKind kind) {
    static const char* const names[] = {"player", "obstacle", "block", "gate",     "star", "key",
                                        "magnet", "toggle",   "goal",  "opponent", "gear"};
    return names[static_cast<int>(kind)];
}

struct Met {
    long frame = 0;
    std::string what;
};

std::vector<Met> meetingsOf(const RunResult& run) {
    std::vector<Met> out;
    for (const Encounter& e : run.encounters) {
        std::string what = meetingName(e.what);
        // The magnet is seen gone from its place a frame after the rules took it.
        const long frame = e.what == leveltools::Meeting::Magnet ? e.frame - 1 : e.frame;
        if (e.what == leveltools::Meeting::Player || e.what == leveltools::Meeting::Obstacle ||
            e.what == leveltools::Meeting::Star) {
            what += std::to_string(e.index);
        }
        out.push_back({frame, what});
    }
    return out;
}

std::vector<Met> meetingsOf(const std::vector<board::Event>& events) {
    std::vector<Met> out;
    for (const board::Event& e : events) {
        std::string what = kindName(e.kind);
        if (e.kind == EventKind::Player || e.kind == EventKind::Obstacle ||
            e.kind == EventKind::Star) {
            what += std::to_string(e.index);
        }
        out.push_back({e.frame, what});
    }
    return out;
}

// Meetings of one frame have no order between them that the rules promise.
std::vector<Met> ordered(std::vector<Met> meetings) {
    std::stable_sort(meetings.begin(), meetings.end(), [](const Met& a, const Met& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.what < b.what;
    });
    return meetings;
}

std::string listed(const std::vector<Met>& meetings) {
    std::string text;
    for (const Met& m : meetings) {
        text += " " + std::to_string(m.frame) + ":" + m.what;
    }
    return text;
}

} // namespace

std::vector<board::ModelTap> modelTapsOf(const board::Board& board, const LevelLayout&,
                                         const std::vector<Tap>& taps) {
    std::vector<board::ModelTap> out;
    for (const Tap& tap : taps) {
        const engine::Vec2 p = layerPointOf(tap.point);
        const std::size_t before = out.size();
        if (std::fabs(p.x - board.ball.x) <= 23.0f && std::fabs(p.y - board.ball.y) <= 23.0f) {
            out.push_back({tap.frame, -1});
        }
        for (int i = 0; i < board.playerCount; ++i) {
            if (std::fabs(p.x - board.players[i].x) <= 45.0f &&
                std::fabs(p.y - board.players[i].y) <= 45.0f) {
                out.push_back({tap.frame, i});
            }
        }
        if (out.size() == before) {
            out.push_back({tap.frame, board::nothingTapped});
        }
    }
    return out;
}

std::vector<Tap> screenTapsOf(const board::Board& board, const std::vector<board::ModelTap>& taps) {
    std::vector<Tap> out;
    for (const board::ModelTap& t : taps) {
        engine::Vec2 layer{512.0f, 384.0f};
        if (t.player == board::ballTapped) {
            layer = board.ball;
        } else if (t.player >= 0) {
            layer = board.players[t.player];
        }
        out.push_back({t.frame, screenPointOf(layer), ""});
    }
    return out;
}

Comparison compareModelWithGame(LevelStage& stage, int level, const LevelLayout& layout,
                                const std::vector<Tap>& taps) {
    const RunResult real = playTaps(stage, level, layout, taps);
    const board::Board board = board::Board::of(level, layout);
    const board::Playback model = board::playTaps(board, modelTapsOf(board, layout, taps));
    const std::vector<Met> a = ordered(meetingsOf(real));
    const std::vector<Met> b = ordered(meetingsOf(model.events));
    Comparison out;
    out.sameMeetings = a.size() == b.size();
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i].what != b[i].what) {
            out.sameMeetings = false;
            break;
        }
        out.largestFrameOffset =
            std::max(out.largestFrameOffset, std::labs(a[i].frame - b[i].frame));
    }
    std::ostringstream text;
    text << "level " << level << ": " << (out.sameMeetings ? "same" : "DIFFERENT")
         << ", largest frame offset " << out.largestFrameOffset << "\n";
    if (!out.sameMeetings || out.largestFrameOffset > 2) {
        text << "  game: " << listed(a) << "\n  model:" << listed(b) << "\n";
    }
    out.text = text.str();
    return out;
}

} // namespace leveltools
