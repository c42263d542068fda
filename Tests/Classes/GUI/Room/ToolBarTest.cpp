// The room screen's tool bar: which tool stands in front, where its touches go, and the girl's face.
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/ScrollView.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

/// A tool that notes what reaches it.
class ProbeItem : public ItemBase
{
public:
    // The list is held by reference and shared by the probes of a room, so the order of calls
    // across different tools can be checked; it must outlive every call into the probe.
    ProbeItem(EGameItemType type, Image* tool, Image* slot, std::vector<std::string>& calls)
        : ItemBase(type, tool, slot), _calls(calls)
    {}
    // ItemBase::init is not run, so a probe has no more than its constructor gave it.
    bool init() override { return true; }
    void TouchBegin() override { note("TouchBegin"); }
    void TouchMove() override { note("TouchMove"); }
    void TouchEnd() override { note("TouchEnd"); }
    void TargetBegin() override { note("TargetBegin"); }
    void TargetMove() override { note("TargetMove"); }
    void TargetEnd() override { note("TargetEnd"); }

private:
    // The tool's number comes first, so a TouchBegin on tool 12 is noted as "12 TouchBegin"; the
    // tests compare these strings exactly.
    void note(const char* call) { _calls.push_back(std::to_string(getItemType()) + " " + call); }

    std::vector<std::string>& _calls;
};

/// A room screen with a few real tools' records on probes, and a sub-menu panel.
class ProbeRoom : public GameForm
{
public:
    /// Tool 0 closes her eyes, 2 does not, and 12 offers choices.
    static constexpr int tools[] = {0, 2, 12};

    ProbeRoom() : GameForm(WINDOW_ID_SPA) {}

    // Builds by hand what the touch code works on: the tools with their pictures, then the
    // sub-menu's panel and list, which GameForm holds in its own fields.
    bool init() override
    {
        if (!GameForm::init())
            return false;
        auto* bar = create<Panel>();
        addChild(bar);
        float x = 100;
        for (int id : tools)
        {
            auto* tool = create<Image>(Picture("res/spa/spa_tool_0.png"));
            auto* slot = create<Image>();
            bar->addChild(slot);
            bar->addChild(tool);
            tool->setPosition(Vec2(x, 150));
            tool->setTouchable(true);
            // The tag is the same number the item is registered under in setItem below, which ties
            // a touched picture to its tool.
            tool->setTag(id);
            tool->onTouch([this](Widget& sender, TouchPhase phase) { onItemTouchListener(sender, phase); });
            auto* item = create<ProbeItem>(EGameItemType(id), tool, slot, calls);
            addChild(item);
            setItem(id, item);
            // The three tools stand at x 100, 300 and 500.
            x += 200;
        }
        _subMenuPanel = create<Panel>();
        auto* templateIcon = create<Image>(Picture("res/items/icon_157.png"));
        // Keep the odd spelling: the pattern icon is looked up by this name.
        templateIcon->setName("Image_templete");
        _subMenuPanel->addChild(templateIcon);
        _subMenuList = create<ScrollView>();
        _subMenuList->setSize(Size{120, 400});
        _subMenuPanel->addChild(_subMenuList);
        addChild(_subMenuPanel);
        return true;
    }

    Image* toolImage(int id) const { return getItem(id)->getToolImage(); }

    std::vector<std::string> calls;
};

class ToolBar : public FormTest
{
protected:
    // Role and room are set before the forms are opened, and the girl is put up because the eye
    // test reads her face while the room handles the touches.
    void SetUp() override
    {
        FormTest::SetUp();
        player().setCurrRoleType(EGameRole_Girl1);
        player().setCurrRoomType(EGameRoom_Spa);
        girl = open(UIFactory::instance()->showPersonForm(EGameRole_Girl1));
        room = open(create<ProbeRoom>(), 3);
        game->step();
    }

    // Calls the listener directly with the tool's own picture, so no hit test takes part and a
    // test may send phases in any order, even a move with no beginning.
    void touch(int id, TouchPhase phase) { room->onItemTouchListener(*room->toolImage(id), phase); }
    int z(int id) const { return room->getItem(id)->zOrder(); }
    // True when both closed-eye pictures show; one alone counts as not closed.
    bool eyesClosed() const
    {
        return girl->getClosedEye(true)->isVisible() && girl->getClosedEye(false)->isVisible();
    }

    PersonLayer* girl = nullptr;
    ProbeRoom* room = nullptr;
};

} // namespace

TEST_F(ToolBar, TheToolTouchedLastStandsTenInFrontAndTheOneBeforeGoesBack)
{
    // Taken before any touch, as the resting height that both tools must share for the comparisons
    // below.
    const int base = z(0);
    ASSERT_EQ(z(2), base);
    touch(0, TouchPhase::Began);
    touch(0, TouchPhase::Ended);
    EXPECT_EQ(z(0), base + GameForm::touchedToolRaise);

    touch(2, TouchPhase::Began);
    EXPECT_EQ(z(0), base);
    EXPECT_EQ(z(2), base + GameForm::touchedToolRaise);
    touch(2, TouchPhase::Ended);
    touch(2, TouchPhase::Began);
    // A second touch on the tool already in front must not add another raise: it stays at base
    // plus one raise, not two.
    EXPECT_EQ(z(2), base + GameForm::touchedToolRaise);
    EXPECT_EQ(room->getCurrentItem(), room->getItem(2));
}

// Of the five phases sent, the first move comes before a beginning and the last after the end, so
// three calls are left.
TEST_F(ToolBar, AMoveThatNoTouchBeganIsNotPassedOn)
{
    touch(0, TouchPhase::Moved);
    touch(0, TouchPhase::Began);
    touch(0, TouchPhase::Moved);
    touch(0, TouchPhase::Ended);
    touch(0, TouchPhase::Moved);
    EXPECT_THAT(room->calls, ElementsAre("0 TouchBegin", "0 TouchMove", "0 TouchEnd"));
}

TEST_F(ToolBar, TouchesGoToTheDragToTheCurrentToolsFlightOrNowhere)
{
    // Makes tool 0 the current one, since the flight's touches go to the current tool; the calls
    // this causes are then cleared.
    touch(0, TouchPhase::Began);
    touch(0, TouchPhase::Ended);
    room->calls.clear();

    notifications().post(notices::itemTargetTrigger);
    EXPECT_EQ(room->getItemTargetState(), EItemTargetState_Trigger);
    const int before = z(2);
    // During the flight a touch on another tool neither raises it nor reaches it, as the unchanged
    // height and the list of calls below show.
    touch(2, TouchPhase::Began);
    EXPECT_EQ(z(2), before);
    // A cancelled touch must end the flight's touch just as a lifted finger would, so it arrives
    // as TargetEnd.
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled})
        touch(0, phase);
    EXPECT_THAT(room->calls, ElementsAre("0 TargetBegin", "0 TargetMove", "0 TargetEnd"));

    room->calls.clear();
    // In the stopped state even the current tool hears nothing, hence both tools are tried.
    notifications().post(notices::itemTargetStop);
    touch(0, TouchPhase::Began);
    touch(2, TouchPhase::Began);
    EXPECT_THAT(room->calls, IsEmpty());

    notifications().post(notices::itemTargetNormal);
    touch(2, TouchPhase::Began);
    EXPECT_THAT(room->calls, ElementsAre("2 TouchBegin"));
}

TEST_F(ToolBar, HerEyesCloseWhileAToolThatAsksItIsHeldAndOpenWhenItGoes)
{
    struct Case
    {
        int tool;
        TouchPhase end;
        bool closes;
    };
    // Tool 0 is let go in both ways, since a cancelled touch that left her eyes shut would go
    // unseen with Ended alone; tool 2 is the counter-example.
    for (const Case& c : {Case{0, TouchPhase::Ended, true}, Case{0, TouchPhase::Cancelled, true},
                          Case{2, TouchPhase::Ended, false}})
    {
        touch(c.tool, TouchPhase::Began);
        EXPECT_EQ(eyesClosed(), c.closes) << c.tool;
        touch(c.tool, c.end);
        EXPECT_FALSE(eyesClosed()) << c.tool;
    }
}

TEST_F(ToolBar, AToolWithChoicesOpensTheSubMenuAndAnyOtherClosesIt)
{
    touch(12, TouchPhase::Began);
    EXPECT_TRUE(room->getSubMenuPanel()->isVisible());
    touch(12, TouchPhase::Ended);
    // The beginning of the touch is enough to close the panel, without waiting for its end.
    touch(2, TouchPhase::Began);
    EXPECT_FALSE(room->getSubMenuPanel()->isVisible());
}

TEST_F(ToolBar, ATouchOnAPictureWithNoToolIsIgnored)
{
    // Tag 5 is not among the room's tools, so the lookup finds no item, and with no earlier touch
    // the current item must still be null.
    auto* stray = create<Image>();
    stray->setTag(5);
    room->onItemTouchListener(*stray, TouchPhase::Began);
    EXPECT_EQ(room->getCurrentItem(), nullptr);
    EXPECT_THAT(room->calls, IsEmpty());
}
