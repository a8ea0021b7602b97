// PlayerSentences: the sentences of the learner's players that go beyond a single step of the
// engine's record: what the end of a decoding's bit row holds. UTF-8, Qt-free, through
// Words::Tr as every sentence. Also the sentences of the coding player, which has no record
// of its own: its steps are the text's symbols and their codes.
#pragma once

#include <cstdint>
#include <string>

namespace Words {

// Before the coding's first step: what each step does.
std::string EncodeStartSentence();

// The coding's step that coded the index-th symbol of the text (from 1), symbol, with code:
// the code is appended, and the bit string has bits bits now.
std::string EncodeStepSentence(std::uint8_t symbol, std::int64_t index, const std::string& code,
                               std::int64_t bits);

// The padding bits (each '0' or '1') that fill the last data byte of the encoded file past
// the bit string: what they are and why the decoding leaves them alone. Empty for none.
std::string PaddingSentence(const std::string& padding);

} // namespace Words
