// Words: what a screen reader says of the learner's own views, whose drawing it cannot read:
// a node of a drawn tree, its state, and the names of the views themselves.
#pragma once

#include <cstdint>
#include <string>

namespace Words {

// A node as a reader names it: "list a, 5 výskytov, kód 0", "vnútorný uzol, váha 11".
// symbol is the leaf's byte as the drawing shows it; weight < 0 leaves the count out, an empty
// code the code.
std::string LeafName(const std::string& symbol, std::int64_t weight, const std::string& code);
std::string InnerNodeName(std::int64_t weight);
// The states a drawing shows by colour alone: a node on the lit path, the node a step marks.
std::string LitNodeWords();
std::string MarkedNodeWords();

} // namespace Words
