// The file layer's streaming objects: an input file read in pieces and at positions, an output
// file written in chunks that replaces the old one only on Commit, and the locks between them.

#include "FileStore.h"
#include "FileStoreTesting.h"
#include "TempFolder.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#ifdef _WIN32
#include <thread>

#include <windows.h>
#else
#include <csignal>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using HuffUnit::EFileError;
using HuffUnit::TFileView;
using HuffUnit::TInputFile;
using HuffUnit::TInputKind;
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

// The text of the error action throws; "" when it throws none.
template <class Action> std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const EFileError& e) {
        return e.what();
    }
    return "";
}

class FileStoreTest : public testing::Test {
protected:
    void SetUp() override {
        Dir = MakeTempFolder("huffkod-store-");
        ASSERT_FALSE(Dir.empty());
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(Dir, ignored);
    }

    std::string PathOf(const std::string& name) const { return Dir + "/" + name; }

    std::set<std::string> Names() const { return NamesIn(Dir); }

    std::string Dir;
};

// Every byte value, and more than one read chunk of them.
std::string Content() {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) {
        bytes.push_back(static_cast<char>(i * 7 + i / 256));
    }
    return bytes;
}

TEST_F(FileStoreTest, InputFileReadsInPiecesAndAtPositions) {
    const std::string content = Content();
    const std::string path = PathOf("in.bin");
    WriteBytes(path, content);

    TInputFile in(path);
    ASSERT_TRUE(in.HasSize());
    EXPECT_EQ(in.Size(), content.size());
    EXPECT_EQ(in.Name(), path);

    char piece[1000];
    ASSERT_EQ(in.Read(piece, 10), 10u);
    EXPECT_EQ(std::string(piece, 10), content.substr(0, 10));
    // A read at a position leaves the sequential one where it was.
    ASSERT_EQ(in.ReadAt(150000, piece, sizeof piece), sizeof piece);
    EXPECT_EQ(std::string(piece, sizeof piece), content.substr(150000, sizeof piece));
    EXPECT_EQ(in.ReadAt(content.size() - 3, piece, sizeof piece), 3u) << "short only at the end";
    EXPECT_EQ(in.ReadAt(content.size() + 5, piece, sizeof piece), 0u);
    ASSERT_EQ(in.Read(piece, 5), 5u);
    EXPECT_EQ(std::string(piece, 5), content.substr(10, 5));
    EXPECT_EQ(in.Position(), 15u);
    EXPECT_EQ(in.ReadRest(), content.substr(15));
    EXPECT_EQ(in.Read(piece, sizeof piece), 0u);
    EXPECT_EQ(in.Position(), content.size());

    EXPECT_EQ(HuffUnit::ReadWholeFile(path), content);
}

TEST_F(FileStoreTest, InputFileViewsHoldTheBytesAtAnyOffset) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows reads with ReadAt and maps no views";
#else
    const std::string content = Content();
    const std::string path = PathOf("in.bin");
    WriteBytes(path, content);
    TInputFile in(path);
    // Offsets on and off a page's start, up to the file's last byte.
    for (const std::size_t offset : {std::size_t(0), std::size_t(1), std::size_t(4095),
                                     std::size_t(4097), content.size() - 1}) {
        const std::size_t count = std::min<std::size_t>(70000, content.size() - offset);
        const TFileView view = in.ViewAt(offset, count);
        ASSERT_TRUE(view) << offset;
        ASSERT_EQ(view.Size(), count);
        EXPECT_EQ(std::string(view.Data(), view.Size()), content.substr(offset, count)) << offset;
    }
    EXPECT_FALSE(in.ViewAt(10, 0)) << "nothing to map";
    // A view outlives its move; the one moved from holds nothing.
    TFileView moved = in.ViewAt(3, 5);
    TFileView kept = std::move(moved);
    EXPECT_FALSE(moved);
    EXPECT_EQ(std::string(kept.Data(), kept.Size()), content.substr(3, 5));
    kept = in.ViewAt(150000, 4);
    EXPECT_EQ(std::string(kept.Data(), kept.Size()), content.substr(150000, 4));
#endif
}

TEST_F(FileStoreTest, InputFileOfAPipeIsReadOnlyWhenAnyFileIsAsked) {
#ifdef _WIN32
    // Named pipes of this process: one refused as no regular file, then one that a thread
    // writes once the reader is there.
    const std::string pipe =
        "\\\\.\\pipe\\huffkod-store-" + std::to_string(::GetCurrentProcessId());
    const std::wstring pipeName(pipe.begin(), pipe.end());
    const auto makePipe = [&] {
        return ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND,
                                  PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    };
    const HANDLE refused = makePipe();
    ASSERT_NE(refused, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ErrorOf([&] { TInputFile in(pipe); }),
              "Unable to open file \"" + pipe + "\": Not a regular file")
        << "a file that must be regular is refused";
    ::CloseHandle(refused);

    const HANDLE server = makePipe();
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    std::thread writer([server] {
        ::ConnectNamedPipe(server, nullptr); // at once when the reader came first
        DWORD written = 0;
        ::WriteFile(server, "through the pipe", 16, &written, nullptr);
        ::FlushFileBuffers(server); // until the reader has it all
        ::CloseHandle(server);      // the reader's end of the stream
    });
    try {
        TInputFile in(pipe, TInputKind::AnyFile);
        EXPECT_FALSE(in.HasSize());
        EXPECT_EQ(in.ReadRest(), "through the pipe");
    } catch (const EFileError& e) {
        ADD_FAILURE() << e.what();
    }
    writer.join();
#else
    const std::string fifo = PathOf("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ErrorOf([&] { TInputFile in(fifo); }),
              "Unable to open file \"" + fifo + "\": Not a regular file")
        << "a file that must be regular does not wait for the pipe's writer";

    const pid_t writer = ::fork();
    if (writer == 0) {
        std::ofstream out(fifo, std::ios::binary);
        out << "through the pipe";
        out.close();
        ::_exit(out.fail() ? 1 : 0);
    }
    TInputFile in(fifo, TInputKind::AnyFile);
    EXPECT_FALSE(in.HasSize());
    EXPECT_EQ(in.ReadRest(), "through the pipe");
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
#endif
}

TEST_F(FileStoreTest, OutputFileReplacesOnlyOnCommit) {
#ifndef _WIN32
    // The temporary file is looked for by its name: where the system has unnamed files there
    // is none to see.
    const HuffUnit::Testing::TNamedTemporaryFiles named;
#endif
    const std::string path = PathOf("out.bin");
    WriteBytes(path, "old");
    const std::string content = Content();
    {
        TOutputFile out(path);
        out.Write(content.data(), 70000);
        out.Write(content.substr(70000));
#ifdef _WIN32
        // The save holds the old file unshared: only its size can be seen meanwhile.
        EXPECT_EQ(fs::file_size(path), 3u) << "not before the commit";
#else
        EXPECT_EQ(ReadBytes(path), "old") << "not before the commit";
#endif
        out.Commit();
    }
    EXPECT_EQ(ReadBytes(path), content);
    EXPECT_EQ(Names(), std::set<std::string>{"out.bin"});

    // Given up half-way: the old file stays, and nothing is left beside it.
    {
        TOutputFile out(path);
        out.Write("half of a new content");
        EXPECT_EQ(Names().size(), 2u) << "the temporary file is there while writing";
    }
    EXPECT_EQ(ReadBytes(path), content);
    EXPECT_EQ(Names(), std::set<std::string>{"out.bin"});

    // Nothing written at all still gives an empty file.
    {
        TOutputFile out(PathOf("empty.bin"));
        out.Commit();
    }
    EXPECT_EQ(ReadBytes(PathOf("empty.bin")), "");
    EXPECT_TRUE(fs::is_regular_file(PathOf("empty.bin")));
}

// The temporary file appears only once there are bytes to write: a save that fails while
// making them leaves nothing, not even for a moment.
// It is named after the target, with a leading dot, so that a user who finds one left by a
// killed program sees what it was.
TEST_F(FileStoreTest, OutputFileMakesNothingBeforeItsFirstBytes) {
#ifndef _WIN32
    const HuffUnit::Testing::TNamedTemporaryFiles named;
#endif
    TOutputFile out(PathOf("new.bin"));
    EXPECT_TRUE(Names().empty());
    out.Write("x");
    ASSERT_EQ(Names().size(), 1u);
    const std::string temp = *Names().begin();
    EXPECT_EQ(temp.rfind(".new.bin.", 0), 0u) << temp;
    EXPECT_EQ(temp.size(), std::string(".new.bin.").size() + 6) << temp;
    EXPECT_FALSE(fs::exists(PathOf("new.bin")));
}

// A write that fails takes its temporary file with it at once, before the object goes.
TEST_F(FileStoreTest, AFailedWriteRemovesItsTemporaryFileAtOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "the write is made to fail by a file size limit (RLIMIT_FSIZE) in a forked "
                    "child; Windows has neither, and no small full volume can be made here";
#else
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            ::_exit(3);
        }
        TOutputFile out(PathOf("big.bin"));
        try {
            out.Write(std::string(10000, 'x'));
        } catch (const EFileError&) {
            ::_exit(fs::is_empty(Dir) ? 0 : 1);
        }
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
#endif
}

TEST_F(FileStoreTest, ReadersShareAFileThatASaveHoldsAlone) {
    const std::string path = PathOf("shared.dat");
    WriteBytes(path, "content");
    {
        TInputFile first(path);
        TInputFile second(path);
        EXPECT_EQ(second.ReadRest(), "content") << "two readers at once";
        EXPECT_EQ(ErrorOf([&] { TOutputFile out(path); }),
                  "Unable to create file \"" + path + "\": File is in use by another program")
            << "no save while a reader holds the file";
    }
    {
        TOutputFile out(path);
        EXPECT_EQ(ErrorOf([&] { TInputFile in(path); }),
                  "Unable to open file \"" + path + "\": File is in use by another program")
            << "no reading while a save holds the file";
        out.Write("new");
        out.Commit();
    }
    EXPECT_EQ(HuffUnit::ReadWholeFile(path), "new");
}

TEST_F(FileStoreTest, FileExistsIsTrueForFilesAndLinksToThemOnly) {
    WriteBytes(PathOf("file"), "");
    ASSERT_TRUE(fs::create_directory(PathOf("folder")));
#ifdef _WIN32
    EXPECT_TRUE(HuffUnit::FileExists(PathOf("file")));
    EXPECT_TRUE(HuffUnit::FileExists("NUL"));
    EXPECT_FALSE(HuffUnit::FileExists(PathOf("folder")));
    EXPECT_FALSE(HuffUnit::FileExists(PathOf("missing")));
    GTEST_SKIP() << "the links need symbolic links, which Windows makes only with the privilege "
                    "or in developer mode, and Wine not at all";
#else
    ASSERT_EQ(::symlink("file", PathOf("link").c_str()), 0);
    ASSERT_EQ(::symlink("missing", PathOf("dangling").c_str()), 0);
    EXPECT_TRUE(HuffUnit::FileExists(PathOf("file")));
    EXPECT_TRUE(HuffUnit::FileExists(PathOf("link")));
    EXPECT_TRUE(HuffUnit::FileExists("/dev/null"));
    EXPECT_FALSE(HuffUnit::FileExists(PathOf("folder")));
    EXPECT_FALSE(HuffUnit::FileExists(PathOf("dangling")));
    EXPECT_FALSE(HuffUnit::FileExists(PathOf("missing")));
#endif
}

#ifndef _WIN32
// What a save leaves when it cannot finish: a file written in place that fails part-way gets
// its old content back, and a save killed on the way leaves no temporary file, or one that the
// next save of the same target removes. The failures are made by a file size limit, a full
// tmpfs, permission bits and SIGKILL in forked children.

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

#endif

} // namespace
