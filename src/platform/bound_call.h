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
    explicit BoundCall(const F& fn) : run_(&Run<F>) {
        static_assert(sizeof(F) <= kCapacity && alignof(F) <= alignof(void*),
                      "a timed call's closure holds at most a few pointers");
        static_assert(std::is_trivially_copyable_v<F>, "a timed call's closure copies as plain bytes");
        ::new (static_cast<void*>(bytes_)) F(fn);
    }

    void operator()() const { run_(bytes_); }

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
