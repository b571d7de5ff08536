#include "platform/sdl/FrameChanges.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// How far ahead a call is looked for when the two frames part: an item that came or went in
// between (a particle, a label's letter) leaves the rest matched.
constexpr std::size_t kLookAhead = 32;
// Each region drawn costs some calls into SDL whatever its size, about as much as drawing this
// many pixels more: two regions closer than that are drawn as one.
constexpr long long kPixelsPerRegion = 3000;
// Past this many marks one rectangle around them all is drawn; past this many regions once
// they are merged, the closest ones are drawn as one.
constexpr std::size_t kMostMarks = 512;
constexpr std::size_t kMostRegions = 32;

std::uint64_t hashOf(std::span<const std::uint32_t> words) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint32_t word : words) {
        hash = (hash ^ word) * 1099511628211ull;
    }
    return hash;
}

SDL_Rect unionOf(const SDL_Rect& one, const SDL_Rect& other) {
    SDL_Rect both{};
    SDL_UnionRect(&one, &other, &both);
    return both;
}

SDL_Rect around(const std::vector<SDL_Rect>& rects) {
    SDL_Rect all = rects.front();
    for (const SDL_Rect& rect : rects) {
        all = unionOf(all, rect);
    }
    return all;
}

long long areaOf(const SDL_Rect& rect) {
    return static_cast<long long>(rect.w) * rect.h;
}

// Overlapping rectangles become one, until none overlap: a pixel drawn again twice would be
// blended twice. Close ones become one too, where drawing the pixels between them costs less
// than drawing a region more.
void mergeOverlapping(std::vector<SDL_Rect>& rects) {
    const auto worthMerging = [](const SDL_Rect& one, const SDL_Rect& other) {
        return SDL_HasIntersection(&one, &other) ||
               areaOf(unionOf(one, other)) - areaOf(one) - areaOf(other) <= kPixelsPerRegion;
    };
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size();) {
                if (worthMerging(rects[i], rects[j])) {
                    rects[i] = unionOf(rects[i], rects[j]);
                    rects[j] = rects.back();
                    rects.pop_back();
                    merged = true;
                    j = i + 1;
                } else {
                    ++j;
                }
            }
        }
    }
}

// The two rectangles whose union adds the fewest pixels become one.
void mergeCheapestPair(std::vector<SDL_Rect>& rects) {
    std::size_t first = 0;
    std::size_t second = 1;
    long long cheapest = -1;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const long long added =
                areaOf(unionOf(rects[i], rects[j])) - areaOf(rects[i]) - areaOf(rects[j]);
            if (cheapest < 0 || added < cheapest) {
                cheapest = added;
                first = i;
                second = j;
            }
        }
    }
    rects[first] = unionOf(rects[first], rects[second]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
}

std::vector<SDL_Rect> simplified(std::vector<SDL_Rect> marks, int width, int height) {
    if (marks.empty()) {
        return marks;
    }
    const SDL_Rect whole{0, 0, width, height};
    if (marks.size() > kMostMarks) {
        marks = {around(marks)};
    }
    mergeOverlapping(marks);
    while (marks.size() > kMostRegions) {
        mergeCheapestPair(marks);
        mergeOverlapping(marks);
    }
    long long area = 0;
    for (const SDL_Rect& rect : marks) {
        area += areaOf(rect);
    }
    if (2 * area >= static_cast<long long>(width) * height) {
        return {whole};
    }
    return marks;
}

} // namespace

void DrawList::clear() {
    items_.clear();
    words_.clear();
}

void DrawList::add(std::span<const std::uint32_t> words, const SDL_Rect& bounds) {
    items_.push_back({hashOf(words), words_.size(), words.size(), bounds});
    words_.insert(words_.end(), words.begin(), words.end());
}

bool DrawList::same(std::size_t index, const DrawList& other, std::size_t otherIndex) const {
    const Item& mine = items_[index];
    const Item& theirs = other.items_[otherIndex];
    return mine.hash == theirs.hash && mine.wordCount == theirs.wordCount &&
           std::memcmp(words_.data() + mine.firstWord, other.words_.data() + theirs.firstWord,
                       mine.wordCount * sizeof(std::uint32_t)) == 0;
}

std::vector<SDL_Rect> changedRegions(const DrawList& before, const DrawList& now, int width,
                                     int height) {
    const SDL_Rect whole{0, 0, width, height};
    std::vector<SDL_Rect> marks;
    const auto mark = [&](const SDL_Rect& bounds) {
        SDL_Rect inside{};
        if (SDL_IntersectRect(&bounds, &whole, &inside)) {
            marks.push_back(inside);
        }
    };
    // Calls matched in order; whatever one frame has between two matches is marked.
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < before.size() && j < now.size()) {
        if (before.same(i, now, j)) {
            ++i;
            ++j;
            continue;
        }
        std::size_t later = i + 1;
        const std::size_t beforeEnd = std::min(before.size(), i + 1 + kLookAhead);
        while (later < beforeEnd && !before.same(later, now, j)) {
            ++later;
        }
        if (later < beforeEnd) {
            for (; i < later; ++i) {
                mark(before.bounds(i));
            }
            continue;
        }
        later = j + 1;
        const std::size_t nowEnd = std::min(now.size(), j + 1 + kLookAhead);
        while (later < nowEnd && !before.same(i, now, later)) {
            ++later;
        }
        if (later < nowEnd) {
            for (; j < later; ++j) {
                mark(now.bounds(j));
            }
            continue;
        }
        mark(before.bounds(i++));
        mark(now.bounds(j++));
    }
    for (; i < before.size(); ++i) {
        mark(before.bounds(i));
    }
    for (; j < now.size(); ++j) {
        mark(now.bounds(j));
    }
    return simplified(std::move(marks), width, height);
}

} // namespace platform
