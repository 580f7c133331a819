#pragma once

#include <string>
#include <string_view>

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct RoleFavor;
}

class RoleBasic;

// A favour command addressed this person. Custom rules and the passing of years change favour without it.
struct RoleFavorToPlayerFamilyChangedEvent {
  RoleId roleId = 0;
};

// How well a person thinks of the player's family: a stored base, timed modifiers, and custom rules that follow the
// state of the world. Nothing is cached.
class RoleFavorComponent {
 public:
  int GetFavorToPlayerFamily(const RoleBasic* role) const;

  // One coloured line for each running modifier and each custom rule that applies, the kindest first.
  std::string BuildFavorDetailText(const RoleBasic& role) const;
  static std::string FormatFavorDesc(std::string_view desc, const RoleBasic& role);

  static bool IsRunning(const msg::RoleFamilyFavorModifier& modifier);

  // Whether any of the person's modifiers runs out in some year, spent or not.
  bool HasTimedModifier(const RoleBasic& role) const;

  // Ends the modifiers whose time is up; a stacking one loses a single stack.
  void GameTurnStart();

 private:
  int CalcStoredFavor(const RoleBasic& role) const;
  int CalcCustomFavor(const RoleBasic& role) const;
  bool EvaluateCustomRule(const RoleBasic& role, const cfg::RoleFavor& rule) const;
  int GetCustomFavorDelta(const RoleBasic& role, const cfg::RoleFavor& rule) const;
  static int GetModifierFavorDelta(const cfg::RoleFavor& source, const msg::RoleFamilyFavorModifier& modifier);
  static int ClampFavor(int value);
};

}  // namespace qelmara
