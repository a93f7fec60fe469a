#pragma once

#include "level/cinematics/Cinematic.h"

/// A look into the Professor's laboratory, with a caption.
class SecretLabCinematic : public Cinematic {
public:
    static SecretLabCinematic* create() { return engine::make<SecretLabCinematic>(); }
    SecretLabCinematic();
    static const Contents& contents();

private:
    void createSecretLabScene();
    engine::Node* addCaption();
};
