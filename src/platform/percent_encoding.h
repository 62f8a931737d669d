#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text as one segment of a request path or query: every byte but the unreserved ones
// (letters, digits, "-", ".", "_", "~") becomes "%XX", so an id can never add a path step,
// a query or a field of its own.
std::string PercentEncode(std::string_view text);
// The text with every "%XX" turned back into its byte; a "%" without two hex digits stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace engine
