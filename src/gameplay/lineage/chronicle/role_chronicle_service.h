#pragma once

#include "base/ids.h"
#include "config/enums/attr_type.h"
#include "config/enums/history_sub_type.h"
#include "config/enums/role_chronicle_type.h"
#include "gameplay/events/game_event_values.h"
#include "gameplay/roles/role_types.h"
#include "messages/fwd.h"

namespace qelmara {

// The only writer of life chronicles. An entry holds codes and ids; its words are made when it is shown.
class RoleChronicleService {
 public:
  // Stamps the entry with the year and the person's age. False for someone unknown, or a refused repeat.
  static bool Push(RoleId roleId, msg::RoleChronicleEntry entry, bool dedupeByType = false);

  // ---- Once in a life
  static void PushBirth(RoleId babyId);
  static void PushDeath(RoleId roleId, int variant);
  static void PushFortunePick(RoleId roleId, int fortunePickId, int variant, int traitId);
  static void PushCrown(RoleId roleId, int traitId, int variant);

  // ---- Family
  static void PushMotherBirth(RoleId motherId, RoleId childId);
  static void PushPrimaryMarriageBidirectional(const RoleBasic* roleA, const RoleBasic* roleB, MarriageForm form);
  static void PushConcubineBidirectional(const RoleBasic* master, const RoleBasic* partner);
  static void PushAdoptBabyBidirectional(RoleId adopterId, RoleId childId);
  static void PushRefugeeSettled(RoleId roleId);

  // ---- Bonds
  static void PushRelation(RoleId roleId, RoleId targetId, cfg::RoleChronicleType type, int op);
  static void PushRelationBidirectional(RoleId roleIdA, RoleId roleIdB, cfg::RoleChronicleType type, int op);
  static void PushSocialChronicleBidirectional(RoleId roleIdA, RoleId roleIdB, cfg::RoleChronicleType type,
                                               int variant);

  // ---- Health
  static void PushPoisonApplied(RoleId poisonerId, RoleId victimId);
  static void PushPoisonSurvived(RoleId victimId);
  static void PushAntidoteCured(RoleId roleId);
  static void PushInjuryRecovery(RoleId roleId, int traitId);
  static void PushTakePill(RoleId roleId, int variant);

  // ---- Growth and adventures
  static void PushTemperament(RoleId roleId, int traitId, int source);
  static void PushEquipItem(RoleId roleId, int itemTemplateId);
  static void PushNpcAttrGrowth(RoleId roleId, cfg::AttrType art);
  // `attrDelta` may be null.
  static void PushStudyTour(RoleId roleId, BuildUnitId buildUnitId, int templateId, cfg::HistorySubType opportunity,
                            const msg::SixArtsValues* attrDelta);
  static void PushStory(RoleId roleId, int templateId, const GameEventValues& values = {});

 private:
  static bool HasEntryOfType(const RoleBasic& role, cfg::RoleChronicleType type);
  static int ResolvePrimaryMarriageVariant(const RoleBasic& role, MarriageForm form);
};

}  // namespace qelmara
