#pragma once

#include <box2d/b2_math.h>

#include <string>

namespace engine {
class Sprite;
struct Vec2;
}

// One-shot effects: each adds its nodes to the scene and forgets them. Points are in metres, unless told otherwise.

engine::Vec2 randomScreenPoint();

/// Loads what these effects need, so that none of them reads a file in the middle of a fight.
void preloadEffects();

void createExplosion(const b2Vec2& point);
void createMediumExplosion(const b2Vec2& point);
void createBigExplosion(const b2Vec2& point);
/// Somewhere on the screen, in front of the level.
void createBigExplosionOnScreen();
/// The two layers of a big explosion, for the caller to place and add.
engine::Sprite* createBigExplosionSprite();
engine::Sprite* createBigExplosionGlowSprite();

void createSparks(const b2Vec2& point);
/// A crackle of electricity.
void bolt(const b2Vec2& point);
/// Already in the level; the caller moves it and removes it.
engine::Sprite* createEnergyBall();
void createSpellEffect(const b2Vec2& point);

/// A stain on a surface. At a rotation of 0 degrees it runs down from the top of the tile centred on the point.
void drawBloodSplatterAnimation(const b2Vec2& point, float rotation);
/// A heavy hit: a thud, a spray, drops, and a splash on the screen.
void bloodSplatter(const b2Vec2& point);

void createLandSmoke(const b2Vec2& point);
void createWhiteSmoke(const b2Vec2& point, bool endless);
void createDust(const b2Vec2& point, float scale, bool endless);

/// A line of text that floats up the HUD and fades.
void createMessage(const std::string& text);
/// The flashes of a crowd's cameras. This point is in the level's pixels.
void createCameraFlashesEffect(const b2Vec2& point);
void createConfettiEffect();
/// Three jets that come from afar and sweep past the viewer.
void createJetEffect();
/// Only the scripts that show these two load what they need.
void preloadConfettiEffect();
void preloadJetEffect();
