// The pieces of an anatomy that the file layer's ReadAnatomy shares with AnatomyOf, so that a
// file read as a stream is described exactly as the same bytes in memory. Internal to the
// engine.
#pragma once

#include "EncodedFormat.h"
#include "FileAnatomy.h"

#include <cstdint>
#include <memory>
#include <string>

namespace HuffUnit::Internal {

// A sink that adds every field the reader reports to anatomy, with its meaning, and counts
// the header bytes taken so far.
std::unique_ptr<TEncodedFieldSink> NewAnatomyCollector(TFileAnatomy& anatomy);

// The fields after the header of a sound file: the data bytes, the padding in the last of
// them, and the surplus. first holds up to kShownBytes of the bytes after the header, last the
// last data byte the bit count needs.
void AddDataFields(TFileAnatomy& a, std::uint64_t dataOffset, const std::string& first, char last);

} // namespace HuffUnit::Internal
