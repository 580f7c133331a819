/*
 * Carries out commands on people: toggling favourites, marking event participation and deleting a
 * person with the ties others hold. Each looks ids up in the role manager and passes over unknown
 * ones. Favourite changes and removals are published after the state has changed, so listeners
 * read the new state.
 */
#include "gameplay/roles/role_protocol.h"

#include "base/ranges.h"
#include "core/event_manager.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Cuts the other side of each tie only; the leaving person's own record is left as it is.
void UnlinkRelatives(const RoleBasic& role) {
  const RoleManager& roles = RoleManager::Instance();
  for (const msg::PartnerRecord& record : ToVector(role.partnerList())) {
    if (RoleBasic* partner = roles.GetRole(record.partner_id())) partner->RemovePartner(role.id());
  }
  for (const RoleId parentId : {role.fatherId(), role.motherId()}) {
    if (RoleBasic* parent = roles.GetRole(parentId)) parent->RemoveSon(role.id());
  }
  for (const RoleId childId : role.sonIdList()) {
    RoleBasic* child = roles.GetRole(childId);
    if (child == nullptr) continue;
    // The leaving person's sex decides which parent the child loses; the other parent's id stays.
    if (role.isMale()) {
      child->ClearFatherId();
    } else {
      child->ClearMotherId();
    }
  }
}

void DropFromFamilyNews(RoleId id) {
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  std::erase(news.conceptionList(), id);
  std::erase(news.fortunePickList(), id);
  std::erase(news.crownGiftList(), id);
  // A birth entry names two people and goes when either of them leaves.
  std::erase_if(news.birthDataList(),
                [id](const msg::JoyfulBirthData& birth) { return birth.mother_id() == id || birth.son_id() == id; });
}

}  // namespace

bool RoleProtocol::IsFavorite(RoleId roleId) { return RoleManager::Instance().IsFavorite(roleId); }

bool RoleProtocol::ToggleFavorite(RoleId roleId) {
  RoleManager& roles = RoleManager::Instance();
  if (roles.GetRole(roleId) == nullptr) return false;

  const bool added = roles.AddFavorite(roleId);
  // Adding fails for someone already on the list, which is what turns the second call into a
  // removal.
  if (!added) roles.RemoveFavorite(roleId);
  ShowTips(added ? "已收藏" : "已取消收藏");
  Publish(RoleEvent{RoleEvent::EventType::FavoriteChange, roleId});
  return added;
}

void RoleProtocol::MarkEventParticipated(std::span<const RoleId> roleIds) {
  for (const RoleId id : roleIds) {
    // The mark is a turn number that the role manager compares with the current turn, so it lapses
    // by itself when the turn moves on.
    if (RoleBasic* role = RoleManager::Instance().GetRole(id)) role->SetLastEventParticipateTurn(CurrentTurn());
  }
}

void RoleProtocol::RemoveRole(RoleId roleId) {
  RoleManager& roles = RoleManager::Instance();
  RoleBasic* role = roles.GetRole(roleId);
  if (role == nullptr) return;

  FamilyProtocol::ClearAllRoleDuties(role);
  if (Family* family = role->family()) family->RemoveRole(roleId);
  // Must come before the registry entry is dropped, since the partners, parents and children are
  // read from the person's own record.
  UnlinkRelatives(*role);
  DropFromFamilyNews(roleId);
  CleanupSocialBondsForRemovedRole(roleId);
  ClearChildhoodBetrothal(roleId);
  roles.RemoveFavorite(roleId);
  // Last of the changes, because the steps above still need the person. Do not use the role
  // pointer after this; the event below carries only the id.
  roles.RemoveRole(roleId);
  Publish(RoleEvent{RoleEvent::EventType::RoleRemoved, roleId});
}

}  // namespace qelmara
