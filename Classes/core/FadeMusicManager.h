#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/scene/Scheduler.h"

/// Plays the background music: a track fades in, and fades out before the next one starts.
/// Callers test GameOptions::s_musicActive first.
class FadeMusicManager : public Singleton<FadeMusicManager>, public engine::Schedulable {
public:
    static void init() { getInstance(); }
    static void finish() { destroyInstance(); }

    /// While another track is current, the last one asked for waits until that has faded out.
    static void fadeInBackgroundMusic(const std::string& path, bool loop);
    static void fadeOutAndStopBackgroundMusic();
    static void stopBackgroundMusic();
    const std::string& getCurrentTrack() const { return currentTrack; }

private:
    void start(std::string path, bool loop);
    void beginFadeOut();
    void fadeIn(float dt);
    void fadeOut(float dt);

    std::string currentTrack;
    std::string queuedTrack;
    bool queuedLoop = false;
};
