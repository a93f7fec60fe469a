#pragma once

#include <vector>

/// The waves on a fluid: a row of heights that sway back to rest and spread to their neighbours.
class HeightField {
public:
    /// At least two columns.
    explicit HeightField(int columnCount);

    /// One fixed step.
    void integrate();
    /// Displaces the inner column nearest to a place, given as a fraction of the width.
    void makeSplash(float place, float speed);

    /// In points above the resting level.
    const std::vector<float>& getHeights() const { return current; }

private:
    void verlet();
    void diffuse();

    std::vector<float> previous;
    std::vector<float> current;
};
