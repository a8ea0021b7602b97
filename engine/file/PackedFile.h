// An encoded file read as it is stored, its table and its data bytes eight bits a byte
// (TPackedCoding, packed/ParallelCoding.h): the window opens a book this way, so that neither
// reading it nor showing its bit string needs a byte a bit.
#pragma once

#include "Coding.h"
#include "ParallelCoding.h"

#include <cstdint>
#include <string>

namespace HuffUnit {

class TEncodedReader; // EncodedFile.h

// Reads the data bytes of the coding whose header reader has read, with its checks and errors.
TPackedCoding ReadPacked(TEncodedReader& reader);

} // namespace HuffUnit
