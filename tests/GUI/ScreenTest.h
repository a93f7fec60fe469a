#pragma once

#include <algorithm>

#include "core/InputManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "tests/support/LevelTest.h"

/// Fixture that finds things on the screen as a player would: by their text or their picture.
class ScreenTest : public LevelTest {
protected:
    /// The nodes of a class, shown or not, in the order of the tree.
    template <class T>
    static std::vector<T*> nodes(engine::Node* root = engine::stage().getDestinationScene()) {
        std::vector<T*> found;
        if (T* match = dynamic_cast<T*>(root)) found.push_back(match);
        for (engine::Node* child : root->getChildren()) std::ranges::copy(nodes<T>(child), std::back_inserter(found));
        return found;
    }

    static engine::Label* label(const std::string& text) {
        for (engine::Label* each : nodes<engine::Label>()) {
            if (each->getString() == text && each->isVisibleInTree()) return each;
        }
        return nullptr;
    }

    /// The last sprite of that frame, shown or not.
    static engine::Sprite* picture(const std::string& frame) {
        engine::Sprite* found = nullptr;
        for (engine::Sprite* each : nodes<engine::Sprite>()) {
            if (each->getFrame() == engine::frames::get(frame)) found = each;
        }
        return found;
    }

    static engine::Vec2 centreOf(const engine::Node* node) {
        return node->convertToWorldSpace(node->getContentSize().center());
    }

    /// Taps it, and waits for panels to slide and boxes to grow.
    void click(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        driver->tapAt(centreOf(node));
        runSeconds(0.6f);
    }

    void keys(std::initializer_list<Key> sequence) {
        for (const Key key : sequence) tap(key);
        runSeconds(0.6f);
    }

    bool reaches(const std::string& scene) {
        return runUntil([&] { return driver->sceneName() == scene; });
    }

    static InputManager& inputState() { return *InputManager::getInstance(); }
};
