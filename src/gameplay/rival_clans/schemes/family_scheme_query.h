#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/cell.h"
#include "base/ids.h"
#include "config/enums/scheme_difficulty.h"
#include "config/enums/scheme_line.h"
#include "messages/fwd.h"

namespace qelmara {

class Family;

namespace cfg {
struct FamilyLevel;
}

// Whether the player may take up a scheme that a rival clan offers, and which ones it offers.
class FamilySchemeQuery {
 public:
  static bool CanAcceptScheme(Family* family, int schemeId, int turn);
  static bool MeetAcceptTriggerCond(Family* family, int schemeId, std::string& failTip);
  // The reward's own condition: the annexation rules, or a plot to take below the plot limit.
  static bool MeetAcceptExtraCond(Family* family, int schemeId, std::string& failTip);
  // Nothing when the scheme can be accepted.
  static std::optional<std::string> TryGetAcceptBlockTip(Family* family, int schemeId, int turn);
  static bool IsMyFamilyAtOwnPlotLimit();
  static bool HasStealableAdjacentLand(FamilyId targetFamilyId);

  // The ids that the clan's list of that line shows, in table order.
  static void CollectOfferedSchemeIds(Family* family, cfg::SchemeLine line, int turn, std::vector<int>& result);
  static bool HasValidOffer(const msg::FamilySchemeEntry* entry, int turn);
  static bool CanOfferDifficulty(const cfg::FamilyLevel* level, cfg::SchemeDifficulty difficulty);

  // The clan's entry for the scheme, or null.
  static const msg::FamilySchemeEntry* FindEntry(Family* family, int schemeId);
  static msg::FamilySchemeEntry& EnsureEntry(msg::FamilySchemeRecord& record, int schemeId);

 private:
  static std::vector<Cell>& AdjacentEmptyBuffer();
};

}  // namespace qelmara
