#pragma once

#include <memory>
#include "base/cell.h"
#include "base/ids.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/fwd.h"

namespace qelmara {

namespace cfg {
struct IndustryOrder;
}

// Chances in basis points.
struct IndustryOrderDefines {
  static constexpr int IssueChancePermyriad = 5000;
  static constexpr int IssueCourtChancePermyriad = 10000;
  // A family order pays one and a half times the goods' list price.
  static constexpr int FamilyRewardPriceCoefPermyriad = 15000;
};

// An order was placed, completed or lapsed, or the years counted down.
struct IndustryOrdersChangedEvent {};

// The screens that an order leads to.
class IIndustryOrderPresenter {
 public:
  // Leaves the affair screen for the market, with the camera over its building.
  virtual void NavigateToMarket(Cell marketCell, int tradeAreaId) = 0;

 protected:
  ~IIndustryOrderPresenter() = default;
};

// The goods that the court and the neighbouring clans ask of the player's family. The court keeps one order open;
// each neighbour may place one at a time. A lapsed court order wounds a member of the family.
class IndustryOrderManager : public Singleton<IndustryOrderManager>, public IGameInit, public IGameTurn, public ISave {
 public:
  IndustryOrderManager();
  ~IndustryOrderManager();

  void GameInit() override;
  void GameTurnStart() override;
  void GameTurnEnd() override;
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

  // Null when there is no module.
  const google::protobuf::RepeatedPtrField<msg::IndustryOrderActive>* ActiveOrders() const;
  const msg::IndustryOrderActive* GetOrder(int instanceId) const;
  static const cfg::IndustryOrder* GetTemplate(const msg::IndustryOrderActive* order);
  static bool HasEnoughRequirements(const msg::IndustryOrderActive* order);
  bool NeedShowOrderCompletableRedDot() const;
  // The court order that lapses unless it is filled this year.
  const msg::IndustryOrderActive* GetCourtOrderExpiringNextTurn() const;
  bool TryComplete(int instanceId);

  static int FindFirstMarketAreaForMissingRequirement(const msg::IndustryOrderActive* order);
  static int FindFirstMarketAreaSelling(int itemId);
  static int CalcFamilyRewardCopper(const cfg::IndustryOrder* row);

  void AddOrder(const cfg::IndustryOrder& row, FamilyId issuerFamilyId);
  void RemoveOrder(int instanceId);
  bool HasActiveOrderForFamily(FamilyId familyId) const;

  void SetPresenter(IIndustryOrderPresenter* presenter) { presenter_ = presenter; }
  IIndustryOrderPresenter* presenter() const { return presenter_; }

 private:
  // The steps of a year's start, in order.
  void ProcessYearStart(bool tellTheNews);
  bool HasActiveCourtOrder() const;
  static int GetItemCostPrice(int itemId);
  void ProcessExpiredOrders();
  void HandleExpiredOrder(const msg::IndustryOrderActive& order);
  static void ApplyCourtFailPunishment(const cfg::IndustryOrder& row);
  void TryIssueCourtOrder(bool tellTheNews);
  void TryIssueFamilyOrders();
  void TellOrdersDueThisYear() const;
  static const cfg::IndustryOrder* PickRandomTemplate(int issuerType);
  static void ApplyReward(const cfg::IndustryOrder& row);
  void EnsureModule();
  static void PublishChanged();

  std::unique_ptr<msg::IndustryOrderModule> module_;
  IIndustryOrderPresenter* presenter_ = nullptr;
};

}  // namespace qelmara
