/*
 * Opens the play scene's screens, the girl, the background and the composed pictures, each through
 * openOnce with its own id. The forms come back without a parent, so the caller must test for null
 * and add them.
 */
#include "Classes/GUI/Form/Photo/MagazineForm.h"
#include "Classes/GUI/Form/Photo/PhotoForm.h"
#include "Classes/GUI/Form/Room/BgForm.h"
#include "Classes/GUI/Form/Room/CameraForm.h"
#include "Classes/GUI/Form/Room/DressForm.h"
#include "Classes/GUI/Form/Room/MakeupForm.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Form/Room/SpaForm.h"
#include "Classes/GUI/UIFactory.h"

SpaForm* UIFactory::showSpaForm()
{
    return openOnce<SpaForm>(WINDOW_ID_SPA);
}

GameForm* UIFactory::showMakeupForm()
{
    return openOnce<MakeupForm>(WINDOW_ID_MAKEUP);
}

GameForm* UIFactory::showDressForm()
{
    return openOnce<DressForm>(WINDOW_ID_DRESS);
}

GameForm* UIFactory::showCameraForm()
{
    return openOnce<CameraForm>(WINDOW_ID_CAMERA);
}

// The two forms go on to createInst only when no magazine exists yet.
MagazineForm* UIFactory::showMagazineForm(Form* background, Form* person)
{
    return openOnce<MagazineForm>(WINDOW_ID_MAGAZINE, background, person);
}

PhotoForm* UIFactory::showPhotoForm(Form* background, Form* person)
{
    return openOnce<PhotoForm>(WINDOW_ID_PHOTO, background, person);
}

// All roles share one id, so the girl of one role must be destroyed before another role's can
// open.
PersonLayer* UIFactory::showPersonForm(EGameRole role)
{
    return openOnce<PersonLayer>(WINDOW_ID_PERSON, role);
}

// The rooms share one id too: a new room's background opens only after the old one has left its
// slot.
BgForm* UIFactory::showBackgroundForm(EGameRoom room)
{
    return openOnce<BgForm>(WINDOW_ID_BACKGROUND, room);
}
