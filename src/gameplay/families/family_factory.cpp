/*
 * Repairs a saved family record before a Family is built from it. FromProto settles the kind
 * first, guessing it where it is unspecified, and then makes the landed profile agree with it: the
 * player and rival clans get the parts they lack, and a wild family loses its profile. Values
 * already present are kept where they fit the kind, so random draws only fill gaps.
 */
#include "gameplay/families/family_factory.h"

#include <utility>

#include "base/diagnostics/log.h"
#include "config/tables/tb_family_tradition.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// Creates the profile and the estate where they are missing.
void EnsureEstate(msg::FamilyInfo& info) {
  msg::EstateAssets& estate = *info.mutable_landed()->mutable_estate();
  // Level 0 stands for one that was never set; any other level is left alone.
  if (estate.family_level_id() == 0) estate.set_family_level_id(GlobalDefines::TIER_布衣);
}

void NormalizePlayer(msg::FamilyInfo& info) {
  // Must be tested before EnsureEstate, which creates the estate and would hide that it was
  // missing.
  if (!info.landed().has_estate()) LogError("Player family {} missing landed profile.", info.id());
  EnsureEstate(info);
  info.mutable_landed()->clear_npc();
  FamilyFactory::EnsureLandedDefaults(*info.mutable_landed());
}

void NormalizeNpcEstate(msg::FamilyInfo& info) {
  if (!info.landed().has_estate()) LogError("NPC estate family {} missing estate.", info.id());
  EnsureEstate(info);
  msg::LandedFamilyProfile& landed = *info.mutable_landed();
  // The defaults are drawn only where the npc part is missing, so a loaded clan keeps its saved
  // state.
  if (!landed.has_npc()) *landed.mutable_npc() = FamilyFactory::CreateDefaultNpcFamilyInfo();
  FamilyFactory::EnsureLandedDefaults(landed);
}

}  // namespace

std::unique_ptr<Family> FamilyFactory::FromProto(msg::FamilyInfo info) {
  ValidateAndNormalize(info);
  return std::make_unique<Family>(std::move(info));
}

msg::FamilyInfo FamilyFactory::ToProto(const Family& family) { return family.Proto(); }

void FamilyFactory::ValidateAndNormalize(msg::FamilyInfo& info) {
  // `core` works on `info` by reference, so SetKind changes the record itself and the switch below
  // sees the inferred kind.
  FamilyCore core(info);
  if (core.Kind() == FamilyKind::Unspecified) {
    LogWarning("Family {} kind unspecified, inferring from profile.", info.id());
    // The guess is never Player: a record with land and no kind becomes a rival clan.
    core.SetKind(info.has_landed() ? FamilyKind::NpcEstate : FamilyKind::Wild);
  }
  switch (core.Kind()) {
    case FamilyKind::Player:
      NormalizePlayer(info);
      break;
    case FamilyKind::NpcEstate:
      NormalizeNpcEstate(info);
      break;
    case FamilyKind::Wild:
      info.clear_landed();
      break;
    default:  // a kind from a later version is kept as it is
      break;
  }
}

void FamilyFactory::EnsureLandedDefaults(msg::LandedFamilyProfile& landed) {
  const auto& traditions = Table<cfg::TbFamilyTradition>().DataList();
  // A tradition already chosen stays, and an empty table leaves it at 0, since there is nothing to
  // pick from.
  if (landed.tradition_id() != 0 || traditions.empty()) return;
  landed.set_tradition_id(GameRng::Pick(traditions).Id);
}

msg::NpcFamilyInfo FamilyFactory::CreateDefaultNpcFamilyInfo() {
  msg::NpcFamilyInfo npc;
  ApplyDefaultNpcClanState(npc);
  return npc;
}

void FamilyFactory::ApplyDefaultNpcClanState(msg::NpcFamilyInfo& npc) {
  FamilyNpcInteract state(npc);
  state.SetGrace(0);
  state.SetInfiltration(0);
  // The base is rolled before the sync, so that the current value follows the new base and not the
  // one before it.
  state.RerollBaseAtmosphere();
  state.SyncCurrentAtmosphereToBase();
}

}  // namespace qelmara
