#pragma once

#include <string>
#include <string_view>

#include "base/ids.h"
#include "gameplay/events/game_event_values.h"

namespace qelmara {

class GameEventInstance;
class RoleBasic;

// Fills the bracketed placeholders of event texts with the people, clans, branch, item and building of one event.
class GameEventTextResolver {
 public:
  static constexpr char RoleNameColor[] = "#4A90E2";
  static constexpr char RelationColor[] = "#72655B";
  static constexpr char FamilyColor[] = "#9C6001";
  static constexpr char BuildColor[] = "#7A52A3";

  // Whether a bracketed name such as "[RoleId1]" is one that the resolver fills.
  static bool IsPlaceholder(std::string_view bracketed);

  // Names in brackets and colour, for the event screens.
  static std::string GetContext(const GameEventInstance* instance, std::string_view text);
  // Plain, with people as links to their sheets.
  static std::string GetContextLink(const GameEventValues& values, std::string_view text);

  static std::string GetRoleName(RoleId roleId);
  static std::string GetFamilyName(FamilyId familyId);
  static std::string FormatRich(std::string_view value, std::string_view color);

 private:
  static std::string GetContextRich(const GameEventInstance* instance, std::string_view text);
  // A none map leaves the placeholders as written.
  static std::string Resolve(const GameEventValues* values, std::string_view text, bool rich, bool roleLink);
  // What the main role calls the person.
  static std::string GetRelation(const RoleBasic* mainRole, RoleId roleId);
  static std::string GetBuildName(BuildUnitId unitId);

  static std::string GetFactionBranchName(int branchId);
  static std::string GetItemName(const msg::ItemSimpleInfo* item);
  static std::string GetItemCount(const msg::ItemSimpleInfo* item);
  static std::string GetItemColor(const msg::ItemSimpleInfo* item);
};

}  // namespace qelmara
