#pragma once

#include "Classes/GUI/Form/Room/PagedRoomForm.h"

#include <array>
#include <vector>

class MonsterReplace;
class MonsterShader;

/// The make-up room: hairstyle, eye colour, nine paints with their removers, hair ornaments and earrings, on
/// a tool bar of seven pages. What she is given stays on her when the page turns. The form outlives a visit
/// to the dress-up room, and a finished room can be played again.
class MakeupForm : public PagedRoomForm
{
public:
    static constexpr int toolCount = 17;
    static constexpr int pageCount = 7;
    /// The page that marks a finished room: the arrows and swipes do nothing there.
    static constexpr int finishedPage = pageCount;

    /// A built make-up room, handed to the engine, or null.
    static MakeupForm* createInst();

    MakeupForm();
    ~MakeupForm() override;

    bool init() override;
    void onEnter() override;
    engine::RenderTexture* getPictureRender() override { return nullptr; }
    // The pages turn as the paged bar turns them: unlike the spa's, her targets stay as they are.
    void showTips() override {}
    void hideTips() override {}
    /// The dress-up room opens, and the result screen shows; only while this is the room in use.
    void TurnToJiesuanFormFuc() override;

    /// Another go in the finished room: new tools with fresh targets, from the first page.
    void rest();

    /// The room's tools, in the order of their slots.
    const std::array<int, toolCount>& getToolList() const { return _toolList; }

private:
    /// What a finished go left on her.
    struct LeftOn
    {
        /// The ornaments and earrings that she wears.
        std::vector<engine::Ptr<MonsterReplace>> pieces;
        /// Her make-up.
        std::vector<engine::Ptr<MonsterShader>> paints;
    };
    LeftOn whatSheHasOn() const;
    /// After the new go's targets are on her: its pieces take the place of those she wears, looking as they
    /// do, so that a piece changed or taken off leaves nothing of the old one; its removers take off her
    /// make-up as well as their own go's.
    void keepOn(const LeftOn& on) const;

    static constexpr std::array<int, toolCount> _toolList{20, 21, 22, 23, 24, 25, 26, 27, 28,
                                                          29, 30, 31, 32, 33, 34, 35, 38};
};
