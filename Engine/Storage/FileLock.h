#pragma once

#include <filesystem>
#include <system_error>

namespace engine
{

/// A claim on a file that only one holder has at a time. It ends with its process however that ends, and the
/// programs that the process starts do not inherit it.
class FileLock
{
public:
    /// Tries once, without waiting. The file is made if need be, and is left there.
    explicit FileLock(const std::filesystem::path& path);
    FileLock(const FileLock&) = delete;
    ~FileLock();

    /// Why the claim failed, or no error.
    std::error_code error() const { return _error; }
    /// Whether it failed because somebody else has it.
    bool isHeldElsewhere() const { return _error == std::errc::operation_would_block; }

private:
    int _descriptor;
    std::error_code _error;
};

} // namespace engine
