/*
 * Shows the achievements as a scrolling list, with the player's coins above it and a way into the
 * store. init loads the layout, finds the widgets and works out the order of the rows; once the
 * template row's animation ends, RefreshSubMenu builds the list from copies of it. stateOf decides
 * both where a row goes and how its button looks. The close button and the hub's notice both end
 * in close, which settles coins in flight, tells the other screens and removes this one.
 */
#include "Classes/GUI/Form/Achievement/UIAchievement.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Common/CoinShower.h"
#include "Classes/GUI/Form/Store/StoreForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/LoadingBar.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/ScrollView.h"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "Achievement.csb";
/// The paper under the list, which grows with it.
constexpr const char* trayName = "Image_tray";
constexpr float rowGap = 20;
constexpr float scrollToTopSeconds = 0.5f;
constexpr float numberScale = 0.8f;
constexpr int storeZ = 100;

} // namespace

UIAchievement* UIAchievement::createInst()
{
    return create<UIAchievement>();
}

// Empty when the id has no record. The claimed mark is tested before progress, since a claimed
// achievement usually still meets its goal and would otherwise be offered again. With a
// requirement of 5, progress of 4 is in progress and 5 is claimable.
std::optional<UIAchievement::State> UIAchievement::stateOf(int id)
{
    const AchievementData* record = player().getAchieveDateList()->getAchievementDataByID(id);
    if (!record)
        return std::nullopt;
    if (player().readAchievementStutueID(id) == 1)
        return State::Claimed;
    return player().readAchievementID(id) >= record->getRequirement() ? State::Claimable : State::InProgress;
}

UIAchievement::UIAchievement() : Form(WINDOW_ID_ACHIEVEMENT)
{
    std::iota(_ids.begin(), _ids.end(), firstId);
    // The handler holds a bare pointer to this screen, so the destructor has to take it off the
    // notification centre.
    notifications().observe(this, notices::closeAchievements, [this](Payload) { removeuiach(); });
}

UIAchievement::~UIAchievement()
{
    notifications().forget(this);
    // A screen that goes in the middle of a payout takes its mask along, so the back key opens again.
    if (_paying)
        saveInt(keys::backKeyAllowed, 1);
}

bool UIAchievement::init()
{
    if (!Form::init())
        return false;

    // Rows add their buttons to this list as they are built, so it starts empty.
    _rowButtons.clear();
    notifications().post(notices::closeAchievementReached);
    // The hub's back key closes the screen, which then says nothing to the hub.
    setKeyboardEnabled(false);
    player().setAchieveis(true);
    _reward = 0;

    addLayout(layoutFile);
    // Has to come before setTotalSum, which writes to the label and the plus sign found here.
    findWidgets();
    setTotalSum(player().getCurrGold());

    _displayOrder.clear();
    // Fills _displayOrder, which RefreshSubMenu reads when the animation ends; it only appends,
    // hence the clearing before it.
    LuckyJie();
    // The engine's scroll view has neither a bar nor a bounce, so there is nothing to switch off. The list is
    // built once the template has bulged, which leaves it, still hidden, at its full size for its copies.
    kiv::KivActions::BulgeNode(_template, 0, 1, [this] { RefreshSubMenu(); });
    return true;
}

void UIAchievement::findWidgets()
{
    _backdrop = static_cast<Panel*>(fillScreen(_rootNode->child<Panel>("Panel_geceng")));
    _template = static_cast<Image*>(placeOnScreen(_rootNode->child<Image>("Image_bg")));
    // The template is never shown as a row itself; it gives the copies their looks, their height
    // and their x.
    _template->setVisible(false);

    auto* board = _rootNode->child<Image>("biaoti");
    auto* close = _rootNode->child<Image>("Image_close");
    // Measured in the layout's own coordinates, before the board and the button are moved to their
    // places on the screen.
    const float closeAboveBoard = close->position().y - board->position().y;
    placeOnScreen(board);
    board->child<Image>("Image_2")->setZOrder(-1);
    _list = board->child<ScrollView>("ScrollView_cheng");
    // With the button 300 above the board and a vertical scale of 1.2, the rise is 60 and the
    // board grows by 120.
    fitBoardUnder(board, closeAboveBoard * (kiv::KivLayout::KivGetScaleY() - 1));

    placeOnScreen(close);
    close->setTouchable(true);
    close->onTouch([this](Widget& sender, TouchPhase phase) { onCloseButtonCallback(sender, phase); });

    auto* purse = placeOnScreen(_rootNode->child<Image>("Image_gold_bg"));
    auto* store = purse->child<Image>("Image_game");
    store->setTouchable(true);
    store->onTouch([this](Widget& sender, TouchPhase phase) { onBuyGoldButtonClicked(sender, phase); });
    _goldIcon = purse->child<Image>("Image_gold");
    _coinsLabel = purse->child<AtlasLabel>("AtlasLabel_value");
    _plus = purse->child<Image>("Image_plus");
    // Hidden until setTotalSum finds more coins than the label may show.
    _plus->setVisible(false);
}

// On a screen taller than the layout's, the close button rises further than the board's middle. The board
// grows by as much at its top and at its foot, so that it stays under the button and its list shows more
// rows.
void UIAchievement::fitBoardUnder(Image* board, float rise)
{
    // At a vertical scale of 1 the rise is 0, and the board keeps the layout's size.
    if (rise <= 0)
        return;
    const float grow = 2 * rise;
    auto taller = [grow](Node* node) { node->setSize({node->size().width, node->size().height + grow}); };
    taller(board);
    for (const Ptr<Node>& child : board->children())
    {
        // The list and its paper stretch with the board. The other children move up by the whole
        // growth, which keeps their distance from the top edge.
        if (child.get() == _list || child->name() == trayName)
            taller(child.get());
        else
            child->setPosition(child->position() + Vec2(0, grow));
    }
}

// Puts claimable achievements first, then those in progress, then claimed ones, each group in
// order of id. If 1 is claimed, 2 and 4 are in progress and 3 is claimable, the order is 3, 2, 4,
// 1.
void UIAchievement::LuckyJie()
{
    // Each state is read once, so every listed id falls into exactly one of the three passes
    // below.
    std::vector<std::pair<int, State>> listed;
    for (const int id : _ids)
    {
        if (const std::optional<State> state = stateOf(id))
            listed.emplace_back(id, *state);
        else
            logError("achievement {} has no record and is left out", id);
    }
    for (const State wanted : {State::Claimable, State::InProgress, State::Claimed})
    {
        for (const auto& [id, state] : listed)
        {
            if (state == wanted)
                _displayOrder.push_back(id);
        }
    }
}

void UIAchievement::RefreshSubMenu()
{
    _list->setVisible(true);
    _list->removeAllChildren();
    // Changes to the template come before the copying, so that every row takes them over.
    _template->child<Image>("Image_fuhao")->setScale(numberScale);
    _template->child<Image>("message_0")->setVisible(false);
    _template->child<Image>("Image_icon")->setVisible(false);
    _template->setVisible(false);

    const float rowHeight = _template->size().height;
    const int rows = int(_displayOrder.size());
    // Five rows of height 100 need (100 + 20) * 5 + 20 = 620.
    const float listHeight = (rowHeight + rowGap) * float(rows) + rowGap;
    // A list shorter than its view is laid out from the view's top, not from its own height. In a
    // view of 800 those five rows start at y 750; in one of 500 they start at 570 and end at 90.
    const float top = std::max(_list->size().height, listHeight);
    // The template is not a child of the list, so its place is converted through world coordinates
    // to line the rows up with it.
    const float x = _list->fromWorld(_template->worldPosition()).x;

    for (int position = 0; position < rows; ++position)
    {
        const int id = _displayOrder[position];
        // Only a record's own id reaches the order.
        const AchievementData& record = *player().getAchieveDateList()->getAchievementDataByID(id);
        addRow(position, id, record, x, top - rowHeight / 2 - float(position) * (rowHeight + rowGap));
    }

    _list->setInnerSize({_list->innerSize().width, listHeight});
    // Starting at the foot lets the scroll run past the rows and come to rest on the claimable
    // ones at the top.
    _list->jumpTo(ScrollEdge::Bottom);
    _list->scrollTo(ScrollEdge::Top, scrollToTopSeconds);
}

void UIAchievement::addRow(int position, int id, const AchievementData& record, float x, float y)
{
    // The top rows' pictures tell the whole goal; further down the number needed stands beside it too.
    const bool showsNumber = position >= rowsWithoutNumber;
    // Set on the template rather than on the row, so each call sets it anew for the copy that
    // follows.
    _template->child<Image>("message_1")->setVisible(showsNumber);
    _template->child<AtlasLabel>("atl_num")->setVisible(showsNumber);

    Image* row = clone(_template);
    row->setPosition({x, y});
    // The copy comes from a hidden template and has to be shown.
    row->setVisible(true);
    _list->addChild(row);

    const int progress = player().readAchievementID(id);
    const int requirement = record.getRequirement();
    // Divided as doubles, since whole numbers would give 0 until the goal is reached.
    const double percent = double(progress) / double(requirement) * 100;

    auto* button = row->child<Button>("Button_1");
    _rowButtons.push_back(button);
    // The tag holds the row's place in the list and the name its achievement id, so a touch
    // handler can tell both from the button alone.
    button->setTag(position);
    button->setName(std::to_string(id));
    // The state is there to dereference, because LuckyJie lists only ids for which stateOf gave
    // one.
    switch (*stateOf(id))
    {
    case State::Claimable:
        button->setPicture(Picture(claimablePicture));
        // Only a claimable row gets a touch handler; the buttons of the other states just show
        // their picture.
        button->onTouch([this](Widget& sender, TouchPhase phase) { onItemTouchListener(sender, phase); });
        break;
    case State::InProgress:
        button->setPicture(Picture(inProgressPicture));
        break;
    case State::Claimed:
        button->setPicture(Picture(claimedPicture));
        break;
    }

    // Icon and goal are hidden on the template and shown on the copy once they have this record's
    // pictures.
    auto* icon = row->child<Image>("Image_icon");
    icon->setPicture(Picture(record.getIcon()));
    icon->setVisible(true);
    auto* goal = row->child<Image>("message_0");
    goal->setPicture(Picture(record.getacimage()));
    goal->setVisible(true);
    row->child<AtlasLabel>("atl_num")->setText(std::to_string(requirement));
    // Cut down, not rounded, so 100 appears only when the goal is met: 199 of 200 is 99.5 and
    // shows 99, while the bar takes 99.5. Progress past the goal stays at 100 in both.
    row->child<AtlasLabel>("AtlasLabel_bai")->setText(std::to_string(percent >= 100 ? 100 : int(percent)));
    row->child<LoadingBar>("LoadingBar_1")->setPercent(float(std::min(percent, 100.0)));
    row->child<AtlasLabel>("AtlasLabel_1")->setText(std::to_string(record.getReward()));
}

// Above mostCoinsShown the label stays at that number and the plus sign says there are more;
// exactly that number shows no plus.
void UIAchievement::setTotalSum(int coins)
{
    const bool beyond = coins > mostCoinsShown;
    _coinsLabel->setText(std::to_string(beyond ? mostCoinsShown : coins));
    _plus->setVisible(beyond);
}

void UIAchievement::onCloseButtonCallback(Widget&, TouchPhase phase)
{
    // Acts on release over the button, so a cancelled touch leaves the screen open.
    if (phase != TouchPhase::Ended)
        return;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    player().setAchieveis(false);
    close();
}

// Answers the notice from Player::closeHubScreens, which clears its own flag for this screen.
void UIAchievement::removeuiach()
{
    close();
}

void UIAchievement::close()
{
    // Holds the screen alive to the end of this method, since removing it from its parent may drop
    // the last other reference.
    const Ptr<UIAchievement> self(this);
    // Coins still in flight are the player's before the bar is told her total.
    if (const Ptr<CoinShower> shower = _shower.lock())
        shower->removeFromParent();
    notifications().post(notices::goldTotalChanged, player().getCurrGold());
    // Posted before the removal, while the screen is still in place.
    notifications().post(notices::achievementsChanged);
    removeFromParent();
}

void UIAchievement::onBuyGoldButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
    {
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
        // The press animation changes the button's scale, which is put back to 1 below when the
        // touch ends or is cancelled.
        kiv::KivActions::ButtonAction(&sender);
        return;
    }
    if (phase != TouchPhase::Ended && phase != TouchPhase::Cancelled)
        return;
    sender.setScale(1);
    // A cancelled touch has had its scale restored and stops here; only a finished one opens the
    // store.
    if (phase != TouchPhase::Ended)
        return;
    // While a store is open, none is made.
    if (StoreForm* store = UIFactory::instance()->showStoreForm())
        SceneManager::instance()->getCurrScene()->addChild(store, storeZ);
}
