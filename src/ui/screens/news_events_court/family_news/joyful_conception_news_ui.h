#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/ui_screen.h"
#include "ui/screens/news_events_court/family_news/ceremony_record_groups.h"
#include "ui/screens/news_events_court/family_news/ceremony_role_carousel.h"
#include "views/conception_token_box_view.h"

namespace qelmara {

struct JoyfulConceptionNewsUIParam {
  // The entry to show first; a negative one keeps the last.
  int selectedIndex = 0;
};
struct JoyfulConceptionTokenUIParam {
  int recordIndex = 0;
};

// The women with child whose pregnancy may still be blessed, and the trees of every blessing made.
class JoyfulConceptionNewsUI : public UIScreen<JoyfulConceptionNewsUI> {
 public:
  static constexpr int TokensPerGroup = 12;
  static constexpr std::string_view BlessRuleText =
      "每位怀孕族人本胎可祈福一次。\n\n【普通祈福】免费进行，祈福进度+1。\n\n【特殊祈福】消耗元宝进行，祈福进度+"
      "10。\n\n"
      "祈福进度满1000后将开启新周期并清零；使进度满1000的那次祈福，其胎儿降生时将获随机血脉。";

 private:
  void OnInit() override;
  void OnShow() override;
  void OnClose() override { carousel_.Kill(); }

  const RoleBasic* SelectedRole() const;
  void RebuildPendingRoleIds();
  void RefreshContent();
  void RefreshBlessButtons(const RoleBasic* role);
  void RefreshTokens();
  void OnTokenGroupChanged(int group);
  void TrySwitchRole(int step);
  void OnBless(bool isYuanbao);

  std::vector<RoleId> pendingRoleIds_;
  int selectedIndex_ = 0;
  CeremonyRoleCarousel carousel_;
  std::unique_ptr<UIBoxContainer<ConceptionTokenBoxView>> tokenContainer_;
  CeremonyRecordGroups tokenGroups_{TokensPerGroup, "第{0}棵"};
};

// One blessing read close.
class JoyfulConceptionTokenUI : public UIScreen<JoyfulConceptionTokenUI> {
 private:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace qelmara
