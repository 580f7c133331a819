#pragma once

#include <cstdint>
#include <string>

#include "gameplay/items/ledger/year_ledger_snapshot.h"

namespace qelmara {

// What the steward says above the year's account book: why the year loses, and what would help.
class YearLedgerSteward {
 public:
  static constexpr char TipDefault[] = "主子，这是本年府中账本";
  static constexpr char TipHouseholdShortage[] = "主子，今年家用仍有不足，请您及时补足";

  static std::string Line(const YearLedgerSnapshot& ledger, std::int64_t copper);
  // Goods the household lacks this year that lie in the storehouse, which the household does not draw on: where an
  // event's gain went, and what it is good for. Empty when there are none.
  static std::string StockNote(const YearLedgerSnapshot& ledger);
  // Goods the household needs that the estate makes none of: the year's end buys them every year, so their row reads
  // short again each year, and the note says so and which building would make them. Empty when there are none.
  static std::string BoughtNote(const YearLedgerSnapshot& ledger);
  // Last year's sale that still waits on the estate: this page's sales are this year's, paid next year, and the purse
  // rose at the turn by one that had lain there unseen. Empty when none waits.
  static std::string WaitingSaleNote();
  // The shrine's yearly offering is drawn from the household: a player saw a good's shortfall appear the year the
  // worship began and could not tell what took it. Empty unless an offered good is short.
  static std::string OfferingNote(const YearLedgerSnapshot& ledger);
  // The household is the whole clan's, the branches screen's list the main house's alone: a player read two needs for
  // one year and could not tell which was right. Empty when the main house eats all of it.
  static std::string HouseholdPartsNote();
  // The household grows with the clan and its tastes while the estate stays, so a grown house's sales fell each year
  // and nothing said why. Empty while the household eats less than half of what the estate makes, or while the
  // purchase already takes a third of the sales or the year loses, which the steward's line speaks of.
  static std::string EatenYieldNote(const YearLedgerSnapshot& ledger);
  // A purse many years of the year's end deep, in a year that gains with the household covered: a great house's
  // player watched it grow by tens of thousands a year and found nothing to spend it on. Names the levels of the
  // estate and the teaching stars that copper still buys. Empty for any other purse, or when nothing is left to buy.
  static std::string SparePurseNote(const YearLedgerSnapshot& ledger, std::int64_t copper);
  // A main house kept on a leaner fare than the usual one, where that fare costs the clan standing: an inherited great
  // house lost standing and favour every year on a fare nothing on this page named. Says what the fare costs, what the
  // usual one would add to the household in copper, and whether the year's net would bear it, or else how many years
  // the purse would carry the difference. Empty for any other fare.
  static std::string LeanFareNote(const YearLedgerSnapshot& ledger, std::int64_t copper);
  // A main house on the usual fare where the clan's rank makes its members mislike it, in a year that sells over its
  // table: a great house saw its surplus pile up with nothing said of the fare its rank asks. Says what the next richer
  // fare adds to the household in copper and what it wins, and whether the year's sale would feed it. Empty for any
  // other fare, a year that loses, or a rank whose members take the usual fare as it is.
  static std::string RichFareNote(const YearLedgerSnapshot& ledger);
};

}  // namespace qelmara
