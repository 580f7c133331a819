#pragma once

#include <vector>

#include "base/ids.h"
#include "config/records/item_price.h"
#include "gameplay/court/keju/keju_sponsorship.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class KejuReadyBox;
struct KejuReadyBoxView;

struct KejuReadyUIParam {
  std::vector<RoleId> roleIdList;
  bool isCivil = true;
};

// The examinees on their way: each one's chance and the sponsorships that raise it. Only starting leaves it.
class KejuReadyUI : public UIScreen<KejuReadyUI> {
 private:
  void RefreshContent();
  void RefreshPaid();

  void OnInit() override;
  void OnShow() override;

  void RenderRoleBox(KejuReadyBoxView& box, int index);
  std::string GetSponsorText(RoleId roleId) const;
  void OnSponsorClick(RoleId roleId);
  void OnStartExamClick();

  bool isCivil = true;
  std::vector<RoleId> roleIdList;
  KejuSponsorship sponsorship;
  // What the sponsorships bought on this screen have cost, by item, in the order first paid.
  std::vector<cfg::ItemPrice> sponsorPaid;
};

}  // namespace qelmara
