// The rework that keeps its source's board: level 123 on level 83's.

#include "Lattice.h"
#include "NearCopy.h"

#include "play/levels/LevelCatalogue.h"
#include "play/levels/LevelLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace leveltools;
using engine::Vec2;

bool onTheLattice(Vec2 p) {
    return std::count(std::begin(latticeX), std::end(latticeX), p.x) == 1 &&
           std::count(std::begin(latticeY), std::end(latticeY), p.y) == 1;
}

int moved(const LevelLayout& copy, const LevelLayout& source) {
    int count = 0;
    for (std::size_t s = 0; s < source.stars.size(); ++s) {
        count += copy.stars[s] == source.stars[s] ? 0 : 1;
    }
    count += copy.gate && copy.gate->toggleSwitch != source.gate->toggleSwitch ? 1 : 0;
    count += copy.key && *copy.key != *source.key ? 1 : 0;
    return count;
}

TEST(NearCopy, KeepsTheBoardAndMovesTheBallTheMagnetAndTwoPieces) {
    const LevelLayout& source = *findLevelLayout(83);
    int made = 0;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        const std::optional<LevelLayout> copy = nearCopy(123, source, random);
        if (!copy) {
            continue;
        }
        ++made;
        ASSERT_EQ(copy->players.size(), source.players.size());
        for (std::size_t p = 0; p < source.players.size(); ++p) {
            EXPECT_EQ(copy->players[p].position, source.players[p].position) << seed;
            EXPECT_EQ(copy->players[p].rotation, source.players[p].rotation) << seed;
        }
        EXPECT_EQ(copy->obstacles.size(), source.obstacles.size());
        EXPECT_EQ(copy->gears.size(), source.gears.size());
        EXPECT_EQ(copy->goal, source.goal);
        ASSERT_TRUE(copy->magnet.has_value());
        EXPECT_TRUE(onTheLattice(*copy->magnet)) << seed;
        EXPECT_NE(copy->ball, source.ball) << seed;
        EXPECT_TRUE(onTheLattice(copy->ball)) << seed;
        EXPECT_EQ(moved(*copy, source), 2) << seed;
        EXPECT_EQ(copy->goalScale, tabledScale(123, ScaledPiece::Goal));
    }
    EXPECT_GT(made, 0);
}

} // namespace
