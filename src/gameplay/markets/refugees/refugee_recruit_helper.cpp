/*
 * Makes the people of a refugee household and moves them into a family. Settling runs in a fixed
 * order: draft, registration of each member, marriages, the servant branch's entry, joining the
 * family, and last the marking of branches. Draft and registered members are linked by pointers
 * into the role manager's records, which the marriages then use. A failure while members are being
 * made removes those already registered, before any family is touched.
 */
#include "gameplay/markets/refugees/refugee_recruit_helper.h"

#include "base/ordered.h"
#include "base/ranges.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/markets/refugees/refugee_household_draft.h"
#include "gameplay/newgame/guide_defines.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

// People who are registered but belong to no family yet.
struct Newcomers {
  RoleList members;
  // Zero until the first member who did not marry in has opened the book; it stays zero if
  // everybody married in.
  int sharedBookId = 0;
};

bool IsStewardGuideRunning() {
  const GuideManager& guides = GuideManager::Instance();
  return guides.IsRunning() && guides.RunningGuideId() == GuideDefines::Guide_应聘管事;
}

// Registers one member. Those who did not marry in share one genealogy book, opened under the
// first one's id and the household's surname; somebody who married in is not put into it.
bool TryCreateMember(RefugeeHouseholdDraft& draft, const cfg::RefugeeMemberSlot& slot, Newcomers& newcomers) {
  msg::RoleInfo record = RoleCreateGenerator::Generate(draft.BuildContext(slot));
  if (!RefugeeHouseholdCore::IsMarriedIn(slot)) {
    if (newcomers.sharedBookId == 0) {
      const GenealogyBook* book = GenealogyManager::Instance().Create(record.id(), draft.surname());
      // This leaves before AddRole, so the caller has only the earlier members to remove.
      if (book == nullptr) return false;
      newcomers.sharedBookId = book->id();
    }
    record.mutable_identity()->set_genealogy_id(newcomers.sharedBookId);
  }
  RoleBasic* member = RoleManager::Instance().AddRole(std::move(record));
  // The draft must get the manager's record, not the local one, which has been moved from and ends
  // with this call. Later children link to their parents through this pointer.
  draft.AddMember(slot, member->MainInfo());
  newcomers.members.push_back(member);
  return true;
}

std::optional<Newcomers> TryCreateMembers(RefugeeHouseholdDraft& draft) {
  Newcomers newcomers;
  for (const auto* slot : draft.orderedSlots()) {
    if (TryCreateMember(draft, *slot, newcomers)) continue;
    for (const RoleBasic* member : newcomers.members) RoleManager::Instance().RemoveRole(member->id());
    return std::nullopt;
  }
  return newcomers;
}

// Each role holds its own partner, so the marriage is written on both sides.
void MarryCouples(const RefugeeHouseholdDraft& draft) {
  const RoleManager& roles = RoleManager::Instance();
  for (const auto& [husband, wife] : draft.CollectCouples()) {
    roles.GetRole(husband->id())->SetPrimaryPartner(wife->id(), MarriageForm::TakeWife, 0);
    roles.GetRole(wife->id())->SetPrimaryPartner(husband->id(), MarriageForm::TakeWife, 0);
  }
}

// Reads the branches that the members ended up in, so it has to run after they have joined. The
// dead and those with branch 0 are passed over, and the set lets a branch shared by several
// members be marked once.
void MarkSettledHouseholdAsServant(const RoleList& members, Family* family) {
  OrderedSet<int> factionIds;
  for (const RoleBasic* member : members) {
    if (!member->isDead() && member->factionId() != 0) factionIds.insert(member->factionId());
  }
  for (const int id : factionIds) FamilyFactionHelper::TryMarkAsServantFaction(id, family);
}

}  // namespace

const cfg::RefugeeHousehold* RefugeeRecruitHelper::TryPickHousehold() {
  if (IsStewardGuideRunning())
    return Table<cfg::TbRefugeeHousehold>().GetOrDefault(GuideDefines::GuideRefugeeHouseholdId);
  return RefugeeHouseholdCore::PickWeightedHousehold();
}

std::optional<SettledHousehold> RefugeeRecruitHelper::TrySettle(int householdId) {
  return TrySettle(FamilyManager::Instance().myFamily(), householdId, true);
}

std::optional<SettledHousehold> RefugeeRecruitHelper::TrySettle(Family* family, int householdId,
                                                                bool applyRecruitSideEffects) {
  if (family == nullptr || family->IsDestroyed() || householdId == 0) return std::nullopt;
  // During the guide the taste is fixed, so the draft does not draw one from the world's stream.
  const auto taste = IsStewardGuideRunning() ? std::optional(GlobalDefines::特质_喜爱鲜鱼) : std::nullopt;
  auto draft = RefugeeHouseholdDraft::TryCreate(householdId, GameRng::World(), taste);
  const auto newcomers = draft ? TryCreateMembers(*draft) : std::nullopt;
  if (!newcomers) return std::nullopt;

  // Before they join, so that a wife follows her husband into his branch.
  MarryCouples(*draft);
  // The entry is made before the loop below, so the book already has its servant branch when the
  // members join. Without a shared book there is nothing to enter.
  if (family->IsPlayer() && newcomers->sharedBookId != 0) {
    FamilyFactionHelper::EnsureFactionEntry(family, newcomers->sharedBookId, FamilyFactionKind::Servant);
  }
  for (RoleBasic* member : newcomers->members) {
    member->SetFamily(family->familyId());
    // Joining is unconditional; only the favour and the chronicle line depend on the flag.
    if (!applyRecruitSideEffects) continue;
    RoleProtocol::ApplyFavorModifier(member->id(), GlobalDefines::角色好感_收留流民);
    RoleChronicleService::PushRefugeeSettled(member->id());
  }
  if (family->IsPlayer()) MarkSettledHouseholdAsServant(newcomers->members, family);
  return SettledHousehold{CountOf(newcomers->members), draft->surname()};
}

}  // namespace qelmara
