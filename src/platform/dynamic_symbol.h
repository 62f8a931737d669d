#pragma once

#include <dlfcn.h>

namespace engine {

// Looks a function up by name in a library opened with dlopen; null when the library lacks it.
template <class F>
void BindSymbol(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
}

}  // namespace engine
