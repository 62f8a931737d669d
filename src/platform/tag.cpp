#include "platform/tag.h"

#include <deque>
#include <unordered_map>

namespace engine {

namespace {

// Every tag text seen, never dropped (a game has a handful). A deque keeps references stable.
struct Interned {
    std::deque<std::string> texts;
    std::unordered_map<std::string, std::uint32_t> ids;
};

Interned& Table() {
    static Interned table;
    return table;
}

}  // namespace

Tag::Tag(const std::string& text) {
    Interned& t = Table();
    const auto [it, added] = t.ids.try_emplace(text, static_cast<std::uint32_t>(t.texts.size()));
    if (added) t.texts.push_back(text);
    id_ = it->second;
}

const std::string& Tag::str() const { return Table().texts[id_]; }

}  // namespace engine
