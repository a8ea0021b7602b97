// The file layer's streaming objects: an input file read in pieces and at positions, an output
// file written in chunks that replaces the old one only on Commit, and the locks between them.

#include "FileStore.h"
#include "FileStoreTesting.h"
#include "TempFolder.h"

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

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Dir)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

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

} // namespace
