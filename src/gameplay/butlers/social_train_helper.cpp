#include "gameplay/butlers/social_train_helper.h"

#include "config/tables/tb_social_train_event.h"
#include "config/tables/tb_social_train_type_weight.h"

namespace qelmara {

const cfg::SocialTrainEvent* SocialTrainHelper::TryRollEvent() {
  std::vector<const cfg::SocialTrainTypeWeight*> kinds;
  for (const cfg::SocialTrainTypeWeight& row : Table<cfg::TbSocialTrainTypeWeight>().DataList()) kinds.push_back(&row);
  const auto kind = PickWeighted(kinds, [](const cfg::SocialTrainTypeWeight* row) { return row->Weight; });
  if (!kind) return nullptr;
  return TryRollEventOfType((*kind)->RequestType);
}

const cfg::SocialTrainEvent* SocialTrainHelper::TryRollEventOfType(cfg::ButlerRequestType type) {
  std::vector<const cfg::SocialTrainEvent*> candidates;
  for (const cfg::SocialTrainEvent& row : Table<cfg::TbSocialTrainEvent>().DataList()) {
    if (row.RequestType == type && row.Weight > 0) candidates.push_back(&row);
  }
  const auto picked = PickWeighted(candidates, [](const cfg::SocialTrainEvent* row) { return row->Weight; });
  return picked ? *picked : nullptr;
}

}  // namespace qelmara
