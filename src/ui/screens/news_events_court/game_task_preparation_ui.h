/*
 * Carries the instanceId that ShowTaskPreparation hands to the preparation screen.
 */
#pragma once

#include <cstdint>

namespace qelmara {

struct GameTaskPreparationUIParam {
  std::int32_t instanceId = 0;
};

}  // namespace qelmara
