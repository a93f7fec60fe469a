/*
 * One-shot effects all go through startSound, which checks the sound option and the file name
 * before it asks the engine to play. A LoopingSound keeps the engine's id of its loop and stands
 * in a shared set from play until stop. findOwnerless compares that set with the engine's own list
 * of looping effects.
 */
#include "core/Sound.h"

#include <map>
#include <set>

#include "app/GameOptions.h"
#include "core/GameObjectManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Lasting.h"

namespace {

engine::Lasting<std::set<const LoopingSound*>> s_started;  // since their last stop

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
    // A different file ends the old loop, and the new one stays silent until play is called. The
    // same name leaves a running loop alone.
    if (soundFile != file) stop();
    file = std::move(soundFile);
    if (mayPlay(file)) engine::audio::preloadEffect(file);
}

void LoopingSound::play() {
    if (!mayPlay(file) || isPlaying()) return;
    effectId = engine::audio::playEffect(file, true);
    s_started->insert(this);
}

void LoopingSound::stop() {
    if (effectId != engine::audio::k_noSound) engine::audio::stopEffect(effectId);
    effectId = engine::audio::k_noSound;
    // The destructor comes through here too, so the set keeps no pointer to a destroyed holder.
    s_started->erase(this);
}

bool LoopingSound::isPlaying() const {
    return effectId != engine::audio::k_noSound && engine::audio::isEffectPlaying(effectId);
}

std::vector<std::string> LoopingSound::findOwnerless() {
    std::map<std::string, int> unheld;
    for (const std::string& playing : engine::audio::getLoopingEffects()) ++unheld[playing];
    // Subtracts one for each holder whose loop still plays: three loops of a file with two such
    // holders leave 1, and the file is listed once.
    for (const LoopingSound* loop : *s_started) unheld[loop->file] -= loop->isPlaying();
    std::vector<std::string> files;
    for (const auto& [playing, count] : unheld) {
        if (count > 0) files.push_back(playing);
    }
    return files;
}
