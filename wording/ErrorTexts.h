// The error texts the engine and the file commands throw, in the program's language: for the
// window's message boxes and huffkod-cli's standard error alike.
#pragma once

#include <string>

namespace Words {

// The error text what (an exception's what()) in the current language. The texts the engine
// and the file commands throw are offered to the catalogue (context HandleException) by their
// fixed parts: a text of that form is worded anew by its translation, with the file's name,
// the numbers and the system's reason as they were in what. Any other text, and every text for
// which the catalogue has no translation, stays exactly as it is.
std::string ErrorText(const std::string& what);

} // namespace Words
