#include "Classes/GUI/Form/Photo/MagazineForm.h"
#include "Classes/GUI/Form/Photo/PhotoForm.h"
#include "Classes/GUI/Form/Room/BgForm.h"
#include "Classes/GUI/Form/Room/CameraForm.h"
#include "Classes/GUI/Form/Room/DressForm.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Form/Room/SpaForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Engine/Core/Log.h"

namespace
{

/// A room that is still to come opens nothing, which is said once.
GameForm* roomToCome(const char* room, bool& said)
{
    if (!said)
        engine::logWarning("The {} is not built yet, and does not open", room);
    said = true;
    return nullptr;
}

} // namespace

SpaForm* UIFactory::showSpaForm()
{
    return openOnce<SpaForm>(WINDOW_ID_SPA);
}

GameForm* UIFactory::showMakeupForm()
{
    static bool said = false;
    return roomToCome("make-up room", said);
}

GameForm* UIFactory::showDressForm()
{
    return openOnce<DressForm>(WINDOW_ID_DRESS);
}

GameForm* UIFactory::showCameraForm()
{
    return openOnce<CameraForm>(WINDOW_ID_CAMERA);
}

MagazineForm* UIFactory::showMagazineForm(Form* background, Form* person)
{
    return openOnce<MagazineForm>(WINDOW_ID_MAGAZINE, background, person);
}

PhotoForm* UIFactory::showPhotoForm(Form* background, Form* person)
{
    return openOnce<PhotoForm>(WINDOW_ID_PHOTO, background, person);
}

PersonLayer* UIFactory::showPersonForm(EGameRole role)
{
    return openOnce<PersonLayer>(WINDOW_ID_PERSON, role);
}

BgForm* UIFactory::showBackgroundForm(EGameRoom room)
{
    return openOnce<BgForm>(WINDOW_ID_BACKGROUND, room);
}
