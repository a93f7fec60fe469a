/*
 * Starts a small level and checks the graph that the path finder builds over it: edges between
 * standing places for walkers, grid cells for flyers, and the file that caches the graph. SetUp()
 * starts the level, and the tests look up nodes by world position or by column and row, so their
 * numbers depend on the map drawn there.
 */
#include <gmock/gmock.h>

#include "ai/pathfinding/AStarPathFinder.h"
#include "app/DataFolder.h"
#include "level/LevelGrid.h"
#include "tests/support/LevelTest.h"

namespace {
class PathFinding : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // One character is one unit, and the bottom row spans y 0 to 1. Standing on the floor is
        // thus y 1.5 and on the left ledge, four blocks higher, y 5.5. The floor has a gap from x
        // 9 to 11, and the wall fills column 18.
        start({.rows = {
                   "                  #     ",
                   "                  #     ",
                   "###               #     ",
                   "###               #     ",
                   "###               #     ",
                   "###  P            #     ",
                   "#########  #############",
               }});
    }

    AStarPathFinder& finder() { return *objects().getLevelGrid()->getPathFinder(); }
    AStarNode* stand(float x, float y = 1.5f) { return finder().nodeClosestToPoint({x, y}); }

    AStarEdgePlatformer* edge(AStarNode* from, AStarNode* to) {
        for (const auto& candidate : from->edges) {
            if (candidate->to == to) return static_cast<AStarEdgePlatformer*>(candidate.get());
        }
        return nullptr;
    }

    std::string cache() { return engine::files::read(dataFolder() + "testPath.xml").value_or(""); }
};
}

TEST_F(PathFinding, JoinsStandingPlacesByWalksFallsAndJumps) {
    EXPECT_EQ(AStarNode({1.5f, 2.5f}, 0, 0).id, -598145045);
    EXPECT_EQ(edge(stand(4.5f), stand(5.5f))->type, EDGE_WALK);
    EXPECT_EQ(edge(stand(2.5f, 5.5f), stand(3.5f))->type, EDGE_FALL);
    EXPECT_EQ(edge(stand(3.5f), stand(2.5f, 5.5f)), nullptr) << "a fall has no jump back";
    EXPECT_EQ(edge(stand(17.5f), stand(14.5f))->type, EDGE_JUMP);

    const AStarEdgePlatformer* hop = edge(stand(12.5f), stand(14.5f));
    ASSERT_EQ(hop->jumpVelocities.size(), 4);
    // These fit a flat jump of 2 units: under a gravity of 10, rising at 2.89672 gives 0.579
    // seconds in the air, and 3.45218 times that is 2.0.
    EXPECT_NEAR(hop->jumpVelocities[0].x, 3.45218f, 1e-4);
    EXPECT_NEAR(hop->jumpVelocities[0].y, 2.89672f, 1e-4);
}

TEST_F(PathFinding, AJumpTakesTheFirstFlightThatIsFree) {
    AStarEdgePlatformer* hop = edge(stand(8.5f), stand(11.5f));
    const auto findsPath = [&] {
        AStarPath path;
        return AStarNode::findPath(hop->from, hop->to, path, AStarNode::PATH_PLATFORMER) && path.top() == hop;
    };
    ASSERT_TRUE(findsPath());
    EXPECT_EQ(hop->chosenVelocity, 0);

    // Blocks the gap at the height of the start, where the first flight passes, so the search must
    // settle on a later one. With the whole column closed below, no flight is left.
    finder().getGridNode(9, hop->from->row)->setActive(false);
    ASSERT_TRUE(findsPath());
    EXPECT_GT(hop->chosenVelocity, 0);

    for (int row = 0; row < LevelGrid::s_mapHeight; ++row) finder().getGridNode(9, row)->setActive(false);
    EXPECT_FALSE(findsPath());
}

TEST_F(PathFinding, AFlyerGoesRoundAWall) {
    const int row = stand(17.5f)->row;
    AStarNode* from = finder().getGridNode(17, row);
    AStarPath path;
    EXPECT_FALSE(AStarNode::findPath(from, from, path, AStarNode::PATH_GRID));
    EXPECT_FALSE(AStarNode::findPath(from, finder().getGridNode(18, row), path, AStarNode::PATH_GRID));
    ASSERT_TRUE(AStarNode::findPath(from, finder().getGridNode(19, row), path, AStarNode::PATH_GRID));
    // Six cells up, two across above the wall and six down, without diagonal steps.
    EXPECT_EQ(path.size(), 6 + 2 + 6);
    EXPECT_EQ(path.top()->from, from);
}

TEST_F(PathFinding, TheCacheReadsBackWholeAndAForeignOneIsRefused) {
    const std::string written = cache();
    ASSERT_TRUE(finder().loadPlatformerNodes("testPath"));
    ASSERT_TRUE(finder().savePlatformerNodes("testPath"));
    EXPECT_EQ(cache(), written);

    for (const auto& [good, bad] :
         {std::pair{"<attrib_row>", "<attrib_row>9"}, {"{{", "{{7,"}, {"</pathEdges>", "<"}}) {
        // Each round damages a fresh copy. A refused file must leave no half-read nodes behind.
        std::string broken = written;
        broken.replace(broken.find(good), std::string(good).size(), bad);
        engine::files::writeAtomically(dataFolder() + "testPath.xml", broken);
        EXPECT_FALSE(finder().loadPlatformerNodes("testPath")) << bad;
        EXPECT_TRUE(finder().getPlatformerNodes().empty());
    }
}

TEST_F(PathFinding, AMapNamedWithItsFolderKeepsItsCacheUnderItsPlainName) {
    start({.file = "rooms/test.tmx"});
    EXPECT_FALSE(cache().empty());
    for (const char* level : {"test.tmx", "rooms/test.tmx", "../../test.tmx", "/tmp/test.tmx"}) {
        // Folders and extension are dropped and "Path" is appended.
        EXPECT_EQ(LevelGrid::pathCacheName(level), "testPath") << level;
    }
}
