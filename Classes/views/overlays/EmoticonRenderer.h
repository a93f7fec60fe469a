#pragma once

#include "core/Component.h"
#include "views/ViewNodes.h"

namespace Components {

/// A speech bubble over a character, with an animated icon for what he feels.
class EmoticonRenderer : public RenderComponent {
public:
    /// Scripts use these numbers.
    enum Emotions : int { NONE = -1, LOVE, CONFUSION, SURPRISE, HAPPINESS, ANGER, SLEEP, KO };

    explicit EmoticonRenderer(GameObject* owner);

    /// A number that is no emotion changes nothing.
    void show(Emotions wanted);
    void hide();
    Emotions getEmotion() const { return emotion; }

    void update(float dt) override;
    void receiveMessage(int id, const MessageArgs& args) override;
    void setVisible(bool visible) override { bubble->setVisible(visible && emotion != NONE); }

    OwnedNode<engine::Sprite> bubble;

private:
    Emotions emotion = NONE;
};

}
