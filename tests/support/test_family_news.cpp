/*
 * Fills a clan with people who wait for the yearly ceremonies and enters them in the
 * JoyfulNewsManager. Each round of AddFamilyNews adds one person for each ceremony, plus a
 * separate mother for the newborn, and returns the ids grouped by ceremony. Births, fortune picks
 * and crown gifts are pushed into the manager's lists by hand, while conceptions and deaths go
 * through the game's own components. The clan must already have a leader, who is the parent of all
 * the children. AddTwin works from a newborn that is already in the birth list.
 */
#include "support/test_family_news.h"

#include <string>

#include <algorithm>

#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/ceremonies/funeral_tombstone_utils.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/birth/role_conception_component.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/test_clans.h"

namespace qelmara {
namespace {

constexpr const char* kWomen[] = {"婉清", "素娥", "如兰", "静姝", "玉容", "采薇"};
constexpr const char* kBabies[] = {"念安", "宝珠", "长生", "阿福", "小满", "喜儿"};
constexpr const char* kInfants[] = {"周岁", "承欢", "瑞儿", "满仓", "秀秀", "锦儿"};
constexpr const char* kYouths[] = {"明远", "文谦", "若兰", "致和", "思齐", "弘毅"};
constexpr const char* kElders[] = {"守仁", "德全", "慧娘", "伯庸", "秉正", "安和"};
constexpr int kSchoolTraits[] = {6001, 6005, 6002, 6007, 6006, 6003};

// MemberSpec carries no given name, life span or portrait, so these are written into the live
// record after AddClanMember has registered the person. The portrait follows the sex stored there.
RoleBasic& Kin(Family& clan, const char* name, MemberSpec spec) {
  RoleBasic& role = AddClanMember(clan, spec);
  role.MainInfo().mutable_identity()->set_name(name);
  role.MainInfo().mutable_vitals()->set_life_span(80);
  *role.MainInfo().mutable_avatar() =
      AvatarUtils::RandomAvatar(role.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
  return role;
}

}  // namespace

FamilyNews AddFamilyNews(Family& clan, int perKind) {
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  RoleBasic& leader = LeaderOf(clan);
  FamilyNews made;
  // Each name list holds six entries, so names come round again from the seventh round on, while
  // the ages that add i keep rising.
  for (int i = 0; i < perKind; ++i) {
    RoleBasic& mother = Kin(clan, kWomen[i % 6], {.age = 24 + i, .isMale = false});
    RoleConceptionComponent::ApplyConception(mother, leader.id(), ConceptionBond::Primary);
    made.mothers.push_back(mother.id());

    RoleBasic& baby = Kin(clan, kBabies[i % 6], {.age = 0, .isMale = i % 2 == 0, .parent = &leader});
    msg::JoyfulBirthData& birth = news.birthDataList().emplace_back();
    // This is not the woman who conceived above: the offset of three gives round 0 婉清 as the
    // expectant one and 静姝 as the mother here. Only the birth entry ties her to the baby, whose
    // own record links to the leader, and her id is not among those returned.
    birth.set_mother_id(Kin(clan, kWomen[(i + 3) % 6], {.age = 30 + i, .isMale = false}).id());
    birth.set_son_id(baby.id());
    made.newborns.push_back(baby.id());

    RoleBasic& infant = Kin(clan, kInfants[i % 6], {.age = 1, .isMale = i % 2 == 1, .parent = &leader});
    news.fortunePickList().push_back(infant.id());
    made.infants.push_back(infant.id());

    // Round 2 makes a girl here and a woman among the elders, where the lists have 若兰 and 慧娘.
    RoleBasic& youth = Kin(clan, kYouths[i % 6], {.age = 15, .isMale = i != 2, .parent = &leader});
    youth.AddTrait(kSchoolTraits[i % 6]);
    news.crownGiftList().push_back(youth.id());
    made.youths.push_back(youth.id());

    RoleBasic& elder = Kin(clan, kElders[i % 6], {.age = 66 + i, .isMale = i != 2});
    // The elder's id is read after the kill, so this relies on KillRole leaving the role object in
    // place.
    RoleManager::Instance().roleDeathComponent().KillRole(&elder, 0, true, true);
    made.dead.push_back(elder.id());
  }
  // The lists were filled directly, so the red dots are notified here, once for each kind after
  // all rounds.
  news.NotifyConceptionRedDotChanged();
  news.NotifyBirthRedDotChanged();
  news.NotifyFortunePickRedDotChanged();
  news.NotifyCrownGiftRedDotChanged();
  news.NotifyDeathRedDotChanged();
  return made;
}

RoleId AddTwin(RoleId newbornId, const char* name) {
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  const RoleBasic& sibling = *RoleManager::Instance().GetRole(newbornId);
  Family& clan = *FamilyManager::Instance().GetFamily(sibling.familyId());
  RoleBasic& twin = Kin(clan, name, {.age = 0, .isMale = !sibling.isMale(), .parent = &LeaderOf(clan)});
  // The entry is dereferenced without a check, so newbornId must be in the birth list. The
  // mother's id is copied out before emplace_back, which may move the entries.
  const RoleId motherId =
      std::ranges::find(news.birthDataList(), newbornId, &msg::JoyfulBirthData::son_id)->mother_id();
  msg::JoyfulBirthData& added = news.birthDataList().emplace_back();
  added.set_mother_id(motherId);
  added.set_son_id(twin.id());
  news.NotifyBirthRedDotChanged();
  return twin.id();
}

void BuryLongAgo(RoleId deadId, int funeralLevel) {
  FuneralTombstoneUtils::Bury(*RoleManager::Instance().GetRole(deadId), funeralLevel);
}

void AddBriefLines() {
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  news.TryAddRoamingMerchantBrief();
  news.TryAddRefugeeTeamBrief();
  news.TryAddCopperDeficitBrief();
  news.TryAddCivilExamBrief();
  news.TryAddCourtInfluenceBrief(12);
}

}  // namespace qelmara
