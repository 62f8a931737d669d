/*
 * Gathers the whole file list first, then feeds one running hash file by file, loading each file's
 * bytes in full.
 */
#include "replay/content_hash.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "replay/fnv_hash.h"

std::string ContentHash(const std::filesystem::path& dir) {
    std::vector<std::pair<std::string, std::filesystem::path>> named;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) named.emplace_back(entry.path().lexically_relative(dir).generic_string(), entry.path());
    // Directory iteration has no specified order, so without the sort the same content could give
    // different hashes.
    std::sort(named.begin(), named.end());
    FnvHash h;
    for (const auto& [name, file] : named) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        h.AddText(name);
        h.AddText(bytes);
    }
    return h.Hex();
}
