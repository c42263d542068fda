#include "Classes/GUI/Form/Photo/PictureKeeper.h"

#include "Classes/Platform/KivSDK.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/RenderTexture.h"

using namespace engine;

PictureKeeper::Outcome PictureKeeper::write(const RenderTexture* picture)
{
    // The whole path goes to the host and to the file system, however long it is.
    const std::string path = KivSDK::instance()->getCaptureImgPath();
    logDebug("m_strCurrPath = {}", path);
    if (!picture || path.empty() || !picture->savePng(path))
    {
        // A mail that was asked for with this press has nothing to send.
        _mailPending = false;
        return Outcome::Failed;
    }
    _savedPath = path;
    return Outcome::Saved;
}

void PictureKeeper::flush()
{
    if (_savedPath.empty())
        return;
    logDebug("file = {}", _savedPath);
    KivSDK::instance()->FlushCapturePicture(_savedPath);
    _flushed = true;
    complete();
}

void PictureKeeper::askForMail()
{
    _mailPending = true;
}

void PictureKeeper::complete()
{
    if (!_flushed || !_mailPending)
        return;
    if (_mail)
        _mail(_savedPath);
    _mailPending = false;
}
