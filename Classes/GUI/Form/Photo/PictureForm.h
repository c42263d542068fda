#pragma once

#include "Classes/GUI/Form/Form.h"
#include "Classes/GUI/Form/Photo/PictureKeeper.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/Touch.h"
#include "Engine/Render/RenderTexture.h"

namespace engine
{
class Button;
class Image;
class Sprite;
} // namespace engine

/// The base of the photo and the magazine cover: composes the room's background, the girl and the game's
/// logo into one picture, shows it in the layout's frame, keeps it in the host's picture folder on request
/// and hands it to the host's mail. The two differ in their layout, in where the logo stands and in what is
/// saved.
class PictureForm : public Form
{
public:
    /// The message that a picture is kept, and that it could not be.
    static constexpr const char* savedMessage = "Item1";
    static constexpr const char* notSavedMessage = "Item11";
    /// The host is told of a new file a moment after it is written.
    static constexpr float flushDelay = 1.0f;
    /// The logo is a little larger than drawn.
    static constexpr float logoScale = 1.2f;
    /// The close button shrinks the popup to this in that time, and then removes it.
    static constexpr float closedScale = 0.2f;
    static constexpr float closeSeconds = 0.5f;

    /// Opens the layout and composes the picture. False only when the form base fails.
    bool init() override;

    /// Composes the picture and shows it in the frame; nothing without a background.
    void addPictureImg();
    /// Keeps the picture, once. The argument is not used.
    void saveCapturePicture(char* = nullptr);
    /// Tells the host of the kept file.
    void FlushCapturePicture();
    /// Sends a mail that was waiting for the kept file.
    void CapturePictureComplete();
    /// Hands the kept file to the host's mail.
    void shareToEmailCallback(const std::string& path);
    /// One of the girl's happy lines.
    void CameraFinishRandomPlaySound();
    /// Removes the form from the running scene.
    void onCloseButtonCallback();

    void onEmailButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onPhotoButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onCloseButtonClicked(engine::Widget& sender, engine::TouchPhase phase);

    const PictureKeeper& getKeeper() const { return _keeper; }
    engine::Node* getFrame() const { return _frame; }
    engine::Node* getPhotoPanel() const { return _photoPanel; }
    /// The composed background, girl and logo; null without a background.
    engine::Sprite* getPhoto() const { return _photo; }

protected:
    PictureForm(WINDOW_ID id, Form* background, Form* girl);

    /// The layout's name, the logo's picture and where the logo stands, in fractions of the window.
    virtual const char* layoutFile() const = 0;
    virtual const char* logoPicture() const = 0;
    virtual engine::Vec2 logoPlace() const = 0;
    /// Finds what only this kind of popup has, once the layout is loaded.
    virtual void findOwnNodes() {}
    /// What the close button shrinks.
    virtual engine::Node* closingBody() = 0;
    /// The picture to be kept, made at the moment of keeping.
    virtual engine::RenderTexture* composeForSaving() = 0;

    /// Undoes the frame's stretch on one of its children, so that it keeps its shape on a tall screen.
    static void keepShapeOnFrame(engine::Node* child);
    /// A window-sized render texture at the window's middle that has drawn one node.
    engine::RenderTexture* capture(engine::Node& node) const;
    /// A sprite that shows a render texture upright.
    static engine::Sprite* uprightSprite(engine::RenderTexture& picture);
    /// Stretches a sprite over a box with that middle.
    static void fitInto(engine::Sprite& sprite, engine::Size box, engine::Vec2 middle);

    /// A captured photo of the window's size, shown for the moment of a capture and hidden again.
    engine::RenderTexture* capturePhoto();

    Form* _background = nullptr;
    Form* _girl = nullptr;
    engine::Node* _frame = nullptr;
    engine::Node* _photoPanel = nullptr;
    engine::Sprite* _photo = nullptr;
    engine::Ptr<engine::RenderTexture> _renderTarget;
    engine::Button* _emailButton = nullptr;
    engine::Button* _photosButton = nullptr;
    engine::Button* _closeButton = nullptr;

private:
    void bindButtons();

    PictureKeeper _keeper{[this](const std::string& path) { shareToEmailCallback(path); }};
};
