#pragma once

#include "config/enums/attr_type.h"
#include "gameplay/buildings/kinds/build_basic.h"

namespace qelmara {

// The rows of one kind of works, its record's component, and how the record holds that component.
template <typename Main, typename Level, typename MainTbl, typename LevelTbl, typename Comp,
          const Comp& (msg::BuildInfo::*ReadComponent)() const, Comp* (msg::BuildInfo::*EnsureComponent)()>
struct WorksKind {
  using MainRow = Main;
  using LevelRow = Level;
  using MainTable = MainTbl;
  using LevelTable = LevelTbl;
  using Component = Comp;
  static const Component& Read(const msg::BuildInfo& info) { return (info.*ReadComponent)(); }
  static Component& Ensure(msg::BuildInfo& info) { return *(info.*EnsureComponent)(); }
};

// A field or a workshop. Its main row names the good and the art its steward is judged by, the row of its level the
// yearly output, and its record's component the steward, without whom it works at full efficiency.
// Kind describes the rows and the component; the two kinds are instantiated in build_works.cpp.
template <typename Kind>
class BuildWorks : public BuildBasic {
 public:
  using MainRow = typename Kind::MainRow;
  using LevelRow = typename Kind::LevelRow;
  using Component = typename Kind::Component;

  using BuildBasic::BuildBasic;

  // Either may be null; what is read from a missing row is 0.
  const MainRow* worksMainCfg() const;
  const LevelRow* worksLevelCfg() const;
  int gainItemId() const;
  cfg::AttrType needProperty() const;
  int outputPerYearAtFull() const;

  RoleId leaderId() const { return Kind::Read(mainInfo_).leader_id(); }
  bool hasLeader() const { return leaderId() != 0; }
  void SetLeader(RoleId roleId) { EnsureComponent().set_leader_id(roleId); }
  void ClearLeader();
  float GetStewardEfficiency() const;
  int GetStewardEfficiencyPercent() const;

 protected:
  // The level's output scaled by the steward.
  int EffectiveOutputPerYear() const;

 private:
  Component& EnsureComponent() { return Kind::Ensure(mainInfo_); }
};

}  // namespace qelmara
