#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qelmara {

// What must hold of the world after every year. Each broken rule is one line; none means all is well.
std::vector<std::string> CheckWorld();

// Whether the text still shows a slot that its template meant to fill, such as "{0}" or "{name}".
bool HasLeftoverPlaceholder(std::string_view text);

}  // namespace qelmara
