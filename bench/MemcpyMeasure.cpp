// The floor of the threads' benchmark: a warm memcpy of a file's bytes, already in memory, into
// memory already touched. Prints the median of nine copies in milliseconds.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: memcpy_measure FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<char> copy(bytes.size());
    std::memcpy(copy.data(), bytes.data(), bytes.size()); // the pages touched once
    std::vector<double> ms;
    for (int run = 0; run < 9; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(ms.begin(), ms.begin() + 4, ms.end());
    std::printf("%.2f\n", ms[4] + 0 * double(copy[bytes.size() / 2]));
    return 0;
}
