#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

/// An area of a Menu that calls back when tapped. It is anchored at its centre, and its children fade with it.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    static MenuItem* create(Callback callback) { return make<MenuItem>(std::move(callback)); }
    explicit MenuItem(Callback callback);

    /// Whether a finger is on it.
    virtual void setSelected(bool value) { selected = value; }
    bool isSelected() const { return selected; }
    void setEnabled(bool value) { enabled = value; }
    bool isEnabled() const { return enabled; }
    virtual void activate();

protected:
    /// Adds what the item looks like, and takes its size.
    void addFace(Node* face);

private:
    Callback callback;
    bool selected = false;
    bool enabled = true;
};

/// A button of two sprite frames.
class ImageMenuItem : public MenuItem {
public:
    static ImageMenuItem* create(const std::string& normalFrame, const std::string& selectedFrame, Callback callback) {
        return make<ImageMenuItem>(normalFrame, selectedFrame, std::move(callback));
    }
    ImageMenuItem(const std::string& normalFrame, const std::string& selectedFrame, Callback callback);

    void setSelected(bool value) override;

private:
    Ref<Sprite> normalFace;
    Ref<Sprite> selectedFace;
};

/// A text that swells under the finger. It has the label's scaled size.
class LabelMenuItem : public MenuItem {
public:
    static LabelMenuItem* create(Node* label, Callback callback) {
        return make<LabelMenuItem>(label, std::move(callback));
    }
    LabelMenuItem(Node* label, Callback callback);

    void setSelected(bool value) override;

private:
    Ref<Node> label;
    float restingScale;
};

/// Shows one of several faces. A tap moves on to the next before the callback is called.
class ToggleMenuItem : public MenuItem {
public:
    static ToggleMenuItem* create(const std::vector<Node*>& faces, Callback callback) {
        return make<ToggleMenuItem>(faces, std::move(callback));
    }
    ToggleMenuItem(const std::vector<Node*>& faces, Callback callback);

    void setSelectedIndex(int index);
    int getSelectedIndex() const { return selectedIndex; }
    void activate() override;

private:
    std::vector<Ref<Node>> faces;
    int selectedIndex = 0;
};

}
