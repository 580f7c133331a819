#pragma once

#include <string>
#include <string_view>

namespace qelmara {

// 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace qelmara
