#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/marriage/marriage_presenter.h"

namespace qelmara {

class SimPresenter;
class TradeSession;

// Plays the player's side of a year through the commands that the screens call, as a careful player would:
// gathers the harvest, puts everyone to work, staffs what stands idle, builds what the open orders need and buys land
// when money allows (more raw buildings as the clan grows), tends the injured and calls the healed home from rest,
// lays by longevity pills for an ageing head, finds a match for those of age, takes a young concubine while the line
// has no son, raises the clan's rank, buys at the markets what an order about to lapse lacks, sells the treasures
// that none asks for before the year's work and sends what no market can pay for on the caravan. Once it has hands to
// spare it holds the war posts, keeps envoys at its strongest neighbours, researches, builds a school for each art and
// seats the young in them, trains the heir and the ablest children with the steward and teaches them itself, and keeps
// the head at home; a rich clan holds grand weddings. At the shrine it suppresses a full Nian, as the year's button
// asks, and summons it, sparing its own house when it can pay, only while the world is crowded.
class ScriptedPlayer : public IMarriagePresenter {
 public:
  explicit ScriptedPlayer(SimPresenter& screens);
  ScriptedPlayer(const ScriptedPlayer&) = delete;
  ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;
  ~ScriptedPlayer();

  void PlayYear();
  // How many neighbours' invasions the player has met, and wars fought, since the start.
  int invasionsMet() const { return invasionsMet_; }
  int warsFought() const { return warsFought_; }
  // What the last year's household cost at the market beyond the estate's own produce, the ledger's balance after
  // taxes and that purchase, and in how many years the purchase left the purse in debt.
  int householdBuyCopper() const { return householdBuyCopper_; }
  int householdBalanceCopper() const { return householdBalanceCopper_; }
  int forcedDebtYears() const { return forcedDebtYears_; }
  // The main house's fare at the year's end (0 the usual, below it short commons), and how many longevity pills were
  // taken in the year.
  int upkeepTier() const { return upkeepTier_; }
  int lifePillsTaken() const { return lifePillsTaken_; }
  // The longevity pills bought from the merchant in the year, and the wounds cured by a physician at once.
  int lifePillsBought() const { return lifePillsBought_; }
  int lifePillsRedeemed() const { return lifePillsRedeemed_; }
  // The pieces of the year's harvest that the store had no room for.
  int storeOverflow() const { return storeOverflow_; }
  int curesBought() const { return curesBought_; }
  // The year's lessons from the paid master.
  int mastersHired() const { return mastersHired_; }
  // The year's longevity pills: those taken, by kind and by where they came into the store, and the stories that
  // offered one and were refused, with the copper in hand and the price asked.
  std::string PillLine() const;
  // The copper that this year's steps brought or took, by kind (sales also by good), and what the sudden events paid
  // and asked apart.
  std::string PurseLine(std::int64_t turn) const;
  // The servants' wages of the last year's ledger.
  int servantWagesCopper() const { return servantWagesCopper_; }
  // Prints each sudden event as it is answered and each court order as it comes, so that repeats can be counted.
  void ReportSuddenEvents(bool report) { reportSudden_ = report; }
  // Plays as the tutorial teaches: takes in each refugee household that comes while there is room for it, and keeps a
  // steward, who seats the household by talent each spring.
  void KeepSteward(bool keep) { keepSteward_ = keep; }
  // Leaves the household's upkeep where it stands, as a player does who never opens the branches screen.
  void KeepUsualFare(bool keep) { keepUsualFare_ = keep; }

  void ShowMarryUI(MarryMatchInfoPtr matchInfo, int familyLevel) override;
  void CloseMarryUI() override {}
  void ShowMarrySuccessUI(MarryMatchInfoPtr) override {}
  void ShowRolePicker(RoleListQueryParam, std::function<void(RoleId)>) override {}
  void CloseRolePicker() override {}
  void ShowItemPicker(ItemPickRequest, std::function<void(const std::vector<ItemUnitId>&)> onClose) override;
  void ShowProposeMarriageUI(RoleId, RoleId, MarriageForm) override {}
  void ShowTakeConcubineUI(RoleId, RoleId, bool) override {}
  void ShowFetchBrideUI(RoleId, RoleId) override {}

 private:
  static std::string PurseKind(void (ScriptedPlayer::*step)());
  void Harvest();
  void Work();
  void WorkTheRest();
  void WorkKeepingBack(int kept);
  void Staff();
  void StaffFromTheWarPosts();
  void Build();
  void ProvideHousehold();
  void GrowTowardTheHousehold();
  void BuyLand();
  void FightWars();
  void Guard();
  void SendEnvoys();
  void FillPosts();
  void KeepHeadHome();
  void TrainTheYoung();
  void TeachTheYoung();
  void BuryTheDead();
  void HoldRites();
  void ClaimMissions();
  void Research();
  void Educate();
  void SeatStudents();
  void Marry();
  void TakeConcubineForAnHeir();
  void Rise();
  void FulfilOrders();
  void ReportLapsedOrders(const std::vector<int>& openIds) const;
  void SitExams();
  void BuyForOrders();
  void SellSurplus();
  void SendCaravan();
  void Settle(const TradeSession& basket);
  void Heal();
  void BuyLifePills();
  void RedeemLifePills();
  void GiveLifePills();
  void RedeemPillsToStock();
  void PlayTasks();
  void ReportPetitions();
  void AnswerSuddenEvents();
  void AnswerCures();
  void Budget();
  void CutShortfall();
  void PayHousehold();
  void TendShrine();
  void HireSteward();
  // Hires the cheapest matchmaker for the likeliest candidate of the matchmaking just begun, of those no older than
  // maxAge. True on a match.
  bool CourtLikeliestCandidate(std::optional<int> maxAge = std::nullopt);

  // Where the pills that enter the store come from, the order of the year's steps that bring them.
  enum class PillSource { Merchant, Treasury, Story, Order, Other, Count };
  void TrackPills(PillSource source, const std::array<std::int64_t, 3>& before);
  void TakeFromStore(int pillIndex);

  SimPresenter& screens_;
  MarryMatchInfoPtr pendingMatch_;
  // Each kind of pill in store, by where it came from, the oldest first.
  std::array<std::deque<PillSource>, 3> pillsInStore_;
  // This year's pills taken, by kind and source, and the stories that offered a pill and were refused.
  std::array<std::array<int, static_cast<int>(PillSource::Count) + 1>, 3> pillsTakenFrom_{};
  std::array<std::array<int, static_cast<int>(PillSource::Count)>, 3> pillsCameFrom_{};
  int storiesOffered_ = 0;
  int pillYear_ = 0;
  std::vector<std::string> storiesRefused_;
  // The stack that the next item picker takes; none closes it empty.
  ItemUnitId pickUnit_{};
  int invasionsMet_ = 0;
  int warsFought_ = 0;
  int householdBuyCopper_ = 0;
  int householdBalanceCopper_ = 0;
  int forcedDebtYears_ = 0;
  int upkeepTier_ = 0;
  int lifePillsTaken_ = 0;
  int lifePillsBought_ = 0;
  // Set while the stories that offer a longevity pill are answered, once the year's sale is in.
  bool answeringCures_ = false;
  int lifePillsRedeemed_ = 0;
  int storeOverflow_ = 0;
  int curesBought_ = 0;
  int mastersHired_ = 0;
  int servantWagesCopper_ = 0;
  bool reportSudden_ = false;
  bool keepSteward_ = false;
  bool keepUsualFare_ = false;
  // The court orders already printed, by instance id.
  int lastReportedOrder_ = 0;
  // The orders left open at the end of the last year's turn, to tell a lapse from a delivery.
  struct OpenOrder {
    int instanceId = 0;
    int templateId = 0;
    bool court = false;
  };
  std::vector<OpenOrder> openOrders_;
  std::map<std::string, std::int64_t> purse_;
};

}  // namespace qelmara
