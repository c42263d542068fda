#pragma once

#include "Classes/GUI/Form/Photo/PictureForm.h"

/// A plain photo of the girl in her room, in a frame, as the result screen's camera takes it. What is kept is
/// the photo alone, at the window's size.
class PhotoForm : public PictureForm
{
public:
    /// A built photo, handed to the engine, or null.
    static PhotoForm* createInst(Form* background, Form* girl);

    PhotoForm(Form* background, Form* girl);

protected:
    const char* layoutFile() const override { return "photo.csb"; }
    const char* logoPicture() const override { return "res/common/common_logo.png"; }
    engine::Vec2 logoPlace() const override { return {0.75f, 0.07f}; }
    engine::Node* closingBody() override { return _frame; }
    engine::RenderTexture* composeForSaving() override { return capturePhoto(); }
};
