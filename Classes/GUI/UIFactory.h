#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Classes/Entity/GameTypes.h"
#include "Classes/GUI/Form/Dialog/AlertHandler.h"
#include "Classes/GUI/UIManager.h"
#include "Engine/Core/Ref.h"

class Form;
class LogoForm;
class HomeForm;
class SelectForm;
class LoadingForm;
class SettingForm;
class SigninForm;
class BuyTipForm;
class BuyLuckyForm;
class CongratulationForm;
class UnlockTipForm;
class VideoForm;
class WellDoneForm;
struct MessageBoxArg;
class DialogBase;
class SpaForm;
class GameForm;
class MagazineForm;
class PhotoForm;
class PersonLayer;
class BgForm;
class StoreForm;
class HouseForm;
class UIComplete;
class UILuckyForm;

/// Opens each kind of form once: a show function answers null while a form with its id exists, and else
/// what the form's `createInst` makes. The caller adds the form to a parent at its own z-order.
class UIFactory : public kiv::Singleton<UIFactory, engine::Ref>
{
public:
    /// Works the layout out again for the present window.
    UIFactory();

    // ---- Scenes' own screens (ScreenFactory.cpp)
    LogoForm* showLogoForm();
    HomeForm* showHomeForm();
    SelectForm* showSelectForm();
    SettingForm* showSettingForm();
    SigninForm* showSigninForm();
    /// The store.
    StoreForm* showStoreForm();
    /// The house chooser.
    HouseForm* showHouseForm();
    /// The achievement reached.
    UIComplete* showCompleteForm();
    /// The lucky draw. Its openers mostly make it by `UILuckyForm::createInst`, without the test.
    UILuckyForm* showLuckyForm();

    // ---- The play scene's (RoomFactory.cpp)
    SpaForm* showSpaForm();
    /// The other room screens.
    GameForm* showMakeupForm();
    GameForm* showDressForm();
    GameForm* showCameraForm();
    /// The magazine cover of a studio shot, and the plain photo of the result screen: the room's background
    /// and the girl, composed.
    MagazineForm* showMagazineForm(Form* background, Form* person);
    PhotoForm* showPhotoForm(Form* background, Form* person);
    /// The girl, dressed as the record of her role says.
    PersonLayer* showPersonForm(EGameRole role);
    BgForm* showBackgroundForm(EGameRoom room);

    // ---- The framework's (UIFactory.cpp)
    LoadingForm* showLoadingForm();
    /// A message box, without the one-instance test: every box has the same id.
    DialogBase* showMessgeBox(MessageBoxArg& arg);

    // ---- Popups that many screens share (PopupFactory.cpp)
    BuyTipForm* showBuyTipForm(int price, int itemId);
    CongratulationForm* showCongratulationForm(int itemId);
    UnlockTipForm* showUnlockTipForm(int kind);
    VideoForm* showVideoForm(int mode, int itemId);
    BuyLuckyForm* showBuyLuckyForm(int price, int prizeId);
    /// The cheer at the end of a room's work.
    WellDoneForm* showWellDoneForm();

    /// A message box's answer: yes opens the store on the running scene, at the z-order that `zOrder` (an
    /// int) holds. The factory lasts, so a box may outlive the popup that asked.
    void openStoreOnYes(MBCLICK_TYPE clicked, void* zOrder);

private:
    template <class T, class... Args>
    static T* openOnce(WINDOW_ID id, Args&&... args)
    {
        if (UIManager::instance()->findForm(id))
            return nullptr;
        return T::createInst(std::forward<Args>(args)...);
    }
};
