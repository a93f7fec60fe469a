#pragma once

/// The one 48-bit generator. Everything random draws from it, so that a run repeats exactly.
namespace engine::random {

void seed(long value);

/// Seeds from the wall clock, or with the fixed seed when one is set.
void seedFromClock();
void setFixedSeed(long value);

/// 0 to 2^31 - 1: the sequence of lrand48.
long next();

/// 0 to 1, both included, from the low 15 bits of next().
float fraction();

/// low + fraction() * (high - low).
float range(float low, float high);

/// next() % count; 0 when count is not positive.
int below(int count);

}
