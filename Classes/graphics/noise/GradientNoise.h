#pragma once

#include <array>
#include <vector>

/// Smooth noise from random gradients on a lattice that repeats every `period` units.
class GradientNoise {
public:
    using Point2 = std::array<float, 2>;
    using Point3 = std::array<float, 3>;

    /// Reseeds the shared generator and draws the tables from it. The period is a power of two.
    GradientNoise(int period, long seed);

    float noise1(float x) const;
    float noise2(const Point2& point) const;
    float noise3(const Point3& point) const;

    /// Both scale a vector to length 1; the zero vector stays as it is.
    static void normalize2(Point2& vector);
    static void normalize3(Point3& vector);

private:
    /// Where a coordinate lies along one axis.
    struct Span {
        int cell;
        float offset;
        float blend;
    };

    Span locate(float coordinate) const;
    int shuffled(int index) const { return permutation[index & mask]; }

    int mask;
    std::vector<int> permutation;
    std::vector<float> gradients1;
    std::vector<Point2> gradients2;
    std::vector<Point3> gradients3;
};
