#include "gameplay/marriage/equip_interaction_handler.h"

#include "base/ranges.h"
#include "gameplay/roles/arts/six_arts.h"

namespace qelmara {
namespace {

// The equipment runs art by art, each from its weakest grade to its best.
constexpr int kFirstEquipmentId = 60003;
constexpr int kGradesPerArt = 3;

}  // namespace

std::optional<EquipInteractionHandler::EquipEffect> EquipInteractionHandler::TryGetEquipEffect(int templateId) {
  const int index = templateId - kFirstEquipmentId;
  if (index < 0 || index >= CountOf(SixArts::All) * kGradesPerArt) return std::nullopt;
  return EquipEffect{SixArts::All[index / kGradesPerArt], index % kGradesPerArt + 1};
}

}  // namespace qelmara
