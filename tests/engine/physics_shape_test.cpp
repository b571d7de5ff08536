/*
 * Checks the geometry behind contacts at two levels. The first table places a box and a circle in
 * a PhysicsWorld, takes one step and counts the begin events, so scale, rotation and offset pass
 * through the bodies. The second table and the manifold test call collide directly on world
 * shapes, to check overlap of turned boxes and then the normal and depth that part two shapes.
 * Many rows come in pairs that differ in one value and flip the answer, so a transform that is
 * ignored or applied the wrong way fails one of them.
 */
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace engine {
namespace {

// A static box and a static circle placed as a row says; the world must report them exactly
// when the scaled, turned and offset shapes overlap.
struct ShapeCase {
    const char* name;
    Size boxSize;
    // Degrees, positive clockwise with y up. At 45 the long axis runs through (30, -30), which
    // lies 42.4 units along it, within the half length of 50; (30, 30) is then outside.
    float boxRotation;
    // A negative scale mirrors the box but must still give a positive size: -2 makes the half
    // width 100, which covers x = 90.
    float boxScaleX, boxScaleY;
    // Given in the body's own space, so it is scaled and turned with the body: {50, 0} lands at
    // (0, -50) after a turn of 90, and at (100, 0) with x scaled by 2.
    Vec2 boxOffset;
    float circleRadius;
    float circleScale;
    // Near a corner the distance to the corner decides, not the box grown by the radius. From (50,
    // 10), the point (58, 18) is 11.3 away and misses with radius 10, while (56, 16) is 8.5 away
    // and touches.
    Vec2 circleAt;
    bool overlaps;
};

// GoogleTest finds this overload by argument type and prints the row's name in a failure.
void PrintTo(const ShapeCase& row, std::ostream* out) {
    *out << row.name;
}

class PlacedShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PlacedShapes, AreReportedExactlyWhenTheyOverlap) {
    const ShapeCase& row = GetParam();
    PhysicsWorld world;
    int begins = 0;
    world.onContactBegin = [&](PhysicsContact&) {
        ++begins;
        return false;
    };
    PhysicsBody* box = PhysicsBody::createBox(row.boxSize, {}, row.boxOffset);
    box->setDynamic(false);
    box->setContactTestBitmask(1);
    box->setRotation(row.boxRotation);
    box->setScale(row.boxScaleX, row.boxScaleY);
    PhysicsBody* circle = PhysicsBody::createCircle(row.circleRadius);
    circle->setDynamic(false);
    circle->setContactTestBitmask(1);
    circle->setScale(row.circleScale, row.circleScale);
    circle->setPosition(row.circleAt);
    world.addBody(box);
    world.addBody(circle);

    // Neither body is dynamic, so nothing moves, and a single step is enough to report an overlap.
    world.step(1.0f / 60.0f);

    EXPECT_EQ(begins, row.overlaps ? 1 : 0);
}

// The box is 100 x 20 at the origin unless a row says otherwise; circles of radius 0.5 stand
// for points.
INSTANTIATE_TEST_SUITE_P(
    CircleAgainstBox, PlacedShapes,
    ::testing::Values(
        ShapeCase{
            "outside_unturned_inside_turned_45", {100, 20}, 45, 1, 1, {}, 0.5f, 1, {30, -30}, true},
        ShapeCase{"same_point_unturned", {100, 20}, 0, 1, 1, {}, 0.5f, 1, {30, -30}, false},
        ShapeCase{"inside_unturned", {100, 20}, 0, 1, 1, {}, 0.5f, 1, {45, 5}, true},
        ShapeCase{"same_point_turned_45", {100, 20}, 45, 1, 1, {}, 0.5f, 1, {45, 5}, false},
        ShapeCase{"turns_clockwise_not_counter", {100, 20}, 45, 1, 1, {}, 0.5f, 1, {30, 30}, false},
        ShapeCase{"minus_45_turns_counter", {100, 20}, -45, 1, 1, {}, 0.5f, 1, {30, 30}, true},
        ShapeCase{"405_is_45", {100, 20}, 405, 1, 1, {}, 0.5f, 1, {30, -30}, true},
        ShapeCase{"width_scaled", {100, 20}, 0, 2, 1, {}, 0.5f, 1, {90, 0}, true},
        ShapeCase{"width_unscaled", {100, 20}, 0, 1, 1, {}, 0.5f, 1, {90, 0}, false},
        ShapeCase{"flipped_width_scaled", {100, 20}, 0, -2, 1, {}, 0.5f, 1, {90, 0}, true},
        ShapeCase{"height_scaled", {100, 20}, 0, 1, 3, {}, 0.5f, 1, {0, 25}, true},
        ShapeCase{"circle_scaled_reaches", {100, 20}, 0, 1, 1, {}, 10, 2, {0, 29}, true},
        ShapeCase{"circle_unscaled_misses", {100, 20}, 0, 1, 1, {}, 10, 1, {0, 29}, false},
        ShapeCase{"circle_near_corner_misses", {100, 20}, 0, 1, 1, {}, 10, 1, {58, 18}, false},
        ShapeCase{"circle_near_corner_touches", {100, 20}, 0, 1, 1, {}, 10, 1, {56, 16}, true},
        ShapeCase{
            "offset_turns_with_the_body", {10, 10}, 90, 1, 1, {50, 0}, 0.5f, 1, {0, -50}, true},
        ShapeCase{
            "offset_unturned_spot_is_empty", {10, 10}, 90, 1, 1, {50, 0}, 0.5f, 1, {50, 0}, false},
        ShapeCase{
            "offset_scales_with_the_body", {10, 10}, 0, 2, 1, {50, 0}, 0.5f, 1, {100, 0}, true}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

struct BoxPairCase {
    const char* name;
    Vec2 secondAt;
    // At 45 the second box reaches 28.3 along x. At x = 45 its tip is at 16.7, inside the first
    // box's side at 20; at x = 49 it is at 20.7, just outside.
    float secondRotation;
    bool overlaps;
};

void PrintTo(const BoxPairCase& row, std::ostream* out) {
    *out << row.name;
}

class BoxPairs : public ::testing::TestWithParam<BoxPairCase> {};

// A 40 x 40 box at the origin against a second 40 x 40 box.
TEST_P(BoxPairs, OverlapBySeparatingAxes) {
    const BoxPairCase& row = GetParam();
    // The size is given as half extents, so {20, 20} makes a box 40 wide.
    const WorldShape first = WorldShape::box({0, 0}, {20, 20}, 0);
    const WorldShape second = WorldShape::box(row.secondAt, {20, 20}, row.secondRotation);
    EXPECT_EQ(collide(first, second).has_value(), row.overlaps);
    // Swapping the shapes must not change whether they overlap.
    EXPECT_EQ(collide(second, first).has_value(), row.overlaps);
}

// The diamond at (40, 40) overlaps on both axes of the first box; only the diamond's own diagonal
// parts them, 56.6 against a reach of 28.3 + 20. Shared edges count as overlap, so the quarter
// turn at exactly 40 leaves no room for rounding in the rotation.
INSTANTIATE_TEST_SUITE_P(
    Rotated, BoxPairs,
    ::testing::Values(BoxPairCase{"diamond_off_the_corner", {40, 40}, 45, false},
                      BoxPairCase{"diamond_on_the_corner", {30, 30}, 45, true},
                      BoxPairCase{"diamond_tip_into_the_side", {45, 0}, 45, true},
                      BoxPairCase{"diamond_tip_short_of_the_side", {49, 0}, 45, false},
                      BoxPairCase{"edges_touching", {40, 0}, 0, true},
                      BoxPairCase{"quarter_turn_is_exact", {40, 0}, 90, true},
                      BoxPairCase{"apart", {40.01f, 0}, 0, false}),
    [](const ::testing::TestParamInfo<BoxPairCase>& info) { return std::string(info.param.name); });

TEST(Manifold, PointsFromTheFirstShapeToTheSecondWithTheDepthToPartThem) {
    const WorldShape box = WorldShape::box({0, 0}, {20, 10}, 0);

    const auto beside = collide(WorldShape::circle({-25, 0}, 10), box);
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->normal, Vec2(1, 0));
    // The circle reaches x = -15 and the box begins at -20, so they overlap by 5.
    EXPECT_FLOAT_EQ(beside->depth, 5);

    // A centre inside the box leaves through the nearest face, here the top.
    const auto inside = collide(box, WorldShape::circle({15, 6}, 3));
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->normal, Vec2(0, 1));
    // The top is 4 from the centre and the right side 5, so the top wins; the depth adds the
    // radius, 4 + 3 = 7.
    EXPECT_FLOAT_EQ(inside->depth, 7);

    const auto boxes = collide(box, WorldShape::box({0, -18}, {20, 10}, 0));
    ASSERT_TRUE(boxes);
    EXPECT_EQ(boxes->normal, Vec2(0, -1));
    // Half heights 10 + 10 less the distance of 18 leave 2, far less than the 40 of overlap along
    // x, so y is the axis chosen.
    EXPECT_FLOAT_EQ(boxes->depth, 2);
}

} // namespace
} // namespace engine
