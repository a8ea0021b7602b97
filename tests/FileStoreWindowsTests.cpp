// The file layer on Windows: names outside ASCII and beyond MAX_PATH, the share modes and locks
// that keep a file from others while it is read or replaced, what a replaced file keeps, and
// names that are no file.

#include "FileStore.h"
#include "HuffUnit.h"
#include "TempFolder.h"
#include "WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <windows.h>

namespace {

namespace fs = std::filesystem;
using HuffUnit::EFileError;
using HuffUnit::TAString;

TAString Abc() {
    TAString codes;
    codes['a'] = "0";
    codes['b'] = "10";
    codes['c'] = "11";
    return codes;
}

// The message of the EFileError that action throws; "" when it throws none.
template <class Action> std::string FileErrorOf(Action action) {
    try {
        action();
    } catch (const EFileError& e) {
        return e.what();
    }
    return "";
}

std::string Quoted(const char* text, const std::string& name, const std::string& reason = "") {
    std::string message(text);
    message.replace(message.find("%s"), 2, name);
    return reason.empty() ? message : message + ": " + reason;
}

class FileStoreWindows : public testing::Test {
protected:
    void SetUp() override {
        Dir = fs::u8path(MakeTempFolder("huffkod-win-"));
        ASSERT_FALSE(Dir.empty());
    }
    void TearDown() override {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(Dir, ignored)) {
            ::SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        fs::remove_all(Dir, ignored);
    }

    // The UTF-8 name the engine takes for name in the test folder.
    std::string PathOf(const std::wstring& name) const { return (Dir / name).u8string(); }

    // The names in folder, as the system spells them.
    static std::set<std::wstring> Names(const fs::path& folder) {
        std::set<std::wstring> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().wstring());
        }
        return names;
    }

    // Opens the file the way another program would, to see what the engine's share mode lets
    // through; gives the error when the system refuses.
    static DWORD TryOpen(const std::string& utf8, DWORD access, DWORD share) {
        const HANDLE file = ::CreateFileW(fs::u8path(utf8).c_str(), access, share, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return ::GetLastError();
        }
        ::CloseHandle(file);
        return ERROR_SUCCESS;
    }

    fs::path Dir;
};

// ---------------------------------------------------------------------------------------------
// Names

TEST_F(FileStoreWindows, NamesWithSlovakAndNonBmpCharactersWork) {
    // č and ô are outside every ANSI code page a Slovak user might not have; U+1D11E and
    // U+1F600 need two UTF-16 units each.
    const std::vector<std::wstring> names = {L"čítanka.dat", L"ôsmy kôň.dat",
                                             L"noty \U0001D11E.dat", L"\U0001F600"};
    for (const std::wstring& name : names) {
        const std::string path = PathOf(name);
        SCOPED_TRACE(path);
        HuffUnit::SaveEncoded("0100110", Abc(), path);
        EXPECT_NE(::GetFileAttributesW((Dir / name).c_str()), INVALID_FILE_ATTRIBUTES)
            << "not under its UTF-16 name";
        EXPECT_TRUE(HuffUnit::FileExists(path));
        EXPECT_EQ(HuffUnit::LoadEncoded(path).Bits, "0100110");
        HuffUnit::SaveEncoded("1", Abc(), path);
        EXPECT_EQ(HuffUnit::LoadEncoded(path).Bits, "1");
    }
    EXPECT_EQ(Names(Dir), std::set<std::wstring>(names.begin(), names.end()));

    const fs::path folder = Dir / L"priečinok \U0001F600";
    ASSERT_TRUE(fs::create_directory(folder));
    const std::string inFolder = (folder / L"ľúbostná báseň.txt").u8string();
    HuffUnit::ReplaceWholeFile(inFolder, "Ľ\r\n");
    EXPECT_EQ(HuffUnit::ReadWholeFile(inFolder), "Ľ\r\n");
    EXPECT_EQ(Names(folder), std::set<std::wstring>{L"ľúbostná báseň.txt"});
}

TEST_F(FileStoreWindows, NamesLongerThanMaxPathWork) {
    // Five folders of 60 characters: the file's full name passes 300 characters.
    fs::path folder = Dir;
    for (int depth = 0; depth < 5; ++depth) {
        folder /= std::wstring(59, L'a' + depth) + L"č";
        const std::wstring extended = L"\\\\?\\" + folder.wstring();
        ASSERT_NE(::CreateDirectoryW(extended.c_str(), nullptr), 0) << ::GetLastError();
    }
    const std::string path = (folder / L"dlhý.dat").u8string();
    ASSERT_GT(fs::u8path(path).wstring().size(), std::size_t{MAX_PATH});
    HuffUnit::SaveEncoded("0100110", Abc(), path);
    HuffUnit::SaveEncoded("010011010", Abc(), path);
    EXPECT_TRUE(HuffUnit::FileExists(path));
    EXPECT_EQ(HuffUnit::LoadEncoded(path).Bits, "010011010");

    // std::filesystem cannot walk folders this deep here, so the test cleans them itself, and
    // the deletions show that nothing but the file was left in the deepest one.
    EXPECT_NE(::DeleteFileW((L"\\\\?\\" + (folder / L"dlhý.dat").wstring()).c_str()), 0);
    for (; folder != Dir; folder = folder.parent_path()) {
        EXPECT_NE(::RemoveDirectoryW((L"\\\\?\\" + folder.wstring()).c_str()), 0)
            << folder.u8string() << ": " << ::GetLastError();
    }
}

TEST_F(FileStoreWindows, NamesThatAreNotUtf8AreRefused) {
    // A stray continuation byte, a lead byte without its continuation, an encoded surrogate.
    for (const std::string& path : {PathOf(L"x") + "\xff.dat", PathOf(L"x") + "\xc4.dat",
                                    PathOf(L"x") + "\xed\xa0\x80.dat"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(FileErrorOf([&] { HuffUnit::SaveEncoded("0", Abc(), path); }),
                  Quoted(HuffUnit::kCreateFileText, path, SystemReason(ERROR_INVALID_NAME)));
        EXPECT_EQ(FileErrorOf([&] { HuffUnit::LoadEncoded(path); }),
                  Quoted(HuffUnit::kOpenFileText, path, SystemReason(ERROR_INVALID_NAME)));
        EXPECT_FALSE(HuffUnit::FileExists(path));
    }
    EXPECT_TRUE(Names(Dir).empty());
}

// ---------------------------------------------------------------------------------------------
// Sharing

TEST_F(FileStoreWindows, ReadingRefusesWritersButNotReaders) {
    const std::string path = PathOf(L"čítaný.dat");
    HuffUnit::SaveEncoded("0100110", Abc(), path);
    {
        HuffUnit::TInputFile input(path);
        EXPECT_EQ(TryOpen(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE),
                  DWORD{ERROR_SHARING_VIOLATION});
        EXPECT_EQ(TryOpen(path, GENERIC_READ, FILE_SHARE_READ), DWORD{ERROR_SUCCESS});
        HuffUnit::TInputFile second(path);
        EXPECT_EQ(second.ReadRest(), input.ReadRest());
        EXPECT_EQ(FileErrorOf([&] { HuffUnit::SaveEncoded("1", Abc(), path); }),
                  Quoted(HuffUnit::kCreateFileText, path, HuffUnit::kInUseReason));
    }
    EXPECT_EQ(TryOpen(path, GENERIC_WRITE, 0), DWORD{ERROR_SUCCESS});
    EXPECT_EQ(HuffUnit::LoadEncoded(path).Bits, "0100110");
}

TEST_F(FileStoreWindows, ASaveHoldsTheFileFromEveryoneAndLeavesNothingWhenDropped) {
    const std::string path = PathOf(L"ukladaný.dat");
    HuffUnit::SaveEncoded("0100110", Abc(), path);
    const std::string before = HuffUnit::ReadWholeFile(path);
    {
        HuffUnit::TOutputFile output(path);
        output.Write("half a file");
        EXPECT_EQ(TryOpen(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE),
                  DWORD{ERROR_SHARING_VIOLATION});
        EXPECT_EQ(FileErrorOf([&] { HuffUnit::LoadEncoded(path); }),
                  Quoted(HuffUnit::kOpenFileText, path, HuffUnit::kInUseReason));
        EXPECT_EQ(FileErrorOf([&] { HuffUnit::TOutputFile again(path); }),
                  Quoted(HuffUnit::kCreateFileText, path, HuffUnit::kInUseReason));
        EXPECT_EQ(Names(Dir).size(), 2u) << "the temporary file beside the target";
    } // dropped without Commit, as when an error ends the save
    EXPECT_EQ(HuffUnit::ReadWholeFile(path), before);
    EXPECT_EQ(Names(Dir), std::set<std::wstring>{L"ukladaný.dat"});

    HuffUnit::TOutputFile output(path);
    output.Write("whole");
    output.Commit();
    EXPECT_EQ(HuffUnit::ReadWholeFile(path), "whole");
    EXPECT_EQ(Names(Dir), std::set<std::wstring>{L"ukladaný.dat"});
}

// ---------------------------------------------------------------------------------------------
// What a replacement keeps

TEST_F(FileStoreWindows, ReplacedFileKeepsItsAttributes) {
    const std::string kept = PathOf(L"skrytý.dat");
    HuffUnit::SaveEncoded("0", Abc(), kept);
    const std::wstring keptName = fs::u8path(kept).wstring();
    ASSERT_NE(::SetFileAttributesW(keptName.c_str(), FILE_ATTRIBUTE_HIDDEN), 0);
    HuffUnit::SaveEncoded("1", Abc(), kept);
    EXPECT_NE(::GetFileAttributesW(keptName.c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(HuffUnit::LoadEncoded(kept).Bits, "1");

    const std::string fresh = PathOf(L"nový.dat");
    HuffUnit::SaveEncoded("0", Abc(), fresh);
    EXPECT_EQ(::GetFileAttributesW(fs::u8path(fresh).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(Names(Dir), (std::set<std::wstring>{L"skrytý.dat", L"nový.dat"}));
}

TEST_F(FileStoreWindows, ADeviceIsWrittenInPlace) {
    // NUL takes anything and is no file to rename over: nothing may appear beside it.
    HuffUnit::ReplaceWholeFile("NUL", "bytes nobody keeps");
    HuffUnit::SaveEncoded("0100110", Abc(), "NUL");
    const fs::path current = fs::current_path();
    for (const auto& entry : fs::directory_iterator(current)) {
        EXPECT_NE(entry.path().filename().wstring().rfind(L"NUL.", 0), 0u)
            << entry.path().u8string();
    }
    EXPECT_EQ(FileErrorOf([] { HuffUnit::LoadEncoded("NUL"); }),
              Quoted(HuffUnit::kOpenFileText, "NUL", HuffUnit::kNotRegularReason));
}

} // namespace
