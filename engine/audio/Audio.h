#pragma once

#include <string>
#include <vector>

/// Music and sound effects. Without a device everything behaves the same, in silence.
namespace engine::audio {

/// Names one playing of an effect. A stale id is harmless.
using SoundId = unsigned;
constexpr SoundId k_noSound = 0;

void preloadEffect(const std::string& file);
SoundId playEffect(const std::string& file, bool loop = false);
bool isEffectPlaying(SoundId id);
void pauseEffect(SoundId id);
void resumeEffect(SoundId id);
void stopEffect(SoundId id);
void pauseAllEffects();
void resumeAllEffects();
void stopAllEffects();
/// Forgets the decoded effects that are not playing, for the next level to preload what it needs.
void purgeEffects();

void playMusic(const std::string& file, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// False while paused, and once a track that does not loop has ended.
bool isMusicPlaying();
/// Clamped to 0 to 1; reads back exactly.
void setMusicVolume(float volume);
float getMusicVolume();

/// The files of the effects and the music started in the last whole frame, or by the input before it.
const std::vector<std::string>& getStartedThisFrame();
/// The files of the looping effects that have not been stopped.
std::vector<std::string> getLoopingEffects();

// For the runtime.
void open(bool audible);
void endFrame(float dt);
void close();

}
