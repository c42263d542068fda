#pragma once

#include "Classes/GUI/Form/Room/GameForm.h"

namespace engine
{
enum class ScrollEvent;
}

/// The photo studio, the last room of a visit. In the studio view the player picks a backdrop and presses the
/// camera; in the shooting view a zoom gauge brings the girl near or far and the shutter takes the magazine
/// cover. It has no tools and no result screen, hides the HUD bar and has its own house button.
class CameraForm : public GameForm
{
public:
    /// Where the pointer stands on the scale at the far end of the zoom, and how far it travels to the near
    /// end.
    static constexpr float zoomScaleFar = 54;
    static constexpr float zoomScaleTravel = 145;
    /// How much larger the shooting backdrop is at the near end.
    static constexpr double backdropZoom = 0.2;
    /// The zoom sound stops once the pointer has rested for one check.
    static constexpr float stopCheckInterval = 0.2f;
    /// After a shot, the studio view comes back behind the cover.
    static constexpr float studioAfterShot = 0.2f;
    /// The magazine cover on the running scene.
    static constexpr int magazineZOrder = 5;

    /// A built studio, handed to the engine, or null.
    static CameraForm* createInst();
    /// The zoom's share of the way from far to near, by where the pointer stands on the scale. The scroll
    /// limits of the gauge keep it between 0 and 1.
    static float zoomShare(float pointerY) { return (pointerY - zoomScaleFar) / zoomScaleTravel; }

    CameraForm();
    ~CameraForm() override;

    bool init() override;
    void onEnter() override;
    engine::RenderTexture* getPictureRender() override { return nullptr; }
    /// The HUD's arrows are hidden here.
    void LeftBtnCallBackFunc() override {}
    void RightBtnCallBackFunc() override {}
    void showTips() override {}
    void hideTips() override {}
    /// Puts the chosen backdrop in the studio and in the shooting view.
    void RefreshBackgroundImage(int subMenuId) override;

    void onDanfanButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onHouseButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onPaizhaoButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onReturnButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// Every move of the zoom gauge's list.
    void onScrollJiaojuEvent(engine::ScrollEvent event);
    /// While the zoom sound plays: stops it once the pointer has not moved since the last check.
    void judgeScrollStop(float);
    /// The end of the shutter's flash: the magazine cover opens.
    void PaizhaoCallback();
    /// The studio view again, as the return button gives it.
    void initPersonPos(float);
    /// The open background's studio (true) or shooting view.
    void ChangeCameraBg(bool studio);
    /// The open girl's place and size.
    void ModifyPersonPosition(engine::Vec2 position, float scale);

    engine::Node* getStudioPanel() const { return _studioPanel; }
    engine::Node* getShootingPanel() const { return _shootingPanel; }
    engine::Node* getFilmImage() const { return _filmImage; }
    engine::ScrollView* getZoomList() const { return _zoomList; }
    engine::Node* getHintHand() const { return _hintHand; }
    engine::Vec2 getPointerPosition() const { return _pointerPosition; }
    bool isZoomEnabled() const { return _zoomEnabled; }
    bool isZoomSoundPlaying() const { return _zoomSoundPlaying; }
    bool isShutterReady() const { return _shutterReady; }

private:
    void buildStudioPanel();
    void buildShootingPanel();
    void buildZoomGauge(engine::Node* shooting);
    void showStudio();
    void stopZoomSound();
    /// Where the pointer stands on the scale picture.
    engine::Vec2 pointerOnScale() const;
    void applyZoom(float share);

    engine::Node* _root = nullptr;
    engine::Node* _studioPanel = nullptr;
    engine::Node* _filmImage = nullptr;
    engine::Node* _shootingPanel = nullptr;
    engine::Node* _zoomGauge = nullptr;
    engine::Node* _hintHand = nullptr;
    engine::ScrollView* _zoomList = nullptr;
    engine::Node* _pointer = nullptr;
    engine::Node* _scalePicture = nullptr;
    bool _zoomEnabled = true;
    bool _zoomSoundPlaying = false;
    engine::Vec2 _pointerPosition;
    engine::Vec2 _previousPointerPosition;
    bool _shutterReady = true;
};
