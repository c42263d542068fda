// The show functions of the screens that the scenes and the hub own.
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Signin/SigninForm.h"
#include "Classes/GUI/UIFactory.h"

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
