// The show functions of the screens that the scenes and the hub own.
#include "Classes/GUI/Form/Achievement/UIComplete.h"
#include "Classes/GUI/Form/Home/HomeForm.h"
#include "Classes/GUI/Form/House/HouseForm.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Logo/LogoForm.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/Form/Setting/SettingForm.h"
#include "Classes/GUI/Form/Signin/SigninForm.h"
#include "Classes/GUI/Form/Store/StoreForm.h"
#include "Classes/GUI/UIFactory.h"

// What blocks a second logo is its entry in the UIManager slot, not whether it can be seen.
LogoForm* UIFactory::showLogoForm()
{
    return openOnce<LogoForm>(WINDOW_ID_LOGO);
}

// When a new home screen replaces an old one, the old one must have left its slot first, or this
// answers null.
HomeForm* UIFactory::showHomeForm()
{
    return openOnce<HomeForm>(WINDOW_ID_HOME);
}

SettingForm* UIFactory::showSettingForm()
{
    return openOnce<SettingForm>(WINDOW_ID_SETTING);
}

SelectForm* UIFactory::showSelectForm()
{
    return openOnce<SelectForm>(WINDOW_ID_SELECT);
}

SigninForm* UIFactory::showSigninForm()
{
    return openOnce<SigninForm>(WINDOW_ID_SIGNIN);
}

// openStoreOnYes comes through here as well, so a store opened by any other way that registers
// this id also holds back the one from a message box.
StoreForm* UIFactory::showStoreForm()
{
    return openOnce<StoreForm>(WINDOW_ID_STORE);
}

HouseForm* UIFactory::showHouseForm()
{
    return openOnce<HouseForm>(WINDOW_ID_HOUSE);
}

UIComplete* UIFactory::showCompleteForm()
{
    return openOnce<UIComplete>(WINDOW_ID_COMPLETE);
}

// The gift-box reward panel shares this id, so while it is registered the lucky draw does not open
// through this function.
UILuckyForm* UIFactory::showLuckyForm()
{
    return openOnce<UILuckyForm>(WINDOW_ID_LUCKY);
}
