#pragma once

#include "Classes/GUI/Form/Dialog/AlertHandler.h"
#include "Classes/GUI/WindowId.h"
#include "Engine/Scene/Layer.h"

#include <functional>
#include <string>

namespace engine
{
class RenderTexture;
class Widget;
} // namespace engine

/// The base of every screen, room layer and popup. It is registered under its id for as long as it exists,
/// and, while its keyboard handling is on, runs the back-key rule on each press.
class Form : public engine::Layer
{
public:
    explicit Form(WINDOW_ID id);
    ~Form() override;

    /// Every form's `init` calls this first, and fails with it.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyPressed(engine::Key key) override;
    /// The back-key rule.
    void onKeyReleased(engine::Key key) override;

    /// A picture of what the form shows, for the photo and the magazine cover; null for most forms.
    virtual engine::RenderTexture* getPictureRender() { return nullptr; }
    /// What the HUD bar's left and right buttons do on this room screen.
    virtual void LeftBtnCallBackFunc() {}
    virtual void RightBtnCallBackFunc() {}

    /// The leave box of the play scene: yes goes home.
    void onHomeBtnCallBack(MBCLICK_TYPE clicked, void* data);
    /// Where a screen would ask for a pop-up ad. There are none.
    void showPopAD(float delay, bool flag);

    WINDOW_ID getFormId() const { return _id; }
    engine::Node* getRootNode() const { return _rootNode; }

protected:
    // ---- The steps that every screen and popup shares.

    /// Loads a layout, adds it to the form and keeps it as the root.
    engine::Node* addLayout(const std::string& file);
    /// Stretches a dim backdrop with the screen, so that it covers every shape of device.
    static engine::Node* stretchToScreen(engine::Node* backdrop);
    /// Moves a node from where the authored screen has it to the same place on this one.
    static engine::Node* placeOnScreen(engine::Node* node);
    /// Both of the above, for a picture that covers the whole screen.
    static engine::Node* fillScreen(engine::Node* background);
    /// Lets a popup's body bulge in, with the popup sound unless asked not to.
    static void popIn(engine::Node* body, bool withSound = true);
    /// Shrinks the body and then removes the form. The backdrop, if any, goes at once, so that the shrinking
    /// body does not drag a dark square with it.
    void shrinkAndClose(engine::Node* body, float seconds, engine::Node* backdrop = nullptr,
                        std::function<void()> afterwards = {});
    /// The usual button: a click and a squash when touched, and `action` when released on it. `touched`, when
    /// given, runs first as the button is touched.
    static void onPress(engine::Widget* button, std::function<void()> action,
                        std::function<void()> touched = {});
    /// A click when touched, and `action` when released on it, with no squash: for buttons that hand over at
    /// once.
    static void onClick(engine::Widget* button, std::function<void()> action);
    /// A button that acts when released on it, with no sound or squash of its own.
    static void onRelease(engine::Widget* button, std::function<void()> action);

    engine::Node* _rootNode = nullptr;
    engine::Size _windowSize;

private:
    void runBackKeyRule();
    bool closeFirstOpen(std::initializer_list<WINDOW_ID> ids);
    bool closeVideoOffer();

    WINDOW_ID _id = WINDOW_ID_NONE;
};
