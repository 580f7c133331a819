/*
 * Keeps the shrine's saved state and advances it at the start of a turn. Offerings and the Nian
 * bar move first, then the news and the gods' events follow, and the years of manifestation are
 * counted down last. A special works only while the god that lists it is manifesting, and it is
 * removed from the unlocked ids when that god's time runs out.
 */
#include "gameplay/branches/shrine/family_enshrine_manager.h"

#include <algorithm>

#include "config/tables/tb_family_enshrine_god.h"
#include "core/global_defines.h"
#include "gameplay/branches/shrine/family_enshrine_defines.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "messages/household/family_enshrine.h"
#include "messages/save/main.h"

namespace qelmara {

// Constructor and destructor are defined here, where FamilyEnshrineSave is a complete type, as
// unique_ptr needs in order to delete it.
FamilyEnshrineManager::FamilyEnshrineManager() = default;
FamilyEnshrineManager::~FamilyEnshrineManager() = default;

msg::FamilyEnshrineSave& FamilyEnshrineManager::save() {
  // Created on first use, so queries also work before Load has run.
  if (save_ == nullptr) save_ = std::make_unique<msg::FamilyEnshrineSave>();
  return *save_;
}

void FamilyEnshrineManager::Load(msg::GameMainData& data) {
  save_ = std::make_unique<msg::FamilyEnshrineSave>(data.family_enshrine_save());
  // Makes the field present in data even when the slot had none; the copy above then holds the
  // defaults.
  if (!data.has_family_enshrine_save()) data.mutable_family_enshrine_save();
}

void FamilyEnshrineManager::Save(msg::GameMainData& data) { *data.mutable_family_enshrine_save() = save(); }

void FamilyEnshrineManager::GameTurnStart() {
  msg::FamilyEnshrineSave& state = save();
  // Yearly progress needs a chosen god and stops once the bar is full.
  if (state.worship_god_id() > 0 && state.progress() < FamilyEnshrineProtocol::kFullProgress) {
    AddProgress(GlobalDefines::供奉_每年进度);
  }

  // The year that strikes does not also add its point.
  if (FamilyEnshrineProtocol::IsNianProgressFull()) {
    FamilyEnshrineProtocol::ResolveForcedNianCalamityOnTurnStart();
  } else {
    state.set_nian_progress(
        std::min(state.nian_progress() + GlobalDefines::年兽_每年进度, GlobalDefines::年兽_进度上限));
  }
  // Told once the year's point is added, so that the news and the shrine read the same bar.
  JoyfulNewsManager::Instance().CollectNianWarningBrief();

  if (IsManifesting(GlobalDefines::供奉神_财神)) {
    GameEventManager::Instance().TryActivate(FamilyEnshrineDefines::GraphId_财神赠礼);
  }
  if (IsSpecialActive(FamilyEnshrineDefines::SpecialId_灶安)) {
    GameEventManager::Instance().TryActivate(FamilyEnshrineDefines::GraphId_灶神忠心);
  }
  // Last on purpose: a god with one year left still passes the IsManifesting tests above, and only
  // then drops to 0 and is removed.
  TickManifests();
}

void FamilyEnshrineManager::TickManifests() {
  auto& manifests = *save().mutable_manifests();
  // Runs backwards because erasing shifts the later entries down; going forwards would skip the
  // one after each erased entry.
  for (int i = manifests.size() - 1; i >= 0; --i) {
    msg::FamilyEnshrineManifest& manifest = manifests[i];
    manifest.set_remain_years(manifest.remain_years() - 1);
    if (manifest.remain_years() > 0) continue;
    // Copied before the erase, after which the manifest reference is no longer valid.
    const int godId = manifest.god_id();
    manifests.erase(manifests.begin() + i);
    ClearSpecialsOfGod(godId);
  }
}

bool FamilyEnshrineManager::IsManifesting(int godId) {
  if (godId <= 0) return false;
  return std::ranges::any_of(save().manifests(), [godId](const msg::FamilyEnshrineManifest& manifest) {
    return manifest.god_id() == godId && manifest.remain_years() > 0;
  });
}

int FamilyEnshrineManager::GetManifestRemainYears(int godId) {
  for (const msg::FamilyEnshrineManifest& manifest : save().manifests()) {
    if (manifest.god_id() == godId) return manifest.remain_years();
  }
  return 0;
}

bool FamilyEnshrineManager::IsSpecialActive(int specialId) {
  if (specialId <= 0 ||
      std::ranges::find(save().unlocked_special_ids(), specialId) == save().unlocked_special_ids().end()) {
    return false;
  }
  const int godId = ResolveGodIdBySpecial(specialId);
  // Being unlocked is not enough; the god that owns the special must be manifesting now.
  return godId > 0 && IsManifesting(godId);
}

// If two gods list the same special, the first in table order owns it. 0 means none does.
int FamilyEnshrineManager::ResolveGodIdBySpecial(int specialId) {
  for (const cfg::FamilyEnshrineGod& god : Table<cfg::TbFamilyEnshrineGod>().DataList()) {
    if (std::ranges::find(god.SpecialIds, specialId) != god.SpecialIds.end()) return god.Id;
  }
  return 0;
}

void FamilyEnshrineManager::AddProgress(int delta) {
  if (delta < 1) return;
  msg::FamilyEnshrineSave& state = save();
  const int before = state.progress();
  state.set_progress(std::min(before + delta, FamilyEnshrineProtocol::kFullProgress));
  // Notifies only on the step that fills the bar. From one below full, a delta of 3 is capped at
  // full and notifies; a further call starts at full and stays silent.
  if (before < FamilyEnshrineProtocol::kFullProgress && state.progress() >= FamilyEnshrineProtocol::kFullProgress) {
    FamilyEnshrineProtocol::NotifyHouseholdDemandChanged();
  }
}

void FamilyEnshrineManager::ClearSpecialsOfGod(int godId) {
  const cfg::FamilyEnshrineGod* god = Table<cfg::TbFamilyEnshrineGod>().GetOrDefault(godId);
  // Without a table row there is no telling which specials belong to the god, so the unlocked list
  // is left alone.
  if (god == nullptr || god->SpecialIds.empty()) return;
  auto& unlocked = *save().mutable_unlocked_special_ids();
  for (int i = unlocked.size() - 1; i >= 0; --i) {
    if (std::ranges::find(god->SpecialIds, unlocked[i]) != god->SpecialIds.end()) unlocked.erase(unlocked.begin() + i);
  }
}

}  // namespace qelmara
