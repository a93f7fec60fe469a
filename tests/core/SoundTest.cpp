/*
 * Checks that a looping sound starts at most once, stops with the object that owns it, and is
 * reported as ownerless if it was started directly through the audio layer.
 */
#include <gmock/gmock.h>

#include "core/Sound.h"
#include "engine/audio/Audio.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {
constexpr const char* k_loop = "sounds/vehicles/car_idle_loop.wav";
using SoundTest = GameTest;
}

TEST_F(SoundTest, ALoopPlaysOnceEndsWithItsOwnerAndIsOwnerlessOnlyWhenNothingHoldsIt) {
    {
        // The inner block ends this object's life before the next check, so its destructor has to
        // stop the loop.
        LoopingSound hum(k_loop);
        hum.play();
        hum.play();
        EXPECT_THAT(engine::audio::getLoopingEffects(), ElementsAre(k_loop));
        EXPECT_THAT(LoopingSound::findOwnerless(), IsEmpty());
    }
    EXPECT_THAT(engine::audio::getLoopingEffects(), IsEmpty());

    const engine::audio::SoundId stray = engine::audio::playEffect(k_loop, true);
    EXPECT_THAT(LoopingSound::findOwnerless(), ElementsAre(k_loop));
    engine::audio::stopEffect(stray);
    EXPECT_THAT(LoopingSound::findOwnerless(), IsEmpty());
}
