#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

class CinematicManager;

/// Base of the cinematics: timed pictures on an old monitor. However it goes, its going returns to the level.
class Cinematic : public engine::ColorLayer {
public:
    /// What one kind of cinematic shows and plays, named as play() and createPicture() name them.
    struct Contents {
        std::string soundtrack;
        std::vector<std::string> pictures;  ///< every frame of an animation too
        std::vector<std::string> particles;
        std::vector<std::string> captions;  ///< as createCaption() is given them
    };

    /// Reads and decodes what it shows, so that the cinematic, once started, waits for no picture, and has what it
    /// draws drawn unseen as the level loads, so that it waits for no shader either. The soundtrack is left to be
    /// read as it starts, like music: megabytes once decoded, it would not outlast a pause.
    static void prefetch(const Contents& contents);

    ~Cinematic() override;

protected:
    /// One scene: it clears the screen, is built, fades in and then stays for so long.
    struct Shot {
        std::function<void()> build;
        float holdSeconds;
    };
    enum class Ending { cut, fadeOut };

    /// The time of every fade of the whole screen.
    static constexpr float k_fadeSeconds = 2.0f;
    static constexpr engine::Color4 k_toBlack{0, 0, 0, 0};
    static constexpr engine::Color4 k_toWhite{255, 255, 255, 0};

    Cinematic();

    void play(const std::string& soundtrack, const std::vector<Shot>& shots, Ending ending);

    // For the scene builders. Pictures are named without their folder and extension; (0, 0) is the screen's centre.

    static engine::Sprite* createPicture(const std::string& name);
    /// The text, translated, as wide as most of the screen.
    static engine::Label* createCaption(const std::string& text);
    engine::Sprite* addPicture(const std::string& name, int z = 0);
    /// The scale that makes the node as tall as that fraction of the screen.
    float scaleForHeight(const engine::Node* node, float fraction) const;
    engine::Sprite* addQuarterHeightPicture(const std::string& name, int z = 0);
    /// A colour that covers the screen after a wait.
    void addOverlay(engine::Color4 color, int z, float waitSeconds, float fadeSeconds = k_fadeSeconds);

    /// Plays the pictures of that name with the numbers first to last, once.
    static engine::Action* animate(const std::string& name, int first, int last, float secondsPerPicture);
    static engine::Action* bobbing();
    /// Starts an endless action after a wait.
    static void runForeverAfter(engine::Node* node, float waitSeconds, engine::Action* action);

    const engine::Size screen;
    const engine::Ref<engine::GridNode> gridNode;

private:
    /// Lays the grid, bent, under the old monitor's glass.
    static void buildMonitor(engine::ColorLayer* layer, engine::GridNode* grid);
    /// The monitor with one of each picture, particle, overlay and caption on it, drawn as a cinematic draws them.
    static engine::Node* createSpecimen(const Contents& contents);

    engine::Weak<CinematicManager> manager;  ///< gone when the level has ended
};
