#pragma once

#include <string>
#include <string_view>

namespace qelmara {

std::string ToBase64(std::string_view bytes);
// Skips white space. Throws InvalidDataError for anything else that is not Base64.
std::string FromBase64(std::string_view text);

}  // namespace qelmara
