/*
 * Plays effects and music through SDL_mixer while keeping its own account of each sound. Opening
 * tries the real device and then the dummy one; playing an effect decodes its file on first use,
 * takes a voice and notes the length, and endFrame counts the remaining time down. A voice and the
 * mixer channel of the same index form a pair, so pausing, resuming and stopping change both. The
 * state sits in one shared Mixer, which close resets.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include "engine/base/Lasting.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

// What is playing is worked out from the frame times, not asked of the mixer, so that the game runs alike with and
// without a device.
namespace engine::audio {
namespace {
constexpr int k_sampleRate = 44100;
constexpr int k_speakers = 2;
constexpr int k_bufferSamples = 1024;
// 44100 * 2 * 2 = 176400, which turns the length of a decoded chunk into seconds.
constexpr int k_bytesPerSecond = k_sampleRate * k_speakers * sizeof(Sint16);
constexpr int k_voiceCount = 48;
constexpr int k_effectVolume = MIX_MAX_VOLUME / 2;  // headroom for many effects at once
constexpr int k_musicVolume = MIX_MAX_VOLUME / 2;
constexpr int k_longestKeptSeconds = 8;
constexpr int k_forever = -1;

template <class T, void (*free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(free), free>>;

// A default Playback is already over, which is how a free voice is marked. A loop is never over by
// time, though its secondsLeft goes on falling below zero.
struct Playback {
    std::string file;
    float secondsLeft = 0.0f;
    bool loop = false;
    bool paused = false;
    SoundId id = k_noSound;

    bool isOver() const { return !loop && secondsLeft <= 0.0f; }
    void advance(float dt) { secondsLeft -= paused ? 0.0f : dt; }
};

struct Mixer {
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;  // null for a file that failed
    std::array<Playback, k_voiceCount> voices;                       // one for each of the mixer's channels
    Owned<Mix_Music, Mix_FreeMusic> track;
    Playback music;
    std::vector<std::string> starting;
    std::vector<std::string> started;
    float musicVolume = 1.0f;
    SoundId lastId = k_noSound;
    bool isOpen = false;
    bool audible = false;
};
Lasting<Mixer> s_mixer;

bool openDevice(const char* driver) {
    // SDL picks the driver as the subsystem starts, so the variable has to be set first.
    if (driver) SDL_setenv("SDL_AUDIODRIVER", driver, true);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 allows no change of format, so k_bytesPerSecond holds for what is decoded.
    if (Mix_OpenAudioDevice(k_sampleRate, AUDIO_S16SYS, k_speakers, k_bufferSamples, nullptr, 0) == 0) return true;
    // Lets a second attempt with another driver start the subsystem anew.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

template <class Sound>
Sound* load(const std::string& file, Sound* (*decode)(SDL_RWops*, int)) {
    if (!s_mixer->isOpen) return nullptr;
    const std::string path = files::findAsset(file);
    files::reportRead(file);
    Sound* sound = path.empty() ? nullptr : decode(SDL_RWFromFile(path.c_str(), "rb"), true);
    if (!sound) logError(path.empty() ? "Cannot find the sound " : "Cannot decode the sound ", file);
    return sound;
}

Mix_Chunk* effectFor(const std::string& file) {
    const auto [entry, isNew] = s_mixer->effects.try_emplace(file);
    // A failed file stays as a null entry, so it is neither read nor logged again until
    // purgeEffects or close drops it.
    if (isNew) entry->second.reset(load(file, Mix_LoadWAV_RW));
    return entry->second.get();
}

/// A free voice, or else the one-shot that is nearest its end; a loop is the last to be given up.
int voiceToUse() {
    // Pairs compare loop first, and false sorts before true. Given a finished voice at -0.1,
    // one-shots with 0.2 and 3 seconds left and a loop, the finished one is taken first, then the
    // one with 0.2.
    const auto worth = [](const Playback& voice) { return std::pair(voice.loop, voice.secondsLeft); };
    return static_cast<int>(std::ranges::min_element(s_mixer->voices, {}, worth) - s_mixer->voices.begin());
}

template <class Change>
void changeVoices(std::optional<SoundId> only, Change change) {
    for (int channel = 0; channel < k_voiceCount; ++channel) {
        Playback& voice = s_mixer->voices[channel];
        // Without an id, voice.id is compared with itself and each live voice matches. Finished
        // voices are skipped, so a stale id or k_noSound changes nothing.
        if (!voice.isOver() && only.value_or(voice.id) == voice.id) change(voice, channel);
    }
}

void pauseVoice(Playback& voice, int channel) {
    voice.paused = true;
    Mix_Pause(channel);
}

void resumeVoice(Playback& voice, int channel) {
    voice.paused = false;
    Mix_Resume(channel);
}

void stopVoice(Playback& voice, int channel) {
    // Clears loop as well, which getLoopingEffects relies on.
    voice = {};
    Mix_HaltChannel(channel);
}
}

void open(bool audible) {
    s_mixer->audible = audible && openDevice(nullptr);
    // The silent device still lets files be decoded, and so checked and measured.
    s_mixer->isOpen = s_mixer->audible || openDevice("dummy");
    if (!s_mixer->isOpen) return;
    Mix_AllocateChannels(k_voiceCount);
    Mix_Volume(-1, k_effectVolume);
    setMusicVolume(s_mixer->musicVolume);
}

void close() {
    // Read before the reset, which also frees the chunks and the track while the mixer is still
    // open.
    const bool wasOpen = s_mixer->isOpen;
    *s_mixer = {};
    if (!wasOpen) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void endFrame(float dt) {
    s_mixer->started = std::exchange(s_mixer->starting, {});
    s_mixer->music.advance(dt);
    for (Playback& voice : s_mixer->voices) voice.advance(dt);
}

void preloadEffect(const std::string& file) {
    effectFor(file);
}

SoundId playEffect(const std::string& file, bool loop) {
    Mix_Chunk* effect = effectFor(file);
    if (!effect) return k_noSound;
    // The same sound started many times in one frame would only add up to a clipped, louder one.
    const bool doubled = !loop && std::ranges::find(s_mixer->starting, file) != s_mixer->starting.end();
    // A doubled sound still gets a voice, an id and a length; it is just not heard.
    const int channel = voiceToUse();
    const float seconds = static_cast<float>(effect->alen) / k_bytesPerSecond;
    s_mixer->voices[channel] = {file, seconds, loop, false, ++s_mixer->lastId};
    s_mixer->starting.push_back(file);
    // The voice may have been taken from a sound that is still running, and a doubled start would
    // not replace it.
    Mix_HaltChannel(channel);
    if (s_mixer->audible && !doubled) Mix_PlayChannel(channel, effect, loop ? k_forever : 0);
    return s_mixer->lastId;
}

bool isEffectPlaying(SoundId id) {
    return std::ranges::any_of(s_mixer->voices,
                               [&](const Playback& voice) { return voice.id == id && !voice.isOver(); });
}

void pauseEffect(SoundId id) {
    changeVoices(id, pauseVoice);
}

void resumeEffect(SoundId id) {
    changeVoices(id, resumeVoice);
}

void stopEffect(SoundId id) {
    changeVoices(id, stopVoice);
}

void pauseAllEffects() {
    changeVoices(std::nullopt, pauseVoice);
}

void resumeAllEffects() {
    changeVoices(std::nullopt, resumeVoice);
}

void stopAllEffects() {
    changeVoices(std::nullopt, stopVoice);
    // A soundtrack is megabytes once decoded, and seldom heard twice.
    std::erase_if(s_mixer->effects, [](const auto& entry) {
        // Above 8 * 176400 = 1411200 bytes the chunk goes, and the next play decodes it again.
        // Null entries stay.
        return entry.second && entry.second->alen > k_longestKeptSeconds * k_bytesPerSecond;
    });
}

void purgeEffects() {
    // Keeps the chunks that a live voice, paused or not, still uses; freeing one would cut it off.
    std::erase_if(s_mixer->effects, [](const auto& entry) {
        return std::ranges::none_of(
            s_mixer->voices, [&](const Playback& voice) { return !voice.isOver() && voice.file == entry.first; });
    });
}

void playMusic(const std::string& file, bool loop) {
    stopMusic();
    s_mixer->track.reset(load(file, Mix_LoadMUS_RW));
    if (!s_mixer->track) return;
    s_mixer->music = {file, static_cast<float>(Mix_MusicDuration(s_mixer->track.get())), loop};
    s_mixer->starting.push_back(file);
    if (s_mixer->audible) Mix_PlayMusic(s_mixer->track.get(), loop ? k_forever : 0);
}

void stopMusic() {
    s_mixer->music = {};
    // Freeing the track also halts it.
    s_mixer->track.reset();
}

void pauseMusic() {
    s_mixer->music.paused = true;
    if (s_mixer->audible) Mix_PauseMusic();
}

void resumeMusic() {
    s_mixer->music.paused = false;
    if (s_mixer->audible) Mix_ResumeMusic();
}

bool isMusicPlaying() {
    return !s_mixer->music.isOver() && !s_mixer->music.paused;
}

void setMusicVolume(float volume) {
    s_mixer->musicVolume = std::clamp(volume, 0.0f, 1.0f);
    // The mixer takes whole steps, here up to 64: 0.33 becomes 21. The exact value is kept apart
    // for getMusicVolume.
    if (s_mixer->audible) Mix_VolumeMusic(static_cast<int>(s_mixer->musicVolume * k_musicVolume));
}

float getMusicVolume() {
    return s_mixer->musicVolume;
}

const std::vector<std::string>& getStartedThisFrame() {
    return s_mixer->started;
}

std::vector<std::string> getLoopingEffects() {
    std::vector<std::string> looping;
    for (const Playback& voice : s_mixer->voices) {
        // One entry for each voice, so a file looping twice appears twice; paused loops count.
        if (voice.loop) looping.push_back(voice.file);
    }
    return looping;
}

}
