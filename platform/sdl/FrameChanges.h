#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// What a frame drew, call by call: for each call the words that say exactly how it draws
// (which image, from where, to where, tinted and blended how) and the output pixels it may
// touch. Two calls with the same words put the same pixels over the same pixels below.
class DrawList {
public:
    void clear();
    void add(std::span<const std::uint32_t> words, const SDL_Rect& bounds);

    std::size_t size() const { return items_.size(); }
    const SDL_Rect& bounds(std::size_t index) const { return items_[index].bounds; }
    bool same(std::size_t index, const DrawList& other, std::size_t otherIndex) const;

private:
    struct Item {
        std::uint64_t hash = 0;
        std::size_t firstWord = 0;
        std::size_t wordCount = 0;
        SDL_Rect bounds{};
    };
    std::vector<Item> items_;
    std::vector<std::uint32_t> words_;
};

// The parts of a `width` x `height` output in which the frame drawn by `now` can differ from
// the one drawn by `before`: disjoint rectangles inside the output, none when the two drew the
// same. Every call of one that the other lacks (moved, turned, faded, come or gone) marks the
// pixels it touches, and so does one that moved in the order of the calls. Many scattered
// changes, or ones covering much of the output, become the whole output, which is then drawn
// at once rather than piece by piece.
std::vector<SDL_Rect> changedRegions(const DrawList& before, const DrawList& now, int width,
                                     int height);

} // namespace platform
