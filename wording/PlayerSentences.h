// PlayerSentences: the sentences of the learner's players that go beyond a single step of the
// engine's record: what the end of a decoding's bit row holds. UTF-8, Qt-free, through
// Words::Tr as every sentence.
#pragma once

#include <string>

namespace Words {

// The padding bits (each '0' or '1') that fill the last data byte of the encoded file past
// the bit string: what they are and why the decoding leaves them alone. Empty for none.
std::string PaddingSentence(const std::string& padding);

} // namespace Words
