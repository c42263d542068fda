#include "Hosts/Desktop/DesktopHost.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Layer.h"
#include "Hosts/Desktop/Popups.h"

#include <algorithm>

namespace desktop
{

using namespace engine;

namespace
{

constexpr std::string_view takesNothing = "()V";
constexpr std::string_view takesText = "(Ljava/lang/String;)V";
constexpr std::string_view givesBool = "()Z";
constexpr std::string_view givesText = "()Ljava/lang/String;";

constexpr const char* videoTimer = "video";
constexpr float videoSeconds = 1;
constexpr const char* mailerTimer = "mailer";
constexpr float mailerInterval = 0.25f;

constexpr const char* noMail = "No e-mail here.\nYour photo is safe in Pictures!";

// They outlast every scene, and wait while the game is in the background.
Timers& hostTimers()
{
    return director().overlay().timers();
}

} // namespace

DesktopHost::DesktopHost(std::filesystem::path album, std::function<void()> onVideoFinished)
    : _album(std::move(album)), _onVideoFinished(std::move(onVideoFinished))
{
    addAdMethods();
    addPageMethods();
    addVideoMethods();
    addPhotoMethods();
    addAction("ExitAD", [this] { askToLeave([this] { _wantsToQuit = true; }); });
}

// No ad is ever there to be shown, and nothing is counted.
void DesktopHost::addAdMethods()
{
    for (const char* name :
         {"isNativeLoaded", "isNativeWithPop", "isDevAdSwitch", "canShowOptAD", "checkPlayServices"})
        addAnswer(name, false);
    for (const char* name : {"showBannerAD", "hideBannerAD", "showPopAD", "showPAUSEAdBegin",
                             "showPAUSEAdEnd", "showFullAD", "showNativeAd", "showNativeAdForLoading",
                             "hideNativeAd", "devAdClick", "hideOptAD", "gamePause", "gameAgain"})
        addIgnored(name, takesNothing);
    addIgnored("showNativeAdWithRect", "(IIIII)V");
    addIgnored("showOptAD", "(IIII)V");
    addIgnored("censusEventTimes", takesText);
}

// A desktop has none of these pages. A few kind words show that the button did work.
void DesktopHost::addPageMethods()
{
    addAction("More", [] { showNotice("No other games.\nEnjoy this one!"); });
    addAction("showOffer", [] { showNotice("No offers here.\nPlay to win coins!"); });
    addAction("share", [] { showNotice("Show your new look to a friend!"); });
    addAction("comment", [] { showNotice("Thank you!\nGlad you like it."); });
    addAction("showfacebook", [] { showNotice("No page to visit.\nThanks for playing!"); });
    addAction("showParentsMail", [] { showNotice("For grown-ups:\nno ads, no internet,\nnothing to buy."); });
    // With no social page there are no gifts from it, and no call for the game's own message about it.
    for (const char* name : {"getfacebooktype", "giftype", "getlift"})
        addAnswer(name, false);
}

// A video is always ready and shows nothing, so that every reward can be had.
void DesktopHost::addVideoMethods()
{
    for (const char* name : {"palywang", "canPlayVideo", "canPlayVideoGift"})
        addAnswer(name, true);
    // Asking again meanwhile is a double click, and starts no second video.
    addAction("playRewardVideo", [this] { hostTimers().once(videoTimer, videoSeconds, _onVideoFinished); });
    // The game has paid for this one beforehand.
    addIgnored("playVideoGift", takesNothing);
}

void DesktopHost::addPhotoMethods()
{
    _methods.push_back({{"getCaptureImgPath", givesText}, [this](Arguments) { return newPhotoPath(); }});
    _methods.push_back({{"sendEmail", takesText}, [this](Arguments arguments) {
                            sendEmail(arguments);
                            return HostValue();
                        }});
    // There is no gallery to be told of a new file.
    addIgnored("flushCameraEnviroment", takesText);
}

void DesktopHost::addAction(std::string_view name, std::function<void()> action)
{
    Body body = [action = std::move(action)](Arguments) {
        action();
        return HostValue();
    };
    _methods.push_back({{name, takesNothing}, std::move(body)});
}

void DesktopHost::addAnswer(std::string_view name, bool answer)
{
    _methods.push_back({{name, givesBool}, [answer](Arguments) { return answer; }});
}

void DesktopHost::addIgnored(std::string_view name, std::string_view signature)
{
    _methods.push_back({{name, signature}, [](Arguments) { return HostValue(); }});
}

const DesktopHost::Method* DesktopHost::find(HostMethod method) const
{
    const auto found = std::ranges::find(_methods, method, &Method::id);
    return found == _methods.end() ? nullptr : &*found;
}

bool DesktopHost::has(HostMethod method)
{
    return find(method) != nullptr;
}

HostValue DesktopHost::call(HostMethod method, Arguments arguments)
{
    const Method* found = find(method);
    return found ? found->body(arguments) : HostValue();
}

// Without a path the game says itself that the picture was not kept; the log has the reason.
std::string DesktopHost::newPhotoPath()
{
    return _album.newPhotoPath(director().now()).value_or("");
}

void DesktopHost::sendEmail(Arguments arguments)
{
    const auto* picture = arguments.empty() ? nullptr : std::get_if<std::string>(arguments.data());
    if (!check(picture))
        return;
    if (_mailer.compose(*picture))
        hostTimers().every(mailerTimer, mailerInterval, [this] { watchMailer(); });
    else
        showNotice(noMail);
}

void DesktopHost::watchMailer()
{
    if (!_mailer.collect())
        showNotice(noMail);
    if (!_mailer.isBusy())
        hostTimers().cancel(mailerTimer);
}

} // namespace desktop
