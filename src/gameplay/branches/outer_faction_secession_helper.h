#pragma once

#include <string>

namespace qelmara {

// An outer branch that leaves to found a clan of its own.
class OuterFactionSecessionHelper {
 public:
  // The reason says why not.
  static bool TrySecede(int factionId, std::string* reason = nullptr);
};

}  // namespace qelmara
