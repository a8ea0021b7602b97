// An encoded file held as it is stored: its table and its data bytes, eight bits a byte. The
// window opens a book this way, so that neither reading it nor showing its bit string needs
// a byte a bit; only what asks for the bit string as '0' and '1' unpacks it.
#pragma once

#include "Coding.h"

#include <cstdint>
#include <string>

namespace HuffUnit {

class TCrew;          // packed/Crew.h
class TEncodedReader; // EncodedFile.h

struct TPackedCoding {
    TAString Codes;
    std::uint64_t BitCount = 0;
    // Exactly the (BitCount + 7) / 8 data bytes, the padding bits of the last one as stored.
    std::string Data;
};

// Reads the data bytes of the coding whose header reader has read, with its checks and errors.
TPackedCoding ReadPacked(TEncodedReader& reader);
// The text, as HuffmanDecode gives it from UnpackBits(coding), decoded on the crew's threads.
std::string DecodePacked(const TPackedCoding& coding, TCrew& crew);

} // namespace HuffUnit
