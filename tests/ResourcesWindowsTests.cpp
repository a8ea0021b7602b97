// The Windows resources as the system reads them: the window's resource script, compiled into
// this test program exactly as into the window (the icon group MAINICON and the manifest), and
// the icon and version information of the built huffkod-cli.exe.

#include "WindowsTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <windows.h>

#ifndef HUFFKOD_RESOURCES_DIR
#error "HUFFKOD_RESOURCES_DIR must name the folder of the resources"
#endif
#ifndef HUFFKOD_CLI_PATH
#error "HUFFKOD_CLI_PATH must name the built huffkod-cli.exe"
#endif

namespace {

std::string ReadSource(const std::string& name) {
    std::ifstream in(std::filesystem::u8path(HostPath(HUFFKOD_RESOURCES_DIR) + "/" + name),
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes of a resource of module; empty when it has none of that type and name.
std::string Resource(HMODULE module, const wchar_t* type, const wchar_t* name) {
    const HRSRC found = ::FindResourceW(module, name, type);
    if (found == nullptr) {
        return {};
    }
    const HGLOBAL loaded = ::LoadResource(module, found);
    const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
    if (data == nullptr) {
        return {};
    }
    return std::string(static_cast<const char*>(data), ::SizeofResource(module, found));
}

std::uint16_t Word(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Dword(const std::string& bytes, std::size_t at) {
    return Word(bytes, at) | static_cast<std::uint32_t>(Word(bytes, at + 2)) << 16;
}

struct TImage {
    int Size; // width and height in pixels
    int BitsPerPixel;
    std::string Bytes; // the image as the .ico file stores it: PNG or BITMAPINFOHEADER and bits
};

// The images of an .ico file, in its order.
std::vector<TImage> IcoImages(const std::string& ico) {
    std::vector<TImage> images;
    const int count = Word(ico, 4);
    for (int i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        const int width = static_cast<unsigned char>(ico[entry]);
        images.push_back({width == 0 ? 256 : width, Word(ico, entry + 6),
                          ico.substr(Dword(ico, entry + 12), Dword(ico, entry + 8))});
    }
    return images;
}

// The images of the icon group name of module, in the group's order: the group lists them with
// the number of the RT_ICON resource that holds each one.
std::vector<TImage> GroupImages(HMODULE module, const wchar_t* name) {
    std::vector<TImage> images;
    const std::string group = Resource(module, RT_GROUP_ICON, name);
    if (group.size() < 6) {
        return images;
    }
    const int count = Word(group, 4);
    for (int i = 0; i < count && 6 + 14 * static_cast<std::size_t>(i + 1) <= group.size(); ++i) {
        const std::size_t entry = 6 + 14 * static_cast<std::size_t>(i);
        const int width = static_cast<unsigned char>(group[entry]);
        const WORD id = Word(group, entry + 12);
        images.push_back({width == 0 ? 256 : width, Word(group, entry + 6),
                          Resource(module, RT_ICON, MAKEINTRESOURCEW(id))});
    }
    return images;
}

// The six images of the program's icon, with the sizes and depth the window asks for, each
// exactly the image of resources/huffkod.ico.
void ExpectTheProgramsIcon(HMODULE module) {
    const std::vector<TImage> expected = IcoImages(ReadSource("huffkod.ico"));
    const std::vector<TImage> images = GroupImages(module, L"MAINICON");
    ASSERT_EQ(images.size(), 6u);
    const int sizes[] = {256, 64, 48, 32, 24, 16};
    for (std::size_t i = 0; i < images.size(); ++i) {
        SCOPED_TRACE(images[i].Size);
        EXPECT_EQ(images[i].Size, sizes[i]);
        EXPECT_EQ(images[i].BitsPerPixel, 32);
        EXPECT_TRUE(images[i].Bytes == expected[i].Bytes) << "not the image of huffkod.ico";
    }
    EXPECT_EQ(images[0].Bytes.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0) << "256 stored as PNG";
}

TEST(WindowResources, TheIconGroupHoldsTheSixImagesOfTheIcon) {
    ExpectTheProgramsIcon(nullptr);
}

TEST(WindowResources, TheManifestIsTheProjectsAsked) {
    const std::string manifest = Resource(nullptr, RT_MANIFEST, MAKEINTRESOURCEW(1));
    EXPECT_EQ(manifest, ReadSource("huffkod.manifest"));
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos);
}

class CliResources : public testing::Test {
protected:
    void SetUp() override {
        Path = std::filesystem::u8path(HostPath(HUFFKOD_CLI_PATH)).make_preferred().wstring();
        Module = ::LoadLibraryExW(Path.c_str(), nullptr,
                                  LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(Module, nullptr) << "error " << ::GetLastError();
    }
    void TearDown() override {
        if (Module != nullptr) {
            ::FreeLibrary(Module);
        }
    }

    // A value of the version's string table, as Explorer reads it.
    std::wstring VersionString(const std::vector<char>& info, const wchar_t* name) const {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (::VerQueryValueW(info.data(), key.c_str(), &value, &length) == 0 || length == 0) {
            return {};
        }
        return std::wstring(static_cast<const wchar_t*>(value), length - 1);
    }

    std::wstring Path;
    HMODULE Module = nullptr;
};

TEST_F(CliResources, TheToolCarriesTheProgramsIcon) {
    ExpectTheProgramsIcon(Module);
}

TEST_F(CliResources, TheToolCarriesItsVersion) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(Path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_NE(::GetFileVersionInfoW(Path.c_str(), 0, size, info.data()), 0);

    void* fixedData = nullptr;
    UINT fixedLength = 0;
    ASSERT_NE(::VerQueryValueW(info.data(), L"\\", &fixedData, &fixedLength), 0);
    ASSERT_GE(fixedLength, sizeof(VS_FIXEDFILEINFO));
    VS_FIXEDFILEINFO fixed;
    std::memcpy(&fixed, fixedData, sizeof fixed);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    const std::string version = std::to_string(HIWORD(fixed.dwFileVersionMS)) + "." +
                                std::to_string(LOWORD(fixed.dwFileVersionMS)) + "." +
                                std::to_string(HIWORD(fixed.dwFileVersionLS));
    EXPECT_EQ(version, HUFFKOD_VERSION);
    EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
    EXPECT_EQ(fixed.dwFileType, DWORD{VFT_APP});

    const std::wstring wideVersion(version.begin(), version.end());
    EXPECT_EQ(VersionString(info, L"FileVersion"), wideVersion);
    EXPECT_EQ(VersionString(info, L"ProductVersion"), wideVersion);
    EXPECT_EQ(VersionString(info, L"OriginalFilename"), L"huffkod-cli.exe");
    EXPECT_EQ(VersionString(info, L"ProductName"), L"Huffmanovo kódovanie");
    EXPECT_FALSE(VersionString(info, L"FileDescription").empty());
}

} // namespace
