#pragma once

namespace qelmara {

// The constants of the wars between clans.
struct FamilyWarDefines {
  static constexpr int WarType_边界冲突 = 1;
  static constexpr int WarType_附庸战争 = 2;
  static constexpr int WarType_外家叛乱 = 3;
  static constexpr int WarType_邻族犯境 = 4;

  // Rows of the border-war chronicle.
  static constexpr int BorderWarChronicle_进攻胜 = 1;
  static constexpr int BorderWarChronicle_进攻败 = 2;
  static constexpr int BorderWarChronicle_防守胜 = 3;
  static constexpr int BorderWarChronicle_防守败 = 4;

  static constexpr int BorderWarMaxSeizePlots = 6;
  static constexpr int NpcVsNpcDeclareChancePercent = 5;
  static constexpr int OffensiveWarRestYears = 10;
  static constexpr int NpcAttackPlayerUnlockYear = 60;
  static constexpr int InfiltrationInteract_边界冲突 = 3;
  // A vassal's tribute line in the year's ledger is this minus the vassal's id, clear of every tax id.
  static constexpr int VassalTributeTaxIdBase = -100000;
  // The narrative event of a neighbour invading the player.
  static constexpr int NeighborInvasionGraphId = 21050;
};

}  // namespace qelmara
