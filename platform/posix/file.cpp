// Data files through POSIX: non-blocking opens checked with fstat, and synced replacement.
#include "platform/file.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/types.h>

namespace {

std::string newPath(const char* path) {
    return std::string(path) + ".new";
}

std::string folderOf(const char* path) {
    std::string p(path);
    size_t slash = p.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : p.substr(0, slash);
}

bool writeAll(int fd, const void* bytes, size_t size) {
    const char* p = static_cast<const char*>(bytes);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= (size_t)n;
    }
    return true;
}

} // namespace

std::FILE* platformFileOpenRead(const char* path, int* status, uintmax_t* size) {
    int ignored;
    if (status == nullptr) status = &ignored;
    *status = PLATFORM_FILE_UNREADABLE;
    if (path == nullptr) return nullptr;
    // Non-blocking, so that opening a FIFO returns at once; regular files ignore the flag.
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *status = errno == ENOENT  ? PLATFORM_FILE_MISSING
                  : errno == ENXIO ? PLATFORM_FILE_NOT_REGULAR
                                   : PLATFORM_FILE_UNREADABLE;
        return nullptr;
    }
    struct stat info;
    bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        *status = known ? PLATFORM_FILE_NOT_REGULAR : PLATFORM_FILE_UNREADABLE;
        ::close(fd);
        return nullptr;
    }
    int flags = ::fcntl(fd, F_GETFL);
    std::FILE* file =
        flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ? nullptr : ::fdopen(fd, "rb");
    if (file == nullptr) {
        ::close(fd);
        return nullptr;
    }
    if (size != nullptr) *size = (uintmax_t)info.st_size;
    *status = PLATFORM_FILE_OPENED;
    return file;
}

int platformFileReadWhole(const char* path, std::vector<uint8_t>* out, uintmax_t maxBytes) {
    int status = PLATFORM_FILE_UNREADABLE;
    uintmax_t size = 0;
    std::FILE* file = platformFileOpenRead(path, &status, &size);
    if (file == nullptr) return status;
    status = size <= maxBytes && size <= SIZE_MAX ? PLATFORM_FILE_OPENED : PLATFORM_FILE_UNREADABLE;
    if (status == PLATFORM_FILE_OPENED) {
        try {
            out->resize((size_t)size);
        } catch (const std::bad_alloc&) {
            status = PLATFORM_FILE_NO_MEMORY;
        }
    }
    // A file that grew or shrank since fstat is read as what it held then, or refused.
    if (status == PLATFORM_FILE_OPENED && size > 0 &&
        std::fread(out->data(), 1, (size_t)size, file) != (size_t)size)
        status = PLATFORM_FILE_UNREADABLE;
    std::fclose(file);
    if (status != PLATFORM_FILE_OPENED) out->clear();
    return status;
}

int platformFileWriteNew(const char* path, const void* bytes, size_t size) {
    std::string temporary = newPath(path);
    ::unlink(temporary.c_str()); // a stale copy (or a FIFO put there) is never written into
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return 1;
    bool written = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written) {
        ::unlink(temporary.c_str());
        return 1;
    }
    return 0;
}

int platformFileCommitNew(const char* path) {
    std::string temporary = newPath(path);
    if (::rename(temporary.c_str(), path) != 0) {
        ::unlink(temporary.c_str());
        return 1;
    }
    // The rename is an entry in the folder: flushing the folder makes it durable. A file system
    // that cannot sync folders still has the new file in place, so that is not a failure.
    int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}

int platformFileCreate(const char* path, const void* bytes, size_t size) {
    std::string temporary = std::string(path) + "." + std::to_string((long)::getpid()) + ".new";
    ::unlink(temporary.c_str());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) return 1;
    bool written = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    bool placed = false;
    if (written) {
        if (::link(temporary.c_str(), path) == 0 || errno == EEXIST) {
            placed = true;
        } else if (errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP) {
            // A file system without hard links: a rename can still put the copy in place, and a
            // file another program made just before is as good as ours (both are the same bytes).
            struct stat info;
            placed = ::stat(path, &info) == 0 || ::rename(temporary.c_str(), path) == 0;
        }
    }
    ::unlink(temporary.c_str());
    if (!placed) return 1;
    int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return 0;
}
