#pragma once

#include <optional>
#include <string>

#include "base/ordered.h"

namespace qelmara {

// The unit of a save transaction: each file's full path and its new bytes, in the order they are
// applied. No bytes at all deletes the file; empty bytes leave an empty file.
using FileChanges = OrderedMap<std::string, std::optional<std::string>>;

}  // namespace qelmara
