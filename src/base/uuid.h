#pragma once

#include <string>

namespace qelmara {

// A random identifier in the standard hyphenated form of 36 characters.
std::string NewUuid();

}  // namespace qelmara
