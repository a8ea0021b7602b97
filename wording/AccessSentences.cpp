/*
 * Joins the spoken name of a tree node from separately translated pieces: the leaf, then its
 * count, then its code, where each optional piece brings its own leading comma.
 */
#include "AccessSentences.h"

#include "Words.h"

namespace Words {

std::string LeafName(const std::string& symbol, std::int64_t weight, const std::string& code) {
    std::string name = Arg(Tr("Access", "list %1"), {symbol});
    // Zero is still spoken.
    if (weight >= 0) {
        name += Tr("Access", ", %n výskytov", nullptr, weight);
    }
    if (!code.empty()) {
        name += Arg(Tr("Access", ", kód %1"), {code});
    }
    return name;
}

std::string InnerNodeName(std::int64_t weight) {
    return Tr("Access", "vnútorný uzol, váha %n", nullptr, weight);
}

std::string LitNodeWords() {
    return Tr("Access", "na zvýraznenej ceste");
}

std::string MarkedNodeWords() {
    return Tr("Access", "nový koreň");
}

} // namespace Words
