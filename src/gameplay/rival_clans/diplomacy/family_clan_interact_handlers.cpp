/*
 * Carries out the player's interactions with a rival clan, paid for in grace or in infiltration.
 * TryExecute finds the handler by id, and LineHandler::Execute takes it through a fixed order:
 * row, clan, conditions and cost, Prepare, spending, Apply, then sound and tip. The subclasses
 * supply the effect and any refusal of their own. FamilyChangeBehaviorUtil finds the aims a clan
 * could switch to, both for the check beforehand and for the draw itself, and its calls share one
 * buffer.
 */
#include "gameplay/rival_clans/diplomacy/family_clan_interact_handlers.h"

#include <fmt/format.h>

#include "config/config_table.h"
#include "config/tables/tb_family_grace_interact.h"
#include "config/tables/tb_family_infiltration_interact.h"
#include "core/audio/audio_engine.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/rival_clans/development/npc_clan_build_actions.h"
#include "gameplay/rival_clans/diplomacy/family_clan_interact_cond_util.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"

namespace qelmara {
namespace {

using Util = FamilyClanInteractCondUtil;
constexpr int kStep = 10;
constexpr char kNoOtherAimTip[] = "对方暂无可改的其他重心";

// The steps every interaction shares: its row, its clan, its conditions and cost, the spending, the effect and the
// success tip. A subclass gives the effect and may refuse at its last moment.
class LineHandler : public IFamilyClanInteractHandler {
 public:
  Refusal RuntimeRefusal(const Family*) const override { return std::nullopt; }

  bool Execute(FamilyId familyId) const override {
    Row row;
    if (!FindRow(row)) return false;
    const Family* clan = FamilyManager::Instance().GetNpcFamily(familyId);
    if (clan == nullptr) return false;
    // The cost falls on one line and the other gets 0, which the checks take as free.
    const int infiltrationCost = IsGraceLine() ? 0 : row.cost;
    const int graceCost = IsGraceLine() ? row.cost : 0;
    if (!Util::CanExecute(clan, *row.conds, infiltrationCost, graceCost, this)) {
      // InteractRefusal asks the handler anew, and one whose test draws may answer differently.
      // The attempt is refused whatever it returns.
      return Refuse(Util::InteractRefusal(clan, *row.conds, infiltrationCost, graceCost, this).value_or(""));
    }
    // The last point at which stopping costs nothing. A subclass with a reason to refuse has to
    // give it here or in RuntimeRefusal, because Apply runs after the payment.
    if (const Refusal refusal = Prepare(familyId)) return Refuse(*refusal);
    if (row.cost > 0) {
      if (IsGraceLine()) {
        FamilyProtocol::ModifyGrace(familyId, -row.cost);
      } else {
        FamilyProtocol::ModifyInfiltration(familyId, -row.cost);
      }
    }
    std::string success;
    if (!Apply(familyId, row.name, success)) return false;
    PlayRewardSound();
    ShowTips(success);
    return true;
  }

 protected:
  struct Row {
    std::string name;
    int cost = 0;
    // Points into the config table's row, not to a copy, so a Row must not outlive that table's
    // data.
    const std::vector<cfg::FamInteractTriggerCond>* conds = nullptr;
  };

  virtual bool IsGraceLine() const = 0;
  // Before anything is spent; a refusal stops it.
  virtual Refusal Prepare(FamilyId) const { return std::nullopt; }
  // After spending; gives the success tip.
  virtual bool Apply(FamilyId familyId, const std::string& name, std::string& success) const = 0;

 private:
  // The line decides which table is searched for the id and which cost column is read. On a miss,
  // row is left as it was.
  bool FindRow(Row& row) const {
    if (IsGraceLine()) {
      const auto* found = Table<cfg::TbFamilyGraceInteract>().GetOrDefault(InteractId());
      if (found == nullptr) return false;
      row = {found->Name, found->ConsumeGrace, &found->TriggerCond};
    } else {
      const auto* found = Table<cfg::TbFamilyInfiltrationInteract>().GetOrDefault(InteractId());
      if (found == nullptr) return false;
      row = {found->Name, found->ConsumeInfiltration, &found->TriggerCond};
    }
    return true;
  }
};

// Moves one of the clan's standings by a step: harmony or decadence, up or down.
class StandingStepHandler final : public LineHandler {
 public:
  using Modify = bool (*)(FamilyId, int, bool);
  StandingStepHandler(int interactId, bool graceLine, Modify modify, const char* standing, int delta)
      : interactId_(interactId), graceLine_(graceLine), modify_(modify), standing_(standing), delta_(delta) {}
  int InteractId() const override { return interactId_; }

 private:
  bool IsGraceLine() const override { return graceLine_; }
  bool Apply(FamilyId id, const std::string& name, std::string& success) const override {
    modify_(id, delta_, /*publishEvent=*/true);
    // The tip always shows the sign: a delta of 10 reads "+10", one of -10 reads "-10".
    success = fmt::format("{}成功，{} {:+}", name, standing_, delta_);
    return true;
  }

  int interactId_;
  bool graceLine_;
  Modify modify_;
  const char* standing_;
  int delta_;
};

// Spends infiltration to obtain a casus belli for a border conflict.
class InfiltrationBorderConflictHandler final : public LineHandler {
 public:
  int InteractId() const override { return Util::InfiltrationInteractBorderConflictId; }
  Refusal RuntimeRefusal(const Family* clan) const override {
    // 0 means that none is held. One of any war type blocks the interaction, not just the border
    // conflict kind.
    if (FamilyWarProtocol::GetCasusBelliWarTypeId(clan) == 0) return std::nullopt;
    return "已有合法借口";
  }

 private:
  bool IsGraceLine() const override { return false; }
  bool Apply(FamilyId id, const std::string& name, std::string& success) const override {
    if (!FamilyWarProtocol::TryGrantCasusBelli(id, FamilyWarDefines::WarType_边界冲突)) return false;
    success = name + "成功，已取得合法借口";
    return true;
  }
};

class GraceProposeBonusHandler final : public LineHandler {
 public:
  int InteractId() const override { return Util::GraceInteractProposeBonusId; }

 private:
  bool IsGraceLine() const override { return true; }
  bool Apply(FamilyId id, const std::string& name, std::string& success) const override {
    FamilyProtocol::AddProposeBonus(id, 1);
    success = name + "成功，求亲加成库存 +1";
    return true;
  }
};

// Spends grace to turn the clan to another aim, drawn at random. The player does not choose it and
// learns it from the success tip.
class GraceChangeBehaviorHandler final : public LineHandler {
 public:
  int InteractId() const override { return Util::GraceInteractChangeBehaviorId; }
  // Lets the check refuse before Execute gets as far as Prepare. Prepare collects the candidates
  // afresh and can still refuse after this has passed.
  Refusal RuntimeRefusal(const Family* clan) const override {
    return FamilyChangeBehaviorUtil::NoAlternativeRefusal(clan);
  }

 private:
  bool IsGraceLine() const override { return true; }
  // The new aim is drawn before the grace is spent, so that a clan with none left costs nothing.
  Refusal Prepare(FamilyId id) const override {
    picked_ = cfg::FamilyBehavior::None;
    if (FamilyChangeBehaviorUtil::TryPickRandomBehavior(FamilyManager::Instance().GetNpcFamily(id), picked_)) {
      return std::nullopt;
    }
    return kNoOtherAimTip;
  }
  bool Apply(FamilyId id, const std::string& name, std::string& success) const override {
    FamilyProtocol::SetNpcCurrentBehavior(id, picked_);
    success = fmt::format("{}成功，重心改为「{}」", name, cfg::ToString(picked_));
    return true;
  }

  // Carries the drawn aim from Prepare to Apply, and is mutable because both are const. The
  // registered handler is reused for every execution, so the value means something only within one
  // Execute call.
  mutable cfg::FamilyBehavior picked_ = cfg::FamilyBehavior::None;
};

}  // namespace

// Takes ownership. A second handler with the same id replaces the first and destroys it, which
// invalidates pointers obtained from GetHandler.
void FamilyClanInteractActions::Register(std::unique_ptr<IFamilyClanInteractHandler> handler) {
  if (handler == nullptr) return;
  const int id = handler->InteractId();
  handlerMap_[id] = std::move(handler);
}

// The map keeps ownership of the handler returned; null means that the id is not registered.
const IFamilyClanInteractHandler* FamilyClanInteractActions::GetHandler(int interactId) const {
  const auto found = handlerMap_.find(interactId);
  return found != handlerMap_.end() ? found->second.get() : nullptr;
}

bool FamilyClanInteractActions::TryExecute(int interactId, FamilyId familyId) const {
  const IFamilyClanInteractHandler* handler = GetHandler(interactId);
  if (handler == nullptr) return Refuse("该行为尚未实装");
  return handler->Execute(familyId);
}

// Grace pays for the helpful direction, harmony up and decadence down; the infiltration line
// registers the same two steps with opposite signs.
FamilyGraceInteractActions::FamilyGraceInteractActions() {
  Register(std::make_unique<GraceProposeBonusHandler>());
  Register(std::make_unique<GraceChangeBehaviorHandler>());
  Register(std::make_unique<StandingStepHandler>(Util::GraceInteractHarmonyBoostId, true,
                                                 &FamilyProtocol::ModifyHarmony, "和谐", kStep));
  Register(std::make_unique<StandingStepHandler>(Util::GraceInteractDecadenceReduceId, true,
                                                 &FamilyProtocol::ModifyDecadence, "奢靡", -kStep));
}

FamilyInfiltrationInteractActions::FamilyInfiltrationInteractActions() {
  Register(std::make_unique<StandingStepHandler>(Util::InfiltrationInteractHarmonyReduceId, false,
                                                 &FamilyProtocol::ModifyHarmony, "和谐", -kStep));
  Register(std::make_unique<StandingStepHandler>(Util::InfiltrationInteractDecadenceBoostId, false,
                                                 &FamilyProtocol::ModifyDecadence, "奢靡", kStep));
  Register(std::make_unique<InfiltrationBorderConflictHandler>());
}

// One list reused by all callers, so a later collection overwrites the earlier result and nobody
// may hold on to it. It is deliberately never deleted, which keeps it usable while other statics
// are being destroyed.
std::vector<cfg::FamilyBehavior>& FamilyChangeBehaviorUtil::CandidateBuffer() {
  static auto* const buffer = new std::vector<cfg::FamilyBehavior>;
  return *buffer;
}

void FamilyChangeBehaviorUtil::CollectCandidates(const Family* clan, std::vector<cfg::FamilyBehavior>& output) {
  // Cleared before the clan is tested, so a missing clan yields an empty list and not the previous
  // clan's candidates.
  output.clear();
  if (clan == nullptr || clan->Npc() == nullptr) return;
  const cfg::FamilyBehavior current = clan->Npc()->CurrentBehavior();
  for (const cfg::FamilyBehavior behavior : NpcClanBuildActions::AllBehaviorList()) {
    // Offering the current aim would let the player pay for no change.
    if (behavior == current) continue;
    if (NpcClanBuildActions::HasAnyValidTarget(clan, behavior)) output.push_back(behavior);
  }
}

Refusal FamilyChangeBehaviorUtil::NoAlternativeRefusal(const Family* clan) {
  if (clan == nullptr || clan->Npc() == nullptr) return Util::NoClanTip;
  // Only whether the list is empty matters here; the draw later builds its own.
  CollectCandidates(clan, CandidateBuffer());
  if (CandidateBuffer().empty()) return kNoOtherAimTip;
  return std::nullopt;
}

// Each candidate is equally likely, unlike the yearly choice, which weighs them by tradition. With
// three candidates the index is 0, 1 or 2. On failure behavior is None.
bool FamilyChangeBehaviorUtil::TryPickRandomBehavior(const Family* clan, cfg::FamilyBehavior& behavior) {
  behavior = cfg::FamilyBehavior::None;
  std::vector<cfg::FamilyBehavior>& candidates = CandidateBuffer();
  CollectCandidates(clan, candidates);
  if (candidates.empty()) return false;
  behavior = candidates[static_cast<std::size_t>(GameRng::RangeExclusive(0, static_cast<int>(candidates.size())))];
  return true;
}

}  // namespace qelmara
