#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Classes/GUI/Form/Form.h"
#include "Engine/Core/NotificationCenter.h"

#include <functional>
#include <string>

namespace engine
{
class Image;
class Timeline;
} // namespace engine

class MonsterBase;
class Role;

/// The visiting girl in the play scene: her body, eyes, hair and plain clothes, the care targets on her,
/// her wish bubble, her two faces, her hair changes and the sparkle of a clean face.
class PersonLayer : public Form
{
public:
    /// The z-orders of her parts, and of what stands on her.
    static constexpr int closedEyeZOrder = 5;
    static constexpr int skirtZOrder = 1;
    static constexpr int topZOrder = 2;
    static constexpr int hairZOrder = 4;
    static constexpr int oldHairZOrder = 3;
    static constexpr int combingZOrder = 4;
    static constexpr int bubbleZOrder = 20;
    static constexpr int sparkleZOrder = 20;
    /// The `Ani` record of the combing over her hair.
    static constexpr int combingAniId = 76;
    /// The hair that counts as tied.
    static constexpr const char* tiedHair = "res/makeup/makeup_toufa03.png";

    /// A built girl, handed to the engine, or null.
    static PersonLayer* createInst(EGameRole role);

    /// Listens for the hair of her role to come back.
    explicit PersonLayer(EGameRole role);
    ~PersonLayer() override;

    bool init() override;
    /// She alone, for the photo and the magazine cover.
    engine::RenderTexture* getPictureRender() override;

    /// Every picture and eye place from the current girl's record.
    void RefreshRole();
    /// Puts her at a design point with a scale, at once or walking there; in the room of her wish, with the
    /// wish bubble.
    void setPersonPosition(engine::Vec2 position, float scale);
    void MoveToPersonPosition(engine::Vec2 position, float scale);
    /// Puts the room's targets on her and gives each to the tools that act on it.
    void addMonstersToPerson(EGameRoom room);
    /// Takes off what a room put on her, for that room to start again: its targets go, but for those that
    /// `stays` keeps, and what its tools changed on her own parts is as she came. The other rooms' work
    /// stays.
    void takeOffRoom(EGameRoom room, const std::function<bool(const MonsterBase&)>& stays = {});

    // ---- The wish bubble
    void CreatePaoPao(engine::Vec2 position, float scale);
    void SetPaoPaoPosAndScale(engine::Vec2 position, float scale);
    void isShowPaoPao(bool visible);
    /// The check mark of a met wish.
    void isShowDuihao(bool visible);

    /// Her eyes close while a tool that asks it is held.
    void setPersonExpression(ERoleExpression expression);
    /// The comb moving over her hair, or not.
    void playChoutoufaAni(bool playing);

    // ---- The hair and eyes
    void RefreshHair(const std::string& path);
    bool getHairShufa() const { return _hairTied; }
    /// The new hair fades in over the old.
    void RefreshDryHair(const std::string& path);
    /// "UPDATE_HAIR": her role's own hair again.
    void updatehair(engine::Payload);
    void RefreshEyeBall(const std::string& path);

    /// The vest and shorts that she wears until she is dressed.
    void setDefaultShangyiVisble(bool visible);
    void setDefaultQunziVisble(bool visible);
    /// Sparkles over a clean face.
    void showClearFaceEffect();

    EGameRole getRole() const { return _role; }
    engine::Node* getUpperPanel() const { return _upperPanel; }
    engine::Node* getLowerPanel() const { return _lowerPanel; }
    engine::Image* getHair() const { return _hair; }
    /// The wish bubble, or null.
    engine::Image* getPaoPao() const { return _bubble; }
    engine::Image* getDuihao() const { return _checkMark; }
    engine::Image* getClosedEye(bool left) const { return left ? _closedEyeLeft : _closedEyeRight; }

private:
    /// The looks of the girl who visits.
    const Role* role() const;
    void findParts();
    void buildCombing();
    /// Where the bubble stands and how large, in the room of her wish; false when none belongs there.
    static bool bubbleGeometry(EGameRoom room, engine::Vec2& position, float& scale);
    void pulseBubble(float scale);

    engine::Node* _root = nullptr;
    engine::Node* _upperPanel = nullptr;
    engine::Node* _lowerPanel = nullptr;
    engine::Image* _eyeballLeft = nullptr;
    engine::Image* _eyeballRight = nullptr;
    engine::Image* _eyeWhiteLeft = nullptr;
    engine::Image* _eyeWhiteRight = nullptr;
    engine::Image* _upperBody = nullptr;
    engine::Image* _closedEyeLeft = nullptr;
    engine::Image* _closedEyeRight = nullptr;
    engine::Image* _lowerBody = nullptr;
    engine::Image* _hair = nullptr;
    EGameRole _role = EGameRole_None;
    bool _hairTied = false;
    engine::Image* _bubble = nullptr;
    engine::Image* _requestIcon = nullptr;
    engine::Image* _checkMark = nullptr;
    engine::Timeline* _combingTimeline = nullptr;
    engine::Node* _combingNode = nullptr;
    engine::Weak<engine::Node> _dryingClone;
    engine::Image* _defaultTop = nullptr;
    engine::Image* _defaultSkirt = nullptr;
};
