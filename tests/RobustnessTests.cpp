// Limits of the engine: sums at the edge of the signed 32-bit range raise the checked error
// instead of wrapping, and encoded files claiming huge sizes are refused without the memory
// those sizes would take.

#include "FileStore.h"
#include "HuffUnit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <new>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace HuffUnit;

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

std::unique_ptr<TVrchol> Leaf(char symbol, std::int32_t weight) {
    return std::make_unique<TVrchol>(static_cast<std::uint8_t>(symbol), weight, nullptr, nullptr);
}

// A root over two leaves, of the given weight.
std::unique_ptr<TVrchol> Root(std::int32_t weight) {
    return std::make_unique<TVrchol>(0, weight, Leaf('x', 0), Leaf('y', 0));
}

std::vector<std::int32_t> Weights(const TStrom& forest) {
    std::vector<std::int32_t> weights;
    for (const auto& root : forest.Forest) {
        weights.push_back(root->Weight);
    }
    return weights;
}

// The Windows build skips the tests that use these two.
[[maybe_unused]] std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

[[maybe_unused]] std::string DamagedText(const std::string& file, const std::string& fault) {
    return "Súbor \"" + file + "\" je poškodený: " + fault;
}

// ---------------------------------------------------------------------------------------------
// Checked arithmetic

TEST(CheckedAdd, SumsUpToTheLimitsAndRefusesOnePast) {
    struct {
        const char* Name;
        std::int32_t A, B;
        bool Overflows;
        std::int32_t Sum;
    } const rows[] = {
        {"one below the largest plus one reaches it", kMax - 1, 1, false, kMax},
        {"the largest plus zero stays", kMax, 0, false, kMax},
        {"the largest plus one overflows", kMax, 1, true, 0},
        {"two halves of the range overflow by one", 1073741824, 1073741824, true, 0},
        {"the largest twice overflows", kMax, kMax, true, 0},
        {"one above the smallest minus one reaches it", kMin + 1, -1, false, kMin},
        {"the smallest minus one overflows", kMin, -1, true, 0},
        {"the smallest twice overflows", kMin, kMin, true, 0},
        {"the largest and the smallest give minus one", kMax, kMin, false, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        if (row.Overflows) {
            EXPECT_THROW(CheckedAdd(row.A, row.B), EIntOverflow);
            EXPECT_THROW(CheckedAdd(row.B, row.A), EIntOverflow);
        } else {
            EXPECT_EQ(CheckedAdd(row.A, row.B), row.Sum);
            EXPECT_EQ(CheckedAdd(row.B, row.A), row.Sum);
        }
    }
    try {
        CheckedAdd(kMax, 1);
        ADD_FAILURE() << "no overflow";
    } catch (const EHuffError& e) {
        EXPECT_STREQ(e.what(), "Arithmetic overflow");
    }
}

// ---------------------------------------------------------------------------------------------
// The frequency list and the forest at the limit

TEST(TZoznam, CountsAtTheLimitKeepTheirOrderAndOverflowOnlyWhenSummed) {
    TZoznam list;
    list.Insert('a', kMax);
    list.Insert('b', 1);
    list.Insert('c', kMax);
    list.Insert('d', kMax - 1);
    // A comparison that wrapped would put a count of 2147483647 in front of the small ones.
    std::string order;
    for (const TZnak* e = list.Head; e != nullptr; e = e->Next) {
        order += static_cast<char>(e->Symbol);
    }
    EXPECT_EQ(order, "bdca");
    EXPECT_EQ(list.Item(4)->Frequency, kMax);
    EXPECT_EQ(list.Count(), 4);

    // The encoder pairs the two heads of such a list; their sum does not fit.
    TStrom forest;
    EXPECT_THROW(forest.AddLeaves('c', list.Item(3)->Frequency, 'a', list.Item(4)->Frequency),
                 EIntOverflow);
    EXPECT_TRUE(forest.Forest.empty());
}

// Every step that adds weights, at the largest sum that fits and one past it. A step that
// overflows leaves the forest as it was.
TEST(TStrom, WeightSumsAtTheLimit) {
    struct TRow {
        const char* Name;
        std::vector<std::int32_t> Roots; // the forest before the step
        std::function<void(TStrom&)> Step;
        bool Overflows;
        std::vector<std::int32_t> After; // the root weights after a step that fits
    };
    const std::vector<TRow> rows = {
        {"two leaves reaching the largest weight",
         {},
         [](TStrom& f) { f.AddLeaves('a', kMax - 5, 'b', 5); },
         false,
         {kMax}},
        {"two leaves one past the largest weight",
         {},
         [](TStrom& f) { f.AddLeaves('a', kMax - 5, 'b', 6); },
         true,
         {}},
        {"two leaves of the largest count each",
         {7},
         [](TStrom& f) { f.AddLeaves('a', kMax, 'b', kMax); },
         true,
         {7}},
        {"one leaf joining a root up to the largest weight",
         {kMax - 9},
         [](TStrom& f) { f.AddLeaves('a', 9, 0, 0); },
         false,
         {kMax}},
        {"one leaf joining a root one past the largest weight",
         {kMax - 9},
         [](TStrom& f) { f.AddLeaves('a', 10, 0, 0); },
         true,
         {kMax - 9}},
        {"one leaf of the largest count joining the lightest root",
         {50, 3},
         [](TStrom& f) { f.AddLeaves('a', kMax, 0, 0); },
         true,
         {50, 3}},
        {"merging roots up to the largest weight",
         {},
         [](TStrom& f) { f.MergeRoots(Root(kMax - 1), Leaf('a', 1)); },
         false,
         {kMax}},
        {"merging roots one past the largest weight",
         {},
         [](TStrom& f) { f.MergeRoots(Root(kMax - 1), Leaf('a', 2)); },
         true,
         {}},
        {"merging the two lightest up to the largest weight",
         {kMax - 100, 100},
         [](TStrom& f) { f.MergeTwoLightest(); },
         false,
         {kMax}},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        TStrom forest;
        for (const std::int32_t weight : row.Roots) {
            forest.Forest.push_back(Root(weight));
        }
        if (row.Overflows) {
            EXPECT_THROW(row.Step(forest), EIntOverflow);
            EXPECT_EQ(Weights(forest), row.Roots) << "the forest changed";
        } else {
            row.Step(forest);
            EXPECT_EQ(Weights(forest), row.After);
        }
    }
}

// Merging the two lightest of two roots whose sum does not fit: the step is refused with the
// overflow. The two roots are out of the forest by then and are freed with the error, which the
// sanitizer build checks.
TEST(TStrom, MergeTwoLightestPastTheLimitOverflows) {
    TStrom forest;
    forest.Forest.push_back(Root(kMax - 100));
    forest.Forest.push_back(Root(101));
    EXPECT_THROW(forest.MergeTwoLightest(), EIntOverflow);
}

// The smallest-weight search starts from 2147483647 with a strict less-than, so a root of that
// weight is never the lightest: merging it is a range error, never a sum that wraps.
TEST(TStrom, RootOfTheLargestWeightIsNeverMerged) {
    TStrom forest;
    forest.Forest.push_back(Root(kMax));
    forest.Forest.push_back(Root(1));
    EXPECT_EQ(forest.Lightest(), forest.Forest[1].get());
    EXPECT_EQ(forest.SecondLightest(), nullptr);
    EXPECT_THROW(forest.MergeTwoLightest(), ERangeError);
}

// A text of 2^31 equal bytes is 2 GiB, too much for every test run: HUFFKOD_LARGE_TESTS=1 asks
// for it.
TEST(CountFrequencies, CountAtTheLimitAndOnePast) {
    if (std::getenv("HUFFKOD_LARGE_TESTS") == nullptr) {
        GTEST_SKIP() << "needs 2 GiB; set HUFFKOD_LARGE_TESTS=1 to run it";
    }
    std::string text(std::size_t{1} << 31, 'z');
    TFrequencies table;
    EXPECT_THROW(CountFrequencies(text, table), EIntOverflow);
    text.pop_back();
    CountFrequencies(text, table);
    EXPECT_EQ(table['z'], kMax);
}

// ---------------------------------------------------------------------------------------------
// Encoded files claiming huge sizes

#ifdef _WIN32
// The child's limit comes from setrlimit(RLIMIT_AS). Its Windows counterpart, a job object's
// memory limit, is not enforced under Wine, where these programs are tested.
constexpr const char* kNoAddressSpaceLimit =
    "an address-space limit (RLIMIT_AS) exists only on POSIX; Wine does not enforce the memory "
    "limit of a Windows job object";

TEST(AddressSpaceLimit, HoldsBackAnAllocationOfAQuarterGigabyte) {
    GTEST_SKIP() << kNoAddressSpaceLimit;
}

TEST(HugeClaims, AreRefusedWithLittleMemory) {
    GTEST_SKIP() << kNoAddressSpaceLimit;
}
#else
// Runs body in a child process whose address space may grow by little more than what the
// file handling needs, and passes when body refuses data with exactly the expected text. A
// reader that reserved room for the claimed count would run into the limit: glibc's malloc
// then throws std::bad_alloc, the sanitizer's allocator stops the process.
constexpr std::size_t kHeadroom = std::size_t{64} << 20;

void LimitAddressSpace() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (statm == nullptr || std::fscanf(statm, "%lu", &pages) != 1) {
        std::fprintf(stderr, "no /proc/self/statm\n");
        std::_Exit(10);
    }
    std::fclose(statm);
    const rlim_t now = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    const rlimit limit{now + kHeadroom, now + kHeadroom};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) {
        std::fprintf(stderr, "setrlimit failed\n");
        std::_Exit(11);
    }
}

void ExpectRefusedInChild(const std::function<void()>& body, const std::string& expected) {
    LimitAddressSpace();
    try {
        body();
    } catch (const EFileError& e) {
        if (e.what() == expected) {
            std::_Exit(0);
        }
        std::fprintf(stderr, "refused with \"%s\"\n", e.what());
        std::_Exit(1);
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "ran out of memory\n");
        std::_Exit(2);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "failed with \"%s\"\n", e.what());
        std::_Exit(3);
    }
    std::fprintf(stderr, "the data was delivered\n");
    std::_Exit(4);
}

class HugeClaims : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "huffkod-robustness-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        Folder = name.data();
    }
    void TearDown() override {
        for (const std::string& file : Files) {
            std::remove(file.c_str());
        }
        ::rmdir(Folder.c_str());
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = Folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        Files.push_back(path);
        return path;
    }

    std::string Folder;
    std::vector<std::string> Files;
};

// The limit itself holds: without it, every case below would pass whatever the reader
// reserved.
TEST(AddressSpaceLimit, HoldsBackAnAllocationOfAQuarterGigabyte) {
    EXPECT_EXIT(
        {
            LimitAddressSpace();
            void* p = ::mmap(nullptr, std::size_t{256} << 20, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            std::_Exit(p == MAP_FAILED ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(HugeClaims, AreRefusedWithLittleMemory) {
    struct {
        const char* Name;
        std::string File;
        const char* Fault;
    } const rows[] = {
        {"two billion entries in twelve bytes",
         Bytes({0xFF, 0xFF, 0xFF, 0x7F,   // entry count 2147483647
                0x61, 0x02, 0x30, 0x31,   // symbol 'a', length 2, code '01'
                0x62, 0x02, 0x31, 0x30}), // symbol 'b', length 2, code '10', then the end
         "chýba 3. kód z 2147483647 (na pozícii 12)"},
        {"two billion bits in three data bytes",
         Bytes({0x00, 0x00, 0x00, 0x00, // entry count 0
                0xFF, 0xFF, 0xFF, 0x7F, // bit count 2147483647
                0x5D, 0x8D, 0x5C}),     // three data bytes: 24 bits
         "počet bitov 2147483647 presahuje dáta (na pozícii 4)"},
        {"two billion bits after a full table of the longest codes",
         [] {
             std::string bytes = Bytes({0x00, 0x01, 0x00, 0x00}); // entry count 256
             for (int v = 0; v < 256; ++v) {
                 bytes += Bytes({v, 0xFF}) + std::string(255, '1'); // length 255, all '1'
             }
             return bytes + Bytes({0xFF, 0xFF, 0xFF, 0x7F, // bit count 2147483647
                                   0x00});                 // one data byte
         }(),
         "počet bitov 2147483647 presahuje dáta (na pozícii 65796)"}, // 4 + 256 * 257
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::string& bytes = row.File;
        EXPECT_EXIT(
            ExpectRefusedInChild([&] { ParseEncoded(bytes.data(), bytes.size(), "huge.dat"); },
                                 DamagedText("huge.dat", row.Fault)),
            ::testing::ExitedWithCode(0), "");
        const std::string path = Write("huge.dat", bytes);
        EXPECT_EXIT(ExpectRefusedInChild([&] { LoadEncoded(path); }, DamagedText(path, row.Fault)),
                    ::testing::ExitedWithCode(0), "");
        // Through a pipe, whose size is not known before its end, the data are taken as they
        // come: no more memory than the bytes that came.
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_GE(::fcntl(ends[1], F_SETPIPE_SZ, 1 << 20), static_cast<int>(bytes.size()))
            << "the whole file fits the pipe's buffer";
        ASSERT_EQ(::write(ends[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(ends[1]);
        const std::string pipeName = "/proc/self/fd/" + std::to_string(ends[0]);
        EXPECT_EXIT(ExpectRefusedInChild(
                        [&] {
                            TInputFile in(pipeName, TInputKind::AnyFile);
                            ReadEncoded(in);
                        },
                        DamagedText(pipeName, row.Fault)),
                    ::testing::ExitedWithCode(0), "");
        ::close(ends[0]);
    }
}

// A file far larger than its coding: the bytes past those the bit count needs are never read,
// so a terabyte of sparse file opens under the limit as quickly as its few real bytes.
TEST_F(HugeClaims, HugeSparseFilesWithSmallCodingsOpenUnderTheLimit) {
    struct {
        const char* Name;
        std::string File;
        std::uint64_t Size;
        std::string Bits;
    } const rows[] = {
        {"abc in a terabyte", Bytes({0x03, 0x00, 0x00, 0x00,                   // entry count 3
                                     0x61, 0x01, 0x30, 0x62, 0x02, 0x31, 0x30, // 'a' "0", 'b' "10"
                                     0x63, 0x02, 0x31, 0x31,                   // 'c' "11"
                                     0x07, 0x00, 0x00, 0x00,                   // bit count 7
                                     0x4C}), // 0100110, then zeros
         std::uint64_t{1} << 40, "0100110"},
        {"an empty coding in four gigabytes",
         Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), std::uint64_t{4} << 30, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::string path = Write("sparse.dat", row.File);
        ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(row.Size)), 0);
        EXPECT_EXIT(
            {
                LimitAddressSpace();
                const THuffK coding = LoadEncoded(path);
                std::_Exit(coding.Bits == row.Bits &&
                                   CountCodes(coding.Codes) == (row.Bits.empty() ? 0 : 3)
                               ? 0
                               : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}
#endif

} // namespace
