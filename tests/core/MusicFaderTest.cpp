/*
 * Plays tracks through the fader, lets game time run and reads the music's state back from the
 * audio layer and the recording driver. Each play() both makes a request and advances the clock,
 * so the seconds passed decide which phase of a fade the next request interrupts.
 */
#include "core/FadeMusicManager.h"
#include "engine/audio/Audio.h"
#include "tests/support/GameTest.h"

using namespace engine;

class MusicFaderTest : public GameTest {
protected:
    void play(const char* file, float seconds) {
        FadeMusicManager::fadeInBackgroundMusic(file, true);
        runSeconds(seconds);
    }
};

TEST_F(MusicFaderTest, OneTrackFadesOutBeforeTheNextFadesIn) {
    play("menuTheme.mp3", 1.0f);
    play("bossTheme.mp3", 0.15f);
    // Sampled 0.45, 0.75, 1.05, 1.35 and 1.65 seconds after the boss theme is requested. An empty
    // value means that no music plays, which differs from 0.0, a track playing silently.
    const std::optional<float> volumes[] = {0.4f, std::nullopt, 0.0f, 0.6f, 1.0f};
    for (const auto volume : volumes) {
        runSeconds(0.3f);
        ASSERT_EQ(audio::isMusicPlaying(), volume.has_value());
        EXPECT_NEAR(volume ? audio::getMusicVolume() : 0.0f, volume.value_or(0.0f), 0.04f);
    }
}

TEST_F(MusicFaderTest, TheLastRequestWinsHoweverSoonItComes) {
    play("menuTheme.mp3", 0.1f);
    play("snowTheme.mp3", 0.7f);
    play("cavesTheme.mp3", 0.1f);
    play("bossTheme.mp3", 2.0f);
    EXPECT_EQ(driver->timesPlayed("cavesTheme.mp3"), 0);
    EXPECT_EQ(driver->timesPlayed("bossTheme.mp3"), 1);
    EXPECT_EQ(audio::getMusicVolume(), 1.0f);

    // The stop comes 0.1 seconds after a new request, so it must cancel that request as well as
    // silence the boss theme.
    play("snowTheme.mp3", 0.1f);
    FadeMusicManager::fadeOutAndStopBackgroundMusic();
    runSeconds(2.0f);
    EXPECT_FALSE(audio::isMusicPlaying());
}
