#pragma once

#include <cstdint>
#include <string>

namespace engine {

// An object's tag. Texts are interned once, so tags compare as numbers and cost no text per object.
class Tag {
public:
    Tag(const char* text) : Tag(std::string(text)) {}
    Tag(const std::string& text);

    const std::string& str() const;
    std::uint32_t id() const { return id_; }
    operator const std::string&() const { return str(); }

    bool operator==(const Tag& other) const { return id_ == other.id_; }
    bool operator==(const char* text) const { return str() == text; }
    bool operator==(const std::string& text) const { return str() == text; }

private:
    std::uint32_t id_;
};

}  // namespace engine
