/*
 * Changes background tracks by stepping the volume in scheduled ticks. currentTrack is the one
 * being played and queuedTrack the one to follow; while a track is current, a request only records
 * the next one and begins the fade out. The fadeOut tick makes the change after the music has
 * stopped.
 */
#include "core/FadeMusicManager.h"

#include "engine/audio/Audio.h"

using namespace engine;

namespace {

constexpr float k_tickSeconds = 0.3f;
constexpr float k_volumePerSecond = 2.0f;
constexpr const char* k_fadingIn = "fadingIn";
constexpr const char* k_fadingOut = "fadingOut";

}

void FadeMusicManager::fadeInBackgroundMusic(const std::string& path, bool loop) {
    FadeMusicManager& fader = *getInstance();
    if (fader.currentTrack.empty()) return fader.start(path, loop);

    fader.queuedTrack = path;
    fader.queuedLoop = loop;
    fader.beginFadeOut();
}

void FadeMusicManager::fadeOutAndStopBackgroundMusic() {
    FadeMusicManager& fader = *getInstance();
    // Without this, fadeOut would start the waiting track at the end.
    fader.queuedTrack.clear();
    if (!fader.currentTrack.empty()) fader.beginFadeOut();
}

void FadeMusicManager::stopBackgroundMusic() {
    FadeMusicManager& fader = *getInstance();
    if (fader.currentTrack.empty()) return;
    fader.unscheduleAll();
    fader.currentTrack.clear();
    audio::stopMusic();
}

// The path is taken by value because fadeOut passes queuedTrack itself, which is cleared below.
void FadeMusicManager::start(std::string path, bool loop) {
    audio::setMusicVolume(0.0f);
    audio::playMusic(path, loop);
    schedule(k_fadingIn, k_tickSeconds, [this](float dt) { fadeIn(dt); });
    currentTrack = std::move(path);
    queuedTrack.clear();
}

void FadeMusicManager::beginFadeOut() {
    unschedule(k_fadingIn);
    schedule(k_fadingOut, k_tickSeconds, [this](float dt) { fadeOut(dt); });
}

void FadeMusicManager::fadeIn(float dt) {
    if (audio::getMusicVolume() == 1.0f) return unschedule(k_fadingIn);
    audio::setMusicVolume(audio::getMusicVolume() + k_volumePerSecond * dt);
}

void FadeMusicManager::fadeOut(float dt) {
    if (audio::isMusicPlaying() && audio::getMusicVolume() > 0.0f) {
        // A tick of 0.3 seconds lowers the volume by 0.6: from 1 it goes to 0.4, and the next step
        // would pass zero, so the music stops.
        const float volume = audio::getMusicVolume() - k_volumePerSecond * dt;
        return volume > 0.0f ? audio::setMusicVolume(volume) : audio::stopMusic();
    }
    // Also unschedules this fade, but leaves queuedTrack alone so that it can be started next.
    stopBackgroundMusic();
    if (!queuedTrack.empty()) start(queuedTrack, queuedLoop);
}
