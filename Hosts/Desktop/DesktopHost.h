#pragma once

#include "Engine/Host/Host.h"
#include "Hosts/Desktop/Album.h"
#include "Hosts/Desktop/Mailer.h"

#include <functional>

namespace desktop
{

/// The host for a child at a family computer: no ads, no analytics, no network.
class DesktopHost : public engine::Host
{
public:
    /// Photos are kept in `album`. The callback tells the game that a rewarded video has ended.
    DesktopHost(std::filesystem::path album, std::function<void()> onVideoFinished);
    DesktopHost(const DesktopHost&) = delete;

    /// Whether the player has said yes to the exit prompt.
    bool wantsToQuit() const { return _wantsToQuit; }

    bool has(engine::HostMethod method) override;
    engine::HostValue call(engine::HostMethod method, std::span<const engine::HostValue> arguments) override;

private:
    using Arguments = std::span<const engine::HostValue>;
    using Body = std::function<engine::HostValue(Arguments)>;
    struct Method
    {
        engine::HostMethod id;
        Body body;
    };

    void addAdMethods();
    void addPageMethods();
    void addVideoMethods();
    void addPhotoMethods();
    void addAction(std::string_view name, std::function<void()> action);
    void addAnswer(std::string_view name, bool answer);
    void addIgnored(std::string_view name, std::string_view signature);
    const Method* find(engine::HostMethod method) const;

    std::string newPhotoPath();
    void sendEmail(Arguments arguments);
    void watchMailer();

    std::vector<Method> _methods;
    Album _album;
    Mailer _mailer;
    std::function<void()> _onVideoFinished;
    bool _wantsToQuit = false;
};

} // namespace desktop
