#pragma once

#include "Classes/GUI/Form/Room/PagedRoomForm.h"

#include <array>

/// The spa: twenty care tools on a tool bar of eight pages, turned by a swipe or by the HUD's arrows. Every
/// turn puts the girl's targets back as they started; the last page leads to the well-done panel.
class SpaForm : public PagedRoomForm
{
public:
    /// How many tools the spa has, with ids from 0.
    static constexpr int toolCount = 20;
    /// The pages of the tool bar, each one screen wide.
    static constexpr int pageCount = 8;
    /// The page that marks a finished spa: the arrows and swipes do nothing there.
    static constexpr int finishedPage = pageCount;

    /// A built spa, handed to the engine, or null.
    static SpaForm* createInst();

    SpaForm();
    ~SpaForm() override;

    bool init() override;
    void onEnter() override;
    engine::RenderTexture* getPictureRender() override { return nullptr; }
    void showTips() override {}
    void hideTips() override {}
    /// The bottles of shampoo, conditioner and face wash, as full as the player's stock.
    void refreshjindutiaoForItem() override;
    /// The make-up room opens, and the result screen shows.
    void TurnToJiesuanFormFuc() override;
    /// Puts every target of every spa tool back as it started.
    void initMonsterStatus();

    /// Refills a consumable, one unit at a time. No button leads here.
    void onBuyXifayeButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onBuyHufasuButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onBuyXimiannaiButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onBuyGeneralFunc(int kind, int price, int current);

    /// The spa's tools, in the order of their slots.
    const std::array<int, toolCount>& getToolList() const { return _toolList; }

private:
    /// The hair dryer's and the hair tie's targets start again as their pages are left.
    void leavingPage(int page, bool rightwards) override;
    /// Every turn also puts every target back as the spa started.
    void afterTurn() override;

    std::array<int, toolCount> _toolList{};
    engine::Image* _shampooBottle = nullptr;
    engine::Image* _conditionerBottle = nullptr;
    engine::Image* _faceWashBottle = nullptr;
};
