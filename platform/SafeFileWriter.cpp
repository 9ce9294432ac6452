#include "SafeFileWriter.h"

#include "FileDescriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& chinese, const std::string& english, int error) {
    throw Exception(chinese + " / " + english + ": " + std::strerror(error));
}

[[noreturn]] void cannotWrite(int error) {
    fail("無法寫入", "cannot write", error);
}

// Holds back every signal that would end the program (all but those a fault raises) for
// as long as it lives; one that arrives meanwhile is delivered when it ends.
class SignalsHeld {
  public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGABRT, SIGSYS}) {
            sigdelset(&all, fault);
        }
        pthread_sigmask(SIG_BLOCK, &all, &saved_);
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

  private:
    sigset_t saved_{};
};

// The file a path names once every symbolic link on the way is followed, with its status
// when it exists.
struct Target {
    fs::path path;
    std::optional<struct stat> status;
};

Target resolve(const fs::path& path) {
    fs::path current = path;
    for (int links = 0; links <= 40; ++links) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT) {
                return {current, std::nullopt};
            }
            cannotWrite(errno);
        }
        if (!S_ISLNK(status.st_mode)) {
            return {current, status}; // what stat would say of a file that is no link
        }
        std::array<char, 4096> link{};
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) == link.size()) {
            cannotWrite(length < 0 ? errno : ENAMETOOLONG);
        }
        const fs::path next(std::string(link.data(), static_cast<std::size_t>(length)));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    cannotWrite(ELOOP);
}

constexpr std::size_t SuffixLength = 8;

std::string randomSuffix() {
    static constexpr std::string_view letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937_64 generator{std::random_device{}()};
    std::string suffix;
    for (std::size_t i = 0; i < SuffixLength; ++i) {
        suffix += letters[generator() % letters.size()];
    }
    return suffix;
}

// When the running program started, near enough: before any save it makes. On the clock
// that stamps files, whose ticks are coarser than the real-time clock's: a file written
// after the start is never stamped before it.
const struct timespec programStart = [] {
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}();

// Whether `name` is one that createNamed or replaceByRename gives a file of the writer's:
// the prefix and eight letters or digits.
bool isWriterFileName(std::string_view name) {
    if (!name.starts_with(WriterFilePrefix) ||
        name.size() != WriterFilePrefix.size() + SuffixLength) {
        return false;
    }
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(WriterFilePrefix.size()),
                       name.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9');
                       });
}

bool before(const struct timespec& time, const struct timespec& limit) {
    return time.tv_sec < limit.tv_sec ||
           (time.tv_sec == limit.tv_sec && time.tv_nsec < limit.tv_nsec);
}

// Removes the writer's own files in the folder that a save killed between naming its new
// file and renaming it left there: regular files under the writer's names, last written
// before the running program started, so no save of its own is running on them.
void removeLeftovers(int folderFd) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) {
        return;
    }
    DIR* const folder = ::fdopendir(listFd);
    if (folder == nullptr) {
        ::close(listFd);
        return;
    }
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(folder)) {
        struct stat status {};
        if (isWriterFileName(entry->d_name) &&
            ::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && before(status.st_mtim, programStart)) {
            leftovers.emplace_back(entry->d_name);
        }
    }
    ::closedir(folder);
    for (const std::string& name : leftovers) {
        ::unlinkat(folderFd, name.c_str(), 0);
    }
}

// Creates a new file of the writer's in `folderFd` under a short name of its own, far
// within any folder's name limit, whatever the target's name.
std::string createNamed(int folderFd, mode_t mode, FileDescriptor& file) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = std::string(WriterFilePrefix) + randomSuffix();
        const int fd =
            ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            file.reset(fd);
            return name;
        }
        if (errno != EEXIST) {
            fail("無法在這個資料夾建立檔案", "cannot create a file in this folder", errno);
        }
    }
    fail("無法在這個資料夾建立檔案", "cannot create a file in this folder", EEXIST);
}

void writeAll(FileWriteCalls& calls, int fd, std::string_view bytes) {
    off_t offset = 0;
    while (!bytes.empty()) {
        const ssize_t written = calls.Write(fd, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            cannotWrite(written < 0 ? errno : EIO);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
}

void sync(FileWriteCalls& calls, int fd) {
    if (calls.Sync(fd) != 0) {
        cannotWrite(errno);
    }
}

std::string readAll(int fd) {
    std::string bytes;
    std::array<char, 65536> buffer{};
    for (off_t offset = 0;;) {
        const ssize_t count = ::pread(fd, buffer.data(), buffer.size(), offset);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            fail("無法讀取舊檔", "cannot read the old file", errno);
        }
        if (count == 0) {
            return bytes;
        }
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
        offset += count;
    }
}

std::vector<std::string> attributeNames(const char* path, int fd) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        const ssize_t size =
            path != nullptr ? ::listxattr(path, nullptr, 0) : ::flistxattr(fd, nullptr, 0);
        if (size < 0) {
            return {}; // the file system keeps no attributes
        }
        std::string list(static_cast<std::size_t>(size), '\0');
        const ssize_t got = path != nullptr ? ::listxattr(path, list.data(), list.size())
                                            : ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE) {
            continue; // the list grew meanwhile
        }
        std::vector<std::string> names;
        for (std::size_t pos = 0; got > 0 && pos < static_cast<std::size_t>(got);) {
            names.emplace_back(list.c_str() + pos);
            pos += names.back().size() + 1;
        }
        return names;
    }
    return {};
}

// Gives the new file `fd` the owner, group, extended attributes (access control lists
// among them) and permissions of `target`; false when one of them cannot be given.
bool copyMetadata(FileWriteCalls& calls, const Target& target, int fd) {
    struct stat own {};
    if (::fstat(fd, &own) != 0) {
        return false;
    }
    const struct stat& old = *target.status;
    if ((own.st_uid != old.st_uid || own.st_gid != old.st_gid) &&
        calls.Chown(fd, old.st_uid, old.st_gid) != 0) {
        return false;
    }
    const std::vector<std::string> names = attributeNames(target.path.c_str(), -1);
    // What the folder's defaults gave the new file and the old one lacks goes.
    for (const std::string& name : attributeNames(nullptr, fd)) {
        if (std::find(names.begin(), names.end(), name) == names.end() &&
            ::fremovexattr(fd, name.c_str()) != 0) {
            return false;
        }
    }
    for (const std::string& name : names) {
        const ssize_t size = ::getxattr(target.path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0) {
            return false;
        }
        std::string value(static_cast<std::size_t>(size), '\0');
        const ssize_t got =
            ::getxattr(target.path.c_str(), name.c_str(), value.data(), value.size());
        if (got < 0 ||
            ::fsetxattr(fd, name.c_str(), value.data(), static_cast<std::size_t>(got), 0) != 0) {
            return false;
        }
    }
    // Last: a change of owner clears the set-user-ID and set-group-ID bits.
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

void syncFolder(FileWriteCalls& calls, int folderFd) {
    if (calls.Sync(folderFd) != 0) {
        fail("無法寫入資料夾", "cannot write the folder", errno);
    }
}

// Removes the copy of the target's old content that an interrupted save left, if any.
void removeInterruptedCopy(FileWriteCalls& calls, int folderFd, const std::string& copyName) {
    if (::unlinkat(folderFd, copyName.c_str(), 0) == 0) {
        syncFolder(calls, folderFd);
    }
}

// An unnamed file in the folder, or none where the file system makes none.
std::optional<int> createUnnamed(int folderFd) {
    const int fd = ::openat(folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0) {
        return fd;
    }
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT) {
        return std::nullopt;
    }
    fail("無法在這個資料夾建立檔案", "cannot create a file in this folder", errno);
}

// Writes a new file and renames it over the target. Returns false, having changed
// nothing, when the new file cannot be given what the old one has.
bool replaceByRename(FileWriteCalls& calls, const Target& target, int folderFd,
                     const std::string& targetName, std::string_view bytes) {
    FileDescriptor file;
    std::optional<SignalsHeld> held;
    std::string name;
    if (const std::optional<int> unnamed = createUnnamed(folderFd)) {
        file.reset(*unnamed);
    } else {
        held.emplace(); // the file has a name from the start
        name = createNamed(folderFd, 0666, file);
    }
    const auto removeNamed = [&] {
        if (!name.empty()) {
            ::unlinkat(folderFd, name.c_str(), 0);
        }
    };
    try {
        if (target.status && !copyMetadata(calls, target, file.get())) {
            removeNamed();
            return false;
        }
        writeAll(calls, file.get(), bytes);
        sync(calls, file.get());
        if (name.empty()) {
            held.emplace();
            name = std::string(WriterFilePrefix) + randomSuffix();
            if (calls.Link(file.get(), folderFd, name.c_str()) != 0) {
                name.clear();
                cannotWrite(errno);
            }
        }
        if (!file.close()) {
            cannotWrite(errno);
        }
        if (calls.Rename(folderFd, name.c_str(), targetName.c_str()) != 0) {
            fail("無法取代舊檔", "cannot replace the old file", errno);
        }
        name.clear();
    } catch (...) {
        removeNamed();
        throw;
    }
    held.reset();
    syncFolder(calls, folderFd);
    removeInterruptedCopy(calls, folderFd, InterruptedCopyName(targetName));
    return true;
}

void writeInPlace(FileWriteCalls& calls, int fd, std::string_view bytes) {
    writeAll(calls, fd, bytes);
    if (calls.Truncate(fd, static_cast<off_t>(bytes.size())) != 0) {
        cannotWrite(errno);
    }
    sync(calls, fd);
}

[[noreturn]] void failSwapped() {
    throw Exception("檔案在儲存時被換掉了, 沒有寫入 / the file was replaced while being saved, "
                    "not written");
}

// Opens the target that `target` checked to write it where it is: the same file, not a
// link or another file put in its place since.
void openChecked(FileWriteCalls& calls, const Target& target, FileDescriptor& file) {
    file.reset(calls.OpenInPlace(target.path.c_str()));
    if (file.get() < 0) {
        if (errno == ELOOP) {
            failSwapped(); // a symbolic link is there now
        }
        cannotWrite(errno);
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0) {
        cannotWrite(errno);
    }
    if (opened.st_dev != target.status->st_dev || opened.st_ino != target.status->st_ino) {
        failSwapped();
    }
}

// Writes the target where it is, its old content kept beside it under its copy's name
// until the new is on disk. The copy is complete whenever it has that name: it is written
// under a name of the writer's and renamed.
void replaceInPlace(FileWriteCalls& calls, const Target& target, int folderFd,
                    std::string_view bytes) {
    FileDescriptor file;
    openChecked(calls, target, file);
    const std::string old = readAll(file.get());
    const SignalsHeld held;
    const std::string copyName = InterruptedCopyName(target.path.filename().string());
    {
        FileDescriptor copy;
        const std::string partName = createNamed(folderFd, 0600, copy);
        try {
            writeAll(calls, copy.get(), old);
            sync(calls, copy.get());
            if (calls.Rename(folderFd, partName.c_str(), copyName.c_str()) != 0) {
                cannotWrite(errno);
            }
        } catch (...) {
            ::unlinkat(folderFd, partName.c_str(), 0);
            throw;
        }
        try {
            syncFolder(calls, folderFd);
        } catch (...) {
            ::unlinkat(folderFd, copyName.c_str(), 0);
            throw;
        }
    }
    try {
        writeInPlace(calls, file.get(), bytes);
    } catch (const Exception& error) {
        try {
            writeInPlace(calls, file.get(), old);
        } catch (const Exception&) {
            throw Exception(error.Message() + "; 舊內容保存在 " + copyName +
                            " / the old content is kept in " + copyName);
        }
        ::unlinkat(folderFd, copyName.c_str(), 0);
        throw;
    }
    removeInterruptedCopy(calls, folderFd, copyName);
}

} // namespace

ssize_t FileWriteCalls::Write(int fd, const char* data, std::size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}

int FileWriteCalls::Sync(int fd) {
    return ::fsync(fd);
}

int FileWriteCalls::Truncate(int fd, off_t length) {
    return ::ftruncate(fd, length);
}

int FileWriteCalls::OpenInPlace(const char* path) {
    return ::open(path, O_RDWR | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
}

int FileWriteCalls::Chown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int FileWriteCalls::Link(int fd, int folderFd, const char* to) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folderFd, to, AT_SYMLINK_FOLLOW) == 0) {
        return 0;
    }
    // Without /proc; this form needs the right to look a file up by its descriptor.
    return ::linkat(fd, "", folderFd, to, AT_EMPTY_PATH);
}

int FileWriteCalls::Rename(int folderFd, const char* from, const char* to) {
    return ::renameat(folderFd, from, folderFd, to);
}

void WriteFileReplacing(const fs::path& path, std::string_view bytes, ReadOnlyTarget readOnly) {
    FileWriteCalls calls;
    WriteFileReplacing(calls, path, bytes, readOnly);
}

void WriteFileReplacing(FileWriteCalls& calls, const fs::path& path, std::string_view bytes,
                        ReadOnlyTarget readOnly) {
    const Target target = resolve(path);
    if (target.status && !S_ISREG(target.status->st_mode)) {
        throw Exception("不是一般檔案, 不能取代 / not a regular file, not replaced");
    }
    if (target.status && (target.status->st_mode & S_IWUSR) == 0 &&
        readOnly == ReadOnlyTarget::Refuse) {
        throw EReadOnlyFile("檔案是唯讀的 / the file is read-only");
    }
    const fs::path folder = target.path.has_parent_path() ? target.path.parent_path() : ".";
    const FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.get() < 0) {
        fail("無法在這個資料夾建立檔案", "cannot create a file in this folder", errno);
    }
    removeLeftovers(folderFd.get());
    const std::string name = target.path.filename().string();
    if (target.status && target.status->st_nlink > 1) {
        replaceInPlace(calls, target, folderFd.get(), bytes);
    } else if (!replaceByRename(calls, target, folderFd.get(), name, bytes)) {
        replaceInPlace(calls, target, folderFd.get(), bytes);
    }
}

std::string InterruptedCopyName(const std::string& fileName) {
    constexpr std::string_view suffix = ".paraxial-interrupted";
    constexpr std::size_t nameLimit = 255; // NAME_MAX of the file systems Linux has
    const std::size_t room = nameLimit - 1 - suffix.size();
    return "." + fileName.substr(0, room) + std::string(suffix);
}

namespace {

// The interrupted save's copy of `file`, in the same folder. A plain name splits at its
// last slash, as the path's own parts would split it, without taking the path apart.
fs::path besideInFolder(const fs::path& file) {
    const std::string& name = file.native();
    if (name.empty() || name.back() == '/' || name.find("//") != std::string::npos) {
        return file.parent_path() / InterruptedCopyName(file.filename().string());
    }
    const std::size_t slash = name.rfind('/');
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return name.substr(0, start) + InterruptedCopyName(name.substr(start));
}

} // namespace

std::optional<fs::path> InterruptedSaveCopy(const fs::path& path) {
    try {
        const Target target = resolve(path);
        if (!target.status) {
            return std::nullopt;
        }
        const fs::path copy = besideInFolder(target.path);
        struct stat status {};
        if (::lstat(copy.c_str(), &status) == 0) {
            return copy;
        }
    } catch (const Exception&) {
        // What cannot be looked at is for the reading to report.
    }
    return std::nullopt;
}

void WriteNamedFile(const fs::path& path, const std::string& shownName, std::string_view bytes,
                    ReadOnlyTarget readOnly) {
    try {
        WriteFileReplacing(path, bytes, readOnly);
    } catch (const EReadOnlyFile& error) {
        throw EReadOnlyFile(shownName + ": " + error.Message());
    } catch (const Exception& error) {
        throw Exception(shownName + ": " + error.Message());
    }
}
