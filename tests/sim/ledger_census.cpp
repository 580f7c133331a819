/*
 * Builds one line of text for a year out of the player's house: ledger totals first, then
 * household goods, sales, buildings and the steward's words. TakeYear takes a single ledger
 * snapshot and uses it for the figures and for the steward's line, so the two agree. Both building
 * lists pass through AddKind into one map, which FormatKinds turns into text.
 */
#include "sim/ledger_census.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "core/global_defines.h"
#include "gameplay/buildings/kinds/build_process.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/ledger/year_ledger_snapshot.h"
#include "gameplay/items/ledger/year_ledger_steward.h"

namespace qelmara {
namespace {

// Levels of one kind of building, with their summed yearly output or capacity.
struct KindLevels {
  // Ordered by level, so the same estate prints the same text.
  std::map<int, int> countByLevel;
  int output = 0;
};

// The yearly figure comes in as a callable because the two building classes name theirs
// differently.
template <typename Building, typename Output>
void AddKind(std::map<std::string, KindLevels>& kinds, const Building& building, Output output) {
  KindLevels& kind = kinds[building.buildName()];
  ++kind.countByLevel[building.level()];
  // A building still under construction counts at its level but adds nothing to the output.
  if (building.IsConstructionComplete()) kind.output += output(building);
}

// Two finished buildings of level 2 giving 100 each and an unfinished one of level 1 print as "
// name=L1x1,L2x2/200".
std::string FormatKinds(const std::map<std::string, KindLevels>& kinds) {
  std::string text;
  for (const auto& [name, kind] : kinds) {
    text += fmt::format(" {}=", name);
    bool first = true;
    for (const auto& [level, count] : kind.countByLevel) {
      text += fmt::format("{}L{}x{}", first ? "" : ",", level, count);
      first = false;
    }
    text += fmt::format("/{}", kind.output);
  }
  return text;
}

}  // namespace

std::string LedgerCensus::TakeYear(int year) {
  const Family* family = FamilyManager::Instance().myFamily();
  // Without a house there is nothing to read, and the line is cut short with "none".
  if (family == nullptr) return fmt::format("ledger year={} none", year);
  const YearLedgerSnapshot ledger = YearLedgerSnapshot::BuildForPlayer();
  std::string line = fmt::format("ledger year={} members={} net={} sale={} tax={} buy={} servants={}", year,
                                 family->aliveRoleList().size(), ledger.netAfterTaxAndBuyCopper(),
                                 ledger.expectedSaleCopper, ledger.totalTaxCopper, ledger.householdBuyCopper,
                                 ledger.servantFoodCopper + ledger.servantSalaryCopper);
  line += " need";
  for (const YearLedgerSnapshot::HouseholdEntry& entry : ledger.householdEntries) {
    line += fmt::format(" {}={}:{}", entry.itemId, entry.need, entry.have);
  }
  line += " sold";
  for (const YearLedgerSnapshot::SaleEntry& entry : ledger.saleEntries) {
    line += fmt::format(" {}={}", entry.itemId, entry.amount);
  }
  std::map<std::string, KindLevels> kinds;
  for (const BuildResource* building : family->GetResourceBuildList()) {
    AddKind(kinds, *building, [](const BuildResource& b) { return b.GetEffectiveOutputPerYear(); });
  }
  for (const BuildProcess* building : family->GetProcessBuildList()) {
    AddKind(kinds, *building, [](const BuildProcess& b) { return b.GetEffectiveCapacityPerYear(); });
  }
  line += " builds" + FormatKinds(kinds);
  // What the steward says of it, last, as the ledger screen shows it.
  const std::int64_t copper = ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID);
  line += " says=" + YearLedgerSteward::Line(ledger, copper);
  return line;
}

}  // namespace qelmara
