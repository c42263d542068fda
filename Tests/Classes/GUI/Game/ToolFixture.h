#pragma once

#include "Classes/GUI/Game/Item/ItemFactory.h"
#include "Classes/GUI/Game/Monster/MonsterFactory.h"
#include "Engine/Core/Director.h"
#include "Engine/Scene/Layer.h"
#include "Tests/GameSupport/GameTest.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace tests
{

/// One tool's record, with a hit animation of `hitSeconds` unless it has none.
struct ToolRecord
{
    int id;
    int process = 0;
    const char* sounds = "{-1,-1,-1,-1}";
    const char* trigger = "{0,0,40,40}";
    const char* moveRange = "{0,0,0,0}";
    int graphics = -1;
    int brush = 0;
    bool animated = true;
};

/// One target's record.
struct TargetRecord
{
    int type;
    int id;
    int doneNum = 1;
    const char* tools = "{}";
    bool visible = true;
    const char* picture = "res/spa/spa_tool_1.png";
    int flag = 0;
    int scale = 10;
    int boardMode = EGraphicsBoardMode_None;
};

/// The real game with an empty stage, a tool bar and a panel that stands in for the girl's: tools and targets
/// are built from records written here, and dragged by real touches.
class ToolFixture : public GameTest
{
protected:
    static constexpr float hitSeconds = 0.2f;
    static constexpr int hitAni = 900;

    /// Launches the game with these records, on an empty stage.
    void start(const std::vector<ToolRecord>& tools, const std::vector<TargetRecord>& targets)
    {
        std::string items = "[";
        for (const ToolRecord& tool : tools)
            items += fmt::format(
                R"({}{{"ID": {}, "scene": 0, "IsMultiple": 0, "IconResID": "{{}}", "GraphicsType": {},
                "BrushOrEraser": {}, "Trigger": "{}", "SoundID": "{}", "AniID": "{}", "ConfigPos": "{{0,0}}",
                "RoleAniType": 0, "MoveRange": "{}", "Coin_DNC": 5, "Coin_C": 10, "ProcessID": {}}})",
                items.size() > 1 ? "," : "", tool.id, tool.graphics, tool.brush, tool.trigger, tool.sounds,
                tool.animated ? fmt::format("{{0,0,{},0}}", hitAni) : "{0,0,0,0}", tool.moveRange,
                tool.process);
        replaceAsset("res/Config/Item.json", items + "]");
        replaceAsset("res/Config/Ani.json",
                     fmt::format(R"([{{"ID": {}, "FilePath": "res/test/tool.csb", "FileName": "tool",
                     "AniName": "hit", "IsSkeletal": 0}}])",
                                 hitAni));
        replaceAsset("res/test/tool.csb", fmt::format(R"({{
            "root": {{"type": "Node", "children": [{{"type": "Image", "name": "Image_1", "picture": "res/spa/spa_tool_0.png"}}]}},
            "timelines": {{"hit": {{"duration": {}, "tracks": {{"Image_1": {{"scale": [[{}, 1.1]]}}}}}}}}}})",
                                                      hitSeconds, hitSeconds));
        std::string monsters = "[";
        for (const TargetRecord& target : targets)
            monsters += fmt::format(
                R"({}{{"SceneID": 0, "Type": {}, "ItemType": "{}", "ID": {}, "DefaultPic": "{}",
                "GraphicsBoardMode": {}, "BrushImg": "NA", "ImageID": "{{}}", "Pos": "{{0,0}}", "Visible": {},
                "DoneNum": {}, "Flag": {}, "Scale": {}, "Rotation": 0, "AniID": 0, "AddType": 0, "Zorder": 3,
                "ProcessId": "{{}}"}})",
                monsters.size() > 1 ? "," : "", target.type, target.tools, target.id, target.picture,
                target.boardMode, target.visible ? 1 : 0, target.doneNum, target.flag, target.scale);
        replaceAsset("res/Config/Monster0.json", monsters + "]");
        standInForArtOfTheKinds();
        launch();
        engine::director().replaceScene(engine::create<engine::Scene>());
        game->step();
        stage = engine::create<engine::Layer>();
        engine::director().runningScene()->addChild(stage);
        girl = engine::create<engine::Node>();
        stage->addChild(girl);
        player().releaseMonsterList();
        player().getMonsterList()->initMonsterList();
        player().initUseArr();
    }

    /// A tool whose picture stands at a point of the screen, taking touches as the room's tool bar hands
    /// them.
    ItemBase* makeTool(EGameItemType id, engine::Vec2 at)
    {
        auto* slot = engine::create<engine::Image>(engine::Picture("res/spa/spa_tool_0.png"));
        slot->setPosition(at);
        stage->addChild(slot);
        auto* picture = engine::create<engine::Image>(engine::Picture("res/spa/spa_tool_0.png"));
        picture->setPosition(at);
        picture->setTouchable(true);
        stage->addChild(picture);
        ItemBase* tool = ItemFactory::instance()->Create(id, picture, slot);
        EXPECT_NE(tool, nullptr);
        if (!tool)
            return nullptr;
        stage->addChild(tool);
        picture->onTouch([tool = engine::Weak<ItemBase>(tool)](engine::Widget&, engine::TouchPhase phase) {
            if (!tool)
                return;
            if (phase == engine::TouchPhase::Began)
                tool->TouchBegin();
            else if (phase == engine::TouchPhase::Moved)
                tool->TouchMove();
            else
                tool->TouchEnd();
        });
        return tool;
    }

    /// The target of a record, on the girl's panel at a point of the screen, given to the tools.
    MonsterBase* makeTarget(EGameMonsterType type, int id, engine::Vec2 at,
                            std::initializer_list<ItemBase*> tools)
    {
        const Monster* record = player().getMonsterList()->getMonster(EGameRoom_Spa, type, id);
        EXPECT_NE(record, nullptr);
        MonsterBase* target = record ? MonsterFactory::instance()->Create(record) : nullptr;
        if (!target)
            return nullptr;
        girl->addChild(target);
        target->setPosition(at);
        for (ItemBase* tool : tools)
            tool->addMonsterWidget(target);
        return target;
    }

    /// Down on the tool, a glide to a point, and up, as a finger would.
    void drag(const ItemBase* tool, engine::Vec2 to, double seconds = 0.3, double hold = 0.5)
    {
        game->down(tool->getToolImage()->worldPosition());
        game->step();
        game->moveTo(to, seconds);
        game->wait(hold);
        game->up();
        game->step();
    }

    /// Where the finger must be for the middle of the tool's trigger area to lie on a point of the screen.
    static engine::Vec2 fingerFor(const ItemBase* tool, engine::Vec2 point)
    {
        const engine::Image* picture = tool->getToolImage();
        return point - tool->getItem()->getTrigger().center() + picture->size().center();
    }

    /// The kinds' own pictures and splash, where the baked content does not have them yet.
    void standInForArtOfTheKinds()
    {
        const std::filesystem::path assets = LUMI_ASSETS;
        std::ifstream file(assets / "res/spa/spa_tool_0.png", std::ios::binary);
        const std::string picture{std::istreambuf_iterator<char>(file), {}};
        for (const char* name : {"res/spa/monster_doudou02.png", "res/spa/spa_daoju_yantiemo.png"})
            if (!std::filesystem::exists(assets / name))
                replaceAsset(name, picture);
        if (std::filesystem::exists(assets / "res/spa/shuidi.json"))
            return;
        replaceAsset("res/spa/shuidi.atlas",
                     R"(<plist><dict><key>texture</key><string>res/spa/spa_tool_0.png</string>
            <key>frames</key><dict><key>drop.png</key><array><integer>0</integer><integer>0</integer>
            <integer>10</integer><integer>10</integer></array></dict></dict></plist>)");
        replaceAsset("res/spa/shuidi.json", R"({"bones": {"drop": {"picture": "drop.png"}},
            "animations": {"animation": {"tracks": {"drop": {"opacity": [[0.5, 0]]}}}}})");
    }

    engine::Layer* stage = nullptr;
    engine::Node* girl = nullptr;
};

} // namespace tests
