/*
 * Builds the shared part of a message box and closes it again. `init` loads one layout holding the
 * parts of both kinds of box and shows either the words or the reward; the derived `init` then
 * hides the buttons it does not use and sets `_body`, which `shrinkAway` animates. A press goes
 * through `disable`, `report` and `shrinkAway`, and the derived class picks when the handler hears
 * of it.
 */
#include "Classes/GUI/Form/Dialog/DialogBase.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/Player.h"
#include "Engine/Core/Director.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Text.h"

using namespace engine;

namespace
{

constexpr float popAdDelay = 0.5f;

} // namespace

DialogBase::DialogBase(std::string& text, const AlertHandler& handler)
    : Form(WINDOW_ID_DIALOG), _text(text), _handler(handler)
{}

DialogBase::~DialogBase() = default;

bool DialogBase::init()
{
    if (!Form::init())
        return false;

    addLayout("messagebox.csb");
    stretchToScreen(_rootNode->child("Panel_geceng"));

    auto* words = _rootNode->below<Text>("Text_text");
    Node* rewardGlow = _rootNode->below<Image>("Image_10");
    Node* rewardWords = _rootNode->below<Text>("Text_1");
    auto* rewardCoins = _rootNode->below<AtlasLabel>("AtlasLabel_1");
    Node* rewardCoin = _rootNode->below<Image>("Image_21");
    words->setText(_text);

    // Only this exact text, in these letters, means the reward.
    const bool isReward = _text == rewardsText;
    // The words and the four reward parts exclude each other: "Rewards" hides the words and shows
    // the coins, while "rewards" is shown as plain text.
    words->setVisible(!isReward);
    for (Node* part : {rewardGlow, rewardWords, static_cast<Node*>(rewardCoins), rewardCoin})
        part->setVisible(isReward);
    if (isReward)
        rewardCoins->setText(std::to_string(player().getisglob()));
    else
        showPopAD(popAdDelay, false);
    return true;
}

void DialogBase::disable(std::initializer_list<Button*> buttons)
{
    for (Button* button : buttons)
        button->setTouchable(false);
}

void DialogBase::report(MBCLICK_TYPE clicked)
{
    // The handler may take this box off the scene. The strong pointer keeps `_handler` alive until
    // its own call has returned.
    const Ptr<DialogBase> self(this);
    _handler.call(clicked);
}

void DialogBase::shrinkAway(std::function<void()> beforeRemoval)
{
    Weak<DialogBase> self(this);
    kiv::KivActions::BulgeNodeReverse(_body, 0, 1, [self, beforeRemoval = std::move(beforeRemoval)] {
        // The box can be removed while it shrinks; then nothing is left to do and `beforeRemoval`
        // is skipped. Otherwise the strong pointer holds the box through `beforeRemoval`, which
        // may therefore use a plain `this`.
        const Ptr<DialogBase> box = self.lock();
        if (!box)
            return;
        if (beforeRemoval)
            beforeRemoval();
        if (Scene* running = director().runningScene())
            running->removeChild(box.get());
    });
}
