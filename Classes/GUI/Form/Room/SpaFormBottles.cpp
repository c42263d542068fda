// The spa's three consumables: shampoo, conditioner and face wash, each counted from 0 to a full bottle.
// The bottles show the stock, and a refill buys one unit at a time.

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Room/SpaForm.h"
#include "Classes/Platform/Save.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/LoadingBar.h"

#include <string>

using namespace engine;

namespace
{

/// Units in a full bottle.
constexpr int fullBottle = 5;

/// The kinds of refill, as the buttons name them.
enum BottleKind : int
{
    BottleKind_Xifaye = 1,
    BottleKind_Hufasu,
    BottleKind_Ximiannai,
};

void showStock(Image* bottle, const char* picturePrefix, int count)
{
    if (!bottle)
        return;
    bottle->setVisible(count > 0);
    if (count <= 0)
        return;
    bottle->setPicture(Picture(picturePrefix + std::to_string(count) + ".png"));
    if (auto* bar = bottle->findChild<LoadingBar>("LoadingBar_1"))
        bar->setPercent(float(count) * 100 / fullBottle);
}

int refillPrice(ECommonDataID id)
{
    const CommonData* record = player().getCommonDataList()->getCommonDataByID(id);
    return record ? record->getPrice() : 0;
}

} // namespace

void SpaForm::refreshjindutiaoForItem()
{
    const Player& stock = player();
    showStock(_shampooBottle, "res/spa/spa_daoju_xifa_0", stock.getCurrXifaye());
    showStock(_conditionerBottle, "res/spa/spa_daoju_huafa_0", stock.getCurrHufasu());
    showStock(_faceWashBottle, "res/spa/spa_daoju_ximian_0", stock.getCurrXimiannai());
}

void SpaForm::onBuyXifayeButtonClicked(Widget&, TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        onBuyGeneralFunc(BottleKind_Xifaye, refillPrice(ECommonDataID_Xifaye), player().getCurrXifaye());
}

void SpaForm::onBuyHufasuButtonClicked(Widget&, TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        onBuyGeneralFunc(BottleKind_Hufasu, refillPrice(ECommonDataID_Hufasu), player().getCurrHufasu());
}

void SpaForm::onBuyXimiannaiButtonClicked(Widget&, TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        onBuyGeneralFunc(BottleKind_Ximiannai, refillPrice(ECommonDataID_Ximiannai),
                         player().getCurrXimiannai());
}

void SpaForm::onBuyGeneralFunc(int kind, int price, int current)
{
    if (current >= fullBottle)
        return;
    Player& stock = player();
    if (stock.getCurrGold() < price)
    {
        showMessageBoxID("Item3", AlertHandler(&GameForm::showStoreForm), MT_TYPE_YESNO);
        return;
    }
    {
        // The coins and the unit are saved together: a kill between them takes neither.
        const SaveBatch batch;
        switch (kind)
        {
        case BottleKind_Xifaye:
            stock.saveItemSum_Xifaye(current + 1);
            break;
        case BottleKind_Hufasu:
            stock.saveItemSum_Hufasu(current + 1);
            break;
        case BottleKind_Ximiannai:
            stock.saveItemSum_Ximiannai(current + 1);
            break;
        default:
            return;
        }
        _hud->setGoldTotalSum(stock.getCurrGold() - price);
    }
    refreshjindutiaoForItem();
}
