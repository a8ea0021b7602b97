// A new, empty folder of a test's own in the system's temporary folder.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <cstdlib>
#endif

// The folder's full name: prefix and a random tail, made here and by no one else; "" when no
// such folder can be made.
inline std::string MakeTempFolder(const std::string& prefix) {
#ifdef _WIN32
    // No mkdtemp here: create_directory tells whether the name was still free.
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate =
            std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            return candidate.u8string();
        }
    }
    return {};
#else
    const std::string pattern =
        (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    return ::mkdtemp(name.data()) != nullptr ? std::string(name.data()) : std::string();
#endif
}
