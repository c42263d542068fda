#pragma once

/// One value per kind of form. A form is registered under its id while it exists.
enum WINDOW_ID : int
{
    WINDOW_ID_NONE = -1,
    WINDOW_ID_LOGO = 0,
    WINDOW_ID_HOME = 1,
    /// The house hub.
    WINDOW_ID_SELECT = 2,
    WINDOW_ID_SPA = 3,
    WINDOW_ID_MAKEUP = 4,
    WINDOW_ID_DRESS = 5,
    /// The photo studio.
    WINDOW_ID_CAMERA = 6,
    /// The girl.
    WINDOW_ID_PERSON = 7,
    WINDOW_ID_BACKGROUND = 8,
    WINDOW_ID_PHOTO = 9,
    WINDOW_ID_MAGAZINE = 10,
    WINDOW_ID_STORE = 11,
    /// The house chooser.
    WINDOW_ID_HOUSE = 12,
    WINDOW_ID_CONGRATULATION = 13,
    WINDOW_ID_WELLDONE = 14,
    WINDOW_ID_LOADING = 15,
    /// The video offer.
    WINDOW_ID_VIDEO = 16,
    WINDOW_ID_UNLOCK_TIP = 17,
    WINDOW_ID_BUY_TIP = 18,
    WINDOW_ID_BUY_LUCKY = 19,
    WINDOW_ID_CHOOSE_COLOR = 20,
    WINDOW_ID_SETTING = 22,
    WINDOW_ID_SIGNIN = 23,
    /// Every message box.
    WINDOW_ID_DIALOG = 24,
    /// The lucky draw, and the gift-box reward panel.
    WINDOW_ID_LUCKY = 25,
    /// The achievement reached.
    WINDOW_ID_COMPLETE = 26,
    WINDOW_ID_ACHIEVEMENT = 27,
    WINDOW_ID_GUIDE = 29,
};

/// Ids run from 0 up to, but not including, this.
inline constexpr int windowIdCount = 30;
