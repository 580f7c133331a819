#pragma once

#include <functional>
#include <memory>

#include "base/ids.h"
#include "config/enums/scheme_line.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/fwd.h"

namespace google::protobuf {
template <typename T>
class RepeatedField;
}  // namespace google::protobuf

namespace qelmara {

// The scheme offers may have changed, on either line.
struct FamilyGraceSchemeRedDotChangedEvent {};

// The player's two scheme lines and the offers seen this year.
class FamilySchemeManager : public Singleton<FamilySchemeManager>, public ISave {
 public:
  FamilySchemeManager();
  ~FamilySchemeManager();

  // Takes the section out of the root; a save copies it back.
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

  // ---- Line slots
  // The line's record, which may be a freed one; null when it was never used or for no line.
  const msg::ActiveScheme* GetActive(cfg::SchemeLine line) const;
  msg::ActiveScheme* MutableActive(cfg::SchemeLine line);
  void SetActive(cfg::SchemeLine line, const msg::ActiveScheme& active);
  // Stores an empty record, not an absent one.
  void ClearActive(cfg::SchemeLine line);
  static bool IsSlotOccupied(const msg::ActiveScheme* active);
  bool IsSlotOccupied(cfg::SchemeLine line) const { return IsSlotOccupied(GetActive(line)); }
  bool IsActiveOnFamily(FamilyId familyId, int schemeId) const;

  // Called from the family registry's year start, after the offer pass.
  void OnTurnStart();
  void NotifySchemeOfferRedDotChanged();

  // ---- Offers seen this year
  void MarkGraceSchemeOfferSeen(FamilyId familyId);
  void MarkIntrigueSchemeOfferSeen(FamilyId familyId);
  void ClearSchemeOfferSeen();

  // ---- Red dots
  bool NeedShowGraceSchemeOfferRedDot(FamilyId familyId) const;
  bool NeedShowIntrigueSchemeOfferRedDot(FamilyId familyId) const;
  bool AnySchemeOfferRedDot() const;

 private:
  bool IsGraceSchemeOfferSeen(FamilyId familyId) const;
  msg::FamilySchemeSave& SchemeSave();
  static bool MatchesActive(const msg::ActiveScheme* active, FamilyId familyId, int schemeId);
  bool IsIntrigueSchemeOfferSeen(FamilyId familyId) const;
  bool HasAcceptableScheme(FamilyId familyId, cfg::SchemeLine line) const;
  bool AnyGraceSchemeOfferRedDot() const;
  bool AnyIntrigueSchemeOfferRedDot() const;
  bool AnySchemeOfferRedDotForLine(cfg::SchemeLine line, const std::function<bool(FamilyId)>& predicate) const;
  using IdList = google::protobuf::RepeatedField<int>;
  void MarkSchemeOfferSeen(IdList& list, FamilyId familyId);
  static bool IsSchemeOfferSeen(const IdList& list, FamilyId familyId);
  bool NeedShowSchemeOfferRedDot(FamilyId familyId, cfg::SchemeLine line, bool seen) const;

  std::unique_ptr<msg::FamilySchemeSave> save_;
};

}  // namespace qelmara
