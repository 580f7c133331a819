/*
 * Carries the longer methods of a person and of the record wrapper beneath: unpacking, names,
 * family, age, death and chronicle. A setter writes the saved record, then refreshes any copy of
 * the value kept beside it. For family and death it next tells the registry, if the person has
 * one, and the faction helper last, so both see the record already changed.
 */
#include "gameplay/roles/role_basic.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/lineage/chronicle/role_chronicle_archive.h"
#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/records/role_registry.h"

namespace qelmara {

void RoleRecord::Unseal() const {
  record_ = SealedDeadRoles::Unseal(sealed_);
  // Measured before the core blocks are filled in, so that the comparison below shows any growth.
  // At equal size reached_ is left alone, and a save may keep the packed bytes.
  const std::size_t packedSize = record_->ByteSizeLong();
  RoleInfoExtensions::InitializeSubMessages(*record_);
  // A record that gains its core blocks only now differs from the bytes its block holds.
  if (record_->ByteSizeLong() != packedSize) reached_ = true;
  // The block can go only now that its bytes are read. The rest of sealed_ stays, since id() is
  // still answered from it.
  sealed_.block.reset();
  stale_ = kAll;
}

// Ids share bits modulo 32: flags 5 and 37 both set bit 5. A clear bit therefore proves absence,
// while a set one means only that the record must be searched.
std::uint32_t RoleRecord::FlagBitsOf(const msg::RoleInfo& record) {
  std::uint32_t bits = 0;
  for (const auto& entry : record.flag_block().flags()) bits |= FlagBit(entry.key());
  return bits;
}

// The same with 16 bits, so traits 3 and 19 share bit 3.
std::uint16_t RoleRecord::TraitBitsOf(const msg::RoleInfo& record) {
  std::uint16_t bits = 0;
  for (const int traitId : record.vitals().trait_id_list()) bits |= TraitBit(traitId);
  return bits;
}

RoleBasic::RoleBasic(msg::RoleInfo info) : RoleBasic(std::make_unique<msg::RoleInfo>(std::move(info))) {}

// The pointer must not be null, as it is dereferenced at once.
RoleBasic::RoleBasic(std::unique_ptr<msg::RoleInfo> info) : mainInfo_(std::move(info)) {
  RoleInfoExtensions::InitializeSubMessages(*mainInfo_);
}

std::string RoleBasic::GetFullName() const {
  const std::string& overrideName = mainInfo_->identity().override_full_name();
  // An override is the whole name, so no surname is put before it.
  if (!overrideName.empty()) return overrideName;
  if (!surname().empty()) return surname() + name();

  // Someone without a surname borrows that of their book, or else of their clan.
  const GenealogyBook* book = GenealogyManager::Instance().Get(genealogyId());
  if (book != nullptr && !book->surname().empty()) return book->surname() + name();
  const Family* clan = family();
  return clan != nullptr ? clan->name() + name() : name();
}

Family* RoleBasic::family() const { return FamilyManager::Instance().GetFamily(familyId()); }

void RoleBasic::SetFamily(FamilyId newFamilyId) {
  const FamilyId oldFamilyId = familyId();
  if (oldFamilyId != 0 && oldFamilyId != newFamilyId) LeaveFamily();

  // Leaving publishes events, and a listener may have moved this person already.
  const FamilyId indexedFamilyId = familyId();
  RoleInfoExtensions::EnsureIdentity(*mainInfo_).set_family_id(newFamilyId);
  // Must come before family() below, which asks the copy kept beside the record and would
  // otherwise find the old clan.
  mainInfo_.RemirrorFamily();
  // The registry needs the family it has the person under now. If a move from 3 to 7 is
  // interrupted by a listener's move to 5, the registry hears 5 and the faction helper hears 3.
  if (registry_ != nullptr) registry_->OnFamilyChanged(*this, indexedFamilyId);

  if (Family* clan = family()) clan->AddRole(id());
  FamilyFactionHelper::OnFamilyChanged(this, oldFamilyId, newFamilyId);
}

// Leaves family_id as it is; SetFamily writes the new one afterwards.
void RoleBasic::LeaveFamily() {
  const FamilyId oldFamilyId = familyId();
  FamilyProtocol::ClearFamilyBoundDuties(this);
  if (oldFamilyId == FamilyManager::Instance().myFamilyId()) FamilyProtocol::ClearPlayerFamilyBindings(this);
  if (Family* clan = FamilyManager::Instance().GetFamily(oldFamilyId)) clan->RemoveRole(id());
}

// No refresh is needed, because factionId() reads a held record directly.
void RoleBasic::SetFactionId(int factionId) {
  RoleInfoExtensions::EnsureIdentity(*mainInfo_).set_faction_id(factionId);
}

bool RoleBasic::isAdult() const { return yearAge() >= GlobalDefines::ADULT_AGE_YEAR; }

// An age at the limit comes only from a damaged slot; it stays there rather than overflow.
void RoleBasic::AddAge() {
  const int age = yearAge();
  RoleInfoExtensions::EnsureVitals(*mainInfo_).set_year_age(age == std::numeric_limits<int>::max() ? age : age + 1);
  mainInfo_.RemirrorAge();
}

void RoleBasic::SetAge(int age) {
  // A negative age becomes 0: -3 is stored as 0.
  RoleInfoExtensions::EnsureVitals(*mainInfo_).set_year_age(std::max(age, 0));
  mainInfo_.RemirrorAge();
}

void RoleBasic::SetLifespan(int lifespan) { RoleInfoExtensions::EnsureVitals(*mainInfo_).set_life_span(lifespan); }

void RoleBasic::SetDeath() {
  RoleInfoExtensions::EnsureIdentity(*mainInfo_).set_is_dead(true);
  mainInfo_.RemirrorDeath();
  if (registry_ != nullptr) registry_->OnDied(*this);

  msg::RoleFuneral& funeral = RoleInfoExtensions::EnsureFuneral(*mainInfo_);
  // Zero means not yet set. A death written at turn 12 stays at 12 if this runs again at turn 15.
  if (funeral.death_turn_index() == 0) funeral.set_death_turn_index(CurrentTurn());
  FamilyFactionHelper::OnRoleDied(this);
}

// Nothing kept beside the record comes from the life stage, so writes through this reference need
// no refresh.
msg::RoleLifeStage& RoleBasic::LifeStage() { return RoleInfoExtensions::EnsureLifeStage(*mainInfo_); }

std::vector<RoleChronicleData> RoleBasic::chronicleDatas() const {
  std::vector<RoleChronicleData> views;
  std::vector<msg::RoleChronicleEntry> lines = RoleChronicleArchive::Lines(*mainInfo_);
  views.reserve(lines.size());
  // The lines are moved out of a local vector, so the record keeps its own.
  for (msg::RoleChronicleEntry& line : lines) views.emplace_back(std::move(line), *this);
  return views;
}

void RoleBasic::AddChronicle(msg::RoleChronicleEntry entry) {
  *mainInfo_->add_chronicle_list() = std::move(entry);
  // A line written after a death, by a story or a bond's end, joins the sealed ones.
  if (!mainInfo_->sealed_chronicle().empty()) RoleChronicleArchive::Seal(*mainInfo_);
}

void RoleBasic::SetLastEventParticipateTurn(int turn) {
  RoleInfoExtensions::EnsureAssignment(*mainInfo_).set_last_event_participate_turn(turn);
}

}  // namespace qelmara
