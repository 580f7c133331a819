/*
 * Copies a scheme's config row into its list box; the accept button and its grey state are left to
 * the list screen.
 */
#include "ui/screens/clan/schemes/family_scheme_box.h"

#include "config/tables/tb_family_scheme.h"
#include "gameplay/rival_clans/schemes/family_scheme_ui_util.h"

namespace qelmara {

void FamilySchemeBox::FillSchemeBox(FamilySchemeBox& box, const cfg::FamilyScheme& scheme) {
  box.textp名称.SetText(scheme.Name);
  box.textp描述.SetText(scheme.Desc);
  box.textp奖励.SetText(FamilySchemeUIUtil::FormatRewardText(scheme.RewardId));
  // Set both ways, so a refilled box cannot keep an earlier scheme's icon.
  box.img行为图标.SetActive(!scheme.IconName.empty());
  if (!scheme.IconName.empty()) box.img行为图标.SetSprite(scheme.IconName);
}

}  // namespace qelmara
