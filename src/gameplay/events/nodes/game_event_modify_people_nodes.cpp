/*
 * Carries out the event effects on people: relations, betrothal, kinship, marriage, conception,
 * death, favour, flags, arts, traits, chronicles and family membership. An Execute reads person
 * ids from its ports, looks the people up, checks them and calls a protocol or manager, mostly
 * followed by a tip; GetModifyText words the same effect without making it. Effects that must not
 * cut into an open event screen start a routine that waits for it to close. Three flags in this
 * file keep a second marriage screen, concubine or sentence from being started while one is
 * waiting.
 */
#include "gameplay/events/nodes/game_event_modify_people_nodes.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/diagnostics/log.h"
#include "base/game_reset.h"
#include "base/routines/routine.h"
#include "base/text.h"
#include "config/tables/tb_role_favor.h"
#include "config/tables/tb_role_flag.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/text/emoji_helper.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/game_event_presenter.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/graph/game_event_node_fields.h"
#include "gameplay/events/graph/game_event_node_registry.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_judgment.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/birth/role_conception_component.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/traits/trait_utils.h"

namespace qelmara {

GAME_EVENT_NODE_CLASS(GameEventModifyFriendRelationNode);
GAME_EVENT_NODE_CLASS(GameEventModifyEnemyRelationNode);
GAME_EVENT_NODE_CLASS(GameEventModifyChildhoodFriendRelationNode);
GAME_EVENT_NODE_CLASS(GameEventModifyJinLanRelationNode);
GAME_EVENT_NODE_CLASS(GameEventModifySecretLoverRelationNode);
GAME_EVENT_NODE_CLASS(GameEventModifyChildhoodBetrothalNode);
GAME_EVENT_NODE_CLASS(GameEventModifyAcknowledgeKinshipNode);
GAME_EVENT_NODE_CLASS(GameEventModifyAdoptChildNode);
GAME_EVENT_NODE_CLASS(GameEventModifyMarryNode);
GAME_EVENT_NODE_CLASS(GameEventModifyOpenMarryUINode);
GAME_EVENT_NODE_CLASS(GameEventModifyTakeConcubineNode);
GAME_EVENT_NODE_CLASS(GameEventModifyConceptionNode);
GAME_EVENT_NODE_CLASS(GameEventModifyRoleDeathNode);
GAME_EVENT_NODE_CLASS(GameEventModifyRoleFavorNode);
GAME_EVENT_NODE_CLASS(GameEventModifyRoleFlagNode);
GAME_EVENT_NODE_CLASS(GameEventModifyRoleFlagLadderNode);
GAME_EVENT_NODE_CLASS(GameEventModifySixArtsNode);
GAME_EVENT_NODE_CLASS(GameEventModifyTraitNode);
GAME_EVENT_NODE_CLASS(GameEventModifyRoleChronicleNode);
GAME_EVENT_NODE_CLASS(GameEventModifyJoinFamilyNode);
GAME_EVENT_NODE_CLASS(GameEventModifySuddenIfNoSeriousCrimeFlagNode);

namespace {

// An id of 0 stands for nobody and is answered here without a lookup. Other ids can still give
// null, so callers have to test.
RoleBasic* FindRole(RoleId id) { return id != 0 ? RoleManager::Instance().GetRole(id) : nullptr; }

// The first connection's id, or 0 when the port is not connected.
RoleId ReadRole(const GraphNode& node, std::string_view port) {
  return node.IsPortConnected(port) ? node.GetInputValue<std::int64_t>(port) : 0;
}

// One id per connection; zeros dropped and, when asked, repeats too.
std::vector<RoleId> ReadRoles(const GraphNode& node, std::string_view port, bool distinct) {
  std::vector<RoleId> ids;
  for (const std::int64_t id : node.GetInputValues<std::int64_t>(port)) {
    // The order of the connections is kept. Ids 7, 0, 7, 3 give 7, 3 when distinct and 7, 7, 3
    // when not.
    if (id == 0 || (distinct && std::find(ids.begin(), ids.end(), id) != ids.end())) continue;
    ids.push_back(id);
  }
  return ids;
}

// Shared by the relation pairs and the betrothal, so both read the same words for the two
// directions.
void ReadOp(GameEventNodeFields& fields, GameEventRelationOp& op) {
  fields.ReadEnum("op", op, {{"Bind", GameEventRelationOp::Bind}, {"Unbind", GameEventRelationOp::Unbind}});
}

// The four effects that act only once neither event screen is open any more.
FrameWait WaitEventUiClosed() {
  return WaitUntil([] {
    const IGameEventPresenter* screens = GameEventManager::Instance().presenter();
    // Having no presenter counts as having no open screen, so the wait does not hang when there is
    // nothing to close.
    return screens == nullptr || !screens->IsEventScreenOpen();
  });
}

// One waiting marriage screen, concubine and sentence each; further effects of the class wait for it.
bool pendingMarryUI = false;
bool pendingConcubine = false;
bool pendingSentence = false;
// Apart from this, a flag is cleared by its routine after the wait. If a game ended during that
// wait the flag would stay set, and the matching effect would return at once in the next game.
const ForgetWithGame forget([] { pendingMarryUI = pendingConcubine = pendingSentence = false; });

// The ids and the text are taken by value because the routine outlives the Execute that starts it.
// It keeps ids and not role pointers, so people are looked up afresh after the wait.
Routine WaitEventUiClosedThenKill(std::vector<RoleId> roleIds, std::string tips) {
  co_await WaitEventUiClosed();
  RoleManager& roles = RoleManager::Instance();
  for (const RoleId id : roleIds) {
    RoleBasic* role = roles.GetRole(id);
    // A person may have died or gone while the screen was open, so the check from Execute is
    // repeated here.
    if (role != nullptr && !role->isDead()) roles.roleDeathComponent().KillRole(role, 0, true, true);
  }
  // The text is empty when the node has its tips turned off; Execute decides that before the wait.
  if (!tips.empty()) ShowTips(std::move(tips));
}

Routine WaitEventUiClosedThenOpenMarry(RoleId roleId, RoleId partnerId, MarriageForm form) {
  co_await WaitEventUiClosed();
  // Cleared before the screen is opened, so the flag covers the wait alone and a later effect can
  // be started again.
  pendingMarryUI = false;
  MarryProtocol::PrepareAndOpenMarryUI(roleId, partnerId, form);
}

Routine WaitEventUiClosedThenTakeConcubine(RoleId masterId, RoleId partnerId) {
  co_await WaitEventUiClosed();
  // As with the marriage screen, the flag is released when the wait is over and before the
  // protocol runs.
  pendingConcubine = false;
  MarryProtocol::TakeConcubineFromExistingRole(masterId, partnerId);
}

Routine WaitEventUiClosedThenActivate(RoleId accusedId) {
  co_await WaitEventUiClosed();
  // Released ahead of the checks below, because the early co_return would otherwise leave it set
  // and block later sentences.
  pendingSentence = false;
  const RoleBasic* accused = RoleManager::Instance().GetRole(accusedId);
  if (accused == nullptr || accused->isDead()) co_return;
  // The accused was role2 on the node that started this, but takes the first role's place in the
  // new event.
  GameEventManager::Instance().TryActivateAndShowUI(
      GameEventModifySuddenIfNoSeriousCrimeFlagNode::无犯下重罪触发突发事件GraphId,
      GameEventActivationContext{.RoleId1 = accusedId});
}

// Ids without a person are skipped and the order is kept. With nobody found the result is an empty
// string.
std::string JoinFullNames(const std::vector<RoleId>& ids) {
  std::vector<std::string> names;
  for (const RoleId id : ids) {
    if (const RoleBasic* role = FindRole(id)) names.push_back(role->fullName());
  }
  return Join(names, "，");
}

}  // namespace

// ---- Relation pairs

GameEventModifyRelationPairNodeBase::GameEventModifyRelationPairNodeBase() {
  AddInput<std::int64_t>("roleA");
  AddInput<std::int64_t>("roleB");
}

void GameEventModifyRelationPairNodeBase::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  ReadOp(fields, op);
}

// Execute asks with logging and GetModifyText without, so wording a half-wired node does not fill
// the log. Callers must go by the result and not by the pointers: for a dead person the function
// returns false although a and b are already set.
bool GameEventModifyRelationPairNodeBase::ResolvePair(RoleBasic*& a, RoleBasic*& b, bool log) const {
  a = b = nullptr;
  const RoleId idA = ReadRole(*this, "roleA");
  const RoleId idB = ReadRole(*this, "roleB");
  if (idA == 0) {
    if (log) LogError("[{}] 未连接或无效的角色 A", Tag());
    return false;
  }
  if (idB == 0) {
    if (log) LogError("[{}] 未连接或无效的角色 B", Tag());
    return false;
  }
  // Compared by id before any lookup, so a person cannot be bound to themselves.
  if (idA == idB) {
    if (log) LogError("[{}] 角色 A/B 不能相同: {}", Tag(), idA);
    return false;
  }
  a = FindRole(idA);
  b = FindRole(idB);
  if (a == nullptr || b == nullptr) return false;
  if (a->isDead() || b->isDead()) {
    if (log) {
      LogError("[{}] 角色已辞世: A={}({}), B={}({})", Tag(), a->name(), a->isDead(), b->name(), b->isDead());
    }
    return false;
  }
  return true;
}

void GameEventModifyRelationPairNodeBase::Execute() const {
  RoleBasic* a = nullptr;
  RoleBasic* b = nullptr;
  if (!ResolvePair(a, b, true)) return;
  // The silent refusal is asked for when binding alone; a bond that could not be made anew can
  // still be undone.
  if (op == GameEventRelationOp::Bind && RefusesSilently(*a, *b)) return;
  // Worded before the change, so the names in the tip are those the pair had when the effect
  // began.
  const std::string text = GetModifyText();
  if (op == GameEventRelationOp::Unbind) {
    Unbind(a->id(), b->id());
  } else {
    Bind(a->id(), b->id());
  }
  TryShowModifyTips(text);
}

std::string GameEventModifyRelationPairNodeBase::GetModifyText() const {
  RoleBasic* a = nullptr;
  RoleBasic* b = nullptr;
  if (!ResolvePair(a, b, false)) return {};
  // The subclass supplies the two suffixes, so one sentence pattern serves all the relations.
  return a->fullName() + " 与 " + b->fullName() + (op == GameEventRelationOp::Unbind ? UnbindSuffix() : BindSuffix());
}

// From here on the subclasses just name the protocol call for their relation; the checks, the
// order of steps and the tip stay in the base.
void GameEventModifyFriendRelationNode::Bind(RoleId a, RoleId b) const { RoleProtocol::BindFriend(a, b); }
void GameEventModifyFriendRelationNode::Unbind(RoleId a, RoleId b) const { RoleProtocol::UnbindFriend(a, b); }
void GameEventModifyEnemyRelationNode::Bind(RoleId a, RoleId b) const { RoleProtocol::BindEnemy(a, b); }
void GameEventModifyEnemyRelationNode::Unbind(RoleId a, RoleId b) const { RoleProtocol::UnbindEnemy(a, b); }
void GameEventModifyChildhoodFriendRelationNode::Bind(RoleId a, RoleId b) const {
  RoleProtocol::BindChildhoodFriend(a, b);
}
void GameEventModifyChildhoodFriendRelationNode::Unbind(RoleId a, RoleId b) const {
  RoleProtocol::UnbindChildhoodFriend(a, b);
}
void GameEventModifyJinLanRelationNode::Bind(RoleId a, RoleId b) const { RoleProtocol::BindJinLan(a, b); }
void GameEventModifyJinLanRelationNode::Unbind(RoleId a, RoleId b) const { RoleProtocol::UnbindJinLan(a, b); }
void GameEventModifySecretLoverRelationNode::Bind(RoleId a, RoleId b) const { RoleProtocol::BindSecretLover(a, b); }
void GameEventModifySecretLoverRelationNode::Unbind(RoleId a, RoleId b) const { RoleProtocol::UnbindSecretLover(a, b); }
bool GameEventModifySecretLoverRelationNode::RefusesSilently(const RoleBasic& a, const RoleBasic& b) const {
  // Two people of the same sex are turned down without a log line or a tip, as this is a normal
  // outcome for this relation and not a wiring error.
  return a.isMale() == b.isMale();
}

// ---- Childhood betrothal

GameEventModifyChildhoodBetrothalNode::GameEventModifyChildhoodBetrothalNode() {
  AddInput<std::int64_t>("roleA");
  AddInput<std::int64_t>("roleB");
}

void GameEventModifyChildhoodBetrothalNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  ReadOp(fields, op);
}

// Close to the check of the relation pairs, with two differences: a missing person is logged, and
// the dead are let through, so a betrothal can still be dissolved after a death.
bool GameEventModifyChildhoodBetrothalNode::ResolvePair(RoleBasic*& a, RoleBasic*& b, bool log) const {
  a = b = nullptr;
  const RoleId idA = ReadRole(*this, "roleA");
  const RoleId idB = ReadRole(*this, "roleB");
  if (idA == 0) {
    if (log) LogError("[ModifyChildhoodBetrothal] 未连接或无效的角色 A");
    return false;
  }
  if (idB == 0) {
    if (log) LogError("[ModifyChildhoodBetrothal] 未连接或无效的角色 B");
    return false;
  }
  if (idA == idB) {
    if (log) LogError("[ModifyChildhoodBetrothal] 角色 A/B 不能相同: {}", idA);
    return false;
  }
  a = FindRole(idA);
  b = FindRole(idB);
  if (a == nullptr || b == nullptr) {
    if (log) LogError("[ModifyChildhoodBetrothal] 角色不存在: A={}, B={}", idA, idB);
    return false;
  }
  return true;
}

void GameEventModifyChildhoodBetrothalNode::Execute() const {
  RoleBasic* a = nullptr;
  RoleBasic* b = nullptr;
  if (!ResolvePair(a, b, true)) return;
  const std::string text = GetModifyText();
  if (op == GameEventRelationOp::Unbind) {
    // The bond is looked up from both sides. It is cleared from A when A's record names B, or else
    // from B when B's record names A. If neither names the other nothing is cleared, so a
    // betrothal to a third person stays untouched.
    if (RoleProtocol::GetChildhoodBetrothalPartnerId(a->id()) == b->id()) {
      RoleProtocol::ClearChildhoodBetrothal(a->id());
    } else if (RoleProtocol::GetChildhoodBetrothalPartnerId(b->id()) == a->id()) {
      RoleProtocol::ClearChildhoodBetrothal(b->id());
    }
    TryShowModifyTips(text);
    return;
  }
  // The protocol has the last word on whether the two may be betrothed; a refusal is logged and no
  // tip is shown.
  if (!RoleProtocol::BindChildhoodBetrothal(a->id(), b->id())) {
    LogError("[ModifyChildhoodBetrothal] 定亲失败: A={}, B={}", a->fullName(), b->fullName());
    return;
  }
  TryShowModifyTips(text);
}

std::string GameEventModifyChildhoodBetrothalNode::GetModifyText() const {
  RoleBasic* a = nullptr;
  RoleBasic* b = nullptr;
  if (!ResolvePair(a, b, false)) return {};
  // The text depends on the two people being found, and not on whether they are betrothed at the
  // moment.
  return a->fullName() + " 与 " + b->fullName() + (op == GameEventRelationOp::Unbind ? " 解除娃娃亲" : " 结为娃娃亲");
}

// ---- Kinship and adoption

GameEventModifyAcknowledgeKinshipNode::GameEventModifyAcknowledgeKinshipNode() {
  AddInput<std::int64_t>("child");
  AddInput<std::int64_t>("father");
  AddInput<std::int64_t>("mother");
}

void GameEventModifyAcknowledgeKinshipNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  using L = msg::GenealogyLegitimacy;
  fields.ReadEnum("legitimacy", legitimacy,
                  {{"None", L::GENEALOGY_LEGITIMACY_NONE},
                   {"Legitimate", L::GENEALOGY_LEGITIMACY_LEGITIMATE},
                   {"Cadet", L::GENEALOGY_LEGITIMACY_CADET}});
}

// Child and father are required and have log lines of their own. The mother is optional: an
// unwired port gives 0, which is passed on as it is.
void GameEventModifyAcknowledgeKinshipNode::Execute() const {
  const RoleId child = ReadRole(*this, "child");
  const RoleId father = ReadRole(*this, "father");
  if (child == 0) {
    LogError("[ModifyAcknowledgeKinship] 未连接或无效的子女");
    return;
  }
  if (father == 0) {
    LogError("[ModifyAcknowledgeKinship] 未连接或无效的父亲");
    return;
  }
  // Taken before the protocol runs, so a change to the child's name through the new kinship would
  // not alter the tip.
  const std::string text = GetModifyText();
  if (RoleProtocol::AcknowledgeKinship(child, father, ReadRole(*this, "mother"), legitimacy)) TryShowModifyTips(text);
}

std::string GameEventModifyAcknowledgeKinshipNode::GetModifyText() const {
  const RoleBasic* child = FindRole(ReadRole(*this, "child"));
  const RoleBasic* father = FindRole(ReadRole(*this, "father"));
  if (child == nullptr || father == nullptr) return {};
  // With a mother who can be found the sentence speaks of both parents, otherwise of the father
  // alone.
  if (const RoleBasic* mother = FindRole(ReadRole(*this, "mother"))) {
    return child->fullName() + " 认 " + father->fullName() + "、" + mother->fullName() + " 为父母";
  }
  return child->fullName() + " 认 " + father->fullName() + " 为父";
}

GameEventModifyAdoptChildNode::GameEventModifyAdoptChildNode() {
  AddInput<std::int64_t>("child");
  AddInput<std::int64_t>("adopter");
}

// Just the zero ids are refused here. Whether this adoption is allowed is left to the protocol,
// and its result decides about the tip.
void GameEventModifyAdoptChildNode::Execute() const {
  const RoleId child = ReadRole(*this, "child");
  const RoleId adopter = ReadRole(*this, "adopter");
  if (child == 0) {
    LogError("[ModifyAdoptChild] 未连接或无效的子女");
    return;
  }
  if (adopter == 0) {
    LogError("[ModifyAdoptChild] 未连接或无效的收养者");
    return;
  }
  const std::string text = GetModifyText();
  if (RoleProtocol::AdoptChildByAdopter(child, adopter)) TryShowModifyTips(text);
}

std::string GameEventModifyAdoptChildNode::GetModifyText() const {
  const RoleBasic* child = FindRole(ReadRole(*this, "child"));
  const RoleBasic* adopter = FindRole(ReadRole(*this, "adopter"));
  // Both people must be found for a sentence; with one missing the text is empty.
  if (child == nullptr || adopter == nullptr) return {};
  return child->fullName() + " 为 " + adopter->fullName() + " 所收养";
}

// ---- Marriage

GameEventModifyMarryNode::GameEventModifyMarryNode() {
  AddInput<std::int64_t>("roleA");
  AddInput<std::int64_t>("roleB");
}

// The checks run from the wiring to the people: ids present, ids different, people found, sexes
// different, neither wed, both able to marry. The first failure is logged with its own reason and
// ends the effect, so the marriage call sees a pair that passed them all.
void GameEventModifyMarryNode::Execute() const {
  const RoleId idA = ReadRole(*this, "roleA");
  const RoleId idB = ReadRole(*this, "roleB");
  if (idA == 0) return LogError("[ModifyMarry] 未连接或无效的角色 A");
  if (idB == 0) return LogError("[ModifyMarry] 未连接或无效的角色 B");
  if (idA == idB) return LogError("[ModifyMarry] 角色 A/B 不能相同: {}", idA);
  RoleBasic* a = FindRole(idA);
  RoleBasic* b = FindRole(idB);
  if (a == nullptr || b == nullptr) return LogError("[ModifyMarry] 角色不存在: A={}, B={}", idA, idB);
  if (a->isMale() == b->isMale()) return LogError("[ModifyMarry] 双方须异性: A={}, B={}", a->fullName(), b->fullName());
  // A wedding put off to a story is held a year later, and by then either may have been wed to another.
  if (a->IsMarry() || b->IsMarry()) {
    // A warning and not an error, since the graph is not at fault when the effect comes too late.
    return LogWarning("[ModifyMarry] 已另有婚配，跳过: A={}, B={}", a->fullName(), b->fullName());
  }
  // Asked after the test for an existing marriage, so that someone already wed gets the milder
  // line above. The log shows the answer for both, which tells whose side failed.
  if (!a->CanPrimaryMarry() || !b->CanPrimaryMarry()) {
    return LogError("[ModifyMarry] 双方须可正配结婚: A={}({}), B={}({})", a->fullName(), a->CanPrimaryMarry(),
                    b->fullName(), b->CanPrimaryMarry());
  }
  const std::string text = GetModifyText();
  // The form is worked out from A alone, so the order in which the two ports are wired can matter.
  MarryProtocol::CompletePrimaryMarriage(*a, *b, MarryFlowUtils::ResolveDefaultMarriageForm(a));
  TryShowModifyTips(text);
}

// Needs just the two people and not the conditions of Execute, so the text can be shown before the
// wedding is possible.
std::string GameEventModifyMarryNode::GetModifyText() const {
  const RoleBasic* a = FindRole(ReadRole(*this, "roleA"));
  const RoleBasic* b = FindRole(ReadRole(*this, "roleB"));
  if (a == nullptr || b == nullptr) return {};
  return a->fullName() + " 与 " + b->fullName() + " 结为夫妻";
}

GameEventModifyOpenMarryUINode::GameEventModifyOpenMarryUINode() {
  AddInput<std::int64_t>("roleId");
  AddInput<std::int64_t>("partnerRoleId");
}

void GameEventModifyOpenMarryUINode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.Read("isUxorilocal", isUxorilocal);
}

// Unlike the direct marriage, this node leaves without a log line when a check fails. It marries
// nobody itself; it opens the marriage screen for the pair once the event screen has closed.
void GameEventModifyOpenMarryUINode::Execute() const {
  // A second effect during the wait is dropped and not queued, so two screens do not open one
  // after the other.
  if (pendingMarryUI) return;
  const RoleId roleId = ReadRole(*this, "roleId");
  const RoleId partnerId = ReadRole(*this, "partnerRoleId");
  if (roleId == 0 || partnerId == 0 || roleId == partnerId) return;
  const RoleBasic* role = FindRole(roleId);
  const RoleBasic* partner = FindRole(partnerId);
  if (role == nullptr || partner == nullptr || role->isMale() == partner->isMale()) return;
  // Both are tested now, before the wait, so a screen is not promised for a pair that cannot
  // marry.
  if (!role->CanPrimaryMarry() || !partner->CanPrimaryMarry()) return;
  const MarriageForm form = isUxorilocal ? MarriageForm::Uxorilocal : MarriageForm::TakeWife;
  // Set before the routine starts because the routine is what clears it. If the wait were over at
  // once and the flag were set afterwards, it would stay true and block later screens.
  pendingMarryUI = true;
  StartRoutine(WaitEventUiClosedThenOpenMarry(roleId, partnerId, form));
}

GameEventModifyTakeConcubineNode::GameEventModifyTakeConcubineNode() {
  AddInput<std::int64_t>("roleId");
  AddInput<std::int64_t>("partnerRoleId");
}

// Runs through the conditions one by one, so that the log names the exact reason, and then leaves
// the taking itself to the routine. No tip is shown from here, as nothing has happened yet.
void GameEventModifyTakeConcubineNode::Execute() const {
  if (pendingConcubine) return;
  const RoleId masterId = ReadRole(*this, "roleId");
  const RoleId partnerId = ReadRole(*this, "partnerRoleId");
  if (masterId == 0) return LogError("[ModifyTakeConcubine] 未连接或无效的门户主方 id");
  if (partnerId == 0) return LogError("[ModifyTakeConcubine] 未连接或无效的被纳方 id");
  if (masterId == partnerId) return LogError("[ModifyTakeConcubine] 双方不能相同: {}", masterId);
  const RoleBasic* master = FindRole(masterId);
  const RoleBasic* partner = FindRole(partnerId);
  if (master == nullptr || partner == nullptr) {
    return LogError("[ModifyTakeConcubine] 角色不存在: master={}, partner={}", masterId, partnerId);
  }
  if (master->isDead() || partner->isDead()) {
    return LogError("[ModifyTakeConcubine] 双方须存活: master={}({}), partner={}({})", master->fullName(),
                    master->isDead(), partner->fullName(), partner->isDead());
  }
  if (master->isMale() == partner->isMale()) {
    return LogError("[ModifyTakeConcubine] 双方须异性: master={}, partner={}", master->fullName(), partner->fullName());
  }
  // The one who takes must belong to the player's clan; the other person's family is not looked
  // at.
  if (!MarryFlowUtils::IsMyFamilyMember(master)) {
    return LogError("[ModifyTakeConcubine] 门户主方须为本族成员: {}({})", master->fullName(), masterId);
  }
  // Being able to take a concubine at all and having a free place are asked separately, so the log
  // can tell the two apart.
  if (!master->CanTakeConcubine()) {
    return LogError("[ModifyTakeConcubine] 门户主方当前无法纳侧室: {}({})", master->fullName(), masterId);
  }
  if (!master->HasEmptyConcubineSlot()) {
    return LogError("[ModifyTakeConcubine] 门户主方侧室栏位已满: {}({})", master->fullName(), masterId);
  }
  if (partner->isMarry())
    return LogError("[ModifyTakeConcubine] 被纳方已有正配: {}({})", partner->fullName(), partnerId);
  // The flag goes up before the start for the same reason as with the marriage screen.
  pendingConcubine = true;
  StartRoutine(WaitEventUiClosedThenTakeConcubine(masterId, partnerId));
}

std::string GameEventModifyTakeConcubineNode::GetModifyText() const {
  const RoleBasic* master = FindRole(ReadRole(*this, "roleId"));
  const RoleBasic* partner = FindRole(ReadRole(*this, "partnerRoleId"));
  if (master == nullptr || partner == nullptr) return {};
  // Worded as something still to come, since the routine waits for the event screen. The last word
  // depends on the sex of the one who takes.
  return master->fullName() + " 将纳 " + partner->fullName() + " 为" + (master->isMale() ? "妾" : "侍");
}

// ---- Conception

GameEventModifyConceptionNode::GameEventModifyConceptionNode() {
  // Quiet by default; the text below is still there for whoever asks for it.
  showTips = false;
  AddInput<std::int64_t>("mother");
  AddInput<std::int64_t>("babyRealFather");
}

// Makes the mother pregnant by the given father. The two need not be married or of one family;
// they must be two living people, the mother female and adult. The father's sex is not tested.
void GameEventModifyConceptionNode::Execute() const {
  const RoleId motherId = ReadRole(*this, "mother");
  const RoleId fatherId = ReadRole(*this, "babyRealFather");
  if (motherId == 0) return LogError("[ModifyConception] 未连接或无效的母亲");
  if (fatherId == 0) return LogError("[ModifyConception] 未连接或无效的亲生父亲");
  if (motherId == fatherId) return LogError("[ModifyConception] 母亲与亲生父亲不能相同: {}", motherId);
  RoleBasic* mother = FindRole(motherId);
  RoleBasic* father = FindRole(fatherId);
  if (mother == nullptr || father == nullptr) {
    return LogError("[ModifyConception] 角色不存在: mother={}, realFather={}", motherId, fatherId);
  }
  if (mother->isDead() || father->isDead()) {
    return LogError("[ModifyConception] 角色已辞世: mother={}({}), realFather={}({})", mother->fullName(),
                    mother->isDead(), father->fullName(), father->isDead());
  }
  if (mother->isMale()) return LogError("[ModifyConception] 母亲须为女性: {}", mother->fullName());
  if (!mother->isAdult()) return LogError("[ModifyConception] 母亲须已成年: {}", mother->fullName());
  // The trait itself marks a pregnancy. Stopping here keeps the father already recorded for the
  // unborn child from being replaced.
  if (mother->HasTrait(GlobalDefines::特质_生怀六甲)) {
    return LogWarning("[ModifyConception] 母亲已怀孕，跳过: {}({})", mother->fullName(), motherId);
  }
  mother->AddTrait(GlobalDefines::特质_生怀六甲);
  // The reset comes before the father is recorded; in the other order it could wipe the id that
  // was just set.
  mother->ResetConceptionComponent();
  mother->SetConceptionBabyRealFather(fatherId);
  const FamilyId mine = FamilyManager::Instance().myFamilyId();
  // The list and the red dot are for pregnancies that concern the player's clan, through the
  // mother or the father. The test for 0 matters: without a player clan, a person with family id 0
  // would otherwise count as a member.
  if (mine != 0 && (mother->familyId() == mine || father->familyId() == mine)) {
    std::vector<RoleId>& list = RoleConceptionComponent::conceptionList();
    // The search keeps the mother on the list once, even if she was already entered.
    if (std::find(list.begin(), list.end(), motherId) == list.end()) list.push_back(motherId);
    JoyfulNewsManager::Instance().RegisterConceptionRedDotForCurrentTurn();
  }
  TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyConceptionNode::GetModifyText() const {
  const RoleBasic* mother = FindRole(ReadRole(*this, "mother"));
  return mother != nullptr ? mother->fullName() + " 有喜" : std::string();
}

// ---- Death

GameEventModifyRoleDeathNode::GameEventModifyRoleDeathNode() { AddInput<std::int64_t>("roleId"); }

// Sorts out who is still alive, words the text for them and leaves the deaths to a routine that
// waits for the event screen. Unknown ids are passed over silently, the dead with a warning, and
// if nobody is left no routine is started.
void GameEventModifyRoleDeathNode::Execute() const {
  if (!IsPortConnected("roleId")) return LogError("[ModifyRoleDeath] 未连接角色 id");
  const std::vector<RoleId> ids = ReadRoles(*this, "roleId", false);
  if (ids.empty()) return LogError("[ModifyRoleDeath] 未连接或无效的角色 id");
  std::vector<RoleId> living;
  for (const RoleId id : ids) {
    const RoleBasic* role = FindRole(id);
    if (role == nullptr) continue;
    if (role->isDead()) {
      LogWarning("[ModifyRoleDeath] 角色已辞世: {}({})", role->name(), id);
      continue;
    }
    living.push_back(id);
  }
  if (living.empty()) return;
  const std::string text = JoinFullNames(living) + " 辞世";
  // The routine shows the tip itself after the wait, so showTips is applied here by handing over
  // either the text or an empty string.
  StartRoutine(WaitEventUiClosedThenKill(living, showTips ? text : std::string()));
}

std::string GameEventModifyRoleDeathNode::GetModifyText() const {
  std::vector<RoleId> living;
  for (const RoleId id : ReadRoles(*this, "roleId", false)) {
    // The same selection as in Execute but without the warnings, as asking for the text is no
    // error.
    if (const RoleBasic* role = FindRole(id); role != nullptr && !role->isDead()) living.push_back(id);
  }
  return living.empty() ? std::string() : JoinFullNames(living) + " 辞世";
}

// ---- Favour and flags

GameEventModifyRoleFavorNode::GameEventModifyRoleFavorNode() { AddInput<std::int64_t>("roleId"); }

void GameEventModifyRoleFavorNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.Read("favorId", favorId);
}

void GameEventModifyRoleFavorNode::Execute() const {
  if (favorId == 0 || !IsPortConnected("roleId")) return;
  // Repeats are kept, so a person wired through two connections gets the modifier applied twice.
  for (const RoleId id : ReadRoles(*this, "roleId", false)) RoleProtocol::ApplyFavorModifier(id, favorId);
  TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyRoleFavorNode::GetModifyText() const {
  const cfg::RoleFavor* row = Table<cfg::TbRoleFavor>().GetOrDefault(favorId);
  const std::vector<RoleId> ids = ReadRoles(*this, "roleId", false);
  // The sentence is about the first person on the port; the others are not named.
  const RoleBasic* role = ids.empty() ? nullptr : FindRole(ids.front());
  if (row == nullptr || role == nullptr) return {};
  // A negative delta prints its own minus, so a plus is added for the rest: 5 reads "+5好感" and -5
  // reads "-5好感".
  return row->FavorDelta >= 0 ? fmt::format("{} +{}好感", role->fullName(), row->FavorDelta)
                              : fmt::format("{} {}好感", role->fullName(), row->FavorDelta);
}

GameEventModifyRoleFlagNode::GameEventModifyRoleFlagNode() { AddInput<std::int64_t>("roleId"); }

void GameEventModifyRoleFlagNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.ReadEnum("op", op, {{"Add", GameEventRoleFlagOp::Add}, {"Remove", GameEventRoleFlagOp::Remove}});
  fields.Read("flagId", flagId);
}

// Applies or removes one flag for everyone wired, without a tip. An op other than Remove counts as
// Add.
void GameEventModifyRoleFlagNode::Execute() const {
  if (flagId == 0 || !IsPortConnected("roleId")) return;
  for (const RoleId id : ReadRoles(*this, "roleId", false)) {
    if (op == GameEventRoleFlagOp::Remove) {
      RoleProtocol::RemoveRoleFlag(id, flagId);
    } else {
      RoleProtocol::ApplyRoleFlag(id, flagId);
    }
  }
}

GameEventModifyRoleFlagLadderNode::GameEventModifyRoleFlagLadderNode() { AddInput<std::int64_t>("roleId"); }

void GameEventModifyRoleFlagLadderNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  using O = GameEventRoleFlagLadderOp;
  fields.ReadEnum("op", op, {{"Upgrade", O::Upgrade}, {"Downgrade", O::Downgrade}, {"SetRank", O::SetRank}});
  fields.Read("ladderGroup", ladderGroup);
  fields.Read("targetRank", targetRank);
}

void GameEventModifyRoleFlagLadderNode::Execute() const {
  // Ladder groups count from 1, so the value 0 means that none was chosen.
  if (ladderGroup < 1 || !IsPortConnected("roleId")) return;
  const std::vector<RoleId> ids = ReadRoles(*this, "roleId", false);
  if (ids.empty()) return;
  bool changed = false;
  for (const RoleId id : ids) {
    switch (op) {
      case GameEventRoleFlagLadderOp::Upgrade:
        // The call stands to the left of the || on purpose. The other way round, the first success
        // would short-circuit the rest, and the people after it would not be moved.
        changed = RoleProtocol::UpgradeRoleFlagLadder(id, ladderGroup) || changed;
        break;
      case GameEventRoleFlagLadderOp::Downgrade:
        changed = RoleProtocol::DowngradeRoleFlagLadder(id, ladderGroup) || changed;
        break;
      case GameEventRoleFlagLadderOp::SetRank:
        changed = RoleProtocol::SetRoleFlagLadderRank(id, ladderGroup, targetRank) || changed;
        break;
    }
  }
  // One tip for the whole group, shown when at least one person moved on the ladder.
  if (changed) TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyRoleFlagLadderNode::GetModifyText() const {
  if (ladderGroup < 1) return {};
  std::string label;
  if (ladderGroup == 1) {
    label = "野心";
  } else if (Table<cfg::TbRoleFlag>().GetDataListByladder_group(ladderGroup).empty()) {
    label = fmt::format("Flag阶梯{}", ladderGroup);
  }
  switch (op) {
    case GameEventRoleFlagLadderOp::Upgrade:
      return label + " 升级";
    case GameEventRoleFlagLadderOp::Downgrade:
      return label + " 降级";
    case GameEventRoleFlagLadderOp::SetRank:
      // A target rank below 1 is told as clearing the ladder; a rank of 2 reads "设为 2 档".
      return targetRank < 1 ? label + " 清除" : fmt::format("{} 设为 {} 档", label, targetRank);
  }
  // Reached when op holds a value outside the three members.
  return {};
}

// ---- Six arts

GameEventModifySixArtsNode::GameEventModifySixArtsNode() { AddInput<std::int64_t>("roleId"); }

void GameEventModifySixArtsNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.Read("sixArtsChanges", sixArtsChanges);
}

// A wired port decides alone, even if it delivers nobody. The participants of the event's roll
// stand in when the port is not wired. Repeats are dropped on the port, so nobody wired twice is
// changed twice.
std::vector<RoleId> GameEventModifySixArtsNode::ResolveTargets() const {
  if (IsPortConnected("roleId")) return ReadRoles(*this, "roleId", true);
  return GameEventRollJudgment::ReadParticipantIds(Instance());
}

void GameEventModifySixArtsNode::Execute() const {
  if (sixArtsChanges.empty()) return;
  for (const RoleId id : ResolveTargets()) {
    for (const GameEventSixArtsReq& change : sixArtsChanges) {
      // Empty changes and the members None and All are not single attributes to change.
      // GetModifyText skips the same entries, and the two conditions must stay alike for the text
      // to match the effect.
      if (change.value == 0 || change.attr == cfg::AttrType::None || change.attr == cfg::AttrType::All) continue;
      RoleProtocol::ModifyAttrVal(id, change.attr, change.value);
    }
  }
  TryShowModifyTips(GetModifyText());
}

std::string GameEventModifySixArtsNode::GetModifyText() const {
  if (sixArtsChanges.empty()) return {};
  const std::string names = JoinFullNames(ResolveTargets());
  // With nobody to name there is no sentence, even if changes are configured.
  if (names.empty()) return {};
  std::vector<std::string> gains;
  std::vector<std::string> losses;
  for (const GameEventSixArtsReq& change : sixArtsChanges) {
    if (change.value == 0 || change.attr == cfg::AttrType::None || change.attr == cfg::AttrType::All) continue;
    // Widened before the minus so that the smallest int does not overflow. The sign is told by the
    // word in front, so -2 is listed among the losses as 2.
    const std::int64_t abs = change.value < 0 ? -std::int64_t{change.value} : change.value;
    (change.value > 0 ? gains : losses).push_back(fmt::format("{}{}", abs, EmojiHelper::GetEmoji(change.attr)));
  }
  if (gains.empty() && losses.empty()) return {};
  std::string text = names;
  if (!gains.empty()) text += "获得" + Join(gains, " ");
  // The comma is needed just when gains stand before the losses: +3 and -2 give "获得3…，失去2…", while
  // -2 alone starts with "失去". The std::string is there because two string literals cannot be
  // joined with a plus.
  if (!losses.empty()) text += (gains.empty() ? "" : "，") + std::string("失去") + Join(losses, " ");
  return text;
}

// ---- Traits

GameEventModifyTraitNode::GameEventModifyTraitNode() { AddInput<std::int64_t>("roleId"); }

void GameEventModifyTraitNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.ReadEnum("op", op, {{"Add", GameEventTraitOp::Add}, {"Remove", GameEventTraitOp::Remove}});
  fields.Read("traitId", traitId);
  using P = GameEventTraitProbability;
  fields.ReadEnum("probability", probability,
                  {{"Percent100", P::Percent100},
                   {"Percent25", P::Percent25},
                   {"Percent50", P::Percent50},
                   {"Percent75", P::Percent75}});
}

// The members for 25, 50 and 75 are turned into numbers directly, so their enum values have to be
// the percentages. Everything else, including a stored value outside the enum, counts as certain.
int GameEventModifyTraitNode::GetProbabilityPercent() const {
  switch (probability) {
    case GameEventTraitProbability::Percent25:
    case GameEventTraitProbability::Percent50:
    case GameEventTraitProbability::Percent75:
      return static_cast<int>(probability);
    default:
      return 100;
  }
}

// Names the instance variable that holds this node's result. The node's id is preferred; without
// one its position in the graph is used, so the third node gets the ending "index:2". Execute and
// GetModifyText must arrive at the same key, and the position gives that as long as the order of
// the nodes stays the same.
std::optional<std::string> GameEventModifyTraitNode::GetResultKey() const {
  constexpr std::string_view prefix = "__modifyTraitResult:";
  if (!NodeId().empty()) return std::string(prefix) + NodeId();
  if (const GameEventGraph* owner = eventGraph()) {
    const auto& nodes = owner->nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (nodes[i].get() == this) return fmt::format("{}index:{}", prefix, i);
    }
  }
  // No id and no graph that holds the node: there is nothing to build a key from, and the caller
  // has to cope.
  return std::nullopt;
}

// Serves both the forecast and the result. The chance is written just in a forecast below 100, as
// in "50%获得"; a result names those who were really changed and needs no chance. No trait, no names
// or no config row give an empty text.
std::string GameEventModifyTraitNode::FormatText(const std::vector<std::string>& names, bool preview) const {
  const cfg::Trait* row = Table<cfg::TbTrait>().GetOrDefault(traitId);
  if (traitId == 0 || names.empty() || row == nullptr) return {};
  const int chance = GetProbabilityPercent();
  const std::string chancePart = preview && chance < 100 ? fmt::format("{}%", chance) : std::string();
  return Join(names, "，") + " " + chancePart + (op == GameEventTraitOp::Remove ? "失去" : "获得") +
         " <color=" + std::string(TraitUtils::GetTraitTypeColorHtml(row->TraitType)) + ">" + row->Name + "</color>";
}

// Rolls for each person, changes the trait and keeps the worded result in the event instance.
// GetModifyText reads it from there, because the outcome of the rolls cannot be worked out again
// afterwards.
void GameEventModifyTraitNode::Execute() const {
  GameEventInstance* instance = Instance();
  std::optional<std::string> key;
  if (instance != nullptr) {
    key = GetResultKey();
    // A node outside any graph keys its result by an id of its own.
    if (!key.has_value()) key = "__modifyTraitResult:" + const_cast<GameEventModifyTraitNode*>(this)->EnsureNodeId();
    // Written before anything can return, so that the text of an earlier run does not remain for
    // GetModifyText to find.
    instance->SetVar(*key, std::string_view());
  }
  if (traitId == 0 || !IsPortConnected("roleId")) return;
  const int chance = GetProbabilityPercent();
  std::vector<std::string> names;
  for (const RoleId id : ReadRoles(*this, "roleId", true)) {
    const RoleBasic* role = FindRole(id);
    // Everyone has a roll of their own, so at 50 percent some of a group may change and others
    // not. Unknown ids are skipped before the roll and use up no random number.
    if (role == nullptr || !GameRng::ChancePercent(chance)) continue;
    if (op == GameEventTraitOp::Remove) {
      // A removal is judged by comparing before and after, so a person who did not have the trait,
      // or still has it, is not named. An addition goes by the result of the call.
      const bool had = role->HasTrait(traitId);
      // The second argument is the trait to take and the third the trait to give; 0 leaves that
      // side empty. The addition below swaps the two.
      RoleProtocol::ModifyTrait(id, traitId, 0);
      if (had && !role->HasTrait(traitId)) names.push_back(role->fullName());
    } else if (RoleProtocol::ModifyTrait(id, 0, traitId)) {
      names.push_back(role->fullName());
    }
  }
  const std::string text = FormatText(names, false);
  // Stored even when tips are off, since the text may be asked for later.
  if (instance != nullptr) instance->SetVar(*key, std::string_view(text));
  TryShowModifyTips(text);
}

// After a run it returns the stored result. Before one, or without an instance, it gives a
// forecast that names everyone wired, together with the chance.
std::string GameEventModifyTraitNode::GetModifyText() const {
  if (const GameEventInstance* instance = Instance()) {
    if (const std::optional<std::string> key = GetResultKey(); key.has_value() && instance->HasVar(*key)) {
      return instance->GetStr(*key);
    }
  }
  std::vector<std::string> names;
  for (const RoleId id : ReadRoles(*this, "roleId", true)) {
    if (const RoleBasic* role = FindRole(id)) names.push_back(role->fullName());
  }
  return FormatText(names, true);
}

// ---- Chronicle

GameEventModifyRoleChronicleNode::GameEventModifyRoleChronicleNode() {
  // An entry in the chronicle is made without a tip.
  showTips = false;
  AddInput<std::int64_t>("roleId");
}

void GameEventModifyRoleChronicleNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  fields.Read("templateId", templateId);
}

// An unset template ends the effect silently, while missing wiring is logged. The first connection
// alone is read, so one run writes for one person.
void GameEventModifyRoleChronicleNode::Execute() const {
  if (templateId <= 0) return;
  if (!IsPortConnected("roleId")) return LogError("[ModifyRoleChronicle] 未连接或无效的角色 id");
  const RoleId id = GetInputValue<std::int64_t>("roleId");
  if (id == 0) return LogError("[ModifyRoleChronicle] 角色 id 为 0");
  if (FindRole(id) == nullptr) return;
  const GameEventInstance* instance = Instance();
  // The story is written with data from the running event, so a node without an instance cannot
  // write it.
  if (instance == nullptr) return LogError("[ModifyRoleChronicle] 无当前事件实例，无法快照 cast");
  RoleChronicleService::PushStory(id, templateId, instance->V());
}

// ---- Joining a family

GameEventModifyJoinFamilyNode::GameEventModifyJoinFamilyNode() {
  AddInput<std::int64_t>("roleId");
  AddInput<int>("familyId");
}

void GameEventModifyJoinFamilyNode::ReadFields(GameEventNodeFields& fields) {
  GameEventModifyBase::ReadFields(fields);
  using T = GameEventJoinFamilyTarget;
  fields.ReadEnum("target", target, {{"PlayerFamily", T::PlayerFamily}, {"NpcFamily", T::NpcFamily}});
}

// Null covers every failure, a dead person included, so callers test the pointer alone. The log
// switch lets GetModifyText use the same checks without writing errors.
RoleBasic* GameEventModifyJoinFamilyNode::ResolveRole(bool log) const {
  if (!IsPortConnected("roleId")) {
    if (log) LogError("[ModifyJoinFamily] 未连接角色 id");
    return nullptr;
  }
  const RoleId id = GetInputValue<std::int64_t>("roleId");
  if (id == 0) {
    if (log) LogError("[ModifyJoinFamily] 角色 id 无效");
    return nullptr;
  }
  RoleBasic* role = FindRole(id);
  if (role == nullptr) {
    if (log) LogError("[ModifyJoinFamily] 角色不存在: {}", id);
    return nullptr;
  }
  if (role->isDead()) {
    if (log) LogError("[ModifyJoinFamily] 角色已辞世: {}({})", role->name(), id);
    return nullptr;
  }
  return role;
}

std::optional<FamilyId> GameEventModifyJoinFamilyNode::ResolveTarget(bool log) const {
  FamilyManager& families = FamilyManager::Instance();
  // With the player's clan as target the familyId port is not read, so it may stay unwired.
  if (target == GameEventJoinFamilyTarget::PlayerFamily) {
    const FamilyId mine = families.myFamilyId();
    if (mine == 0 || families.GetFamily(mine) == nullptr) {
      if (log) LogError("[ModifyJoinFamily] 玩家家族不存在");
      return std::nullopt;
    }
    return mine;
  }
  if (!IsPortConnected("familyId")) {
    if (log) LogError("[ModifyJoinFamily] 未连接家族 id");
    return std::nullopt;
  }
  const FamilyId id = GetInputValue<int>("familyId");
  if (id == 0) {
    if (log) LogError("[ModifyJoinFamily] 家族 id 无效");
    return std::nullopt;
  }
  const Family* clan = families.GetNpcFamily(id);
  // An NPC clan has to hold land to take someone in; one that is found but landless is treated as
  // not existing.
  if (clan == nullptr || !clan->HoldsLand()) {
    if (log) LogError("[ModifyJoinFamily] NPC 家族不存在: {}", id);
    return std::nullopt;
  }
  return id;
}

void GameEventModifyJoinFamilyNode::Execute() const {
  RoleBasic* role = ResolveRole(true);
  if (role == nullptr) return;
  const std::optional<FamilyId> familyId = ResolveTarget(true);
  // Someone who already belongs to the target is left alone, without a change or a tip.
  if (!familyId.has_value() || role->familyId() == *familyId) return;
  role->SetFamily(*familyId);
  TryShowModifyTips(GetModifyText());
}

std::string GameEventModifyJoinFamilyNode::GetModifyText() const {
  const RoleBasic* role = ResolveRole(false);
  const std::optional<FamilyId> familyId = ResolveTarget(false);
  if (role == nullptr || !familyId.has_value()) return {};
  const Family* family = FamilyManager::Instance().GetFamily(*familyId);
  std::string name = family != nullptr ? family->fullName() : std::string();
  // The name is found in steps: the full name, then the short name with "家" behind it, and at last
  // a general word, so the sentence does not end in a blank.
  if (name.empty() && family != nullptr && !family->name().empty()) name = family->name() + "家";
  if (name.empty()) name = "家族";
  return role->fullName() + " 加入 " + name;
}

// ---- The death sentence

GameEventModifySuddenIfNoSeriousCrimeFlagNode::GameEventModifySuddenIfNoSeriousCrimeFlagNode() {
  showTips = false;
  AddInput<std::int64_t>("role1");
  AddInput<std::int64_t>("role2");
}

// Starts the follow-up event for role2 unless role1 carries the serious crime flag. The event
// waits for the current screen to close, and one waiting sentence holds off any further one.
void GameEventModifySuddenIfNoSeriousCrimeFlagNode::Execute() const {
  if (pendingSentence) return;
  const RoleId role1 = ReadRole(*this, "role1");
  if (role1 == 0) return LogError("[ModifySuddenIfNoSeriousCrimeFlag] 未解析到有效 role1");
  const RoleId role2 = ReadRole(*this, "role2");
  if (role2 == 0) return LogError("[ModifySuddenIfNoSeriousCrimeFlag] 未解析到有效 role2");
  const RoleBasic* first = FindRole(role1);
  if (first == nullptr) return LogError("[ModifySuddenIfNoSeriousCrimeFlag] role1 不存在: {}", role1);
  // Carrying the flag is a normal outcome of the story, so the effect ends here without a log
  // line.
  if (RoleManager::Instance().roleFlagComponent().HasActiveFlag(first, SeriousCrimeFlagId)) return;
  // The person is checked now so that bad wiring is logged at once. The id alone is passed on, and
  // the routine looks the person up again after the wait.
  if (FindRole(role2) == nullptr) return LogError("[ModifySuddenIfNoSeriousCrimeFlag] role2 不存在: {}", role2);
  // Raised before the routine starts, because the routine lowers it and must not do so first.
  pendingSentence = true;
  StartRoutine(WaitEventUiClosedThenActivate(role2));
}

}  // namespace qelmara
