/*
 * Maps quest kinds to the handlers that accept, test and complete them. The map is built on the
 * first Get and never changes afterwards, so a single object serves all steps of its kind.
 * Whatever differs between steps has to live in the SchemeStepProgress passed in.
 */
#include "gameplay/rival_clans/schemes/quests/family_scheme_quest_registry.h"

#include <map>
#include <memory>

#include "gameplay/rival_clans/schemes/quests/family_scheme_donate_copper_quest.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_harm_quests.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_marriage_quests.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_relation_quest.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_submit_item_quest.h"

namespace qelmara {
namespace {

using Handlers = std::map<cfg::SchemeQuestKind, std::unique_ptr<IFamilySchemeQuestHandler>>;

// A new kind needs a line here, or Get returns null for it. Using one key twice would drop the
// earlier handler.
Handlers MakeHandlers() {
  using K = cfg::SchemeQuestKind;
  Handlers handlers;
  handlers[K::交物] = std::make_unique<FamilySchemeSubmitItemQuestHandler>();
  handlers[K::关系] = std::make_unique<FamilySchemeRelationQuestHandler>();
  handlers[K::捐钱] = std::make_unique<FamilySchemeDonateCopperQuestHandler>();
  handlers[K::击伤仇敌] = std::make_unique<FamilySchemeInjureEnemyQuestHandler>();
  handlers[K::诛灭仇敌] = std::make_unique<FamilySchemeKillEnemyQuestHandler>();
  handlers[K::迎娶小妾] = std::make_unique<FamilySchemeTakeConcubineQuestHandler>();
  handlers[K::迎娶小侍] = std::make_unique<FamilySchemeTakeServantQuestHandler>();
  handlers[K::杀死暗侣] = std::make_unique<FamilySchemeKillSecretLoverQuestHandler>();
  handlers[K::重伤朋友] = std::make_unique<FamilySchemeInjureFriendQuestHandler>();
  handlers[K::杀死朋友] = std::make_unique<FamilySchemeKillFriendQuestHandler>();
  handlers[K::重伤手足] = std::make_unique<FamilySchemeInjureSiblingQuestHandler>();
  handlers[K::杀死手足] = std::make_unique<FamilySchemeKillSiblingQuestHandler>();
  handlers[K::杀死父亲] = std::make_unique<FamilySchemeKillFatherQuestHandler>();
  handlers[K::杀死族长] = std::make_unique<FamilySchemeKillLeaderQuestHandler>();
  // The class serves two kinds, so the kind is passed in and must equal the key; otherwise
  // OnAccept would refuse every quest found under that key.
  handlers[K::杀死女配偶暗侣] = std::make_unique<FamilySchemeKillSpouseSecretLoverQuestHandler>(K::杀死女配偶暗侣);
  handlers[K::杀死男配偶暗侣] = std::make_unique<FamilySchemeKillSpouseSecretLoverQuestHandler>(K::杀死男配偶暗侣);
  return handlers;
}

}  // namespace

const IFamilySchemeQuestHandler* FamilySchemeQuestRegistry::Get(cfg::SchemeQuestKind kind) {
  static const Handlers handlers = MakeHandlers();
  const auto found = handlers.find(kind);
  // The map keeps ownership, so callers must not delete the pointer.
  return found != handlers.end() ? found->second.get() : nullptr;
}

}  // namespace qelmara
