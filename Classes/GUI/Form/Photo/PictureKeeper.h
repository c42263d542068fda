#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine
{
class RenderTexture;
}

/// What becomes of one composed picture: it is written once to the file that the host names, the host is told
/// of it a moment later for its gallery, and a mail asked for meanwhile goes out with that file. A save that
/// fails leaves no file and nothing kept, so the next press tries again.
class PictureKeeper
{
public:
    enum class Outcome
    {
        /// Written just now; the host is to be told of it once `flush` runs.
        Saved,
        /// Written before: nothing new was written.
        AlreadySaved,
        /// There was no place to write it, or writing failed.
        Failed,
    };

    /// Who sends the mail of the kept file.
    using Mailer = std::function<void(const std::string& path)>;
    explicit PictureKeeper(Mailer mail) : _mail(std::move(mail)) {}

    /// Writes the picture unless one is kept already. `picture` is asked for only when it is needed.
    template <class Compose>
    Outcome keep(Compose&& picture)
    {
        if (!_savedPath.empty())
        {
            complete();
            return Outcome::AlreadySaved;
        }
        return write(picture());
    }
    /// Tells the host of the kept file, and sends a mail that waits for it.
    void flush();
    /// The mail goes out once the file is kept and the host knows it: now, or at the flush.
    void askForMail();
    /// Sends the mail that was asked for, once the host knows the file.
    void complete();

    const std::string& savedPath() const { return _savedPath; }
    bool isMailPending() const { return _mailPending; }
    bool isFlushed() const { return _flushed; }

private:
    Outcome write(const engine::RenderTexture* picture);

    Mailer _mail;
    std::string _savedPath;
    bool _mailPending = false;
    bool _flushed = false;
};
