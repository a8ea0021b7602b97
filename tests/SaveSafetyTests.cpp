// What a save leaves when it cannot finish: a file written in place that fails part-way gets
// its old content back, and a save killed on the way leaves no temporary file, or one that the
// next save of the same target removes. POSIX only: the failures are made by a file size limit,
// a full tmpfs, permission bits and SIGKILL in forked children.

#include "FileStore.h"
#include "FileStoreTesting.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using HuffUnit::EFileError;
using HuffUnit::TOutputFile;

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Root passes every permission check, so as root the child becomes the user nobody.
bool BecomeUnprivileged() {
    if (::geteuid() != 0) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
           ::geteuid() != 0;
}

// Runs body in a forked child and gives its exit status: 0 when body gave true, 1 when false,
// 77 when body could not set up what it needs, -1 when the child was killed.
int InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        int result = 1;
        try {
            result = body();
        } catch (...) {
            result = 2;
        }
        ::_exit(result);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

class SaveSafetyTest : public testing::Test {
protected:
    void SetUp() override {
        Dir = MakeTempFolder("huffkod-safety-");
        ASSERT_FALSE(Dir.empty());
        ASSERT_EQ(::chmod(Dir.c_str(), 0755), 0); // for the user nobody too
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(Dir, ignored)) {
            if (entry.is_directory(ignored)) {
                fs::permissions(entry.path(), fs::perms::owner_all, ignored);
            }
        }
        fs::remove_all(Dir, ignored);
    }

    // A folder that refuses new names, holding the file old.dat that everyone may write.
    std::string ReadOnlyFolderWith(const std::string& oldContent) {
        const std::string folder = Dir + "/readonly";
        EXPECT_EQ(::mkdir(folder.c_str(), 0755), 0);
        WriteBytes(folder + "/old.dat", oldContent);
        EXPECT_EQ(::chmod((folder + "/old.dat").c_str(), 0666), 0);
        EXPECT_EQ(::chmod(folder.c_str(), 0555), 0);
        return folder;
    }

    std::string Dir;
};

// Writes chunks of 'n' into path and commits; true when an EFileError stopped it.
bool SaveFails(const std::string& path, const std::vector<std::size_t>& chunks) {
    try {
        TOutputFile out(path);
        for (const std::size_t size : chunks) {
            out.Write(std::string(size, 'n'));
        }
        out.Commit();
    } catch (const EFileError&) {
        return true;
    }
    return false;
}

TEST_F(SaveSafetyTest, AnInPlaceSavePastAFileSizeLimitKeepsTheOldContent) {
    struct TCase {
        const char* Name;
        std::vector<std::size_t> Chunks;
        bool Fails;
    };
    const std::string old(3000, 'o');
    const TCase cases[] = {
        {"one write past the limit", {10000}, true},
        {"a write past the limit after one that fit", {2000, 8000}, true},
        {"the old content overwritten, then the limit", {3500, 600, 5000}, true},
        {"a shorter content within the limit", {100, 200}, false},
        {"a longer content within the limit", {2000, 2000}, false},
    };
    constexpr rlim_t kLimit = 4096;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string folder = ReadOnlyFolderWith(old);
        const std::string path = folder + "/old.dat";
        const int status = InChild([&] {
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
            const rlimit limit{kLimit, kLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || !BecomeUnprivileged()) {
                return 77;
            }
            return SaveFails(path, c.Chunks) == c.Fails ? 0 : 1;
        });
        if (status == 77) {
            GTEST_SKIP() << "no file size limit or no unprivileged user to run as";
        }
        EXPECT_EQ(status, 0) << (c.Fails ? "the save did not fail" : "the save failed");
        std::size_t total = 0;
        for (const std::size_t size : c.Chunks) {
            total += size;
        }
        const std::string content = ReadBytes(path);
        EXPECT_EQ(content.size(), c.Fails ? old.size() : total);
        EXPECT_EQ(content, c.Fails ? old : std::string(total, 'n'));
        EXPECT_EQ(NamesIn(folder), std::set<std::string>{"old.dat"});
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
        fs::remove_all(folder);
    }
}

// The same on a disk that is full: a small tmpfs, mounted in a mount namespace of the child's
// own, so that it needs root and vanishes with the child.
TEST_F(SaveSafetyTest, AnInPlaceSaveOnAFullDiskKeepsTheOldContent) {
    const std::string mountPoint = Dir + "/disk";
    ASSERT_EQ(::mkdir(mountPoint.c_str(), 0755), 0);
    const std::string old(5000, 'o');
    const int status = InChild([&] {
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("huffkod-test", mountPoint.c_str(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
            return 77;
        }
        const std::string path = mountPoint + "/old.dat";
        WriteBytes(path, old);
        if (::chmod(path.c_str(), 0666) != 0) {
            return 77;
        }
        // Fills the disk to its last byte.
        {
            const int filler = ::open((mountPoint + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string block(4096, 'f');
            while (::write(filler, block.data(), block.size()) > 0) {
            }
            while (::write(filler, "f", 1) > 0) {
            }
            ::close(filler);
        }
        if (::chmod(mountPoint.c_str(), 0555) != 0 || !BecomeUnprivileged()) {
            return 77;
        }
        const bool failed = SaveFails(path, {4000, 4000, 300000});
        return failed && ReadBytes(path) == old &&
                       NamesIn(mountPoint) == std::set<std::string>{"filler", "old.dat"}
                   ? 0
                   : 1;
    });
    if (status == 77) {
        GTEST_SKIP() << "no tmpfs can be mounted here (it needs root and mount namespaces)";
    }
    EXPECT_EQ(status, 0) << "the save did not fail, or the old content changed";
}

// A save into a new file of a folder the user cannot write is refused, and leaves nothing.
TEST_F(SaveSafetyTest, ASaveIntoAFolderTheUserCannotWriteMakesNothing) {
    const std::string folder = ReadOnlyFolderWith("old");
    const int status = InChild([&] {
        if (!BecomeUnprivileged()) {
            return 77;
        }
        return SaveFails(folder + "/new.dat", {10}) ? 0 : 1;
    });
    if (status == 77) {
        GTEST_SKIP() << "no unprivileged user to run as";
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(NamesIn(folder), std::set<std::string>{"old.dat"});
    EXPECT_EQ(ReadBytes(folder + "/old.dat"), "old");
}

// Starts a child that writes a megabyte into a save of path and waits there until it is
// killed; gives its process id once the bytes are written.
pid_t StartSaveThatHangs(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        TOutputFile out(path);
        out.Write(std::string(1 << 20, 'k'));
        if (::write(ready[1], "w", 1) != 1) {
            ::_exit(1);
        }
        for (;;) {
            ::pause();
        }
    }
    ::close(ready[1]);
    char done = 0;
    const bool wrote = ::read(ready[0], &done, 1) == 1;
    ::close(ready[0]);
    if (!wrote) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

void Kill(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

TEST_F(SaveSafetyTest, ASaveKilledOnTheWayLeavesNothingBesideTheTarget) {
    const std::string path = Dir + "/target.dat";
    WriteBytes(path, "old");
    const pid_t child = StartSaveThatHangs(path);
    ASSERT_GT(child, 0);
#ifdef __linux__
    EXPECT_EQ(NamesIn(Dir), std::set<std::string>{"target.dat"}) << "no name while writing";
#endif
    Kill(child);
#ifdef __linux__
    EXPECT_EQ(NamesIn(Dir), std::set<std::string>{"target.dat"});
#endif
    HuffUnit::ReplaceWholeFile(path, "new");
    EXPECT_EQ(NamesIn(Dir), std::set<std::string>{"target.dat"});
    EXPECT_EQ(ReadBytes(path), "new");
}

// Where no unnamed file can be made, a killed save leaves its named temporary file; the next
// save of the same target removes it, but never one that a save under way still holds, nor a
// file of another pattern.
TEST_F(SaveSafetyTest, TheNextSaveRemovesStaleTemporaryFilesOfItsTargetOnly) {
    const HuffUnit::Testing::TNamedTemporaryFiles named;
    const std::string path = Dir + "/target.dat";
    WriteBytes(Dir + "/.target.dat.notmine", "other");      // no tail of six
    WriteBytes(Dir + "/.other.dat.abc123", "other target"); // another target's
    const std::set<std::string> before = NamesIn(Dir);
    const pid_t running = StartSaveThatHangs(path);
    ASSERT_GT(running, 0);
    const std::set<std::string> withRunning = NamesIn(Dir);
    ASSERT_EQ(withRunning.size(), before.size() + 1);
    const pid_t killed = StartSaveThatHangs(path);
    ASSERT_GT(killed, 0);
    Kill(killed);
    ASSERT_EQ(NamesIn(Dir).size(), withRunning.size() + 1)
        << "the killed save's temporary file stays, and the running one's";

    HuffUnit::ReplaceWholeFile(path, "new");
    std::set<std::string> expected = withRunning;
    expected.insert("target.dat");
    EXPECT_EQ(NamesIn(Dir), expected) << "the killed save's file gone, the running one's kept";
    EXPECT_EQ(ReadBytes(path), "new");

    Kill(running);
    HuffUnit::ReplaceWholeFile(path, "newer");
    EXPECT_EQ(NamesIn(Dir),
              (std::set<std::string>{".other.dat.abc123", ".target.dat.notmine", "target.dat"}));
    EXPECT_EQ(ReadBytes(path), "newer");
}

} // namespace
