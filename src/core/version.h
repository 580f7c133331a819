/*
 * Declares access to the version text without including the number's header.
 */
#pragma once

#include <string_view>

namespace qelmara {

std::string_view GameVersion();

}  // namespace qelmara
