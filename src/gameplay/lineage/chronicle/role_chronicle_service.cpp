/*
 * Builds the entries of people's chronicles and adds them to their records. Each event method
 * chooses a type, a variant and, where needed, a payload, and hands the entry to Push, which finds
 * the person, can turn away a repeated type, and stamps the turn and age. Events between two
 * people are written from each side, with the other person as the partner or target. The variant
 * tells the sides apart where their roles differ.
 */
#include "gameplay/lineage/chronicle/role_chronicle_service.h"

#include <algorithm>
#include <vector>

#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_archive.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

using Type = cfg::RoleChronicleType;

// Passed as dedupeByType for birth, death, the fortune pick and the crown: the first entry of the
// type stays and a later one is dropped.
constexpr bool kOnce = true;

// The variants of a primary marriage.
constexpr int kTookSpouseIn = 0;
constexpr int kJoinedWifesFamily = 1;
constexpr int kJoinedHusbandsFamily = 2;

// The variants of a concubinage. Each is followed by the one for a female master.
constexpr int kTookConcubine = 0;
constexpr int kBecameConcubine = 2;

// The variants of the entries that a parent and a child share.
constexpr int kAsParent = 0;
constexpr int kAsChild = 1;

// The turn and the age are left unset, because Push fills them in for whichever person receives
// the entry.
msg::RoleChronicleEntry MakeEntry(Type type, int variant = 0) {
  msg::RoleChronicleEntry entry;
  entry.set_type(static_cast<int>(type));
  entry.set_variant(variant);
  return entry;
}

void PushPartner(RoleId roleId, Type type, int variant, RoleId partnerId, MarriageForm form = MarriageForm::None) {
  auto entry = MakeEntry(type, variant);
  entry.mutable_partner()->set_partner_id(partnerId);
  entry.mutable_partner()->set_marriage_form(static_cast<int>(form));
  RoleChronicleService::Push(roleId, std::move(entry));
}

void PushParentAndChild(Type type, RoleId parentId, RoleId childId) {
  // An id of 0 on either side drops both entries, so neither chronicle names a person without an
  // id.
  if (parentId == 0 || childId == 0) return;
  PushPartner(parentId, type, kAsParent, childId);
  PushPartner(childId, type, kAsChild, parentId);
}

}  // namespace

bool RoleChronicleService::Push(RoleId roleId, msg::RoleChronicleEntry entry, bool dedupeByType) {
  RoleBasic* role = RoleManager::Instance().GetRole(roleId);
  if (role == nullptr) return false;
  // The check looks at the type alone, so an entry with a different variant or payload still
  // counts as a repeat.
  if (dedupeByType && HasEntryOfType(*role, static_cast<Type>(entry.type()))) return false;

  // The stamps replace any that the caller set, so an entry always records the moment of the push
  // and the person's age at that time.
  entry.set_turn_index(CurrentTurn());
  entry.set_recorded_age(role->yearAge());
  role->AddChronicle(std::move(entry));
  return true;
}

bool RoleChronicleService::HasEntryOfType(const RoleBasic& role, Type type) {
  const auto isOfType = [&](const auto& entry) { return entry.type() == static_cast<int>(type); };
  const auto& entries = role.MainInfo().chronicle_list();
  // The open list is searched first, because the sealed lines have to be decoded in full before
  // they can be searched.
  if (std::any_of(entries.begin(), entries.end(), isOfType)) return true;
  if (role.MainInfo().sealed_chronicle().empty()) return false;
  const std::vector<msg::RoleChronicleEntry> sealed =
      RoleChronicleArchive::Decode(role.MainInfo().sealed_chronicle(), role.id());
  return std::any_of(sealed.begin(), sealed.end(), isOfType);
}

void RoleChronicleService::PushBirth(RoleId babyId) { Push(babyId, MakeEntry(Type::出生), kOnce); }

void RoleChronicleService::PushDeath(RoleId roleId, int variant) {
  auto entry = MakeEntry(Type::离世, variant);
  // The variant is also the cause of death, so the two values stay equal.
  entry.mutable_death()->set_death_cause(variant);
  Push(roleId, std::move(entry), kOnce);
}

void RoleChronicleService::PushFortunePick(RoleId roleId, int fortunePickId, int variant, int traitId) {
  auto entry = MakeEntry(Type::抓周, variant);
  // A pick id takes precedence over a trait id, which travels in the crown payload. When neither
  // is positive the entry is still written, without a payload.
  if (fortunePickId > 0) {
    entry.mutable_fortune_pick()->set_fortune_pick_id(fortunePickId);
  } else if (traitId > 0) {
    entry.mutable_crown()->set_trait_id(traitId);
  }
  Push(roleId, std::move(entry), kOnce);
}

void RoleChronicleService::PushCrown(RoleId roleId, int traitId, int variant) {
  auto entry = MakeEntry(Type::赐冠, variant);
  entry.mutable_crown()->set_trait_id(traitId);
  Push(roleId, std::move(entry), kOnce);
}

void RoleChronicleService::PushMotherBirth(RoleId motherId, RoleId childId) {
  auto entry = MakeEntry(Type::母亲诞子);
  entry.mutable_mother_birth()->set_child_id(childId);
  // A mother may bear several children, so this entry is not limited to one per person.
  Push(motherId, std::move(entry));
}

void RoleChronicleService::PushPrimaryMarriageBidirectional(const RoleBasic* roleA, const RoleBasic* roleB,
                                                            MarriageForm form) {
  if (roleA == nullptr || roleB == nullptr) return;
  // Each side gets the variant for its own sex and the other's id, so the two entries of one
  // marriage can differ in both.
  PushPartner(roleA->id(), Type::正配成婚, ResolvePrimaryMarriageVariant(*roleA, form), roleB->id(), form);
  PushPartner(roleB->id(), Type::正配成婚, ResolvePrimaryMarriageVariant(*roleB, form), roleA->id(), form);
}

int RoleChronicleService::ResolvePrimaryMarriageVariant(const RoleBasic& role, MarriageForm form) {
  // The spouse who stays at home gets variant 0. In an uxorilocal marriage the man gets 1 and the
  // woman 0; in any other form the man gets 0 and the woman 2.
  if (form == MarriageForm::Uxorilocal) return role.isMale() ? kJoinedWifesFamily : kTookSpouseIn;
  return role.isMale() ? kTookSpouseIn : kJoinedHusbandsFamily;
}

void RoleChronicleService::PushConcubineBidirectional(const RoleBasic* master, const RoleBasic* partner) {
  if (master == nullptr || partner == nullptr) return;
  // The offset selects the wording for a female master: the master gets 0 or 1, the partner 2 or
  // 3. A female master thus gives 1 and 3.
  const int femaleMaster = master->isMale() ? 0 : 1;
  PushPartner(master->id(), Type::纳妾, kTookConcubine + femaleMaster, partner->id());
  PushPartner(partner->id(), Type::纳妾, kBecameConcubine + femaleMaster, master->id());
}

void RoleChronicleService::PushAdoptBabyBidirectional(RoleId adopterId, RoleId childId) {
  PushParentAndChild(Type::收养婴儿, adopterId, childId);
}

void RoleChronicleService::PushRefugeeSettled(RoleId roleId) { Push(roleId, MakeEntry(Type::收留入府)); }

void RoleChronicleService::PushRelation(RoleId roleId, RoleId targetId, Type type, int op) {
  if (targetId == 0) return;
  auto entry = MakeEntry(type, op);
  entry.mutable_relation()->set_target_id(targetId);
  // The op is stored both as the variant and in the payload; the archive keeps them in separate
  // columns.
  entry.mutable_relation()->set_op(op);
  Push(roleId, std::move(entry));
}

void RoleChronicleService::PushRelationBidirectional(RoleId roleIdA, RoleId roleIdB, Type type, int op) {
  // The two halves are independent: if one person cannot be found, the other still gets an entry.
  PushRelation(roleIdA, roleIdB, type, op);
  PushRelation(roleIdB, roleIdA, type, op);
}

void RoleChronicleService::PushSocialChronicleBidirectional(RoleId roleIdA, RoleId roleIdB, Type type, int variant) {
  // Type::None marks an event that leaves no trace in either chronicle.
  if (type != Type::None) PushRelationBidirectional(roleIdA, roleIdB, type, variant);
}

void RoleChronicleService::PushPoisonApplied(RoleId poisonerId, RoleId victimId) {
  if (poisonerId == 0 || victimId == 0) return;
  // The poisoner's entry names the victim, but the victim's has no payload and so does not tell
  // who did it.
  PushRelation(poisonerId, victimId, Type::下毒, GlobalDefines::角色编年史_下毒_下毒者);
  Push(victimId, MakeEntry(Type::下毒, GlobalDefines::角色编年史_下毒_中毒者));
}

void RoleChronicleService::PushPoisonSurvived(RoleId victimId) {
  Push(victimId, MakeEntry(Type::下毒, GlobalDefines::角色编年史_下毒_未死));
}

void RoleChronicleService::PushAntidoteCured(RoleId roleId) {
  Push(roleId, MakeEntry(Type::解毒, GlobalDefines::角色编年史_解毒));
}

void RoleChronicleService::PushInjuryRecovery(RoleId roleId, int traitId) {
  if (traitId <= 0) return;
  auto entry = MakeEntry(Type::伤势痊愈);
  // The crown payload serves as the carrier of a trait id here too; the type tells a reader what
  // the trait stands for.
  entry.mutable_crown()->set_trait_id(traitId);
  Push(roleId, std::move(entry));
}

void RoleChronicleService::PushTakePill(RoleId roleId, int variant) {
  Push(roleId, MakeEntry(Type::服用丹药, variant));
}

void RoleChronicleService::PushTemperament(RoleId roleId, int traitId, int source) {
  if (traitId <= 0) return;
  // The trait id is the variant as well as part of the payload, so the two must be changed
  // together.
  auto entry = MakeEntry(Type::性情, traitId);
  entry.mutable_temperament()->set_trait_id(traitId);
  entry.mutable_temperament()->set_source(source);
  Push(roleId, std::move(entry));
}

void RoleChronicleService::PushEquipItem(RoleId roleId, int itemTemplateId) {
  // The item's template id is stored as the variant, with no payload to repeat it.
  if (itemTemplateId > 0) Push(roleId, MakeEntry(Type::装备道具, itemTemplateId));
}

void RoleChronicleService::PushNpcAttrGrowth(RoleId roleId, cfg::AttrType art) {
  // The art's enum value becomes the variant, so renumbering the arts would change what stored
  // entries mean. Attributes that are not arts are ignored.
  if (SixArts::IsArt(art)) Push(roleId, MakeEntry(Type::外族精进, static_cast<int>(art)));
}

void RoleChronicleService::PushStudyTour(RoleId roleId, BuildUnitId buildUnitId, int templateId,
                                         cfg::HistorySubType opportunity, const msg::SixArtsValues* attrDelta) {
  auto entry = MakeEntry(Type::名胜游学);
  auto& tour = *entry.mutable_study_tour();
  tour.set_build_unit_id(static_cast<std::int64_t>(buildUnitId));
  tour.set_template_id(templateId);
  tour.set_opportunity(static_cast<int>(opportunity));
  // Without a delta the field stays unset, which keeps a tour of unknown gains distinct from one
  // whose gains are all zero.
  if (attrDelta != nullptr) *tour.mutable_attr_delta() = *attrDelta;
  Push(roleId, std::move(entry));
}

void RoleChronicleService::PushStory(RoleId roleId, int templateId, const GameEventValues& values) {
  if (templateId < 1) return;
  auto entry = MakeEntry(Type::事件剧情);
  entry.mutable_story()->set_template_id(templateId);
  // The event's values are copied into the entry, so that the story can be told later without the
  // event itself.
  for (const auto& [key, value] : values) {
    auto& stored = *entry.mutable_story()->add_values();
    stored.set_key(key);
    *stored.mutable_value() = value;
  }
  Push(roleId, std::move(entry));
}

}  // namespace qelmara
