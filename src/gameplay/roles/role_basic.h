#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/ids.h"
#include "base/ordered.h"
#include "config/enums/attr_type.h"
#include "config/enums/family_office_type.h"
#include "gameplay/roles/role_types.h"
#include "messages/role.h"
#include "persistence/encoding/sealed_dead_roles.h"

namespace qelmara {

class Family;
class RoleChronicleData;
class RoleRegistry;

// A person's record, which notes each time it is reached for writing, so that a save can keep the packed bytes of
// the dead whose records nobody reached; and each time it is read, so that a save can let go of a dead person's record
// that nobody read since the last one and leave it in its packed block alone, to be read from there when asked again.
// Reading through a const wrapper leaves no note of writing.
class RoleRecord {
 public:
  // The id is kept beside a held record too: it never changes, and every index asks it of people it does not read.
  explicit RoleRecord(std::unique_ptr<msg::RoleInfo> record) : record_(std::move(record)) {
    if (record_ != nullptr) sealed_.id = record_->id();
  }
  explicit RoleRecord(SealedDeadRoles::Sealed sealed) : sealed_(std::move(sealed)), reached_(false), read_(false) {}

  const msg::RoleInfo* operator->() const { return &Read(); }
  const msg::RoleInfo& operator*() const { return Read(); }
  msg::RoleInfo* operator->() {
    reached_ = true;
    return &Read();
  }
  msg::RoleInfo& operator*() {
    reached_ = true;
    return Read();
  }

  // The record if it is held, without reading it from its block or noting the read.
  const msg::RoleInfo* held() const { return record_.get(); }
  // Where the record is kept while it is not held; its id whether or not it is.
  const SealedDeadRoles::Sealed& sealed() const { return sealed_; }

  // What the yearly passes filter the living on, kept beside a held record: reading it from the record's blocks missed
  // the cache for each person in a large world. Reading the age, sex, flags or traits notes a read as reading the
  // record does; the family and the duty are known of a record left in its block too, and note none. The wrapper's own
  // writers of them refresh what they wrote; a record handed out for writing is read again, part by part, at the next
  // look at each part.
  int heldAge() const {
    read_ = true;
    Refresh(kCore);
    return age_;
  }
  bool heldMale() const {
    read_ = true;
    Refresh(kCore);
    return male_;
  }
  bool heldDead() const {
    Refresh(kCore);
    return dead_;
  }
  // Kept where a record left in its block keeps it.
  FamilyId heldFamilyId() const {
    Refresh(kCore);
    return sealed_.familyId;
  }
  int heldDutyKind() const {
    Refresh(kDuty);
    return dutyKind_;
  }
  // Whether a held record may carry a flag or a trait, by the low bits of the ids it carries: the passes ask most of
  // the living after flags and traits that they do not carry.
  bool heldMayCarryFlag(int flagId) const {
    read_ = true;
    Refresh(kFlags);
    return (flagBits_ & FlagBit(flagId)) != 0;
  }
  bool heldMayHaveTrait(int traitId) const {
    read_ = true;
    Refresh(kTraits);
    return (traitBits_ & TraitBit(traitId)) != 0;
  }
  void MarkStale() { stale_ = kAll; }
  // After the wrapper's own writers, which leave the rest as it was.
  void RemirrorAge() const {
    if (record_ != nullptr && (stale_ & kCore) == 0) age_ = record_->vitals().year_age();
  }
  void RemirrorFamily() const {
    if (record_ != nullptr && (stale_ & kCore) == 0) sealed_.familyId = record_->identity().family_id();
  }
  void RemirrorDeath() const {
    if (record_ != nullptr && (stale_ & kCore) == 0) dead_ = record_->identity().is_dead();
  }
  void RemirrorTraits() const {
    if (record_ != nullptr && (stale_ & kTraits) == 0) traitBits_ = TraitBitsOf(*record_);
  }
  // Whether what is kept beside the record is the record's; a record left in its block has nothing beside it.
  bool Mirrors() const {
    if (record_ == nullptr) return true;
    const msg::RoleIdentity& identity = record_->identity();
    return ((stale_ & kCore) != 0 || (age_ == record_->vitals().year_age() && male_ == identity.is_male() &&
                                      dead_ == identity.is_dead() && sealed_.familyId == identity.family_id())) &&
           ((stale_ & kDuty) != 0 || dutyKind_ == DutyKindOf(*record_)) &&
           ((stale_ & kFlags) != 0 || flagBits_ == FlagBitsOf(*record_)) &&
           ((stale_ & kTraits) != 0 || traitBits_ == TraitBitsOf(*record_));
  }

  // Whether the record may have changed since the last ForgetReached; a new record may have.
  bool reached() const { return reached_; }
  void ForgetReached() { reached_ = false; }
  // Whether the record was read since the last ForgetRead; a new record was.
  bool read() const { return read_; }
  void ForgetRead() { read_ = false; }
  // Lets go of the record, which the block holds as it is.
  void Seal(SealedDeadRoles::Sealed sealed) {
    record_.reset();
    sealed_ = std::move(sealed);
    reached_ = false;
    read_ = false;
  }

 private:
  msg::RoleInfo& Read() const {
    if (record_ == nullptr) Unseal();
    read_ = true;
    return *record_;
  }
  void Unseal() const;

  enum Part : std::uint8_t { kCore = 1, kDuty = 2, kFlags = 4, kTraits = 8, kAll = 15 };
  void Refresh(Part part) const {
    if ((stale_ & part) == 0 || record_ == nullptr) return;
    stale_ &= static_cast<std::uint8_t>(~part);
    if (part == kCore) {
      const msg::RoleIdentity& identity = record_->identity();
      age_ = record_->vitals().year_age();
      male_ = identity.is_male();
      dead_ = identity.is_dead();
      sealed_.familyId = identity.family_id();
    } else if (part == kDuty) {
      dutyKind_ = DutyKindOf(*record_);
    } else if (part == kFlags) {
      flagBits_ = FlagBitsOf(*record_);
    } else {
      traitBits_ = TraitBitsOf(*record_);
    }
  }

  static std::uint32_t FlagBit(int flagId) { return std::uint32_t{1} << (static_cast<unsigned>(flagId) % 32); }
  static std::uint16_t TraitBit(int traitId) {
    return static_cast<std::uint16_t>(1U << (static_cast<unsigned>(traitId) % 16));
  }
  static std::uint32_t FlagBitsOf(const msg::RoleInfo& record);
  static std::uint16_t TraitBitsOf(const msg::RoleInfo& record);
  static std::uint8_t DutyKindOf(const msg::RoleInfo& record) {
    return static_cast<std::uint8_t>(record.assignment().duty().kind_case());
  }

  mutable std::unique_ptr<msg::RoleInfo> record_;
  mutable SealedDeadRoles::Sealed sealed_;
  // Small enough to fill what the fields before leave over, so that the dead's wrappers grow no larger.
  mutable int age_ = 0;
  mutable std::uint32_t flagBits_ = 0;
  mutable std::uint16_t traitBits_ = 0;
  mutable std::uint8_t dutyKind_ = 0;
  mutable bool reached_ = true;
  mutable bool read_ = true;
  mutable std::uint8_t stale_ = kAll;  // The parts not yet read from a held record.
  mutable bool male_ = false;
  mutable bool dead_ = false;
};

// One person, living or dead. It reads and writes its saved record in place, so the record is always what a save
// writes. The id lists it hands out are views of that record: copy one before changing what it shows.
class RoleBasic {
 public:
  using PartnerRecords = google::protobuf::RepeatedPtrField<msg::PartnerRecord>;

  // People of the world are made by RoleManager::AddRole; a wrapper made directly is a stranger to the registry.
  explicit RoleBasic(msg::RoleInfo info);
  explicit RoleBasic(std::unique_ptr<msg::RoleInfo> info);
  // A dead person whose record stays in its packed block until it is read.
  explicit RoleBasic(SealedDeadRoles::Sealed sealed) : mainInfo_(std::move(sealed)) {}
  RoleBasic(const RoleBasic&) = delete;
  RoleBasic& operator=(const RoleBasic&) = delete;

  // ---- Identity and life

  // The live record. The family and the dead mark are indexed: change them only by SetFamily and SetDeath.
  msg::RoleInfo& MainInfo() {
    mainInfo_.MarkStale();
    return *mainInfo_;
  }
  const msg::RoleInfo& MainInfo() const { return *mainInfo_; }
  // The live record, for a save to lend to the slot while it writes; nothing writes it meanwhile, so what is kept
  // beside it stays true.
  msg::RoleInfo& LentRecord() { return *mainInfo_; }
  // Whether the record was reached for writing since the last save that sealed it.
  bool recordReached() const { return mainInfo_.reached(); }
  void ForgetRecordReached() { mainInfo_.ForgetReached(); }
  // The record if it is held rather than left in its packed block; reading it so notes no read.
  const msg::RoleInfo* heldRecord() const { return mainInfo_.held(); }
  // Whether the record was read since the last ForgetRecordRead.
  bool recordRead() const { return mainInfo_.read(); }
  void ForgetRecordRead() { mainInfo_.ForgetRead(); }
  // Where the record is kept while it is not held.
  const SealedDeadRoles::Sealed& sealedRecord() const { return mainInfo_.sealed(); }
  // For the dead only: lets go of the record, which the block holds as it is.
  void SealRecord(SealedDeadRoles::Sealed sealed) { mainInfo_.Seal(std::move(sealed)); }
  // A copy, for drawing code that must not change the person.
  msg::RoleInfo ToRoleInfo() const { return *mainInfo_; }
  // Whether the age, sex and dead mark kept beside a held record are the record's; a record left in its block is.
  bool MirrorsRecord() const { return mainInfo_.Mirrors(); }

  // The id, family, branch, book, death, its turn and funeral, the duty and the place are known without reading a
  // record left in its block; the age, the nominal parents and whether a trait is held are read from the block alone.
  RoleId id() const { return mainInfo_.sealed().id; }
  const std::string& surname() const { return mainInfo_->identity().surname(); }
  const std::string& name() const { return mainInfo_->identity().name(); }
  std::string GetFullName() const;
  std::string fullName() const { return GetFullName(); }
  bool isMale() const { return mainInfo_.held() != nullptr ? mainInfo_.heldMale() : mainInfo_->identity().is_male(); }

  Family* family() const;
  FamilyId familyId() const {
    return mainInfo_.held() != nullptr ? mainInfo_.heldFamilyId() : mainInfo_.sealed().familyId;
  }
  void SetFamily(FamilyId newFamilyId);
  int factionId() const {
    const msg::RoleInfo* held = mainInfo_.held();
    return held != nullptr ? held->identity().faction_id() : mainInfo_.sealed().factionId;
  }
  void SetFactionId(int factionId);

  int yearAge() const {
    return mainInfo_.held() != nullptr ? mainInfo_.heldAge() : SealedDeadRoles::GlanceAt(mainInfo_.sealed()).yearAge;
  }
  bool isAdult() const;
  void AddAge();
  void SetAge(int age);
  int lifespan() const { return mainInfo_->vitals().life_span(); }
  void SetLifespan(int lifespan);

  bool isDead() const { return mainInfo_.held() == nullptr || mainInfo_.heldDead(); }
  // Marks the death only; partners, duties and the family's member list are the death step's business.
  void SetDeath();
  int deathTurnIndex() const {
    const msg::RoleInfo* held = mainInfo_.held();
    return held != nullptr ? held->life_stage().funeral().death_turn_index() : mainInfo_.sealed().deathTurn;
  }

  msg::RoleLifeStage& LifeStage();
  const msg::RoleLifeStage& LifeStage() const { return mainInfo_->life_stage(); }
  // Oldest first. Made on demand, since only the life-history screen reads them.
  std::vector<RoleChronicleData> chronicleDatas() const;
  void AddChronicle(msg::RoleChronicleEntry entry);
  int favoriteTreasureItemId() const { return mainInfo_->favorite_treasure_item_id(); }
  int lastEventParticipateTurn() const { return mainInfo_->assignment().last_event_participate_turn(); }
  void SetLastEventParticipateTurn(int turn);

  // ---- Six arts

  msg::SixArtsValues& BaseProperty();
  const msg::SixArtsValues& BaseProperty() const { return mainInfo_->six_arts().property(); }

  // The effective value: base plus traits, bloodlines and pills. 0 for anything that is no art.
  int GetAttr(cfg::AttrType art) const;
  int GetRites() const { return GetAttr(cfg::AttrType::礼); }
  int GetArt() const { return GetAttr(cfg::AttrType::乐); }
  int GetArchery() const { return GetAttr(cfg::AttrType::射); }
  int GetCharioteering() const { return GetAttr(cfg::AttrType::御); }
  int GetCalligraphy() const { return GetAttr(cfg::AttrType::书); }
  int GetMath() const { return GetAttr(cfg::AttrType::数); }
  int 礼() const { return GetRites(); }
  int 乐() const { return GetArt(); }
  int 射() const { return GetArchery(); }
  int 御() const { return GetCharioteering(); }
  int 书() const { return GetCalligraphy(); }
  int 数() const { return GetMath(); }

  void ModifyAttr(cfg::AttrType art, int change);
  // True when the experience made at least one base point.
  bool AddAttrExp(cfg::AttrType art, int delta);
  int CalcTraitAdjustedExpGain(cfg::AttrType art, int baseDelta) const;
  int GetAttrExpCurrent(cfg::AttrType art) const;

  msg::RoleBloodline& bloodline();
  const msg::RoleBloodline& bloodline() const { return mainInfo_->bloodline(); }
  bool bloodlineRewardPending() const { return LifeStage().conception().bloodline_reward_pending(); }
  void SetBloodlineRewardPending(bool pending);

  // ---- Traits

  std::span<const int> traitIdList() const;
  bool HasTrait(int traitId) const;
  // False only when the person surely has no such flag; RoleFlagComponent has the rules of flags.
  bool mayCarryFlag(int flagId) const { return mainInfo_.held() == nullptr || mainInfo_.heldMayCarryFlag(flagId); }
  // No rules and no event; all but pregnancy goes through RoleProtocol::ModifyTrait.
  void AddTrait(int traitId);
  void RemoveTrait(int traitId);

  // ---- Partners. The mutations write this side only.

  const PartnerRecords& partnerList() const { return mainInfo_->social().partner_list(); }
  static bool IsActivePrimaryPartnerRecord(const msg::PartnerRecord& record);
  static bool IsOpenSideRecord(const msg::PartnerRecord& record);
  RoleId GetCurPrimaryPartnerId() const;
  RoleId curMarryId() const { return GetCurPrimaryPartnerId(); }
  bool IsMarry() const { return GetCurPrimaryPartnerId() != 0; }
  bool isMarry() const { return IsMarry(); }
  bool CanPrimaryMarry() const;
  bool CanTakeConcubine() const;
  bool CanShowConcubineTab() const;
  // Present and late spouses, oldest union first; the divorced are left out while they live.
  std::vector<msg::PartnerRecord> GetMarryBoxPartnerRecords() const;
  // The family's leader, or a child of the leader by name or by blood.
  bool IsLinealRole() const;
  int GetUnlockedConcubineSlotCount() const;
  int GetActiveConcubineCount() const;
  bool HasEmptyConcubineSlot() const;

  void SetPrimaryPartner(RoleId partnerId, MarriageForm form, FamilyId partnerOriginFamilyId);
  void SetConcubinePartner(RoleId partnerId, FamilyId partnerOriginFamilyId);
  void SetSidePartnerMaster(RoleId masterId, FamilyId masterOriginFamilyId);
  void RemovePartner(RoleId partnerId);
  void EndPrimaryPartnershipWith(RoleId partnerId, int endTurn);
  void EndAllOpenPartnershipWith(RoleId partnerId, int endTurn);
  // The exception: this closes the partners' records too.
  void EndActivePartnershipsOnDeath(int endTurn);

  // ---- Social bonds. The mutations write this side only; RoleProtocol binds and unbinds both.

  std::span<const RoleId> friendIdList() const;
  bool IsFriend(RoleId targetId) const;
  bool HasFriends() const;
  void AddFriend(RoleId targetId);
  void RemoveFriend(RoleId targetId);

  std::span<const RoleId> enemyIdList() const;
  bool IsEnemy(RoleId targetId) const;
  bool HasEnemies() const;
  void AddEnemy(RoleId targetId);
  void RemoveEnemy(RoleId targetId);

  std::span<const RoleId> secretLoverIdList() const;
  bool IsSecretLover(RoleId targetId) const;
  bool HasSecretLovers() const;
  void AddSecretLover(RoleId targetId);
  void RemoveSecretLover(RoleId targetId);

  std::span<const RoleId> childhoodFriendIdList() const;
  bool IsChildhoodFriend(RoleId targetId) const;
  bool HasChildhoodFriends() const;
  void AddChildhoodFriend(RoleId targetId);
  void RemoveChildhoodFriend(RoleId targetId);

  std::span<const RoleId> jinLanIdList() const;
  bool IsJinLan(RoleId targetId) const;
  bool HasJinLans() const;
  void AddJinLan(RoleId targetId);
  void RemoveJinLan(RoleId targetId);

  // ---- Parentage and genealogy

  // Known without holding a record left in its block, nor noting a read of a held one: the close-kin rule asks them of
  // the dead ancestors of everyone it checks, every year.
  RoleId fatherId() const {
    const msg::RoleInfo* held = mainInfo_.held();
    return held != nullptr ? held->genealogy().father_id() : SealedDeadRoles::GlanceAt(mainInfo_.sealed()).fatherId;
  }
  RoleId motherId() const {
    const msg::RoleInfo* held = mainInfo_.held();
    return held != nullptr ? held->genealogy().mother_id() : SealedDeadRoles::GlanceAt(mainInfo_.sealed()).motherId;
  }
  RoleId biologicalFatherId() const { return mainInfo_->genealogy().biological_father_id(); }
  RoleId biologicalMotherId() const { return mainInfo_->genealogy().biological_mother_id(); }
  RoleId bornFromId() const { return mainInfo_->genealogy().born_from_id(); }
  // Sons and daughters alike.
  std::span<const RoleId> sonIdList() const;
  bool HasChildren() const;
  void AddSon(RoleId sonId);
  void RemoveSon(RoleId sonId);
  void ClearFatherId();
  void ClearMotherId();

  int genealogyId() const {
    const msg::RoleInfo* held = mainInfo_.held();
    return held != nullptr ? held->identity().genealogy_id() : mainInfo_.sealed().genealogyId;
  }
  msg::GenealogyLegitimacy genealogyLegitimacy() const { return mainInfo_->identity().genealogy_legitimacy(); }
  bool IsInGenealogyOf(int viewGenealogyId) const;
  // The father if he is written in that book, else the mother if she is, else null.
  RoleBasic* TryGetGenealogyParent(int viewGenealogyId) const;
  RoleBasic* TryGetLinealParent() const { return TryGetGenealogyParent(genealogyId()); }
  void SetGenealogy(int targetGenealogyId, msg::GenealogyLegitimacy legitimacy);

  // ---- Favour

  // From -100 to 100, computed on every read.
  int favorToPlayerFamily() const;

  // ---- Duty. The feature that owns a seat keeps its own roster; a setter simply replaces whatever was held, and a
  // clearer acts only on its own kind.

  // Nobody who holds a duty is left in their block.
  RoleDutyKind dutyKind() const {
    return static_cast<RoleDutyKind>(mainInfo_.held() != nullptr ? mainInfo_.heldDutyKind() : 0);
  }
  bool hasDuty() const { return dutyKind() != RoleDutyKind::None; }
  BuildUnitId managedBuildingUnitId() const;
  std::optional<cfg::FamilyOfficeType> familyOffice() const;
  bool isResearcher() const { return dutyKind() == RoleDutyKind::Researcher; }
  int researcherSlotIndex() const { return isResearcher() ? duty().researcher().slot_index() : -1; }
  bool isSchoolTeacher() const { return dutyKind() == RoleDutyKind::SchoolTeacher; }
  BuildUnitId schoolTeachBuildUnitId() const;
  int internalPostId() const { return duty().internal_post().post_id(); }
  bool isSocialTrain() const { return dutyKind() == RoleDutyKind::SocialTrain; }
  bool isHomeRest() const { return dutyKind() == RoleDutyKind::HomeRest; }

  void SetManagedBuildingUnitId(BuildUnitId unitId);
  void SetFamilyOffice(cfg::FamilyOfficeType office);
  void SetResearcherDuty(int slotIndex);
  void SetSchoolTeacherDuty(BuildUnitId schoolUnitId);
  void SetInternalPost(int postId);
  void SetSocialTrainDuty();
  void SetHomeRestDuty();
  void ClearManagedBuildingUnitId() { ClearDuty(RoleDutyKind::Steward); }
  void ClearFamilyOffice() { ClearDuty(RoleDutyKind::FamilyOffice); }
  void ClearResearcherDuty() { ClearDuty(RoleDutyKind::Researcher); }
  void ClearSchoolTeacherDuty() { ClearDuty(RoleDutyKind::SchoolTeacher); }
  void ClearInternalPost() { ClearDuty(RoleDutyKind::InternalPost); }
  void ClearSocialTrainDuty() { ClearDuty(RoleDutyKind::SocialTrain); }
  void ClearHomeRestDuty() { ClearDuty(RoleDutyKind::HomeRest); }

  // The raw mark; DutyLockHelper has the rules.
  bool dutyLocked() const { return mainInfo_->assignment().duty_locked(); }
  void SetDutyLocked(bool locked);

  // ---- School and household

  int teachStar() const { return mainInfo_->teach_star(); }
  void SetTeachStar(int star);
  cfg::AttrType schoolEnrollPref() const { return static_cast<cfg::AttrType>(mainInfo_->school_enroll_pref()); }
  void SetSchoolEnrollPref(cfg::AttrType art);
  void ClearSchoolEnrollPref() { SetSchoolEnrollPref(cfg::AttrType::None); }
  // What this person's traits ask of the family each year: item id to count.
  OrderedMap<int, int> GetHouseholdDemandRaw() const;

  // ---- Where the year is spent

  int placeId() const { return place().place_id(); }
  BuildUnitId placeBuildUnitId() const;
  bool hasPlace() const { return placeId() != 0; }
  void SetPlace(int placeId, BuildUnitId buildUnitId);
  void ClearPlace();

  // ---- Pregnancy

  // The father whom the child will be registered to, who need not be the real one.
  RoleId conceptionBabyFather() const { return LifeStage().conception().baby_father(); }
  RoleId conceptionBabyRealFather() const { return LifeStage().conception().baby_real_father(); }
  int conceptionBlessId() const { return LifeStage().conception().conception_bless_id(); }
  bool hasConceptionBlessed() const { return LifeStage().conception().has_conception_blessed(); }
  void SetConceptionBabyFather(RoleId fatherId);
  void SetConceptionBabyRealFather(RoleId fatherId);
  void SetHasConceptionBlessed(bool blessed);
  // Starts a new pregnancy record and draws its blessing text.
  void ResetConceptionComponent();
  void ClearConception();

  // ---- Ceremonies

  int daSanCount() const { return LifeStage().birth_bless().da_san_count(); }
  bool isLongevityLockGiven() const { return LifeStage().birth_bless().is_longevity_lock_given(); }
  void IncrementDaSanCount();
  void SetLongevityLockGiven();

  int fortunePickId() const { return LifeStage().fortune_pick_id(); }
  // The locks bought before the draw, not picks.
  std::span<const int> fortunePickIdList() const;
  void SetFortunePick(int pickId);
  void AddPickLock(int lockId);

  bool isCrownGift() const { return LifeStage().is_crown_gift(); }
  void SetCrownGift();
  void ClearCrownGift();

  int funeralLevel() const {
    const msg::RoleInfo* held = mainInfo_.held();
    return held != nullptr ? held->life_stage().funeral().funeral_level() : mainInfo_.sealed().funeralLevel;
  }
  void SetFuneralLevel(int level);
  bool IsFuneralComplete() const { return funeralLevel() != msg::FuneralLevel::FUNERAL_LEVEL_NONE; }

  // ---- Health and fertility

  // From 0 to 1.
  float GetEffectiveHealth() const;
  // A factor on the yearly chance of conception; never negative.
  float GetFertility() const;

  // ---- Appearance

  // Null for a person who was never given a face.
  msg::RoleAvatar* avatar() { return mainInfo_->has_avatar() ? mainInfo_->mutable_avatar() : nullptr; }
  const msg::RoleAvatar* avatar() const { return mainInfo_->has_avatar() ? &mainInfo_->avatar() : nullptr; }
  void ModifyAvatar(msg::RoleAvatar avatarMsg);

 private:
  void SetConceptionBlessId(int blessId);
  msg::RoleFacialGenetics& facialGenetics();
  const msg::RoleFacialGenetics& facialGenetics() const { return mainInfo_->facialgenetics(); }
  friend class RoleRegistry;

  // Nobody who holds a duty or a place is left in their block.
  const msg::RoleDuty& duty() const {
    const msg::RoleInfo* held = mainInfo_.held();
    return held != nullptr ? held->assignment().duty() : msg::RoleDuty::default_instance();
  }
  const msg::RolePlace& place() const {
    const msg::RoleInfo* held = mainInfo_.held();
    return held != nullptr ? held->assignment().place() : msg::RolePlace::default_instance();
  }
  void OnDutyTaken();
  void ClearDuty(RoleDutyKind onlyKind);

  int ApplyTraitAndBloodlineBonus(int baseValue, cfg::AttrType art) const;
  void AppendPartner(RoleId partnerId, msg::PartnerTier tier, FamilyId partnerOriginFamilyId);
  void LeaveFamily();

  RoleRecord mainInfo_;
  RoleRegistry* registry_ = nullptr;  // Null for a wrapper that is not registered.
  std::uint64_t registryOrder_ = 0;
};

}  // namespace qelmara
