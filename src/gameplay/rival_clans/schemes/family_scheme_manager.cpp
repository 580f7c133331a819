/*
 * Keeps the saved state of the two scheme lines and works out from it when an offer deserves a red
 * dot. Each line has one slot, and an occupied slot hides that line's dots for all clans. The seen
 * lists hide them clan by clan until they are cleared. Setting a slot or changing a seen list
 * publishes an event, so that listeners can ask again; the dots themselves are computed on each
 * call and never stored.
 */
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"

#include <algorithm>

#include "config/tables/tb_family_scheme.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/rival_clans/schemes/family_scheme_query.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "messages/family_scheme.h"
#include "messages/save/main.h"

namespace qelmara {

// Defined here because destroying the unique_ptr needs the full message type, which this file
// includes and the header only declares.
FamilySchemeManager::FamilySchemeManager() = default;
FamilySchemeManager::~FamilySchemeManager() = default;

void FamilySchemeManager::Load(msg::GameMainData& data) {
  // A new message replaces the old one even when the root has no section, so nothing of an earlier
  // game stays behind. Pointers from GetActive are dead after this.
  save_ = std::make_unique<msg::FamilySchemeSave>();
  // Swapping moves the contents without a copy and leaves the root's section empty until the next
  // Save.
  if (data.has_family_scheme_save()) save_->Swap(data.mutable_family_scheme_save());
}

void FamilySchemeManager::Save(msg::GameMainData& data) { *data.mutable_family_scheme_save() = SchemeSave(); }

// Creates the section on first use, so writers work before any Load. The const readers test save_
// for null instead and create nothing.
msg::FamilySchemeSave& FamilySchemeManager::SchemeSave() {
  if (save_ == nullptr) save_ = std::make_unique<msg::FamilySchemeSave>();
  return *save_;
}

const msg::ActiveScheme* FamilySchemeManager::GetActive(cfg::SchemeLine line) const {
  if (save_ == nullptr) return nullptr;
  switch (line) {
    case cfg::SchemeLine::交好:
      return save_->has_grace_active() ? &save_->grace_active() : nullptr;
    case cfg::SchemeLine::阴谋:
      return save_->has_intrigue_active() ? &save_->intrigue_active() : nullptr;
    default:
      return nullptr;
  }
}

msg::ActiveScheme* FamilySchemeManager::MutableActive(cfg::SchemeLine line) {
  // Asking for the mutable record of an unused line would create it, so absence is checked first.
  // This also turns away any value other than the two lines, which lets the choice below assume
  // intrigue when it is not grace. Changes made through the pointer publish no event.
  if (GetActive(line) == nullptr) return nullptr;
  return line == cfg::SchemeLine::交好 ? SchemeSave().mutable_grace_active() : SchemeSave().mutable_intrigue_active();
}

void FamilySchemeManager::SetActive(cfg::SchemeLine line, const msg::ActiveScheme& active) {
  if (line == cfg::SchemeLine::交好) {
    *SchemeSave().mutable_grace_active() = active;
  } else if (line == cfg::SchemeLine::阴谋) {
    *SchemeSave().mutable_intrigue_active() = active;
  } else {
    return;
  }
  // Filling or freeing a slot changes whether the line's dots may show at all, so listeners are
  // told either way.
  NotifySchemeOfferRedDotChanged();
}

void FamilySchemeManager::ClearActive(cfg::SchemeLine line) { SetActive(line, msg::ActiveScheme()); }

// A slot counts as free both when its record is absent and when it was cleared, which leaves a
// record with scheme_id 0. Code that reads a record should ask here rather than test for null.
bool FamilySchemeManager::IsSlotOccupied(const msg::ActiveScheme* active) {
  return active != nullptr && active->scheme_id() != 0;
}

bool FamilySchemeManager::MatchesActive(const msg::ActiveScheme* active, FamilyId familyId, int schemeId) {
  return IsSlotOccupied(active) && active->scheme_id() == schemeId && active->target_family_id() == familyId;
}

bool FamilySchemeManager::IsActiveOnFamily(FamilyId familyId, int schemeId) const {
  if (familyId == 0 || schemeId == 0) return false;
  return MatchesActive(GetActive(cfg::SchemeLine::交好), familyId, schemeId) ||
         MatchesActive(GetActive(cfg::SchemeLine::阴谋), familyId, schemeId);
}

void FamilySchemeManager::OnTurnStart() { FamilySchemeRuntime::OnTurnStart(); }

void FamilySchemeManager::NotifySchemeOfferRedDotChanged() { Publish(FamilyGraceSchemeRedDotChangedEvent{}); }

void FamilySchemeManager::MarkGraceSchemeOfferSeen(FamilyId familyId) {
  MarkSchemeOfferSeen(*SchemeSave().mutable_grace_scheme_offer_seen_family_ids(), familyId);
}

void FamilySchemeManager::MarkIntrigueSchemeOfferSeen(FamilyId familyId) {
  MarkSchemeOfferSeen(*SchemeSave().mutable_intrigue_scheme_offer_seen_family_ids(), familyId);
}

bool FamilySchemeManager::IsGraceSchemeOfferSeen(FamilyId familyId) const {
  return save_ != nullptr && IsSchemeOfferSeen(save_->grace_scheme_offer_seen_family_ids(), familyId);
}

bool FamilySchemeManager::IsIntrigueSchemeOfferSeen(FamilyId familyId) const {
  return save_ != nullptr && IsSchemeOfferSeen(save_->intrigue_scheme_offer_seen_family_ids(), familyId);
}

void FamilySchemeManager::ClearSchemeOfferSeen() {
  msg::FamilySchemeSave& save = SchemeSave();
  // Read before the lists are emptied, since afterwards it could not be told whether anything
  // changed. Clearing two empty lists publishes nothing.
  const bool hadAny =
      !save.grace_scheme_offer_seen_family_ids().empty() || !save.intrigue_scheme_offer_seen_family_ids().empty();
  save.clear_grace_scheme_offer_seen_family_ids();
  save.clear_intrigue_scheme_offer_seen_family_ids();
  if (hadAny) NotifySchemeOfferRedDotChanged();
}

void FamilySchemeManager::MarkSchemeOfferSeen(IdList& list, FamilyId familyId) {
  // Each clan is stored once at most, and a repeated mark publishes no event, so marking on every
  // opening of a panel is harmless.
  if (familyId == 0 || IsSchemeOfferSeen(list, familyId)) return;
  list.Add(familyId);
  NotifySchemeOfferRedDotChanged();
}

bool FamilySchemeManager::IsSchemeOfferSeen(const IdList& list, FamilyId familyId) {
  return familyId != 0 && std::find(list.begin(), list.end(), familyId) != list.end();
}

// Goes by the full acceptance check, not just a standing offer: a clan whose only offers fail
// their trigger or reward condition yields false.
bool FamilySchemeManager::HasAcceptableScheme(FamilyId familyId, cfg::SchemeLine line) const {
  Family* clan = FamilyManager::Instance().GetNpcFamily(familyId);
  if (clan == nullptr || clan->Scheme() == nullptr || line == cfg::SchemeLine::None) return false;
  const int turn = CurrentTurn();
  return std::ranges::any_of(Table<cfg::TbFamilyScheme>().DataList(), [&](const cfg::FamilyScheme& row) {
    return row.Line == line && FamilySchemeQuery::CanAcceptScheme(clan, row.Id, turn);
  });
}

bool FamilySchemeManager::NeedShowSchemeOfferRedDot(FamilyId familyId, cfg::SchemeLine line, bool seen) const {
  // The cheap tests come first; the last one goes through the scheme table and checks conditions
  // for each row of the line, so it runs only for a nearby, unseen clan with the line free.
  return familyId != 0 && !seen && !IsSlotOccupied(line) && FamilyClanLandGate::IsLandNearbyToMyFamily(familyId) &&
         HasAcceptableScheme(familyId, line);
}

bool FamilySchemeManager::NeedShowGraceSchemeOfferRedDot(FamilyId familyId) const {
  return NeedShowSchemeOfferRedDot(familyId, cfg::SchemeLine::交好, IsGraceSchemeOfferSeen(familyId));
}

bool FamilySchemeManager::NeedShowIntrigueSchemeOfferRedDot(FamilyId familyId) const {
  return NeedShowSchemeOfferRedDot(familyId, cfg::SchemeLine::阴谋, IsIntrigueSchemeOfferSeen(familyId));
}

bool FamilySchemeManager::AnySchemeOfferRedDotForLine(cfg::SchemeLine line,
                                                      const std::function<bool(FamilyId)>& predicate) const {
  // The predicates would each come to the same answer, but asking once here spares the walk over
  // all the clans.
  if (IsSlotOccupied(line)) return false;
  return std::ranges::any_of(FamilyManager::Instance().GetNpcFamilies(),
                             [&](const Family* clan) { return predicate(clan->familyId()); });
}

bool FamilySchemeManager::AnyGraceSchemeOfferRedDot() const {
  return AnySchemeOfferRedDotForLine(cfg::SchemeLine::交好,
                                     [this](FamilyId id) { return NeedShowGraceSchemeOfferRedDot(id); });
}

bool FamilySchemeManager::AnyIntrigueSchemeOfferRedDot() const {
  return AnySchemeOfferRedDotForLine(cfg::SchemeLine::阴谋,
                                     [this](FamilyId id) { return NeedShowIntrigueSchemeOfferRedDot(id); });
}

bool FamilySchemeManager::AnySchemeOfferRedDot() const {
  return AnyGraceSchemeOfferRedDot() || AnyIntrigueSchemeOfferRedDot();
}

}  // namespace qelmara
