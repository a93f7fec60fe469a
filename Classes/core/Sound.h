#pragma once

#include "core/NonCopiable.h"

#include <string>
#include <vector>

struct b2Vec2;

/// Plays an effect once, if sound is on. An empty file name plays nothing.
void playSound(const std::string& file);

/// The same, for a caller that may cut it short: the id for engine::audio::stopEffect, or k_noSound.
unsigned startSound(const std::string& file);

/// How near the enemies' target must be to hear an effect of the level, unless the effect says otherwise.
constexpr float k_earshotSquared = 100.0f;  // square metres

/// The same, but only while the enemies' target is closer to the position than that (square metres).
void playSoundNearTarget(const std::string& file, const b2Vec2& position, float distanceSquared = k_earshotSquared);

/// A looping effect that ends with its holder.
class LoopingSound : NonCopiable {
public:
    LoopingSound() = default;
    /// Reads the file now, with its owner, rather than when the loop first plays.
    explicit LoopingSound(std::string soundFile);
    ~LoopingSound() { stop(); }

    void setFile(std::string soundFile);

    /// Starts the loop, if sound is on and it is not playing already.
    void play();
    void stop();
    void setPlaying(bool playing) { playing ? play() : stop(); }
    bool isPlaying() const;

    /// The files of the looping effects that no LoopingSound holds any more: their owner has gone and left them.
    static std::vector<std::string> findOwnerless();

private:
    std::string file;
    unsigned effectId = 0;
};
