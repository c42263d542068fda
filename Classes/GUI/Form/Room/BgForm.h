#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Classes/GUI/Form/Form.h"

#include <string>

namespace engine
{
class Image;
class Panel;
} // namespace engine

/// The lowest layer of the play scene: the room's picture (with slow light rays in the spa and the make-up
/// room), the studio's two views, and the backdrop behind a result screen.
class BgForm : public Form
{
public:
    /// A built background of that room, handed to the engine, or null.
    static BgForm* createInst(EGameRoom room);

    explicit BgForm(EGameRoom room);
    ~BgForm() override;

    /// Shows the room's panel and nothing else.
    bool init() override;
    /// The background alone, without a result backdrop, for the photo and the magazine cover.
    engine::RenderTexture* getPictureRender() override;

    /// The studio's pictures: the studio itself and the shooting view.
    void RefreshBackground(const std::string& studio, const std::string& shooting);
    /// True shows the studio, false the shooting view.
    void ChangeCameraBg(bool studio);
    /// The studio's zoom of the shooting view.
    void ChangeBgScale(float scale);
    /// Shows or hides a result backdrop ("Panel_" + n), and remembers whether one shows.
    void setJiesuanBg(int n, bool visible);
    /// Shows or hides a result backdrop, and remembers nothing.
    void setJiesuanBGVisual(int n, bool visible);

    EGameRoom getRoom() const { return _room; }
    bool isJiesuanBgShown() const { return _jiesuanShown; }
    /// The picture of the room, or null.
    engine::Image* getBackgroundImage() const { return _backgroundImage; }
    engine::Node* getRoomPanel() const { return _roomPanel; }
    engine::Node* getShootingPanel() const { return _shootingPanel; }
    engine::Image* getShootingImage() const { return _shootingImage; }

private:
    /// The result backdrop of the room the player is in.
    int jiesuanPanelNumber() const;
    void addLightRays(engine::Node* roomPanel);
    void keepFloorUnderHer(engine::Node* floor);
    void keepSceneWithHer(engine::Node* scene);

    engine::Image* _backgroundImage = nullptr;
    engine::Node* _roomPanel = nullptr;
    engine::Node* _shootingPanel = nullptr;
    engine::Image* _shootingImage = nullptr;
    EGameRoom _room = EGameRoom_Spa;
    bool _jiesuanShown = false;
};
