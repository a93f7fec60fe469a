/*
 * Grows a jagged bolt between two points: each generation splits every segment near its middle, at
 * a random sideways offset, and may sprout a branch there. Branches off the main line are also
 * kept as boughs, whose index marks all that grows from them, so that a jitter can replace one
 * bough and leave the rest. Moving the ends turns and stretches what has grown instead of growing
 * it again, but sets the number of generations for later growth.
 */
#include "graphics/beams/BoltTree.h"

#include <algorithm>
#include <utility>

#include "engine/base/Random.h"

using engine::Vec2;

namespace {
constexpr float k_maxMidpointOffset = 0.13f;  // of a segment's length
constexpr float k_maxSegmentLength = 28.0f;   // points
constexpr int k_maxGenerations = 8;           // the main line then has 256 segments, which always fit
constexpr float k_branchChanceDecay = 0.6f;   // from one generation to the next
constexpr float k_branchLength = 0.6f;        // of the half that it sprouts from
constexpr float k_branchGrowthPerLevel = 1.2f;
constexpr float k_jitterChance = 0.5f;
constexpr float k_jitterDegrees = 3.0f;
constexpr float k_jitterLength = 0.7f;

/// Turns and stretches a vector as much as `by` is turned and stretched from (1, 0).
Vec2 turned(Vec2 vector, Vec2 by) {
    return vector * by.x + vector.perpendicular() * by.y;
}

Vec2 randomTurn(float maxDegrees) {
    return Vec2::fromAngle(engine::toRadians(engine::random::range(-maxDegrees, maxDegrees)));
}

bool catchProbability(float chance) {
    return chance >= 1.0f || engine::random::fraction() < chance;
}

// Refuses zero, infinite and NaN lengths, and those whose square is too small to divide by with
// full precision.
bool isDrawable(Vec2 span) {
    return std::isnormal(span.lengthSquared());
}
}

void BoltTree::setStartAndEnd(Vec2 newStart, Vec2 newEnd) {
    const Vec2 span = end - start;
    const Vec2 newSpan = newEnd - newStart;
    if (!isDrawable(span) || !isDrawable(newSpan)) {
        segments.clear();
        boughs.clear();
    }
    for (auto* list : {&segments, &boughs}) {
        for (BoltSegment& segment : *list) {
            // Dot and cross product over the squared length give the turn and stretch between the
            // spans: (10, 0) to (0, 20) gives (0, 2), a quarter turn at double length.
            const Vec2 change = Vec2{span.dot(newSpan), span.cross(newSpan)} / span.lengthSquared();
            segment.start = newStart + turned(segment.start - start, change);
            segment.end = newStart + turned(segment.end - start, change);
        }
    }
    // Not before the loop, which measures from the old start.
    start = newStart;
    end = newEnd;
    updateNGeneration();
}

void BoltTree::updateNGeneration() {
    // A split at the largest offset makes halves of 0.517 of the length. A bolt of 400 points
    // starts at 413 here, and four halvings bring it to 25.8, below the limit.
    float longest = 2.0f * (end - start).length() * std::hypot(k_maxMidpointOffset, 0.5f);
    for (nGeneration = 0; longest > k_maxSegmentLength && nGeneration < k_maxGenerations; ++nGeneration) {
        longest /= 2.0f;
    }
}

void BoltTree::genSeges() {
    segments.clear();
    boughs.clear();
    if (!isDrawable(end - start)) return;
    genSegesFromBranchSeg({start, end});
    dropTwigsThatDoNotFit();
}

void BoltTree::doJitter() {
    // Taken by value, so that each jitter starts from the stored bough and the shortening does not
    // add up. Regrowing a bough never appends to the list, which keeps this loop valid.
    for (BoltSegment bough : boughs) {
        if (!catchProbability(k_jitterChance)) continue;
        std::erase_if(segments, [&](const BoltSegment& segment) { return segment.bough == bough.bough; });
        bough.end = bough.start + turned(bough.getVec(), randomTurn(k_jitterDegrees)) * k_jitterLength;
        if (bough.birthGeneration < nGeneration) genSegesFromBranchSeg(bough);
    }
    dropTwigsThatDoNotFit();
}

void BoltTree::genSegesFromBranchSeg(const BoltSegment& branch) {
    std::vector<BoltSegment> pieces{branch};
    for (int generation = branch.birthGeneration + 1; generation <= nGeneration; ++generation) {
        // The exchange empties the list for the new generation while the old one is walked.
        for (const BoltSegment& piece : std::exchange(pieces, {})) splitSeg(piece, generation, pieces);
    }
    segments.insert(segments.end(), pieces.begin(), pieces.end());
}

void BoltTree::splitSeg(const BoltSegment& piece, int generation, std::vector<BoltSegment>& result) {
    const float maxOffset = k_maxMidpointOffset * piece.getLen();
    const Vec2 split = piece.getMidPoint() + piece.getRightNormal() * engine::random::range(-maxOffset, maxOffset);
    BoltSegment first = piece;
    BoltSegment second = piece;
    first.end = second.start = split;

    result.push_back(first);
    // The first generation always branches, the second with a chance of 0.6, the third with 0.36.
    if (catchProbability(std::pow(k_branchChanceDecay, static_cast<float>(generation - 1)))) {
        const float length = k_branchLength * std::pow(k_branchGrowthPerLevel, static_cast<float>(piece.branchLevel));
        BoltSegment branch{split, split + turned(first.getVec(), randomTurn(maxBranchDegrees)) * length,
                           piece.branchLevel + 1, generation, piece.bough};
        // Only a branch straight off the main line founds a bough; those that sprout from it
        // inherit its index.
        if (piece.bough == BoltSegment::k_mainLine) {
            branch.bough = static_cast<int>(boughs.size());
            boughs.push_back(branch);
        }
        result.push_back(branch);
    }
    result.push_back(second);
}

void BoltTree::dropTwigsThatDoNotFit() {
    if (std::ssize(segments) <= k_maxSegments) return;
    // Puts the twigs of the highest branch level at the end, where the resize cuts, and the main
    // line first.
    std::ranges::stable_sort(segments, {}, &BoltSegment::branchLevel);
    segments.resize(k_maxSegments);
}
