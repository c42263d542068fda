#pragma once

#include "Classes/GUI/Form/Photo/PictureForm.h"

/// The magazine cover of a studio shot: the photo on a cover page under the masthead and the cover lines.
/// What is kept is the whole cover, at the window's size.
class MagazineForm : public PictureForm
{
public:
    /// The page that a kept cover is drawn on.
    static constexpr const char* coverPage = "res/camera/camera_zazhi_di.png";

    /// A built cover, handed to the engine, or null.
    static MagazineForm* createInst(Form* background, Form* girl);

    MagazineForm(Form* background, Form* girl);

    engine::Node* getCoverPanel() const { return _coverPanel; }
    /// Hides the full-screen panel behind the cover.
    void onPgecengvisible();

protected:
    const char* layoutFile() const override { return "magazine.csb"; }
    const char* logoPicture() const override { return "logo.png"; }
    engine::Vec2 logoPlace() const override { return {0.8f, 0.07f}; }
    void findOwnNodes() override;
    engine::Node* closingBody() override { return this; }
    engine::RenderTexture* composeForSaving() override;

private:
    engine::Node* _coverPanel = nullptr;
    engine::Node* _middleOverlay = nullptr;
    engine::Node* _topOverlay = nullptr;
};
