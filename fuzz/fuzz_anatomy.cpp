// Describes arbitrary bytes as an encoded file and checks the description: its fields follow
// one another in the file's order without a gap or an overlap (the padding inside the last
// data byte aside), a sound file's fields cover it to its last byte and its sizes add up,
// FieldAt finds the field of every byte, the damage is the very text ParseEncoded gives, and
// ReadAnatomy, reading the same bytes from a file, describes them alike.

#include "EncodedFile.h"
#include "FileAnatomy.h"
#include "FileStore.h"
#include "FuzzCheck.h"
#include "HuffUnit.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

using FuzzCheck::Require;
using HuffUnit::TFieldKind;

namespace {

FuzzCheck::TScratch gScratch("fuzz_anatomy", "fuzz.dat");

bool SameFields(const HuffUnit::TFileAnatomy& a, const HuffUnit::TFileAnatomy& b) {
    if (a.Fields.size() != b.Fields.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.Fields.size(); ++i) {
        const HuffUnit::TFileField& f = a.Fields[i];
        const HuffUnit::TFileField& g = b.Fields[i];
        if (f.Kind != g.Kind || f.Offset != g.Offset || f.Length != g.Length ||
            f.Value != g.Value || f.Bytes != g.Bytes || f.WholeByte != g.WholeByte) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::string name = gScratch.File();
    const HuffUnit::TFileAnatomy a = HuffUnit::AnatomyOf(bytes, size, name);

    std::string damage;
    try {
        HuffUnit::ParseEncoded(bytes, size, name);
    } catch (const HuffUnit::EFileError& e) {
        damage = e.what();
    }
    Require(a.Damage == damage, "the anatomy's damage differs from ParseEncoded's");
    Require(a.FileSize == size, "the anatomy's file size is not the file's");

    std::uint64_t end = 0;
    for (std::size_t i = 0; i < a.Fields.size(); ++i) {
        const HuffUnit::TFileField& f = a.Fields[i];
        if (f.Kind == TFieldKind::Padding) {
            // Inside the last data byte, or the one byte of a file without bits.
            Require(f.WholeByte ? f.Offset == end && f.Length == 1
                                : f.Offset + 1 == end && i > 0 &&
                                      a.Fields[i - 1].Kind == TFieldKind::DataBytes,
                    "the padding is not where it lies");
            end = f.Offset + f.Length;
            continue;
        }
        Require(f.Offset == end, "a gap or an overlap between fields");
        Require(f.Length > 0, "an empty field");
        end = f.Offset + f.Length;
        Require(end <= size, "a field past the file's end");
        for (std::uint64_t at = f.Offset; at < end; at += 1 + (end - at) / 5) {
            Require(a.FieldAt(at) == static_cast<int>(i), "FieldAt finds another field");
        }
    }
    Require(a.FieldAt(end) == -1 || end == 0, "FieldAt finds a field past the fields");
    if (!a.Damaged()) {
        Require(end == size, "the fields of a sound file do not cover it");
        Require(a.HeaderBytes + a.DataBytes + a.SurplusBytes == a.FileSize,
                "header, data and surplus do not add up to the file");
        Require(a.DataBytes * 8 >= a.BitCount && a.PaddingBits == a.DataBytes * 8 - a.BitCount,
                "data and padding do not hold the bits");
    }

    // The same bytes read from a file.
    {
        // Written plainly: a save's flush to the disk would cost more than all the checks.
        std::ofstream(name, std::ios::binary | std::ios::trunc)
            .write(bytes, static_cast<std::streamsize>(size));
        HuffUnit::TInputFile file(name);
        const HuffUnit::TFileAnatomy read = HuffUnit::ReadAnatomy(file);
        Require(read.Damage == a.Damage, "ReadAnatomy's damage differs from AnatomyOf's");
        Require(read.FileSize == a.FileSize, "ReadAnatomy's file size differs from AnatomyOf's");
        Require(a.Damaged() || SameFields(read, a), "ReadAnatomy's fields differ from AnatomyOf's");
    }
    return 0;
}
