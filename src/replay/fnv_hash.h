#pragma once

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// 64-bit FNV-1a over bytes fed in order: small, fast and the same on every machine. Not for secrets.
class FnvHash {
public:
    void Add(std::string_view bytes) {
        for (const char c : bytes) AddByte(static_cast<unsigned char>(c));
    }
    // Little-endian, whatever the machine.
    void Add(std::uint64_t number) {
        for (int shift = 0; shift < 64; shift += 8) AddByte(static_cast<unsigned char>(number >> shift));
    }
    void Add(int number) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(number))); }
    void Add(bool flag) { Add(static_cast<std::uint64_t>(flag)); }
    // The exact bits, so any change of a float shows.
    void Add(float number) { Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(number))); }
    // A string is fed with its length, so "ab" + "c" and "a" + "bc" differ.
    void AddText(std::string_view text) {
        Add(static_cast<std::uint64_t>(text.size()));
        Add(text);
    }

    std::uint64_t value() const { return value_; }
    // Sixteen lowercase hex digits.
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
        return text;
    }

private:
    void AddByte(unsigned char byte) {
        value_ ^= byte;
        value_ *= 0x100000001b3ULL;
    }

    std::uint64_t value_ = 0xcbf29ce484222325ULL;
};
