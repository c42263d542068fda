/*
 * Runs one go of the make-up room and lets the same form be played again. `init` builds the layout
 * and then the tools; `TurnToJiesuanFormFuc` closes the go by setting the page to 7, one past the
 * last, which the paged bar takes as finished. `rest` goes back to page 0 with new tools. Around
 * that rebuild, `whatSheHasOn` gathers what the old tools put on the girl, and `keepOn` hands it
 * to the new ones once her new targets are hung.
 */
#include "Classes/GUI/Form/Room/MakeupForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterReplace.h"
#include "Classes/GUI/Game/Monster/MonsterShader.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Platform/KivSDK.h"
#include "Engine/Widget/Button.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "makeup.csb";

} // namespace

MakeupForm* MakeupForm::createInst()
{
    return create<MakeupForm>();
}

MakeupForm::MakeupForm() : PagedRoomForm(WINDOW_ID_MAKEUP) {}

MakeupForm::~MakeupForm() = default;

void MakeupForm::onEnter()
{
    GameForm::onEnter();
}

bool MakeupForm::init()
{
    if (!GameForm::init())
        return false;
    Player& visit = player();
    if (visit.getifchaping())
        visit.setifchaping(false);
    // The layout comes first: `buildTools` looks its pictures up in the tool bar that
    // `buildLayout` finds.
    buildLayout(layoutFile, pageCount);
    buildTools(_toolList);
    _hud->setToDressBtnVisible(visit.getisUnlockDress());
    KivSDK::instance()->showBannerAD();
    return true;
}

void MakeupForm::TurnToJiesuanFormFuc()
{
    // The hidden room hears the dress-up room's hand-over too.
    Player& visit = player();
    if (visit.getCurrRoomType() != EGameRoom_Makeup)
        return;
    _currentPage = finishedPage;
    _root->setVisible(false);
    _hud->setToMakeupBtnVisible(false);
    _hud->setLeftBtnVisible(false);
    _hud->setRightBtnVisible(false);
    // Set before the save below, so that the saved status can include it.
    visit.setisUnlockDress(true);
    visit.saveRoomLockStatus();
    ShowJiesuanForm();
    refreshPaopaoStatus();
}

void MakeupForm::rest()
{
    _root->setVisible(true);
    // Page 0 goes with the bar's starting place, restored below. The left arrow stays hidden from
    // the finish, and the first turn to the right shows it.
    _currentPage = 0;
    _hud->setRightBtnVisible(true);
    _hud->setSettingBtnVisible(true);
    _hud->setPanelPosVisible(true);
    // The mini-games wait for this go's result, as they did for the first.
    _hud->setgameBtnVisible(false);
    if (_photoButton)
        _photoButton->setVisible(false);
    placeToolBar();
    // Taken before `buildTools`, since the targets are reached through the old tools. The list's
    // own pointers keep them alive after those tools are gone.
    const LeftOn leftOn = whatSheHasOn();
    // The finished go's tools leave with it, so that touches and targets reach only the new ones.
    buildTools(_toolList);
    if (auto* girl = dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON)))
    {
        // Needs the new tools in place, because each target is hung on the tools found by id;
        // `keepOn` then walks those targets.
        girl->addMonstersToPerson(player().getCurrRoomType());
        keepOn(leftOn);
    }
    refreshPaopaoStatus();
}

MakeupForm::LeftOn MakeupForm::whatSheHasOn() const
{
    // A target may hang on several tools and so be met more than once. Paints are listed once, or
    // `keepOn` would hang the same paint twice on a remover.
    LeftOn on;
    for (int id : _toolList)
        if (const ItemBase* tool = getItem(id))
            for (MonsterBase* target : tool->getMonsterWidgets())
            {
                if (auto* piece = dynamic_cast<MonsterReplace*>(target))
                    on.pieces.emplace_back(piece);
                // A remover's own glow starts again with the new go, which it completes.
                else if (auto* paint = dynamic_cast<MonsterShader*>(target);
                         paint && target->getMonster()->getMType() != MonsterShader::wipedOffType &&
                         std::ranges::find(on.paints, paint, &Ptr<MonsterShader>::get) == on.paints.end())
                    on.paints.emplace_back(paint);
            }
    return on;
}

void MakeupForm::keepOn(const LeftOn& on) const
{
    for (int id : _toolList)
    {
        ItemBase* tool = getItem(id);
        if (!tool)
            continue;
        // An old piece and a new one match when their records have the same id.
        for (MonsterBase* target : tool->getMonsterWidgets())
            for (const Ptr<MonsterReplace>& old : on.pieces)
                if (target->getImage() && old->getImage() &&
                    old->getMonster()->getMID() == target->getMonster()->getMID())
                {
                    target->getImage()->setPicture(old->getImage()->picture());
                    target->getImage()->setVisible(old->getImage()->isVisible());
                }
        // The paint of the finished go stays under the new one, and the new go's removers take it off too.
        if (tool->getItem() && tool->getItem()->getBrushOrEraser() == 0)
            for (const Ptr<MonsterShader>& paint : on.paints)
                if (const std::vector<int>& takenOffBy = paint->getMonster()->getMItemType();
                    std::ranges::find(takenOffBy, id) != takenOffBy.end())
                    tool->addMonsterWidget(paint.get());
    }
    // Removed only after every new piece has copied its look. An old piece without a match goes
    // too.
    for (const Ptr<MonsterReplace>& old : on.pieces)
        old->removeFromParent();
}
