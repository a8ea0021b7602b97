// Whether an encoded file holds a given coding, told from its packed bytes: the bit string is
// packed a piece at a time and set against the file's data bytes, so that neither is ever
// unpacked whole (a book's file holds hundreds of millions of bits).
#pragma once

#include "Coding.h"

#include <cstddef>
#include <string>

namespace HuffUnit {

// True when the size bytes at data, an encoded file, hold exactly codes and bits: what
// ParseEncoded would read from them. The padding bits of the last data byte and any bytes past
// the data count for nothing, as ParseEncoded reads them. EFileError, with ParseEncoded's texts
// naming fileName, for a damaged file.
bool EncodedHolds(const char* data, std::size_t size, const std::string& fileName,
                  const TAString& codes, const std::string& bits);
// The same for the bitCount bits packed in bytes as the file stores them (the padding bits of
// their last byte count for nothing either).
bool EncodedHoldsPacked(const char* data, std::size_t size, const std::string& fileName,
                        const TAString& codes, const std::string& bytes, std::size_t bitCount);

} // namespace HuffUnit
