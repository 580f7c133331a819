#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"
#include "config/enums/scheme_difficulty.h"
#include "config/enums/scheme_line.h"
#include "core/refusal.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;

namespace cfg {
struct FamilyLevel;
}

// Whether the player may take up a scheme that a rival clan offers, and which ones it offers.
class FamilySchemeQuery {
 public:
  static constexpr char CannotAcceptTip[] = "无法接取该谋划";
  static constexpr char NoAdjacentLandTip[] = "对方没有与本族相邻的地块可取";

  static bool CanAcceptScheme(Family* family, int schemeId, int turn);
  // The first reason of CanAcceptScheme's.
  static Refusal AcceptRefusal(Family* family, int schemeId, int turn);
  static bool IsMyFamilyAtOwnPlotLimit();

  // The ids that the clan's list of that line shows, in table order.
  static void CollectOfferedSchemeIds(Family* family, cfg::SchemeLine line, int turn, std::vector<int>& result);
  static bool CanOfferDifficulty(const cfg::FamilyLevel* level, cfg::SchemeDifficulty difficulty);

  // The clan's entry for the scheme, or null.
  static const msg::FamilySchemeEntry* FindEntry(Family* family, int schemeId);
  static msg::FamilySchemeEntry& EnsureEntry(msg::FamilySchemeRecord& record, int schemeId);

 private:
  static Refusal AcceptTriggerRefusal(Family* family, int schemeId);
  // The reward's own condition: the annexation rules, or a plot to take below the plot limit.
  static Refusal AcceptExtraRefusal(Family* family, int schemeId);
  static bool HasValidOffer(const msg::FamilySchemeEntry* entry, int turn);
  static bool HasStealableAdjacentLand(FamilyId targetFamilyId);
  static std::vector<Cell>& AdjacentEmptyBuffer();
};

}  // namespace qelmara
