/*
 * Supplies the magazine variant of the picture popup: the base loads the layout and composes the
 * photo, and this class adds the lettering laid over it. On a save it rebuilds the cover as a
 * separate page, with the photo and copies of the lettering on it, and captures that page whole.
 */
#include "Classes/GUI/Form/Photo/MagazineForm.h"

#include "Engine/Render/RenderTexture.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"

using namespace engine;

namespace
{

/// On a kept cover: the page behind, the photo on it, and the cover lines and the masthead over the photo.
constexpr int pageZOrder = -2;
constexpr int middleOnPage = 1;
constexpr int topOnPage = 2;

} // namespace

MagazineForm* MagazineForm::createInst(Form* background, Form* girl)
{
    return create<MagazineForm>(background, girl);
}

MagazineForm::MagazineForm(Form* background, Form* girl) : PictureForm(WINDOW_ID_MAGAZINE, background, girl)
{}

// The base's init calls this after it has set _frame and before it binds the buttons.
void MagazineForm::findOwnNodes()
{
    _coverPanel = _rootNode->child("Panel_geceng");
    placeOnScreen(_rootNode->child<Button>("Button_close"));
    // The page stretches with a tall screen; its lettering keeps its shape.
    _middleOverlay = _frame->child<Image>("Image_middle");
    _topOverlay = _frame->child<Image>("Image_top");
    keepShapeOnFrame(_middleOverlay);
    keepShapeOnFrame(_topOverlay);
}

void MagazineForm::onPgecengvisible()
{
    if (_coverPanel)
        _coverPanel->setVisible(false);
}

RenderTexture* MagazineForm::composeForSaving()
{
    RenderTexture* photo = capturePhoto();
    // Without a composed photo there is no cover either; the keeper takes the null as a failed
    // save.
    if (!photo)
        return nullptr;
    const Size window = _windowSize;
    const Size pageSize = _frame->size();
    auto* page = create<Sprite>(Picture(coverPage));
    page->setScale({window.width / pageSize.width, window.height / pageSize.height});
    page->setPosition(Vec2(window.width, window.height) * 0.5f);
    addChild(page, pageZOrder);

    const Size panel = _photoPanel->size();
    Sprite* shot = uprightSprite(*photo);
    // The middle is the panel's position plus half its size: a 400 by 600 panel at (100, 200)
    // gives (300, 500).
    fitInto(*shot, panel, _photoPanel->position() + Vec2(panel.width, panel.height) * 0.5f);
    page->addChild(shot);
    // Copies go on the page, so the lettering on show stays in its frame.
    page->addChild(_middleOverlay->copyTree().get(), middleOnPage);
    page->addChild(_topOverlay->copyTree().get(), topOnPage);

    RenderTexture* cover = capture(*page);
    removeChild(page);
    return cover;
}
