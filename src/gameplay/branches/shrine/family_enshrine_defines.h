/*
 * Fixed ids and weights for the shrine, among them the event graphs that FamilyEnshrineManager
 * tries to activate at a turn's start.
 */
#pragma once

namespace qelmara {

// The shrine's constants.
struct FamilyEnshrineDefines {
  static constexpr int GraphId_财神赠礼 = 21036;
  static constexpr int GraphId_灶神忠心 = 21037;
  static constexpr int SpecialId_灶安 = 101;
  static constexpr int SpecialId_乱点鸳鸯 = 102;
  static constexpr int SpecialId_名胜保底 = 103;
  static constexpr int SocialSeedId_月下私语 = 4;
  static constexpr int SocialSeedWeight_月下私语_特殊 = 100;
  static constexpr int 月老显灵求亲加成点数 = 100;
};

}  // namespace qelmara
