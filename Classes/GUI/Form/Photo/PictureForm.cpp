/*
 * Builds the shared picture popup. Opening it layers the room, the girl and the logo into one
 * hidden sprite, draws that into a render texture and shows the result in the frame's panel. The
 * save and mail buttons both go through the keeper, which asks the subclass for a fresh capture
 * only while no file is kept. A first save starts a timer, and its flush tells the host of the
 * file and releases a waiting mail.
 */
#include "Classes/GUI/Form/Photo/PictureForm.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace
{

constexpr int rootZOrder = 1;
/// The photo stays behind the layout, hidden, between captures.
constexpr int photoZOrder = -1;
constexpr const char* flushTimer = "flush";

/// The girl's lines when the picture comes up, picked at random.
constexpr RES_SOUND_ID happyLines[] = {RES_SOUND_ID_GREAT, RES_SOUND_ID_I_LOVE_IT, RES_SOUND_ID_COOL,
                                       RES_SOUND_ID_GOOD,  RES_SOUND_ID_ITS_GREAT, RES_SOUND_ID_ITS_PERFECT};

// Drops fractions of a unit from the window's size, so 640.5 by 960.8 becomes 640 by 960.
Size wholeWindow(Size window)
{
    return {std::floor(window.width), std::floor(window.height)};
}

} // namespace

PictureForm::PictureForm(WINDOW_ID id, Form* background, Form* girl)
    : Form(id), _background(background), _girl(girl)
{}

// The order matters: the subclass looks for its nodes inside _frame, and addPictureImg needs both
// the photo panel and the render target.
bool PictureForm::init()
{
    if (!Form::init())
        return false;
    addLayout(layoutFile())->setZOrder(rootZOrder);

    const Vec2 scale{KIV_SCALE_X, KIV_SCALE_Y};
    fillScreen(_rootNode->child("Panel_geceng"));
    _frame = _rootNode->child<Image>("Image_bg");
    // The stretch multiplies the scale the layout gave, and the frame's children inherit it;
    // keepShapeOnFrame takes it back where it is unwanted.
    _frame->setScale(_frame->scale() * scale);
    placeOnScreen(_frame);
    _photoPanel = _frame->child<Panel>("Panel_photo");
    findOwnNodes();
    bindButtons();

    _renderTarget = make<RenderTexture>(wholeWindow(_windowSize), pictureDensity());
    addPictureImg();
    CameraFinishRandomPlaySound();
    showPopAD(0.5f, false);
    return true;
}

void PictureForm::bindButtons()
{
    _emailButton = _frame->child<Button>("Button_email");
    _photosButton = _frame->child<Button>("Button_photos");
    // The cover's close button hangs on the root, so the frame is searched only when the root has
    // none.
    _closeButton = _rootNode->findChild<Button>("Button_close");
    if (!_closeButton)
        _closeButton = _frame->child<Button>("Button_close");
    _emailButton->onTouch([this](Widget& sender, TouchPhase phase) { onEmailButtonClicked(sender, phase); });
    _photosButton->onTouch([this](Widget& sender, TouchPhase phase) { onPhotoButtonClicked(sender, phase); });
    _closeButton->onTouch([this](Widget& sender, TouchPhase phase) { onCloseButtonClicked(sender, phase); });
    for (Node* button : {_emailButton, _photosButton, _closeButton})
        if (button->parent() == _frame)
            keepShapeOnFrame(button);
}

void PictureForm::keepShapeOnFrame(Node* child)
{
    // With a vertical stretch of 1.25, a child at scale 1 goes to 0.8, and 0.8 times 1.25 is 1
    // again on screen.
    child->setScale({child->scale().x / KIV_SCALE_X, child->scale().y / KIV_SCALE_Y});
}

void PictureForm::addPictureImg()
{
    // Leaving early keeps _photo null. The popup still opens, but a later capture yields nothing
    // and the save reports failure.
    if (!_background)
        return;
    const Vec2 middle = Vec2(_windowSize.width, _windowSize.height) * 0.5f;
    RenderTexture* background = _background->getPictureRender();
    if (!background)
        return;
    _photo = create<Sprite>(Picture(background->texture()));
    _photo->setPosition(middle);
    if (_girl)
        if (RenderTexture* girl = _girl->getPictureRender())
        {
            auto* picture = create<Sprite>(Picture(girl->texture()));
            picture->setPosition(middle);
            // The girl comes from a render texture too and needs a flip of her own; the logo is an
            // ordinary picture and gets none.
            picture->setFlippedY(true);
            _photo->addChild(picture);
        }
    auto* logo = create<Image>(Picture(logoPicture()));
    logo->setScale(logoScale);
    // The place is a fraction of the window: (0.8, 0.07) of 640 by 960 is (512, 67.2).
    logo->setPosition(Vec2(_windowSize.width, _windowSize.height) * logoPlace());
    _photo->addChild(logo);

    addChild(_photo, photoZOrder);
    // Render textures hold their rows bottom first.
    _photo->setFlippedY(true);
    _renderTarget->clear();
    _renderTarget->draw(*_photo);

    Sprite* shown = uprightSprite(*_renderTarget);
    const Size panel = _photoPanel->size();
    fitInto(*shown, panel, Vec2(panel.width, panel.height) * 0.5f);
    _photoPanel->addChild(shown);
    // Hidden only after it has been drawn; capturePhoto shows it again for each later capture.
    _photo->setVisible(false);
    kiv::KivActions::BulgeNode(this, 0, 1);
}

Sprite* PictureForm::uprightSprite(RenderTexture& picture)
{
    auto* sprite = create<Sprite>(Picture(picture.texture()));
    sprite->setFlippedY(true);
    return sprite;
}

void PictureForm::fitInto(Sprite& sprite, Size box, Vec2 middle)
{
    const Size size = sprite.size();
    sprite.setPosition(middle);
    // Each axis scales alone: 640 by 960 into a 320 by 240 box gives 0.5 and 0.25, so the shape
    // changes unless the proportions match.
    sprite.setScale({box.width / size.width, box.height / size.height});
}

RenderTexture* PictureForm::capture(Node& node) const
{
    auto* picture = create<RenderTexture>(wholeWindow(_windowSize), pictureDensity());
    picture->clear();
    picture->draw(node);
    return picture;
}

RenderTexture* PictureForm::capturePhoto()
{
    if (!_photo)
        return nullptr;
    // Visibility is switched on around the draw because the photo otherwise stays hidden behind
    // the layout.
    _photo->setVisible(true);
    RenderTexture* picture = capture(*_photo);
    _photo->setVisible(false);
    return picture;
}

void PictureForm::onEmailButtonClicked(Widget&, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    // The request must come before the save. If the file is already flushed, the keeper sends the
    // mail during this call; after a first save the mail waits for the flush, and a failed save
    // cancels it.
    _keeper.askForMail();
    saveCapturePicture();
}

void PictureForm::onPhotoButtonClicked(Widget&, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    saveCapturePicture();
    // The picture is said to be kept only when it is.
    if (!_keeper.savedPath().empty())
        showMessageBoxID(savedMessage);
}

void PictureForm::onCloseButtonClicked(Widget&, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    // Blocks a second tap during the half second of shrinking, which would start the closing over.
    _closeButton->setTouchable(false);
    Node* body = closingBody();
    body->stopAllActions();
    body->run(
        sequence(backIn(scaleTo(closeSeconds, closedScale)), call([this] { onCloseButtonCallback(); })));
}

void PictureForm::onCloseButtonCallback()
{
    removeFromParent();
}

void PictureForm::saveCapturePicture(char*)
{
    switch (_keeper.keep([this] { return composeForSaving(); }))
    {
    case PictureKeeper::Outcome::Saved:
        // Only a fresh save starts this timer; a press that finds the file kept does not announce
        // it again.
        timers().once(flushTimer, flushDelay, [this] { FlushCapturePicture(); });
        break;
    case PictureKeeper::Outcome::Failed:
        showMessageBoxID(notSavedMessage);
        break;
    case PictureKeeper::Outcome::AlreadySaved:
        break;
    }
}

void PictureForm::FlushCapturePicture()
{
    _keeper.flush();
}

void PictureForm::CapturePictureComplete()
{
    _keeper.complete();
}

void PictureForm::shareToEmailCallback(const std::string& path)
{
    KivSDK::instance()->shareToEmail(path);
}

void PictureForm::CameraFinishRandomPlaySound()
{
    constexpr int lines = int(std::size(happyLines));
    // The product is cut to an index: with six lines, 0.5 gives 3. The minimum keeps a fraction of
    // exactly 1 from giving 6, past the last line.
    const int line = std::min(int(decorationDice().fraction() * lines), lines - 1);
    SoundManage::instance()->playSound(happyLines[line]);
}
