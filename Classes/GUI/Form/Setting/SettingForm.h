#pragma once

#include "Classes/GUI/Form/Form.h"

namespace engine
{
class Widget;
} // namespace engine

/// The settings popup: the music and sound switches, the way back to the title, and the host's pages for
/// parents, sharing, rating (with a gift the first time) and the social network.
class SettingForm : public Form
{
public:
    /// Listens for the social gift, which takes the coin badge off its button.
    SettingForm();
    ~SettingForm() override;

    /// A settings popup that has been built, or null.
    static SettingForm* createInst();

    /// Builds the popup on the body that suits the scene it opens on, and lets it pop in.
    bool init() override;

private:
    void bindSwitches();
    void bindPages();

    void onMusicOnButtonClicked();
    void onMusicOffButtonClicked();
    void onSoundOnButtonClicked();
    void onSoundOffButtonClicked();
    void onHomeButtonClicked();
    void onParentsButtonClicked();
    void onShareButtonClicked();
    void onRateButtonClicked();
    void onFacebookButtonClicked();
    void onCloseButtonClicked();
    /// The end of the closing shrink.
    void onCloseButtonCallback();

    /// The social gift has been granted while the popup is open.
    void onjinCallback();
    /// Binds the social button, whose coin badge goes once its gift has been given.
    void bindSocialButton();

    engine::Node* _background = nullptr;
    engine::Node* _backingPanel = nullptr;
    engine::Widget* _musicOn = nullptr;
    engine::Widget* _musicOff = nullptr;
    engine::Widget* _soundOn = nullptr;
    engine::Widget* _soundOff = nullptr;
};
