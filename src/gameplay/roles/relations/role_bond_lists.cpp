/*
 * Keeps five lists of ids on a role, all read and changed through the same few helpers. Reading
 * goes straight to the stored record, while a change first makes sure that its social part exists.
 * Each call touches one list of one role, so a tie that should hold both ways needs a call on each
 * of the two people.
 */
#include <algorithm>

#include "base/ranges.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

using IdList = google::protobuf::RepeatedField<RoleId>;

msg::RoleSocial& SocialOf(RoleBasic& role) { return RoleInfoExtensions::EnsureSocial(role.MainInfo()); }

// Dead people count as long as they are registered. Ids that no longer resolve stay in the list
// but do not count, so HasFriends can be false while friendIdList is not empty.
bool AnyRegistered(std::span<const RoleId> ids) {
  return std::ranges::any_of(ids, [](RoleId id) { return RoleManager::Instance().GetRole(id) != nullptr; });
}

// Skips 0, the owner and anyone already listed: owner 5 adding 0, 5, 8 and 8 again ends with a
// single 8.
void AddOnce(IdList* ids, RoleId ownerId, RoleId targetId) {
  if (targetId != 0 && targetId != ownerId && !Contains(*ids, targetId)) ids->Add(targetId);
}

// Takes out each copy of the id, so a list that was stored with duplicates is cleared of it as
// well. An absent id changes nothing.
void RemoveAll(IdList* ids, RoleId targetId) {
  EraseIf(*ids, [targetId](RoleId id) { return id == targetId; });
}

}  // namespace

// A view of the stored list, not a copy. Adding or removing a friend can invalidate it, so copy
// the ids before changing the list during a walk.
std::span<const RoleId> RoleBasic::friendIdList() const { return AsSpan(mainInfo_->social().friend_id_list()); }
bool RoleBasic::IsFriend(RoleId targetId) const { return Contains(friendIdList(), targetId); }
bool RoleBasic::HasFriends() const { return AnyRegistered(friendIdList()); }
void RoleBasic::AddFriend(RoleId targetId) { AddOnce(SocialOf(*this).mutable_friend_id_list(), id(), targetId); }
void RoleBasic::RemoveFriend(RoleId targetId) { RemoveAll(SocialOf(*this).mutable_friend_id_list(), targetId); }

std::span<const RoleId> RoleBasic::enemyIdList() const { return AsSpan(mainInfo_->social().enemy_id_list()); }
bool RoleBasic::IsEnemy(RoleId targetId) const { return Contains(enemyIdList(), targetId); }
bool RoleBasic::HasEnemies() const { return AnyRegistered(enemyIdList()); }
// The lists do not check one another: a friend made an enemy stays a friend until RemoveFriend is
// called.
void RoleBasic::AddEnemy(RoleId targetId) { AddOnce(SocialOf(*this).mutable_enemy_id_list(), id(), targetId); }
void RoleBasic::RemoveEnemy(RoleId targetId) { RemoveAll(SocialOf(*this).mutable_enemy_id_list(), targetId); }

std::span<const RoleId> RoleBasic::secretLoverIdList() const {
  return AsSpan(mainInfo_->social().secret_lover_id_list());
}
bool RoleBasic::IsSecretLover(RoleId targetId) const { return Contains(secretLoverIdList(), targetId); }
bool RoleBasic::HasSecretLovers() const { return AnyRegistered(secretLoverIdList()); }
// Writes no partner record, so this tie does not show up in partnerList.
void RoleBasic::AddSecretLover(RoleId targetId) {
  AddOnce(SocialOf(*this).mutable_secret_lover_id_list(), id(), targetId);
}
void RoleBasic::RemoveSecretLover(RoleId targetId) {
  RemoveAll(SocialOf(*this).mutable_secret_lover_id_list(), targetId);
}

std::span<const RoleId> RoleBasic::childhoodFriendIdList() const {
  return AsSpan(mainInfo_->social().childhood_friend_id_list());
}
bool RoleBasic::IsChildhoodFriend(RoleId targetId) const { return Contains(childhoodFriendIdList(), targetId); }
// True even if the only one left in the registry is dead, unlike HasChildren, which asks for the
// living.
bool RoleBasic::HasChildhoodFriends() const { return AnyRegistered(childhoodFriendIdList()); }
void RoleBasic::AddChildhoodFriend(RoleId targetId) {
  AddOnce(SocialOf(*this).mutable_childhood_friend_id_list(), id(), targetId);
}
void RoleBasic::RemoveChildhoodFriend(RoleId targetId) {
  RemoveAll(SocialOf(*this).mutable_childhood_friend_id_list(), targetId);
}

std::span<const RoleId> RoleBasic::jinLanIdList() const { return AsSpan(mainInfo_->social().jin_lan_id_list()); }
bool RoleBasic::IsJinLan(RoleId targetId) const { return Contains(jinLanIdList(), targetId); }
bool RoleBasic::HasJinLans() const { return AnyRegistered(jinLanIdList()); }
void RoleBasic::AddJinLan(RoleId targetId) { AddOnce(SocialOf(*this).mutable_jin_lan_id_list(), id(), targetId); }
void RoleBasic::RemoveJinLan(RoleId targetId) { RemoveAll(SocialOf(*this).mutable_jin_lan_id_list(), targetId); }

}  // namespace qelmara
