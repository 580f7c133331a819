#pragma once

#include <string_view>

namespace qelmara {

// Marks an operation whose feature does not exist yet. Logs each distinct text once; the game goes on.
void Unbuilt(std::string_view what);

}  // namespace qelmara
