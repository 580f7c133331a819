/*
 * Runs the life of a scheme, one slot per line: it is taken up against an NPC clan, worked step by
 * step, then rewarded or abandoned. Activation fills in the whole record at once, with a key role,
 * a quest and a state for each step; the current step order then moves through the open steps
 * until none is left and the scheme counts as completed. The record lives in the scheme manager
 * and is fetched again by line for each command. Player commands test first and show a refusal
 * when they cannot go on, while the start of a turn ends running schemes that have lapsed or lost
 * a key role.
 */
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/tables/tb_family_scheme.h"
#include "config/tables/tb_family_scheme_quest.h"
#include "config/tables/tb_family_scheme_reward.h"
#include "config/tables/tb_family_scheme_step.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/rival_clans/family_adjacent_steal_util.h"
#include "gameplay/rival_clans/family_annexation_protocol.h"
#include "gameplay/rival_clans/schemes/family_scheme_annual_refresh_pass.h"
#include "gameplay/rival_clans/schemes/family_scheme_defines.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_query.h"
#include "gameplay/rival_clans/schemes/family_scheme_role_pick_util.h"
#include "gameplay/rival_clans/schemes/family_scheme_role_resolver.h"
#include "gameplay/rival_clans/schemes/family_scheme_ui_util.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_quest_registry.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_submit_item_quest.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family_scheme.h"

namespace qelmara {
namespace {

// The lines visited by the sweeps for turn start, war and absorption. A line left out here would
// not lapse or be ended by them.
constexpr cfg::SchemeLine kLines[] = {cfg::SchemeLine::交好, cfg::SchemeLine::阴谋};
constexpr char kCannotAccept[] = "无法领取任务";
constexpr char kCannotAbandon[] = "无法放弃谋划";

FamilySchemeManager& Manager() { return FamilySchemeManager::Instance(); }

const cfg::FamilySchemeQuest* QuestOf(const msg::SchemeStepProgress& step) {
  return Table<cfg::TbFamilySchemeQuest>().GetOrDefault(step.quest_id());
}

// Null for a quest without a row and for one of kind None, so callers need a single test before
// they use the handler.
const IFamilySchemeQuestHandler* HandlerOf(const cfg::FamilySchemeQuest* quest) {
  if (quest == nullptr || quest->QuestKind == cfg::SchemeQuestKind::None) return nullptr;
  return FamilySchemeQuestRegistry::Get(quest->QuestKind);
}

// Still to be done. Skipped and succeeded steps are closed: the search for the next step passes
// over them, and the death of their key role ends nothing.
bool IsOpen(const msg::SchemeStepProgress& step) {
  return step.state() == ::FamilyScheme::SCHEME_STEP_PENDING || step.state() == ::FamilyScheme::SCHEME_STEP_IN_PROGRESS;
}

// Each call hands out the same vector, so its storage can be reused between claims. Do not hold
// the reference beyond the grant that filled it.
std::vector<Cell>& StealLandBuffer() {
  static std::vector<Cell> buffer;
  return buffer;
}

// A granted reward's words for the player, or why it could not be granted.
struct Grant {
  // When set, the reward was refused and the text is not looked at. No refusal and an empty text
  // together mean success, worded by the general reward tip.
  Refusal refusal;
  std::string text;
};

// Moves one tile from the target clan to the player's. The plot limit is tested before tiles are
// gathered, so a full clan is told about its limit and not about a lack of adjacent land.
Grant GrantAdjacentEmptyLand(Family* target) {
  if (FamilyManager::Instance().myFamily() == nullptr) return {FamilySchemeRuntime::CannotClaimTip};
  if (FamilySchemeQuery::IsMyFamilyAtOwnPlotLimit()) return {MapProtocol::PlotLimitTip};
  std::vector<Cell>& candidates = StealLandBuffer();
  FamilyAdjacentStealUtil::CollectStealableAdjacentTiles(target->familyId(), candidates);
  Cell tile;
  if (!FamilyAdjacentStealUtil::TryPickPreferredTile(candidates, target, tile)) {
    return {FamilySchemeQuery::NoAdjacentLandTip};
  }
  if (!MapProtocol::TransferPosToMyFamily(target->familyId(), tile)) return {FamilySchemeRuntime::CannotClaimTip};
  return {};
}

// The scheme id travels with the request because the claim that asks for the annexation still has
// to close that scheme itself afterwards.
Grant GrantAnnexClan(Family* target, int keepActiveSchemeId) {
  const FamilyId myId = FamilyManager::Instance().myFamilyId();
  if (FamilyManager::Instance().myFamily() == nullptr) return {FamilySchemeRuntime::CannotClaimTip};
  const FamilyAnnexationProtocol::Result result =
      FamilyAnnexationProtocol::TryAnnex(target->familyId(), myId, /*showMergeUi=*/false,
                                         /*validateSchemeAcceptCond=*/true, keepActiveSchemeId, nullptr);
  // A failure without a reason of its own is given the general one here, since a Grant with no
  // refusal would read as success.
  if (!result.succeeded) return {result.refusal ? result.refusal : Refusal(FamilySchemeRuntime::CannotClaimTip)};
  return {std::nullopt,
          fmt::format("并入族人{}人，土地{}处，产业{}座", result.MemberCount, result.LandCount, result.IndustryCount)};
}

// The reward row and the target clan must both be found before the type is looked at. A reward
// type without a case here is refused, so a new type needs one before it can be claimed.
Grant GrantReward(int rewardId, FamilyId targetFamilyId, int keepActiveSchemeId) {
  const cfg::FamilySchemeReward* reward = Table<cfg::TbFamilySchemeReward>().GetOrDefault(rewardId);
  Family* target = FamilyManager::Instance().GetNpcFamily(targetFamilyId);
  if (reward == nullptr || target == nullptr) return {FamilySchemeRuntime::CannotClaimTip};
  switch (reward->RewardType) {
    case cfg::SchemeRewardType::吞并邻族:
      return GrantAnnexClan(target, keepActiveSchemeId);
    case cfg::SchemeRewardType::获得邻族空地:
      return GrantAdjacentEmptyLand(target);
    default:
      return {FamilySchemeRuntime::CannotClaimTip};
  }
}

}  // namespace

// SchemeCfg and TargetFamily may come out null when the lookups find nothing, so callers test them
// before use. Active points at the manager's own record, so the context must not be used once that
// record has been cleared.
FamilySchemeRuntimeContext FamilySchemeRuntime::BuildContext(cfg::SchemeLine line, msg::ActiveScheme* active) {
  FamilySchemeRuntimeContext ctx{.Line = line, .Active = active};
  if (active == nullptr) return ctx;
  ctx.SchemeCfg = Table<cfg::TbFamilyScheme>().GetOrDefault(active->scheme_id());
  ctx.TargetFamily = FamilyManager::Instance().GetNpcFamily(active->target_family_id());
  return ctx;
}

// The pointer reaches into the record itself, so a state set through it changes the scheme. If an
// order occurs twice, the first step with it is returned.
msg::SchemeStepProgress* FamilySchemeRuntime::FindStep(msg::ActiveScheme& active, int stepOrder) {
  for (msg::SchemeStepProgress& step : *active.mutable_steps()) {
    if (step.step_order() == stepOrder) return &step;
  }
  return nullptr;
}

// Compares orders instead of trusting positions, so gaps and closed steps do no harm: with orders
// 1, 2 and 3, where 2 was skipped, the step after 1 is 3. Zero serves both as nothing found yet
// and as none left, so step orders have to be 1 or more.
int FamilySchemeRuntime::FindNextStepOrder(const msg::ActiveScheme& active, int afterOrder) {
  int next = 0;
  for (const msg::SchemeStepProgress& step : active.steps()) {
    if (IsOpen(step) && step.step_order() > afterOrder && (next == 0 || step.step_order() < next)) {
      next = step.step_order();
    }
  }
  return next;
}

// Keeps the quests of the pool that suit the key role, then draws one by weight. With weights 3, 0
// and 2 the total is 5: rolls 1 to 3 take the first quest, rolls 4 and 5 the third, and the second
// cannot come up. An empty pool, or one where no quest suits the role, gives 0, which activation
// stores in the step as it is.
int FamilySchemeRuntime::PickQuestId(int poolId, RoleId keyRoleId) {
  const auto& pool = Table<cfg::TbFamilySchemeQuest>().GetDataListBypool_id(poolId);
  if (pool.empty()) return 0;
  // An id below 1 stands for no key role. The null is passed on to the filters, so that quests
  // without filters can still be picked.
  const RoleBasic* keyRole = keyRoleId >= 1 ? RoleManager::Instance().GetRole(keyRoleId) : nullptr;
  std::vector<const cfg::FamilySchemeQuest*> candidates;
  for (const cfg::FamilySchemeQuest* quest : pool) {
    if (FamilySchemeRolePickUtil::PassesRolePickFilters(keyRole, quest->RolePickFilters)) candidates.push_back(quest);
  }
  if (candidates.empty()) return 0;
  int total = 0;
  // A negative weight counts as 0. The second loop clamps in the same way, and has to, or its
  // running sum would not end at the total the roll was drawn from.
  for (const cfg::FamilySchemeQuest* quest : candidates) total += std::max(quest->Weight, 0);
  // Without a positive weight there is no range to roll in, so the first candidate is taken and no
  // random number is drawn.
  if (total < 1) return candidates.front()->Id;
  const int roll = GameRng::Range(1, total);
  int sum = 0;
  for (const cfg::FamilySchemeQuest* quest : candidates) {
    sum += std::max(quest->Weight, 0);
    if (sum >= roll) return quest->Id;
  }
  return candidates.back()->Id;
}

// A negative threshold means that the step is not skipped, and otherwise reaching it is enough: a
// threshold of 30 skips at 30 but not at 29. This is judged only when the scheme is taken up, so
// grace or infiltration gained later closes no step.
bool FamilySchemeRuntime::ShouldSkipAtActivate(cfg::SchemeLine line, const cfg::FamilySchemeStep& step, int grace,
                                               int infiltration) {
  if (step.SkipThreshold < 0) return false;
  if (line == cfg::SchemeLine::交好) return grace >= step.SkipThreshold;
  if (line == cfg::SchemeLine::阴谋) return infiltration >= step.SkipThreshold;
  return false;
}

// The war test comes first, so even a scheme already held against this clan does not open the line
// while the two are at war.
Refusal FamilySchemeRuntime::OpenLineRefusal(cfg::SchemeLine line, FamilyId targetFamilyId) {
  const bool grace = line == cfg::SchemeLine::交好;
  if (FamilyWarProtocol::HasActiveWar(FamilyManager::Instance().GetNpcFamily(targetFamilyId))) {
    return grace ? "与该族交战中，无法展开交好" : "与该族交战中，无法展开阴谋";
  }
  if (!Manager().IsSlotOccupied(line)) return std::nullopt;
  const msg::ActiveScheme* active = Manager().GetActive(line);
  if (active != nullptr && active->target_family_id() == targetFamilyId) return std::nullopt;
  return grace ? "当前正与其他世族进行交好谋划" : "当前正与其他世族进行阴谋谋划";
}

// TryActivateScheme leans on these tests: once they pass, it uses the scheme row and the target
// clan without testing them for null again.
Refusal FamilySchemeRuntime::ActivateRefusal(int schemeId, FamilyId targetFamilyId) {
  const cfg::FamilyScheme* row = Table<cfg::TbFamilyScheme>().GetOrDefault(schemeId);
  if (row == nullptr || row->OfferType == cfg::SchemeOfferType::None) return FamilySchemeQuery::CannotAcceptTip;
  if (row->Line != cfg::SchemeLine::交好 && row->Line != cfg::SchemeLine::阴谋)
    return FamilySchemeQuery::CannotAcceptTip;
  if (Manager().IsSlotOccupied(row->Line)) {
    return row->Line == cfg::SchemeLine::交好 ? "已有进行中的交好谋划" : "已有进行中的阴谋谋划";
  }
  Family* target = FamilyManager::Instance().GetNpcFamily(targetFamilyId);
  if (target == nullptr || target->Scheme() == nullptr || !FamilyClanLandGate::IsLandNearbyToMyFamily(targetFamilyId)) {
    return FamilySchemeQuery::CannotAcceptTip;
  }
  if (Refusal refusal = FamilySchemeQuery::AcceptRefusal(target, schemeId, CurrentTurn())) return refusal;
  // A scheme without steps would count as completed the moment it was stored, and its reward could
  // be claimed for nothing.
  if (Table<cfg::TbFamilySchemeStep>().GetDataListBygroup_id(row->StepGroupId).empty()) {
    return FamilySchemeQuery::CannotAcceptTip;
  }
  return std::nullopt;
}

bool FamilySchemeRuntime::TryActivateScheme(int schemeId, FamilyId targetFamilyId) {
  if (const Refusal refusal = ActivateRefusal(schemeId, targetFamilyId)) return Refuse(*refusal);
  const cfg::FamilyScheme* row = Table<cfg::TbFamilyScheme>().GetOrDefault(schemeId);
  Family* target = FamilyManager::Instance().GetNpcFamily(targetFamilyId);
  const int turn = CurrentTurn();
  std::vector<const cfg::FamilySchemeStep*> rows =
      Table<cfg::TbFamilySchemeStep>().GetDataListBygroup_id(row->StepGroupId);

  // Built as a local record and stored only when every step is filled in, so the slot does not
  // hold a half-made scheme.
  msg::ActiveScheme active;
  active.set_scheme_id(schemeId);
  active.set_target_family_id(targetFamilyId);
  active.set_activated_turn(turn);
  // Zero stands for no time limit. A scheme taken up in turn 10 with 5 turns to run gets 15, and
  // lapses at the start of turn 15 if it is still running.
  active.set_expire_turn(row->InstanceExpireTurns >= 1 ? turn + row->InstanceExpireTurns : 0);
  active.set_state(::FamilyScheme::ACTIVE_SCHEME_RUNNING);

  const int grace = target->grace();
  const int infiltration = target->infiltration();
  // Key roles and quests are drawn inside the loop, so this order also decides the order of the
  // random draws. Rows with equal orders keep their table order, and the sort works on a copy of
  // the list.
  std::ranges::stable_sort(rows, {}, &cfg::FamilySchemeStep::Order);
  for (const cfg::FamilySchemeStep* stepRow : rows) {
    // Resolved separately for each step, so two steps that ask for a random adult may name
    // different people. Steps about to be skipped go through the same draws.
    const RoleId keyRoleId = FamilySchemeRoleResolver::ResolveKeyRoleId(target, stepRow);
    const int questId = PickQuestId(stepRow->QuestPoolId, keyRoleId);
    msg::SchemeStepProgress* step = active.add_steps();
    step->set_step_order(stepRow->Order);
    step->set_key_role_id(keyRoleId);
    step->set_quest_id(questId);
    step->set_state(ShouldSkipAtActivate(row->Line, *stepRow, grace, infiltration)
                        ? ::FamilyScheme::SCHEME_STEP_SKIPPED
                        : ::FamilyScheme::SCHEME_STEP_PENDING);
  }
  active.set_current_step_order(FindNextStepOrder(active, 0));
  // Zero means that no step is open, as when the clan's grace already reaches each threshold. The
  // reward can then be claimed at once.
  if (active.current_step_order() == 0) active.set_state(::FamilyScheme::ACTIVE_SCHEME_COMPLETED);
  Manager().SetActive(row->Line, active);
  return true;
}

// The common gate for commands on the current step. After true, the step, the target clan and the
// scheme row are not null; the state of the step is left for the caller to test. After false, ctx
// may be partly filled and must not be used.
bool FamilySchemeRuntime::TryGetRunningContext(cfg::SchemeLine line, FamilySchemeRuntimeContext& ctx,
                                               msg::SchemeStepProgress*& step) {
  msg::ActiveScheme* active = Manager().MutableActive(line);
  if (!FamilySchemeManager::IsSlotOccupied(active) || active->state() != ::FamilyScheme::ACTIVE_SCHEME_RUNNING)
    return false;
  ctx = BuildContext(line, active);
  if (ctx.TargetFamily == nullptr || ctx.SchemeCfg == nullptr) return false;
  step = FindStep(*active, active->current_step_order());
  return step != nullptr;
}

bool FamilySchemeRuntime::TryAcceptStepQuest(cfg::SchemeLine line) {
  FamilySchemeRuntimeContext ctx;
  msg::SchemeStepProgress* step = nullptr;
  if (!TryGetRunningContext(line, ctx, step) || step->state() != ::FamilyScheme::SCHEME_STEP_PENDING) {
    return Refuse(kCannotAccept);
  }
  const cfg::FamilySchemeQuest* quest = QuestOf(*step);
  const IFamilySchemeQuestHandler* handler = HandlerOf(quest);
  // The handler has to agree before the state changes. When it declines, the step stays pending
  // and can be accepted again later.
  if (handler == nullptr || !handler->OnAccept(ctx, *step, *quest)) return Refuse(kCannotAccept);
  step->set_state(::FamilyScheme::SCHEME_STEP_IN_PROGRESS);
  return true;
}

// TryCompleteStep starts with this same check, so the screen and the command go by the same rules.
Refusal FamilySchemeRuntime::CompleteStepRefusal(cfg::SchemeLine line) {
  FamilySchemeRuntimeContext ctx;
  msg::SchemeStepProgress* step = nullptr;
  if (!TryGetRunningContext(line, ctx, step) || step->state() != ::FamilyScheme::SCHEME_STEP_IN_PROGRESS) {
    return SubmitFailedTip;
  }
  const cfg::FamilySchemeQuest* quest = QuestOf(*step);
  const IFamilySchemeQuestHandler* handler = HandlerOf(quest);
  if (handler == nullptr) return SubmitFailedTip;
  return handler->CompleteRefusal(ctx, *step, *quest);
}

bool FamilySchemeRuntime::TryCompleteStep(cfg::SchemeLine line) {
  if (const Refusal refusal = CompleteStepRefusal(line)) return Refuse(*refusal);
  FamilySchemeRuntimeContext ctx;
  msg::SchemeStepProgress* step = nullptr;
  // The result needs no test, because the check above went through the same gate and also found a
  // quest and a handler for the step.
  TryGetRunningContext(line, ctx, step);
  const cfg::FamilySchemeQuest* quest = QuestOf(*step);
  const IFamilySchemeQuestHandler* handler = HandlerOf(quest);
  if (!handler->TryComplete(ctx, *step, *quest)) return Refuse(SubmitFailedTip);

  step->set_state(::FamilyScheme::SCHEME_STEP_SUCCEEDED);
  handler->ClearBubble(ctx, *step);
  // Copied now because the step and ctx must not be touched after the clan's grace or infiltration
  // has changed.
  const int order = step->step_order();
  const FamilyId targetId = ctx.TargetFamily->familyId();
  if (line == cfg::SchemeLine::交好) FamilyProtocol::ModifyGrace(targetId, FamilySchemeDefines::StepCompleteGraceDelta);
  if (line == cfg::SchemeLine::阴谋) {
    FamilyProtocol::ModifyInfiltration(targetId, FamilySchemeDefines::StepCompleteInfiltrationDelta);
  }

  // A published clan change may have run anything; find the record again.
  msg::ActiveScheme* active = Manager().MutableActive(line);
  // The scheme was ended in the meantime. The deed has been handed in all the same, so this is
  // still a success.
  if (active == nullptr) return true;
  const int next = FindNextStepOrder(*active, order);
  if (next == 0) {
    // The current step order stays on the last step; the state alone tells that the work is over
    // and the reward can be claimed.
    active->set_state(::FamilyScheme::ACTIVE_SCHEME_COMPLETED);
  } else {
    active->set_current_step_order(next);
  }
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  return true;
}

std::optional<std::string> FamilySchemeRuntime::TryClaimReward(cfg::SchemeLine line) {
  const msg::ActiveScheme* active = Manager().GetActive(line);
  const bool completed =
      FamilySchemeManager::IsSlotOccupied(active) && active->state() == ::FamilyScheme::ACTIVE_SCHEME_COMPLETED;
  const cfg::FamilyScheme* row = completed ? Table<cfg::TbFamilyScheme>().GetOrDefault(active->scheme_id()) : nullptr;
  const FamilyId targetId = completed ? active->target_family_id() : 0;
  if (row == nullptr || FamilyManager::Instance().GetNpcFamily(targetId) == nullptr) {
    Refuse(CannotClaimTip);
    return std::nullopt;
  }
  // Taken before the grant, which may reach the schemes held against this clan; the record is not
  // read again after this.
  const int schemeId = active->scheme_id();

  const Grant grant = GrantReward(row->RewardId, targetId, schemeId);
  // A refused reward leaves the slot as it was, so a player stopped by the plot limit can claim
  // again once there is room.
  if (grant.refusal) {
    Refuse(*grant.refusal);
    return std::nullopt;
  }
  std::string tip = grant.text.empty() ? FamilySchemeUIUtil::FormatGrantedRewardTip(row->RewardId) : grant.text;
  // The clan is looked up again here because the grant may have absorbed it, which would leave an
  // earlier pointer stale.
  FamilySchemeAnnualRefreshPass::RecordSchemeEnded(FamilyManager::Instance().GetNpcFamily(targetId), schemeId,
                                                   CurrentTurn());
  Manager().ClearActive(line);
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_REWARD_KEY, 1);
  return tip;
}

// Goes through the steps whatever their state, and passes over those whose quest has no handler.
void FamilySchemeRuntime::ClearAllBubbles(const FamilySchemeRuntimeContext& ctx) {
  if (ctx.Active == nullptr) return;
  for (msg::SchemeStepProgress& step : *ctx.Active->mutable_steps()) {
    if (const IFamilySchemeQuestHandler* handler = HandlerOf(QuestOf(step))) handler->ClearBubble(ctx, step);
  }
}

// The one way out for abandoned schemes. The news and the bubbles draw on the record, so the slot
// is cleared last; after that neither active nor ctx may be used. The dead role's id matters only
// for KeyRoleDead, and other callers pass 0.
void FamilySchemeRuntime::AbandonActive(cfg::SchemeLine line, SchemeAbandonReason reason, RoleId deadRoleId) {
  msg::ActiveScheme* active = Manager().MutableActive(line);
  if (active == nullptr) return;
  const FamilySchemeRuntimeContext ctx = BuildContext(line, active);
  const FamilyId targetId = active->target_family_id();
  const int schemeId = active->scheme_id();
  const std::string name = ctx.SchemeCfg != nullptr ? ctx.SchemeCfg->Name : std::string();
  auto& news = JoyfulNewsManager::Instance();
  switch (reason) {
    case SchemeAbandonReason::WarDeclared:
      news.TryAddSchemeWarAbortBrief(targetId, name);
      break;
    case SchemeAbandonReason::KeyRoleDead:
      news.TryAddSchemeKeyRoleDeadBrief(deadRoleId, targetId);
      break;
    case SchemeAbandonReason::Expired:
      news.TryAddSchemeExpiredBrief(targetId, name);
      break;
    // Writes no news. Besides the player's own choice, it covers a war declared without a brief
    // and a clan about to be absorbed.
    case SchemeAbandonReason::Manual:
      break;
  }
  ClearAllBubbles(ctx);
  FamilySchemeAnnualRefreshPass::RecordSchemeEnded(FamilyManager::Instance().GetNpcFamily(targetId), schemeId,
                                                   CurrentTurn());
  Manager().ClearActive(line);
}

// A completed scheme can be given up too, and its unclaimed reward goes with it.
bool FamilySchemeRuntime::TryAbandonScheme(cfg::SchemeLine line) {
  const msg::ActiveScheme* active = Manager().GetActive(line);
  if (!FamilySchemeManager::IsSlotOccupied(active)) return Refuse(kCannotAbandon);
  if (active->state() != ::FamilyScheme::ACTIVE_SCHEME_RUNNING &&
      active->state() != ::FamilyScheme::ACTIVE_SCHEME_COMPLETED)
    return Refuse(kCannotAbandon);
  AbandonActive(line, SchemeAbandonReason::Manual, 0);
  AudioEngine::Instance().PlayOneShotSFX(GlobalDefines::AUDIO_SFX_FAIL_KEY, 1);
  return true;
}

void FamilySchemeRuntime::OnTurnStart() {
  const int turn = CurrentTurn();
  for (const cfg::SchemeLine line : kLines) CheckPassiveAbandon(line, turn);
}

// Applies to running schemes only, so a completed one can wait for its claim past the expire turn.
// Expiry is tested before deaths: a scheme that meets both in one turn is reported as expired.
void FamilySchemeRuntime::CheckPassiveAbandon(cfg::SchemeLine line, int turn) {
  const msg::ActiveScheme* active = Manager().GetActive(line);
  if (!FamilySchemeManager::IsSlotOccupied(active) || active->state() != ::FamilyScheme::ACTIVE_SCHEME_RUNNING) return;
  if (active->expire_turn() > 0 && turn >= active->expire_turn()) {
    return AbandonActive(line, SchemeAbandonReason::Expired, 0);
  }
  for (const msg::SchemeStepProgress& step : active->steps()) {
    // Looks at each open step and not just the current one, so the death of a key role needed
    // later ends the scheme now.
    if (!IsOpen(step) || step.key_role_id() < 1) continue;
    const RoleBasic* keyRole = RoleManager::Instance().GetRole(step.key_role_id());
    if (keyRole == nullptr || keyRole->isDead()) {
      // The return must follow directly, since the loop walks the steps of the record that this
      // call clears. A role that can no longer be found is treated as dead.
      return AbandonActive(line, SchemeAbandonReason::KeyRoleDead, step.key_role_id());
    }
  }
}

// The state is not compared, so a completed scheme whose reward is still unclaimed ends with the
// others against this clan.
bool FamilySchemeRuntime::AbandonActiveSchemesOnWarDeclared(FamilyId targetFamilyId, bool writeBrief) {
  bool ended = false;
  for (const cfg::SchemeLine line : kLines) {
    const msg::ActiveScheme* active = Manager().GetActive(line);
    if (!FamilySchemeManager::IsSlotOccupied(active) || active->target_family_id() != targetFamilyId) continue;
    AbandonActive(line, writeBrief ? SchemeAbandonReason::WarDeclared : SchemeAbandonReason::Manual, 0);
    ended = true;
  }
  return ended;
}

void FamilySchemeRuntime::AbandonActiveSchemesTargetingFamily(FamilyId targetFamilyId,
                                                              std::optional<int> keepSchemeId) {
  for (const cfg::SchemeLine line : kLines) {
    msg::ActiveScheme* active = Manager().MutableActive(line);
    if (!FamilySchemeManager::IsSlotOccupied(active) || active->target_family_id() != targetFamilyId) continue;
    // The kept scheme stays in its slot because its reward is being claimed; TryClaimReward
    // records its end and clears the slot after the grant.
    if (keepSchemeId.has_value() && *keepSchemeId == active->scheme_id()) {
      ClearAllBubbles(BuildContext(line, active));
    } else {
      AbandonActive(line, SchemeAbandonReason::Manual, 0);
    }
  }
}

// Finds the step by the given order, which need not be the current one, but it must be in
// progress. The early exits return false without showing a tip.
bool FamilySchemeRuntime::TryClickBubble(cfg::SchemeLine line, int stepOrder) {
  msg::ActiveScheme* active = Manager().MutableActive(line);
  if (!FamilySchemeManager::IsSlotOccupied(active) || active->state() != ::FamilyScheme::ACTIVE_SCHEME_RUNNING)
    return false;
  msg::SchemeStepProgress* step = FindStep(*active, stepOrder);
  if (step == nullptr || step->state() != ::FamilyScheme::SCHEME_STEP_IN_PROGRESS) return false;
  const cfg::FamilySchemeQuest* quest = QuestOf(*step);
  if (quest == nullptr || quest->QuestKind != cfg::SchemeQuestKind::交物) return false;
  // The click belongs to the submit handler alone and not to the common interface, hence the cast;
  // a handler of another type gives null and the click is declined.
  const auto* handler =
      dynamic_cast<const FamilySchemeSubmitItemQuestHandler*>(FamilySchemeQuestRegistry::Get(quest->QuestKind));
  if (handler == nullptr) return false;
  return handler->TryClickBubble(BuildContext(line, active), *step, *quest);
}

}  // namespace qelmara
