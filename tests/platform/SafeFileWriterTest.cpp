#include "platform/SafeFileWriter.h"

#include "tests/support/ExpectThrow.h"
#include "tests/support/FaultedSave.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <random>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <tuple>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SafeFileWriterTest : public ::testing::Test {
  protected:
    [[nodiscard]] const fs::path& folder() const { return folder_.path(); }
    [[nodiscard]] std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    TemporaryFolder folder_{"paraxial-writer"};
};

struct stat statusOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

TEST_F(SafeFileWriterTest, RefusesWhatExistsAndIsNoRegularFile) {
    ASSERT_EQ(::mkfifo((folder() / "fifo").c_str(), 0644), 0);
    fs::create_directory(folder() / "folder");
    fs::create_symlink("fifo", folder() / "to-fifo");
    // A device of its own, so that a fault could never replace the system's.
    const bool device = ::mknod((folder() / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    for (const char* name : {"fifo", "folder", "to-fifo", "null"}) {
        if (std::string_view(name) == "null" && !device) {
            continue; // making a device needs root
        }
        SCOPED_TRACE(name);
        const mode_t type = statusOf(folder() / name).st_mode & S_IFMT;
        expectThrowWithMessage<Exception>(
            [&] { WriteFileReplacing(folder() / name, "surface,r,d,nd\n"); },
            "不是一般檔案, 不能取代 / not a regular file, not replaced");
        EXPECT_EQ(statusOf(folder() / name).st_mode & S_IFMT, type);
    }
    EXPECT_TRUE(fs::is_symlink(folder() / "to-fifo"));
    EXPECT_EQ(entries().size(), device ? 4U : 3U);
}

TEST_F(SafeFileWriterTest, FollowsSymbolicLinksDanglingOnesIncluded) {
    fs::create_directory(folder() / "sub");
    fs::create_symlink("sub/new.csv", folder() / "dangling.csv");
    WriteFileReplacing(folder() / "dangling.csv", "new");
    EXPECT_TRUE(fs::is_symlink(folder() / "dangling.csv"));
    EXPECT_EQ(readFile(folder() / "sub" / "new.csv"), "new");

    // A chain of links, relative to the folder each lies in.
    fs::create_symlink("dangling.csv", folder() / "chain.csv");
    WriteFileReplacing(folder() / "chain.csv", "again");
    EXPECT_EQ(readFile(folder() / "sub" / "new.csv"), "again");
    EXPECT_EQ(entries(), (std::vector<std::string>{"chain.csv", "dangling.csv", "sub"}));
}

TEST_F(SafeFileWriterTest, KeepsModeOwnerGroupAndHardLinks) {
    const fs::path path = folder() / "lens.csv";
    writeFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    // Root can give the file to anyone, a user needs no account for it.
    const bool otherOwner = ::chown(path.c_str(), 4242, 4343) == 0;
    ASSERT_EQ(::chmod(path.c_str(), 02640), 0);
    WriteFileReplacing(path, "new");
    EXPECT_EQ(readFile(path), "new");
    const struct stat saved = statusOf(path);
    EXPECT_EQ(saved.st_mode & 07777, 02640U);
    if (otherOwner) {
        EXPECT_EQ(saved.st_uid, 4242U);
        EXPECT_EQ(saved.st_gid, 4343U);
    }

    // A rename would split the names; the file is written where it is.
    fs::create_hard_link(path, folder() / "other.csv");
    WriteFileReplacing(path, "linked");
    EXPECT_EQ(readFile(folder() / "other.csv"), "linked");
    EXPECT_EQ(statusOf(path).st_ino, saved.st_ino);
    EXPECT_EQ(entries(), (std::vector<std::string>{"lens.csv", "other.csv"}));
}

TEST_F(SafeFileWriterTest, WritesInPlaceWhenTheOwnerCannotBeGivenBack) {
    const fs::path path = folder() / "lens.csv";
    writeFile(path, "old content");
    if (::chown(path.c_str(), 4242, -1) != 0) {
        GTEST_SKIP() << "giving a file to another owner needs root";
    }
    const ino_t inode = statusOf(path).st_ino;
    FaultyFileCalls refusingOwner(-1, 0, true);
    WriteFileReplacing(refusingOwner, path, "new");
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(statusOf(path).st_ino, inode);
    EXPECT_EQ(statusOf(path).st_uid, 4242U);
    EXPECT_EQ(entries(), std::vector<std::string>{"lens.csv"});
}

// A user who may write another's group file but cannot give a new file to its owner: the
// file is written in place and keeps its owner, group and mode. Run as a user of its own
// (any unused ids do; no account is needed), which only root can become.
TEST_F(SafeFileWriterTest, AGroupMemberSavingAnothersFileLeavesItToItsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "becoming another user needs root";
    }
    const fs::path path = folder() / "shared.csv";
    writeFile(path, "the owner's lens");
    ASSERT_EQ(::chown(path.c_str(), 4141, 4343), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    ASSERT_EQ(::chmod(folder().c_str(), 0777), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const gid_t group = 4343;
        if (::setgroups(1, &group) != 0 || ::setgid(4242) != 0 || ::setuid(4242) != 0) {
            ::_exit(2);
        }
        try {
            WriteFileReplacing(path, "the member's lens");
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(path), "the member's lens");
    const struct stat saved = statusOf(path);
    EXPECT_EQ(saved.st_uid, 4141U);
    EXPECT_EQ(saved.st_gid, 4343U);
    EXPECT_EQ(saved.st_mode & 07777, 0664U);
    EXPECT_EQ(entries(), std::vector<std::string>{"shared.csv"});
}

// An access control list in the kernel's form: version 2, then tag, permissions, id.
std::string
accessList(std::initializer_list<std::tuple<std::uint16_t, std::uint16_t, std::uint32_t>> entries) {
    std::string bytes("\x02\0\0\0", 4);
    for (const auto& [tag, permissions, id] : entries) {
        bytes.append(reinterpret_cast<const char*>(&tag), 2);
        bytes.append(reinterpret_cast<const char*>(&permissions), 2);
        bytes.append(reinterpret_cast<const char*>(&id), 4);
    }
    return bytes;
}

std::optional<std::string> attribute(const fs::path& path, const char* name) {
    std::string value(256, '\0');
    const ssize_t size = ::getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) {
        return std::nullopt;
    }
    value.resize(static_cast<std::size_t>(size));
    return value;
}

TEST_F(SafeFileWriterTest, KeepsAccessControlListsAndExtendedAttributes) {
    const fs::path path = folder() / "lens.csv";
    writeFile(path, "old");
    ::chmod(path.c_str(), 0640);
    // user::rw-, user 4242: rw-, group::r--, mask::rw-, other::---
    const std::string acl = accessList(
        {{0x01, 6, ~0U}, {0x02, 6, 4242}, {0x04, 4, ~0U}, {0x10, 6, ~0U}, {0x20, 0, ~0U}});
    const char* const aclName = "system.posix_acl_access";
    if (::setxattr(path.c_str(), aclName, acl.data(), acl.size(), 0) != 0 ||
        ::setxattr(path.c_str(), "user.paraxial.note", "kept", 4, 0) != 0) {
        GTEST_SKIP() << "this file system keeps no access control lists or user attributes: "
                     << std::strerror(errno);
    }
    const mode_t mode = statusOf(path).st_mode & 07777;
    WriteFileReplacing(path, "new");
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(attribute(path, aclName).value_or("none"), acl);
    EXPECT_EQ(attribute(path, "user.paraxial.note"), "kept");
    EXPECT_EQ(statusOf(path).st_mode & 07777, mode);
}

TEST_F(SafeFileWriterTest, AskedBeforeReplacingAReadOnlyFile) {
    const fs::path path = folder() / "lens.csv";
    writeFile(path, "old");
    ::chmod(path.c_str(), 0444);
    expectThrowWithMessage<EReadOnlyFile>([&] { WriteFileReplacing(path, "new"); },
                                          "檔案是唯讀的 / the file is read-only");
    EXPECT_EQ(readFile(path), "old");
    WriteFileReplacing(path, "new", ReadOnlyTarget::Replace);
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(statusOf(path).st_mode & 07777, 0444U);
}

TEST_F(SafeFileWriterTest, SavesUnderTheLongestNameTheFolderAllows) {
    const long limit = ::pathconf(folder().c_str(), _PC_NAME_MAX);
    ASSERT_GT(limit, 4);
    const fs::path path =
        folder() / (std::string(static_cast<std::size_t>(limit) - 4, 'n') + ".csv");
    writeFile(path, "old");
    ASSERT_EQ(readFile(path), "old");
    WriteFileReplacing(path, "new");
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(entries().size(), 1U);

    // Written in place, the copy of the old content takes a name that fits too.
    fs::create_hard_link(path, folder() / "linked.csv");
    WriteFileReplacing(path, "in place");
    EXPECT_EQ(readFile(folder() / "linked.csv"), "in place");
    EXPECT_EQ(entries().size(), 2U);
}

// Writes in place, with the name put to another use between the check and the open.
class SwappingCalls : public FileWriteCalls {
  public:
    explicit SwappingCalls(std::function<void()> swap) : swap_(std::move(swap)) {}
    int OpenInPlace(const char* path) override {
        swap_();
        return FileWriteCalls::OpenInPlace(path);
    }

  private:
    std::function<void()> swap_;
};

TEST_F(SafeFileWriterTest, ANameSwappedBeforeTheWriteInPlaceIsRefused) {
    const fs::path path = folder() / "lens.csv";
    const fs::path other = folder() / "other.csv";
    const std::vector<std::pair<const char*, std::function<void()>>> swaps = {
        {"a symbolic link",
         [&] {
             fs::remove(path);
             fs::create_symlink("other.csv", path);
         }},
        {"another file",
         [&] {
             writeFile(folder() / "moved.csv", "moved");
             fs::rename(folder() / "moved.csv", path);
         }},
    };
    for (const auto& [what, swap] : swaps) {
        SCOPED_TRACE(what);
        for (const auto& entry : fs::directory_iterator(folder())) {
            fs::remove(entry.path());
        }
        writeFile(path, "old");
        fs::create_hard_link(path, folder() / "linked.csv");
        writeFile(other, "not to be written");
        SwappingCalls calls(swap);
        expectThrowWithMessage<Exception>([&] { WriteFileReplacing(calls, path, "new"); },
                                          "檔案在儲存時被換掉了, 沒有寫入 / the file was replaced "
                                          "while being saved, not written");
        EXPECT_EQ(readFile(other), "not to be written");
        EXPECT_EQ(readFile(folder() / "linked.csv"), "old");
        EXPECT_EQ(entries(), (std::vector<std::string>{"lens.csv", "linked.csv", "other.csv"}));
    }
}

TEST_F(SafeFileWriterTest, AFullDiskLeavesTheOldFileWholeAndNothingBeside) {
    const fs::path path = folder() / "prev.svg";
    const std::string old(3000, 'o');
    writeFile(path, old);
    const std::string replacement(100000, 'n');
    for (const bool hardLinked : {false, true}) {
        SCOPED_TRACE(hardLinked ? "written in place" : "renamed over");
        if (hardLinked) {
            fs::create_hard_link(path, folder() / "other.svg");
        }
        {
            const FileSizeLimit limit(16384);
            expectThrowWithMessage<Exception>([&] { WriteFileReplacing(path, replacement); },
                                              "無法寫入 / cannot write: File too large");
        }
        EXPECT_EQ(readFile(path), old);
        EXPECT_EQ(entries().size(), hardLinked ? 2U : 1U);
    }
    const FileSizeLimit limit(16384);
    expectThrowWithMessage<Exception>(
        [&] { WriteFileReplacing(folder() / "new.svg", replacement); },
        "無法寫入 / cannot write: File too large");
    EXPECT_FALSE(fs::exists(folder() / "new.svg"));
}

// A real full disk: a 64 KiB tmpfs mounted in a mount namespace of a child's own, so the
// mount goes with the child whatever happens. Needs the right to mount; skipped without.
TEST_F(SafeFileWriterTest, ASmallDiskThatFillsUpLeavesTheOldFileWhole) {
    const fs::path disk = folder() / "disk";
    fs::create_directory(disk);
    constexpr int cannotMount = 77;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
            ::_exit(cannotMount);
        }
        const fs::path path = disk / "prev.svg";
        const std::string old(20000, 'o');
        writeFile(path, old);
        int failures = 0;
        for (const bool hardLinked : {false, true}) {
            if (hardLinked) {
                fs::create_hard_link(path, disk / "other.svg");
            }
            try {
                WriteFileReplacing(path, std::string(100000, 'n'));
                ++failures; // it cannot fit
            } catch (const Exception& error) {
                failures += error.Message() != "無法寫入 / cannot write: No space left on device";
            }
            failures += readFile(path) != old;
            const auto entries = std::distance(fs::directory_iterator(disk), {});
            failures += entries != (hardLinked ? 2 : 1);
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == cannotMount) {
        GTEST_SKIP() << "no right to mount a tmpfs here; the file size limit test stands in";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "a full disk tore the file, left a file behind or said something else";
}

// Whatever call fails, at whatever byte, the file is old-whole or new-whole.
TEST_F(SafeFileWriterTest, EveryFaultLeavesTheOldFileOrTheNewOne) {
    std::mt19937 random(16);
    for (const auto target : {FaultedSave::Target::New, FaultedSave::Target::Single,
                              FaultedSave::Target::HardLinked, FaultedSave::Target::OtherOwner}) {
        for (int round = 0; round < 6; ++round) {
            FaultedSave save;
            save.target = target;
            save.old = std::string(random() % 5000, 'o');
            save.replacement = std::string(random() % 5000, 'n');
            int calls = 0;
            ASSERT_EQ(RunFaultedSave(folder(), save, &calls), std::nullopt);
            for (save.failAt = 0; save.failAt <= calls; ++save.failAt) {
                save.partial = random();
                SCOPED_TRACE(testing::Message() << "target " << static_cast<int>(target)
                                                << " fault at call " << save.failAt);
                EXPECT_EQ(RunFaultedSave(folder(), save), std::nullopt);
            }
        }
    }
}

// A save ended by a signal the program does not catch leaves the old file or the new
// one, and no file of its own.
TEST_F(SafeFileWriterTest, ASignalDuringASaveLeavesNothingBehind) {
    const fs::path path = folder() / "lens.csv";
    const std::string old(200000, 'o');
    const std::string replacement(300000, 'n');
    std::mt19937 random(17);
    for (int round = 0; round < 40; ++round) {
        writeFile(path, old);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                while (true) {
                    WriteFileReplacing(path, replacement);
                    WriteFileReplacing(path, old);
                }
            } catch (...) {
                ::_exit(3);
            }
        }
        ::usleep(static_cast<useconds_t>(random() % 20000));
        ::kill(child, round % 2 == 0 ? SIGTERM : SIGHUP);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        const std::string content = readFile(path);
        EXPECT_TRUE(content == old || content == replacement) << content.size() << " bytes";
        EXPECT_EQ(entries(), std::vector<std::string>{"lens.csv"});
    }
}

// A save in place killed after writing the new content and before cutting the file to
// its length leaves the new lens followed by the old one's end, and beside it the copy of
// the old content, which can be found from the file's name or a link to it. The next save
// that completes removes the copy, by rename or in place.
TEST_F(SafeFileWriterTest, ASaveInPlaceKilledAtTheCutLeavesTheCopyUntilTheNextSave) {
    class KilledAtTheCut : public FileWriteCalls {
      public:
        int Truncate(int /*fd*/, off_t /*length*/) override { return ::raise(SIGKILL); }
    };
    const fs::path path = folder() / "lens.csv";
    const fs::path copy = folder() / ".lens.csv.paraxial-interrupted";
    fs::create_symlink("lens.csv", folder() / "to-lens.csv");
    for (const bool linkedAtTheNextSave : {true, false}) {
        SCOPED_TRACE(linkedAtTheNextSave ? "in place" : "by rename");
        writeFile(path, "the old lens, longer");
        fs::create_hard_link(path, folder() / "linked.csv");
        EXPECT_EQ(InterruptedSaveCopy(path), std::nullopt);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KilledAtTheCut calls;
            try {
                WriteFileReplacing(calls, path, "new lens");
            } catch (...) {
            }
            ::_exit(3);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(readFile(path), "new lenslens, longer");
        EXPECT_EQ(readFile(copy), "the old lens, longer");
        EXPECT_EQ(InterruptedSaveCopy(path), copy);
        EXPECT_EQ(InterruptedSaveCopy(folder() / "to-lens.csv"), copy);

        if (!linkedAtTheNextSave) {
            fs::remove(folder() / "linked.csv");
        }
        WriteFileReplacing(path, "fixed");
        EXPECT_EQ(readFile(path), "fixed");
        EXPECT_EQ(InterruptedSaveCopy(path), std::nullopt);
        EXPECT_FALSE(fs::exists(copy));
        fs::remove(folder() / "linked.csv");
    }
}

// The copy an interrupted save left is named beside the file, however the file's name is
// written: bare, relative, with a doubled slash or through "..".
TEST_F(SafeFileWriterTest, FindsTheInterruptedCopyBesideTheFileHoweverItIsNamed) {
    fs::create_directory(folder() / "sub");
    writeFile(folder() / "lens.csv", "lens");
    writeFile(folder() / ".lens.csv.paraxial-interrupted", "old lens");
    const fs::path before = fs::current_path();
    fs::current_path(folder() / "sub");
    for (const auto& [name, copy] : std::vector<std::pair<std::string, std::string>>{
             {"../lens.csv", "../.lens.csv.paraxial-interrupted"},
             {"..//lens.csv", "../.lens.csv.paraxial-interrupted"},
             {"../sub/../lens.csv", "../sub/../.lens.csv.paraxial-interrupted"},
             {"./../lens.csv", "./../.lens.csv.paraxial-interrupted"}}) {
        EXPECT_EQ(InterruptedSaveCopy(name), fs::path(copy)) << name;
    }
    fs::current_path(folder());
    EXPECT_EQ(InterruptedSaveCopy("lens.csv"), fs::path(".lens.csv.paraxial-interrupted"));
    EXPECT_EQ(InterruptedSaveCopy("sub"), std::nullopt); // a folder has no copy
    fs::current_path(before);
}

// What a save killed before its rename leaves, under the writer's own names and older
// than the running program, goes at the next save in its folder; nothing else does.
TEST_F(SafeFileWriterTest, ASaveRemovesTheWritersOldLeftoversInItsFolder) {
    const auto made = [&](const std::string& name, bool old) {
        writeFile(folder() / name, "left");
        if (old) {
            const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
            EXPECT_EQ(::utimensat(AT_FDCWD, (folder() / name).c_str(), times, 0), 0);
        }
    };
    made(".paraxial-aB3dE6gH", true);
    made(".paraxial-aB3dE6gHi", true); // not one of its names
    made(".paraxial-aB3-E6gH", true);  // nor this
    made(".paraxial-Zz9yY8xX", false); // a save of a running program
    made(".other.csv.paraxial-interrupted", true);
    fs::create_directory(folder() / ".paraxial-F0lder00");
    WriteFileReplacing(folder() / "lens.csv", "new");
    EXPECT_EQ(entries(),
              (std::vector<std::string>{".other.csv.paraxial-interrupted", ".paraxial-F0lder00",
                                        ".paraxial-Zz9yY8xX", ".paraxial-aB3-E6gH",
                                        ".paraxial-aB3dE6gHi", "lens.csv"}));
}

} // namespace
