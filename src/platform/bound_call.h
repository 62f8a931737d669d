#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

namespace engine {

// A call held in place: a small closure that copies as plain bytes (an object and a member of it,
// a reference and what to do with it), so that queueing one never allocates.
class BoundCall {
public:
    BoundCall() = default;
    template <class F>
        requires(std::is_invocable_v<const F&> && !std::is_same_v<F, BoundCall>)
    BoundCall(const F& fn) : run_(&Run<F>) {
        static_assert(sizeof(F) <= kCapacity && alignof(F) <= alignof(void*),
                      "a bound call holds at most a few pointers");
        static_assert(std::is_trivially_copyable_v<F>, "a bound call copies as plain bytes");
        ::new (static_cast<void*>(bytes_)) F(fn);
    }

    void operator()() const { run_(bytes_); }
    explicit operator bool() const { return run_ != nullptr; }
    // The closure held, when it is an F.
    template <class F>
    const F* target() const {
        return run_ == &Run<F> ? std::launder(reinterpret_cast<const F*>(bytes_)) : nullptr;
    }

private:
    static constexpr std::size_t kCapacity = 32;
    template <class F>
    static void Run(const void* bytes) {
        (*std::launder(static_cast<const F*>(bytes)))();
    }

    void (*run_)(const void*) = nullptr;
    alignas(void*) unsigned char bytes_[kCapacity];
};

}  // namespace engine
