#include "ui/framework/red_dot/red_dot_register_helper.h"

#include "base/unbuilt.h"
#include "ui/framework/red_dot/red_dot_define.h"

namespace qelmara {
namespace {

using RedDot = RedDotRegisterHelper::RedDot;

template <typename... Sons>
RedDot Dot(int id, Sons... sons) {
  return {id, std::vector<RedDot>{std::move(sons)...}};
}

}  // namespace

std::vector<RedDot> RedDotRegisterHelper::InitTree() {
  using namespace RedDotDefine;
  const RedDot ceremonies = Dot(JOYFUL_NEWS_MAJOR, Dot(JOYFUL_CONCEPTION_NEWS), Dot(JOYFUL_BIRTH_NEWS),
                                Dot(JOYFUL_CROWN_GIFT), Dot(JOYFUL_FORTUNE_PICK), Dot(JOYFUL_DEATH));
  const RedDot researchable =
      Dot(SCIENCE_NODE_RESEARCHABLE, Dot(SCIENCE_FAMILY_NODE_RESEARCHABLE), Dot(SCIENCE_GARDEN_NODE_RESEARCHABLE));
  const RedDot household = Dot(BUTLER_HOUSEHOLD, Dot(BUTLER_HOUSEHOLD_APPOINT_LEADER), Dot(BUTLER_HOUSEHOLD_DEPART),
                               Dot(BUTLER_HOUSEHOLD_CLAIM), Dot(BUTLER_HOUSEHOLD_VACANT_DUTY));
  return {
      Dot(MAIN_MORE, Dot(MARRY_MAIN, Dot(MARRY_COUNT)), Dot(MAIN_WORK),
          Dot(JOYFUL_NEWS_MAIN, ceremonies, Dot(JOYFUL_NEWS_BRIEF)),
          Dot(SCIENCE_MAIN, Dot(SCIENCE_RESEARCHER_APPOINT), researchable),
          Dot(AFFAIR_MAIN, Dot(AFFAIR_COMMISSION), Dot(AFFAIR_FORTUNE))),
      Dot(MAIN_SUMMARY, Dot(SUMMARY_FAMILY), Dot(SUMMARY_MARKET), Dot(HISTORIC_MAIN)),
      Dot(KEJU_MAIN, Dot(KEJU_CIVIL_NEED_FIRST_SHOW), Dot(KEJU_MILITARY_NEED_FIRST_SHOW)),
      Dot(MAIN_FAMILY, Dot(FAMILY_INFLUENCE_MAIN),
          Dot(SUMMARY_INDUSTRY, Dot(FAMILY_INDUSTRY_BUILD), Dot(FAMILY_SCHOOL)),
          Dot(FAMILY_OFFICE, Dot(FAMILY_OFFICE_VACANT))),
      Dot(MAIN_SETTING, Dot(SETTING_VIP_ONLINE_REWARD), Dot(SETTING_VIP_UPGRADE), Dot(SETTING_AD_REWARD)),
      Dot(MAIN_ROAMING_MERCHANT, Dot(ROAMING_MERCHANT_SOLD)),
      Dot(MAIN_BUTLER, Dot(BUTLER_REQUEST), household),
      Dot(MAIN_FACTION),
      Dot(MAIN_FAMILY_ENSHRINE, Dot(ENSHRINE_CAN_MANIFEST)),
  };
}

void RedDotRegisterHelper::InitEvent() { Unbuilt("RedDotRegisterHelper::InitEvent"); }

}  // namespace qelmara
