#pragma once

#include "GUI/Widgets.h"
#include "GUI/menus/GamepadMenu.h"

/// A question in a box over a dimmed screen. It takes one answer, leaves its parent, and then calls back.
class ModalDialog : public GamepadMenu {
public:
    static constexpr int k_boxTag = 14330265;

    struct Button {
        std::string normalFrame;  // empty for no button
        std::string selectedFrame;
        gui::Callback callback;
    };

    struct Look {
        float scale = 1.0f;
        std::string fontFile;
        float fontSize = 0.0f;
        engine::Color3 textColour;
        std::string boxFrame;
    };

    static ModalDialog* show(const std::string& text, engine::Node* parent, const Look& look, const Button& confirm,
                             const Button& cancel);
    /// The game's own question: the translated key, with a tick and a cross.
    static ModalDialog* ask(const std::string& key, engine::Node* parent, float scale, gui::Callback onConfirm,
                            gui::Callback onCancel);
    ModalDialog(const std::string& text, const Look& look, const Button& confirm, const Button& cancel);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    engine::MenuItem* addButton(const Button& button, int tag, float x);
    void optionSelected(engine::Node* sender) override;
    void onBackCallback(engine::Node* sender) override;
    void closeAlert(gui::Callback callback, engine::Node* sender);

    gui::Callback confirmCallback;
    gui::Callback cancelCallback;
    engine::Ref<engine::Sprite> box;
    engine::Ref<engine::MenuItem> confirmItem;
    engine::Ref<engine::MenuItem> cancelItem;
};
