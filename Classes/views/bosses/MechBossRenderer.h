#pragma once

#include "views/bosses/BossRenderer.h"

namespace Components {

/// The mech, standing on the bottom of its body.
class MechBossRenderer : public BossRenderer {
public:
    MechBossRenderer(GameObject* owner, const Profile* profile);

private:
    void place() override;
    void react(int message) override;
};

}
