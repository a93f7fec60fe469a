#pragma once

#include <vector>

#include "engine/base/Geometry.h"

/// A straight piece of a lightning bolt.
struct BoltSegment {
    static constexpr int k_mainLine = -1;

    engine::Vec2 getVec() const { return end - start; }
    float getLen() const { return getVec().length(); }
    engine::Vec2 getDir() const { return getVec().normalized(); }
    engine::Vec2 getRightNormal() const { return -getDir().perpendicular(); }
    engine::Vec2 getMidPoint() const { return (start + end) / 2.0f; }

    engine::Vec2 start;
    engine::Vec2 end;
    int branchLevel = 0;      ///< 0 on the main line, 1 on a branch of it, and so on
    int birthGeneration = 0;  ///< the split at which its branch sprouted
    int bough = k_mainLine;   ///< which branch of the main line it belongs to or hangs from
};

/// The shape of a lightning bolt: a line split again and again at displaced midpoints, sprouting branches as it goes.
class BoltTree {
public:
    static constexpr int k_maxSegments = 693;

    explicit BoltTree(float maxBranchDegrees) : maxBranchDegrees(maxBranchDegrees) {}

    /// Moves, turns and stretches the bolt that there is, without growing it anew.
    void setStartAndEnd(engine::Vec2 newStart, engine::Vec2 newEnd);
    /// Grows a new bolt. There is none between points that coincide or are not finite.
    void genSeges();
    /// Grows about half of the main line's branches anew.
    void doJitter();

    const std::vector<BoltSegment>& getSegments() const { return segments; }
    int getNGeneration() const { return nGeneration; }

private:
    void updateNGeneration();
    void genSegesFromBranchSeg(const BoltSegment& branch);
    void splitSeg(const BoltSegment& piece, int generation, std::vector<BoltSegment>& result);
    void dropTwigsThatDoNotFit();

    std::vector<BoltSegment> segments;
    std::vector<BoltSegment> boughs;  // the main line's branches as they sprouted, before any split
    engine::Vec2 start;
    engine::Vec2 end;
    float maxBranchDegrees;
    int nGeneration = 0;
};
