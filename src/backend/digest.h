#pragma once

#include <string>
#include <string_view>

namespace squeeze::backend {

// SHA-256 of the bytes, as 64 lowercase hex digits.
std::string Sha256Hex(std::string_view bytes);

// Random bytes from the system, as lowercase hex: two digits a byte.
std::string RandomHex(size_t bytes);

}  // namespace squeeze::backend
