// HuffUnit: the Huffman coding engine of huffkod, Qt-free; the window, the command-line
// companion, the benchmarks and the tests all link it (the CMake target huffunit). This header
// keeps the names the program's design gives (TZnak, TZoznam, TVrchol, TStrom, TAString, THuffK,
// HuffmanEncode, CodesToText, HuffmanDecode, SaveEncoded, LoadEncoded, ...) in one place.
//
// The engine in layers, each a library in its own folder, each including only its own headers
// and those of the layers below it:
//   - core/ (huffcore), pure on buffers: the coding (Coding.h), the .dat format on bytes
//     (EncodedFormat.h), the code trie, the bit codec, the code tree and its layout, the build
//     and decoding steps, the statistics, the file anatomy, byte names and UTF-8;
//   - packed/ (huffpacked, over core): texts coded straight into data bytes and back
//     (PackedCoding.h);
//   - file/ (hufffile, over packed and core): the one door to the system's files (FileStore.h)
//     and the .dat file saved, opened and read as a stream (EncodedFile.h).
// Headers named *Internal.h or *Testing.h serve the engine's own sources and its tests only.
#pragma once

#include "Coding.h"
#include "EncodedFile.h"
#include "EncodedFormat.h"
