#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>
#include <typeinfo>

namespace engine {

// A small number for each type, from 1, given on first use.
std::uint32_t TypeIndexOf(const std::type_info& type);

// Identifies a timed call or a listener by value: the class and pointer-to-member it was given,
// or a closure's name and number. Worked out without allocating, compared as plain numbers.
struct CallKey {
    std::uint32_t type = 0;  // TypeIndexOf the member's class; 0 for a closure
    std::uint32_t name = 0;  // a closure's name, interned
    std::uint64_t words[2] = {};  // the pointer-to-member's bytes, or the closure's number

    bool operator==(const CallKey&) const = default;

    // A closure's key: a name of the caller's choosing and a number, for one that needs several at once.
    static CallKey Named(std::string_view name, std::uint64_t number = 0);
};

template <class M, class C>
CallKey CallKeyOf(M C::*member) {
    static const std::uint32_t type = TypeIndexOf(typeid(C));
    static_assert(sizeof(member) <= sizeof(CallKey::words));
    CallKey key;
    key.type = type;
    std::memcpy(key.words, &member, sizeof(member));
    return key;
}

}  // namespace engine
