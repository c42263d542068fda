/*
 * Puts popups on the director's overlay and takes them away again. Notices and dialogs share
 * `putUp`, which loads a layout, fills in the words and names the popup after them; `closeOnTap`
 * then ties a widget to its removal. Dialogs stand above notices and are refused while their words
 * are already up, whereas a notice replaces the one before it.
 */
#include "Hosts/Desktop/Popups.h"

#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Text.h"

namespace desktop
{

using namespace engine;

namespace
{

constexpr const char* noticeLayout = "Desktop/notice.json";
constexpr const char* messageLayout = "Desktop/message.json";
constexpr const char* leavingLayout = "Desktop/leaving.json";
constexpr int noticeTag = 1;
constexpr int noticeZ = 0;
constexpr int dialogZ = 1;

constexpr float noticeSeconds = 4;
constexpr float fadeSeconds = 0.3f;
constexpr float popSeconds = 0.25f;
constexpr float popFromScale = 0.6f;
constexpr float pressedScale = 0.9f;

// A popup is a child of the overlay that is named after its words.
bool isUp(const std::string& words)
{
    return director().overlay().findChild(words) != nullptr;
}

Node* putUp(const char* layout, const std::string& words, int zOrder)
{
    Node* popup = loadLayout(layout);
    popup->below<Text>("Words")->setText(words);
    Node* body = popup->child("Body");
    body->setScale(popFromScale);
    // Only the body grows, so a dialog's backdrop has its full size from the start.
    body->run(backOut(scaleTo(popSeconds, 1.0f)));
    popup->setName(words);
    director().overlay().addChild(popup, zOrder);
    return popup;
}

void closeOnTap(Node* popup, Widget* button, std::function<void()> then = {})
{
    button->onTouch([popup, then = std::move(then)](Widget& touched, TouchPhase phase) {
        touched.setScale(touched.isPressed() ? pressedScale : 1.0f);
        // Each phase updates the scale, but only a finished touch closes the popup. The callback
        // runs while the popup is still up.
        if (phase != TouchPhase::Ended)
            return;
        if (then)
            then();
        popup->removeFromParent();
    });
}

void putUpDialog(const char* layout, const std::string& words, std::function<void()> onYes)
{
    // A repeat keeps the first popup with its own `onYes`, and the new callback is dropped.
    if (isUp(words))
        return;
    Node* popup = putUp(layout, words, dialogZ);
    popup->child("Backdrop")->setSize(director().windowSize());
    closeOnTap(popup, popup->below<Button>("Yes"), std::move(onYes));
    // The No button is optional, so a plain message can share this code with a question.
    if (auto* no = popup->findBelow<Button>("No"))
        closeOnTap(popup, no);
}

} // namespace

void showNotice(const std::string& words)
{
    // All notices stand in one place, so the latest takes it.
    director().overlay().removeChildByTag(noticeTag);

    Node* popup = putUp(noticeLayout, words, noticeZ);
    popup->setTag(noticeTag);
    closeOnTap(popup, popup->child<Widget>("Body"));
    // Left alone, a notice is gone 4.3 seconds after it came: 4 of waiting and 0.3 of fading.
    popup->run(sequence(delay(noticeSeconds), fadeOut(fadeSeconds), removeSelf()));
}

void showMessage(const std::string& words)
{
    putUpDialog(messageLayout, words, {});
}

void askToLeave(std::function<void()> onYes)
{
    putUpDialog(leavingLayout, "Leave the game?", std::move(onYes));
}

bool dismissPopup()
{
    const auto& popups = director().overlay().children();
    if (popups.empty())
        return false;
    // Removing the popup directly goes past its buttons, so `onYes` does not run.
    director().overlay().removeChild(popups.back().get());
    return true;
}

} // namespace desktop
