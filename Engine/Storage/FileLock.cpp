#include "Engine/Storage/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine
{

FileLock::FileLock(const std::filesystem::path& path)
    : _descriptor(open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666))
{
    // Some network drives have no locks at all. That is no reason to go without the file.
    if (_descriptor < 0 || (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK))
        _error = {errno, std::generic_category()};
}

FileLock::~FileLock()
{
    if (_descriptor >= 0)
        close(_descriptor);
}

} // namespace engine
