#pragma once

// One-dimensional value noise, for things that drift and flicker.

/// A hash of n in (-1, 1].
float noise(int n);
float smoothedNoise1D(int n);
float cosineInterpolate(float a, float b, float t);
float interpolatedNoise1D(float x);
/// Octaves of interpolated noise, each twice as fine and `persistence` times as strong as the last.
float perlinNoise1D(float x, float persistence, int octaves);
