/*
 * Only construction lives here; PictureForm does the work through the header's overrides.
 */
#include "Classes/GUI/Form/Photo/PhotoForm.h"

PhotoForm* PhotoForm::createInst(Form* background, Form* girl)
{
    return engine::create<PhotoForm>(background, girl);
}

PhotoForm::PhotoForm(Form* background, Form* girl) : PictureForm(WINDOW_ID_PHOTO, background, girl) {}
