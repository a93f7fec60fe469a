#include "core/Sound.h"

#include "app/GameOptions.h"
#include "core/GameObjectManager.h"
#include "engine/audio/Audio.h"

namespace {

bool mayPlay(const std::string& file) {
    return GameOptions::s_soundActive && !file.empty();
}

}

void playSound(const std::string& file) {
    startSound(file);
}

unsigned startSound(const std::string& file) {
    return mayPlay(file) ? engine::audio::playEffect(file) : engine::audio::k_noSound;
}

void playSoundNearTarget(const std::string& file, const b2Vec2& position, float distanceSquared) {
    const GameObject* target = getEnemyTarget();
    if (target && b2DistanceSquared(target->getWorldPos(), position) < distanceSquared) playSound(file);
}

LoopingSound::LoopingSound(std::string soundFile) {
    setFile(std::move(soundFile));
}

void LoopingSound::setFile(std::string soundFile) {
    if (soundFile != file) stop();
    file = std::move(soundFile);
    if (mayPlay(file)) engine::audio::preloadEffect(file);
}

void LoopingSound::play() {
    if (mayPlay(file) && !isPlaying()) effectId = engine::audio::playEffect(file, true);
}

void LoopingSound::stop() {
    if (effectId != engine::audio::k_noSound) engine::audio::stopEffect(effectId);
    effectId = engine::audio::k_noSound;
}

bool LoopingSound::isPlaying() const {
    return effectId != engine::audio::k_noSound && engine::audio::isEffectPlaying(effectId);
}
