// FamilyProtocol's family work: action points for copper and practice in an art.

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "base/rounding.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

bool CheckWork(RoleId roleId, cfg::AttrType art, int costAp) {
  if (costAp <= 0 || art == cfg::AttrType::None || art == cfg::AttrType::All) return Refuse("无法打工");
  const RoleBasic* worker = RoleManager::Instance().GetRole(roleId);
  if (worker == nullptr || worker->isDead()) return Refuse(FamilyProtocol::NoWorkerTip);
  if (!RoleManager::Instance().IsApEnough(costAp)) return Refuse(RoleProtocol::NoApTip);
  return true;
}

// The jobs that a work event's scene fits, by the art the job practises; an event not listed fits every job. A
// scribe is not set to guard the wall nor to carry the wine down to the cellar, and a hunter out in the hills is not
// about the storehouse when a bolt of silk goes missing. A scene that takes the worker for one who can read asks for
// some of the art: the host who hands over his books takes the worker for lettered, and the hands who beg for letters
// written home for one who writes well, as the letter of the same trade asks of a member out in the world.
struct WorkEventFit {
  int graphId;
  std::initializer_list<cfg::AttrType> arts;
  cfg::AttrType needArt = cfg::AttrType::None;
  int needValue = 0;
};
const WorkEventFit kWorkEventFits[] = {
    {21016, {cfg::AttrType::礼, cfg::AttrType::乐, cfg::AttrType::御, cfg::AttrType::书, cfg::AttrType::数}},
    {21018, {cfg::AttrType::数, cfg::AttrType::书}, cfg::AttrType::书, 3},
    {21019, {cfg::AttrType::射, cfg::AttrType::御}},
    {21020, {cfg::AttrType::书, cfg::AttrType::数, cfg::AttrType::礼}, cfg::AttrType::书, 4},
    {21021, {cfg::AttrType::射, cfg::AttrType::御}},
    {21022, {cfg::AttrType::数, cfg::AttrType::礼}},
};

bool FitsJob(int graphId, cfg::AttrType art, const RoleBasic& worker) {
  for (const WorkEventFit& fit : kWorkEventFits) {
    if (fit.graphId != graphId) continue;
    if (fit.needValue > 0 && worker.GetAttr(fit.needArt) < fit.needValue) return false;
    return art == cfg::AttrType::None || std::ranges::find(fit.arts, art) != fit.arts.end();
  }
  return true;
}

}  // namespace

std::optional<FamilyWorkGain> FamilyProtocol::DoFamilyWork(RoleId roleId, cfg::AttrType art, int costAp) {
  if (!CheckWork(roleId, art, costAp)) return std::nullopt;

  // Saturating, since a damaged slot can hold action points at the integer limit.
  const int practice = SaturatingMultiply(costAp, GlobalDefines::打工经验每点行动力);
  // The worker's traits scale the practice; report what is added, as the screen's preview shows it.
  const FamilyWorkGain gain{
      .copperGain = SaturatingMultiply(costAp, GlobalDefines::打工铜币每点行动力),
      .expGain = RoleManager::Instance().GetRole(roleId)->CalcTraitAdjustedExpGain(art, practice)};
  RoleProtocol::ModifyAP(-costAp);
  RoleProtocol::AddAttrExp(roleId, art, practice);
  ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, gain.copperGain);
  PlayRewardSound();
  TryTriggerWorkSuddenEvent(roleId, costAp, art);
  return gain;
}

void FamilyProtocol::TryTriggerWorkSuddenEvent(RoleId workerRoleId, int costAp, cfg::AttrType art) {
  if (workerRoleId == 0 || costAp <= 0) return;
  // A certain event still takes its draw.
  if (GameRng::Range(1, 100) > SaturatingMultiply(costAp, GlobalDefines::打工触发突发事件每点AP概率)) return;

  const RoleBasic* worker = RoleManager::Instance().GetRole(workerRoleId);
  if (worker == nullptr) return;
  const FamilyManager& families = FamilyManager::Instance();
  const auto& neighbors = families.GetNearbyFamilies(families.myFamilyId());
  if (neighbors.empty()) return;
  const FamilyId neighborId = GameRng::Pick(neighbors);
  if (families.GetFamily(neighborId) == nullptr) return;

  std::vector<int> fitting;
  for (const int graphId : GlobalDefines::打工触发突发事件GraphIds) {
    if (FitsJob(graphId, art, *worker)) fitting.push_back(graphId);
  }
  const int graphId = GameRng::Pick(fitting);
  GameEventActivationContext context;
  context.FamilyId1 = neighborId;
  context.OptionParticipant1 = workerRoleId;
  GameEventManager::Instance().TryActivateAndShowUI(graphId, context);
}

}  // namespace qelmara
