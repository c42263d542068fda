// The show functions of the screens that the scenes and the hub own.
#include "Classes/GUI/Form/Home/HomeForm.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Logo/LogoForm.h"
#include "Classes/GUI/Form/Setting/SettingForm.h"
#include "Classes/GUI/Form/Signin/SigninForm.h"
#include "Classes/GUI/UIFactory.h"

LogoForm* UIFactory::showLogoForm()
{
    return openOnce<LogoForm>(WINDOW_ID_LOGO);
}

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

Form* UIFactory::showStoreForm()
{
    return nullptr;
}

Form* UIFactory::showLuckyForm()
{
    return nullptr;
}
