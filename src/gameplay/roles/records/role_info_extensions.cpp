/*
 * Gives write access to the blocks of a person's record through protobuf's mutable accessors,
 * which create an absent block and return a present one unchanged. Nested blocks are reached
 * through their parent's operation, so the parent comes into being too. The references point into
 * the record, which keeps ownership.
 */
#include "gameplay/roles/records/role_info_extensions.h"

namespace qelmara {

msg::RoleIdentity& RoleInfoExtensions::EnsureIdentity(msg::RoleInfo& info) { return *info.mutable_identity(); }

msg::RoleVitals& RoleInfoExtensions::EnsureVitals(msg::RoleInfo& info) { return *info.mutable_vitals(); }

// Creates both value sets along with the block, so asking for either through EnsureProperty or
// EnsureExp leaves the other present as well.
msg::RoleSixArtsBlock& RoleInfoExtensions::EnsureSixArts(msg::RoleInfo& info) {
  msg::RoleSixArtsBlock& block = *info.mutable_six_arts();
  block.mutable_property();
  block.mutable_exp();
  return block;
}

msg::SixArtsValues& RoleInfoExtensions::EnsureProperty(msg::RoleInfo& info) {
  return *EnsureSixArts(info).mutable_property();
}

msg::SixArtsValues& RoleInfoExtensions::EnsureExp(msg::RoleInfo& info) { return *EnsureSixArts(info).mutable_exp(); }

msg::RoleSocial& RoleInfoExtensions::EnsureSocial(msg::RoleInfo& info) { return *info.mutable_social(); }

msg::RoleGenealogy& RoleInfoExtensions::EnsureGenealogy(msg::RoleInfo& info) { return *info.mutable_genealogy(); }

msg::RoleLifeStage& RoleInfoExtensions::EnsureLifeStage(msg::RoleInfo& info) { return *info.mutable_life_stage(); }

// May add two levels, the life stage and the funeral in it. Even an empty block counts as present
// and is written out, so a mere call can change the record's serialized size.
msg::RoleFuneral& RoleInfoExtensions::EnsureFuneral(msg::RoleInfo& info) {
  return *EnsureLifeStage(info).mutable_funeral();
}

msg::RoleConception& RoleInfoExtensions::EnsureConception(msg::RoleInfo& info) {
  return *EnsureLifeStage(info).mutable_conception();
}

msg::RoleBirthBless& RoleInfoExtensions::EnsureBirthBless(msg::RoleInfo& info) {
  return *EnsureLifeStage(info).mutable_birth_bless();
}

msg::RoleAssignment& RoleInfoExtensions::EnsureAssignment(msg::RoleInfo& info) { return *info.mutable_assignment(); }

msg::RoleDuty& RoleInfoExtensions::EnsureDuty(msg::RoleInfo& info) { return *EnsureAssignment(info).mutable_duty(); }

msg::RolePlace& RoleInfoExtensions::EnsurePlace(msg::RoleInfo& info) { return *EnsureAssignment(info).mutable_place(); }

msg::RoleFacialGenetics& RoleInfoExtensions::EnsureFacialGenetics(msg::RoleInfo& info) {
  return *info.mutable_facialgenetics();
}

msg::RoleBloodline& RoleInfoExtensions::EnsureBloodline(msg::RoleInfo& info) { return *info.mutable_bloodline(); }

msg::RoleAvatar& RoleInfoExtensions::EnsureAvatar(msg::RoleInfo& info) { return *info.mutable_avatar(); }

msg::RoleFamilyFavorBlock& RoleInfoExtensions::EnsureFavorBlock(msg::RoleInfo& info) {
  return *info.mutable_favor_block();
}

msg::RoleFlagBlock& RoleInfoExtensions::EnsureFlagBlock(msg::RoleInfo& info) { return *info.mutable_flag_block(); }

// The entry is known by its position alone: a list of three gives entry 0 and stays at three,
// while an empty list gains one entry and gives that.
msg::RoleFamilyFavorEntry& RoleInfoExtensions::EnsurePlayerFavorEntry(msg::RoleInfo& info) {
  msg::RoleFamilyFavorBlock& block = EnsureFavorBlock(info);
  return block.entry_list().empty() ? *block.add_entry_list() : *block.mutable_entry_list(0);
}

// Can be run again on a filled record, since present blocks keep their values. The avatar, favour
// and flag blocks, and those nested in the life stage and assignment, stay absent until asked for.
void RoleInfoExtensions::InitializeSubMessages(msg::RoleInfo& info) {
  EnsureIdentity(info);
  EnsureVitals(info);
  EnsureSixArts(info);
  EnsureSocial(info);
  EnsureGenealogy(info);
  EnsureLifeStage(info);
  EnsureAssignment(info);
  EnsureFacialGenetics(info);
  EnsureBloodline(info);
}

}  // namespace qelmara
