#pragma once

#include <string>
#include <vector>

#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

struct ClanSpec {
  std::string surname = "李";
  int level = 1;
  // The first is the centre. Without any, the clan gets one cell far from every other clan.
  std::vector<Cell> cells{};
  int borderColor = 0;
};

struct MemberSpec {
  int age = 20;
  bool isMale = true;
  // Entered in the clan's official genealogy, or else in one of their own.
  bool mainLine = true;
  RoleBasic* parent = nullptr;
  // The clan's when empty.
  std::string surname{};
  // A book of another line, whose people form a branch of the clan; 0 for none.
  int genealogy = 0;
};

// Each makes a landed clan whose one member is its leader, a man of forty. The player's is family
// 1. They seed the world's random stream if nothing has yet.
Family& MakePlayerClan(const ClanSpec& spec = {});
Family& MakeRivalClan(const ClanSpec& spec = {.surname = "王"});

// A landless family with no leader, registered as a loaded slot would register it.
Family& AddWildFamily(FamilyId id, const std::string& surname, int officialGenealogyId = 0);

RoleBasic& AddClanMember(Family& clan, const MemberSpec& spec = {});
RoleBasic& LeaderOf(const Family& clan);

// A branch of the clan under a book of its own: a head of the given age and then younger members. Gives the book's id.
int AddBranch(Family& clan, const std::string& surname, std::vector<int> ages, bool servant = false);

}  // namespace qelmara
