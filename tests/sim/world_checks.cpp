/*
 * Looks the whole world over for broken rules and gathers a line of text for each one found.
 * CheckWorld hands one list through the checks, which read the managers' singletons and add to it.
 * Most of them compare two sides of the same fact, such as a building's leader and that person's
 * own duty, and report where the sides part. The check of family links reads full records, the
 * sealed dead among them, through Records, which keeps its unpacked copies from one run to the
 * next. Apart from these, a text search finds template slots that were never filled.
 */
#include "sim/world_checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

#include "base/cell.h"
#include "base/ranges.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/buildings/school/build_school.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/role.h"
#include "persistence/encoding/sealed_dead_roles.h"

namespace qelmara {
namespace {

using Problems = std::vector<std::string>;

std::string Who(const RoleBasic& role) { return fmt::format("{} ({})", role.fullName(), role.id()); }

bool Contains(std::span<const RoleId> ids, RoleId id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// An end turn of 0 marks a bond that still holds. A record of partner 7 that ended in turn 12
// gives false on its own, and true once a second record of 7 with end turn 0 stands beside it.
bool HasOpenRecordWith(const msg::RoleInfo& record, RoleId partnerId) {
  const auto& partners = record.social().partner_list();
  return std::any_of(partners.begin(), partners.end(), [&](const msg::PartnerRecord& partner) {
    return partner.partner_id() == partnerId && partner.end_turn() == 0;
  });
}

// Everyone's record as the checks read it, leaving no note of a read: a save leaves in their block the dead whom
// nobody read since the one before, and checks that read everyone would keep every dead person out of the blocks, as
// no game does. The dead left in their blocks are read as copies, which are kept from year to year while their block
// lives, since a block's bytes never change.
class Records {
 public:
  // The order matters: copies of vanished blocks go first, then the sealed records without a copy
  // are listed by block, and only then are those unpacked.
  Records() {
    std::erase_if(kept_, [](const auto& entry) { return entry.second.block.expired(); });
    // Those not read before, a block at a time, so that each block is unpacked once.
    std::vector<std::vector<const RoleBasic*>> unread;
    std::unordered_map<const SealedDeadRoles::Packed*, std::size_t> unreadOfBlock;
    for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
      // A held record needs no entry here, since Of takes it straight from the role.
      if (role->heldRecord() != nullptr) continue;
      const SealedDeadRoles::Sealed& sealed = role->sealedRecord();
      Copies& copies = kept_[sealed.block.get()];
      // A freshly made entry has an empty weak pointer, which locks to null, so this ties the
      // entry to its block. It also keeps a new block at a reused address from inheriting the
      // copies of the old one.
      if (copies.block.lock() != sealed.block) copies = {sealed.block, {}};
      // The list grows to the highest place met: place 5 in an empty list makes it 6 long, with
      // null for the places nobody has asked for yet.
      if (sealed.place >= CountOf(copies.records)) copies.records.resize(sealed.place + 1);
      if (copies.records[sealed.place] == nullptr) {
        // Holds an index into unread and not a pointer, since adding a list can move the others.
        // The first person of the first block gets index 0 and adds the list; the next one of that
        // block finds 0 again.
        const auto [at, added] = unreadOfBlock.emplace(sealed.block.get(), unread.size());
        if (added) unread.emplace_back();
        unread[at->second].push_back(role);
      }
      // Keeps the place and not the record's address, because the record may not be unpacked until
      // the loop below.
      copies_.emplace(role->id(), std::pair(&copies, sealed.place));
    }
    for (const std::vector<const RoleBasic*>& people : unread) {
      SealedDeadRoles::Reader reader;
      for (const RoleBasic* role : people) {
        const SealedDeadRoles::Sealed& sealed = role->sealedRecord();
        kept_[sealed.block.get()].records[sealed.place] = SealedDeadRoles::ParseRecord(reader.BytesOf(sealed));
      }
    }
  }

  // Works for a role that was held, or was in the role list, when this object was made and whose
  // state has not changed since. A role sealed afterwards has no entry, and at() throws. The
  // reference is into the role or the shared copies, so it must not outlive them.
  const msg::RoleInfo& Of(const RoleBasic& role) const {
    if (const msg::RoleInfo* held = role.heldRecord()) return *held;
    const auto& [copies, place] = copies_.at(role.id());
    return *copies->records[place];
  }

 private:
  struct Copies {
    // Weak, so that the copies don't keep a block alive; its expiry is what tells the constructor
    // to drop them.
    std::weak_ptr<const SealedDeadRoles::Packed> block;
    std::vector<std::unique_ptr<msg::RoleInfo>> records;  // By place in the block.
  };
  // Shared by all Records objects with no lock, so they must not be made on two threads at once.
  static inline std::unordered_map<const SealedDeadRoles::Packed*, Copies> kept_;

  // A map's entries stay where they are as others are added.
  std::unordered_map<RoleId, std::pair<const Copies*, int>> copies_;
};

// Partners, parents and the bonds that are mutual by nature are written on both sides.
void CheckLinks(Problems& problems) {
  const RoleManager& roles = RoleManager::Instance();
  const Records records;
  for (const RoleBasic* role : roles.GetRoleList()) {
    const msg::RoleInfo& record = records.Of(*role);
    for (const msg::PartnerRecord& partnerRecord : record.social().partner_list()) {
      const RoleBasic* partner = roles.GetRole(partnerRecord.partner_id());
      if (partner == nullptr) {
        problems.push_back(
            fmt::format("{} has a partner {} who does not exist", Who(*role), partnerRecord.partner_id()));
        // There is no partner to compare with, and the test below would follow a null pointer.
        continue;
      }
      // Only an open bond between two living people must be answered. If 3 has an open record of 7
      // and 7 has none of 3, the line comes from 3's turn in the loop, as 7 has nothing to
      // compare.
      if (partnerRecord.end_turn() == 0 && !role->isDead() && !partner->isDead() &&
          !HasOpenRecordWith(records.Of(*partner), role->id())) {
        problems.push_back(fmt::format("{} is with {}, who is not with them", Who(*role), Who(*partner)));
      }
    }
    const msg::RoleGenealogy& genealogy = record.genealogy();
    // An id of 0 means no parent is written. Only these two parents must list the child; the
    // biological ones are not asked to.
    for (const RoleId parentId : {genealogy.father_id(), genealogy.mother_id()}) {
      if (parentId == 0) continue;
      const RoleBasic* parent = roles.GetRole(parentId);
      if (parent == nullptr) {
        problems.push_back(fmt::format("{} has a parent {} who does not exist", Who(*role), parentId));
      } else if (!Contains(AsSpan(records.Of(*parent).genealogy().son_list()), role->id())) {
        problems.push_back(fmt::format("{} is not among the children of their parent {}", Who(*role), Who(*parent)));
      }
    }
    for (const RoleId childId : genealogy.son_list()) {
      const RoleBasic* child = roles.GetRole(childId);
      if (child == nullptr) {
        problems.push_back(fmt::format("{} has a child {} who does not exist", Who(*role), childId));
        continue;
      }
      const msg::RoleGenealogy& ofChild = records.Of(*child).genealogy();
      // Any of the four ids is enough, so a child whose biological father is not the father_id may
      // stand in the lists of both men.
      if (ofChild.father_id() != role->id() && ofChild.mother_id() != role->id() &&
          ofChild.biological_father_id() != role->id() && ofChild.biological_mother_id() != role->id()) {
        problems.push_back(
            fmt::format("{} counts {} as a child, who does not count them a parent", Who(*role), Who(*child)));
      }
    }
    // The bonds below are compared only between the living, while the family links above are read
    // for the dead as well.
    if (role->isDead()) continue;
    // Takes the bond's name, a getter for its ids and a test for the way back, so one loop serves
    // three bonds. An id that leads to nobody, or to someone dead, passes here without a line.
    const auto mutual = [&](std::string_view bond, auto list, auto has) {
      for (const RoleId otherId : list(*role)) {
        const RoleBasic* other = roles.GetRole(otherId);
        if (other != nullptr && !other->isDead() && !has(*other, role->id())) {
          problems.push_back(fmt::format("{} is the {} of {}, but not the other way", Who(*role), bond, Who(*other)));
        }
      }
    };
    mutual(
        "friend", [](const RoleBasic& r) { return r.friendIdList(); },
        [](const RoleBasic& r, RoleId id) { return r.IsFriend(id); });
    mutual(
        "sworn sibling", [](const RoleBasic& r) { return r.jinLanIdList(); },
        [](const RoleBasic& r, RoleId id) { return r.IsJinLan(id); });
    mutual(
        "childhood friend", [](const RoleBasic& r) { return r.childhoodFriendIdList(); },
        [](const RoleBasic& r, RoleId id) { return r.IsChildhoodFriend(id); });
  }
}

// No wedding of this year joins close kin.
void CheckWeddings(Problems& problems) {
  const RoleManager& roles = RoleManager::Instance();
  // Wide, since a damaged slot can hold the year at the integer limit.
  const std::int64_t turn = CurrentTurn();
  for (const RoleBasic* role : roles.GetAliveRoles()) {
    for (const msg::PartnerRecord& record : role->partnerList()) {
      // Begin turns from the one before the current turn onwards count: in turn 40, those of 39
      // and 40. A couple is judged from the side with the lower id, so that 5 and 9 are not
      // reported twice.
      if (record.begin_turn() < turn - 1 || record.partner_id() < role->id()) continue;
      const RoleBasic* partner = roles.GetRole(record.partner_id());
      // A partner who doesn't exist is left to CheckLinks, which reports it.
      if (partner != nullptr && GenealogyRules::IsCloseKinForbidden(role, partner)) {
        problems.push_back(fmt::format("{} wed close kin {}", Who(*role), Who(*partner)));
      }
    }
  }
}

// A living person is in one family, and its leader is alive and in it unless an heir is still to be picked.
void CheckFamilies(Problems& problems) {
  const RoleManager& roles = RoleManager::Instance();
  FamilyManager& families = FamilyManager::Instance();
  std::map<RoleId, FamilyId> memberOf;
  for (const Family* family : families.GetFamilies()) {
    for (const RoleId id : family->aliveRoleList()) {
      const RoleBasic* role = roles.GetRole(id);
      if (role == nullptr || role->isDead()) {
        problems.push_back(fmt::format("family {} counts {} among its living", family->familyId(), id));
        // Left out of memberOf, so a dead or missing person listed by two families gives this line
        // twice and no line about belonging to both.
        continue;
      }
      // The first family to list a person stays in the map. If 2, 5 and 9 all list the same one,
      // the lines name 2 and 5, then 2 and 9.
      if (const auto [it, added] = memberOf.emplace(id, family->familyId()); !added) {
        problems.push_back(fmt::format("{} is in families {} and {}", Who(*role), it->second, family->familyId()));
      }
      // The family's list and the person's own family id are separate facts, so each is held
      // against the other.
      if (role->familyId() != family->familyId()) {
        problems.push_back(fmt::format("{} is listed in family {} but belongs to {}", Who(*role), family->familyId(),
                                       role->familyId()));
      }
    }
    // A family that is gone or has no living members needs no leader, but its list of the living
    // has been checked above.
    if (family->IsDestroyed() || family->GetAliveRoleCount() == 0) continue;
    // The load keeps a kind from a later version as it is, and no rule of this one plays it, succession neither.
    if (!family->IsPlayer() && !family->IsNpcEstate() && !family->IsWild()) {
      problems.push_back(fmt::format("family {} ({}) is of kind {}, which no rule plays", family->familyId(),
                                     family->name(), static_cast<int>(family->Kind())));
      continue;
    }
    const RoleBasic* leader = roles.GetRole(family->leaderId());
    // Being alive is not enough, since the leader may be a living member of some other family.
    const bool leads = leader != nullptr && !leader->isDead() && family->IsCurrentAliveMember(leader->id());
    // Only the player's family may be without a leader while the choice of an heir is open; for
    // the others it is a problem at once.
    const bool pending = family->IsPlayer() && FamilySuccessionManager::IsPlayerSuccessionInProgress();
    if (!leads && !pending) {
      problems.push_back(fmt::format("family {} ({}) is led by {}, who is not a living member", family->familyId(),
                                     family->name(), family->leaderId()));
    }
  }
}

// Whoever a building or an office names holds that duty, and is alive.
void CheckDuties(Problems& problems) {
  const RoleManager& roles = RoleManager::Instance();
  const BuildManager& builds = BuildManager::Instance();
  for (const BuildIndustryNode* node : builds.GetIndustryNodeBuildList()) {
    if (!node->hasLeader()) continue;
    const RoleBasic* leader = roles.GetRole(node->leaderId());
    if (leader == nullptr || leader->isDead() || leader->managedBuildingUnitId() != node->unitId()) {
      problems.push_back(
          fmt::format("building {} is run by {}, who does not run it", node->unitId(), node->leaderId()));
    }
  }
  for (const BuildSchool* school : builds.GetSchoolBuildList()) {
    for (const RoleId teacherId : school->teacherIdList()) {
      // A teacher id of 0 is an empty place and not a person.
      if (teacherId == 0) continue;
      const RoleBasic* teacher = roles.GetRole(teacherId);
      if (teacher == nullptr || teacher->isDead() || teacher->schoolTeachBuildUnitId() != school->unitId()) {
        problems.push_back(
            fmt::format("school {} has the teacher {}, who does not teach there", school->unitId(), teacherId));
      }
    }
  }
  // The way back, which the loops above can't see. If building 4 names 7 while both 7 and 8 claim
  // to run it, the first loop passes and this one reports 8.
  for (const RoleBasic* role : roles.GetAliveRoles()) {
    const BuildUnitId managed = role->managedBuildingUnitId();
    if (managed != 0) {
      const BuildIndustryNode* node = builds.GetIndustryNodeBuild(managed);
      if (node == nullptr || node->leaderId() != role->id()) {
        problems.push_back(fmt::format("{} runs building {}, which does not know them", Who(*role), managed));
      }
    }
    if (const auto office = role->familyOffice()) {
      const Family* family = role->family();
      if (family == nullptr || family->GetOfficeRoleId(*office) != role->id()) {
        problems.push_back(
            fmt::format("{} holds office {} of a family that gave it to another", Who(*role), cfg::ToString(*office)));
      }
    }
  }
  // Goes through the full list because the dead are wanted here. It finds a duty left on the dead
  // person's side even when no building names them any more.
  for (const RoleBasic* role : roles.GetRoleList()) {
    if (role->isDead() && role->hasDuty()) problems.push_back(fmt::format("{} is dead and still on duty", Who(*role)));
  }
}

// Each cell has one owner, and what stands on it is that owner's.
void CheckLand(Problems& problems) {
  FamilyManager& families = FamilyManager::Instance();
  const BuildManager& builds = BuildManager::Instance();
  std::map<std::pair<int, int>, FamilyId> ownerOf;
  for (const Family* family : families.GetFamilies()) {
    if (!family->HasEstate()) continue;
    for (const Cell cell : family->posList()) {
      // The first family to claim a cell stays its owner in the map, and each later claim is
      // reported against that one.
      if (const auto [it, added] = ownerOf.emplace(std::pair(cell.x, cell.y), family->familyId()); !added) {
        problems.push_back(
            fmt::format("cell ({}, {}) is owned by {} and {}", cell.x, cell.y, it->second, family->familyId()));
      }
      const auto owner = families.IsPosHasOwner(cell);
      // The owner is an optional, and an empty one differs from any id, so a cell that the map
      // gives to nobody is reported too, with 0 as its owner.
      if (owner != family->familyId()) {
        problems.push_back(fmt::format("cell ({}, {}) is in family {}'s land but the map gives it to {}", cell.x,
                                       cell.y, family->familyId(), owner.value_or(0)));
      }
      const BuildBasic* build = builds.GetBuild(cell);
      if (build != nullptr && build->familyId() != family->familyId()) {
        problems.push_back(fmt::format("building {} on cell ({}, {}) of family {} belongs to {}", build->unitId(),
                                       cell.x, cell.y, family->familyId(), build->familyId()));
      }
    }
  }
}

// What is kept beside each held record (age, sex, death, family, duty, flags and traits) is the record's, whoever
// wrote it.
void CheckKeptBesideRecords(Problems& problems) {
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
    if (!role->MirrorsRecord())
      problems.push_back(fmt::format("role {} keeps beside its record what the record does not hold", role->id()));
  }
}

}  // namespace

std::vector<std::string> CheckWorld() {
  Problems problems;
  // Every check runs whatever the earlier ones found, so each must test for itself that an id
  // leads to someone before following it.
  CheckLinks(problems);
  CheckWeddings(problems);
  CheckFamilies(problems);
  CheckDuties(problems);
  CheckLand(problems);
  CheckKeptBesideRecords(problems);
  return problems;
}

bool HasLeftoverPlaceholder(std::string_view text) {
  // After a brace that opens no slot the search goes on from the very next character, so in "{{0}"
  // the second brace is still found.
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    // The name may be empty, so "{}" counts. "{0}" stops at index 2 on the closing brace and
    // counts; "{a b}" stops at the space and does not. The cast is needed because std::isalnum is
    // undefined for negative values, which bytes of UTF-8 text become where char is signed.
    std::size_t end = open + 1;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    if (end < text.size() && text[end] == '}') return true;
  }
  return text.find("%s") != std::string_view::npos || text.find("%d") != std::string_view::npos;
}

}  // namespace qelmara
