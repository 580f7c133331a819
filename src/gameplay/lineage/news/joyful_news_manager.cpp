/*
 * Holds the pending ceremonies and the year's brief between Load and Save, and publishes an event
 * when a red-dot count may have changed. Ceremony counts are not stored: the one-click protocol's
 * collectors work them out at each query, while the brief's count comes from its entries and its
 * opened flag. New brief lines enter through TryAddBrief, which filters and stamps them; count
 * lines go through UpsertCountBrief, which rewrites an existing line in place. BeginNewYearBrief
 * has to run before a year's lines are added, since it drops those already there.
 */
#include "gameplay/lineage/news/joyful_news_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/ranges.h"
#include "base/text.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/lineage/ceremonies/joyful_news_one_click_protocol.h"
#include "gameplay/lineage/news/joyful_brief_utils.h"
#include "gameplay/lineage/news/joyful_news_event.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

using BriefType = cfg::JoyfulBriefType;
using Change = JoyfulNewsEvent::EventType;
using Pending = JoyfulNewsOneClickProtocol;

// These lines say something without a person, a family or a payload.
constexpr BriefType kStandaloneTypes[] = {
    BriefType::府库亏空, BriefType::地契未用,     BriefType::珍品可卖,     BriefType::游商前来,     BriefType::文举已启,
    BriefType::武举已启, BriefType::商运超载损货, BriefType::商运途中遇险, BriefType::商运全损失败, BriefType::流民前来,
    BriefType::岁入告负, BriefType::府务按才任用, BriefType::仆家婚事离族, BriefType::仆家婚事入族, BriefType::仆家成年,
    BriefType::仆家丧事, BriefType::仆家散伙,     BriefType::字辈将尽,     BriefType::年兽浩劫,
};

template <typename Field, typename List>
void Store(Field* field, const List& list) {
  // Assign replaces what the field held, so saving again into the same message does not append the
  // list a second time.
  field->Assign(list.begin(), list.end());
}

template <typename State>
State TakeState(State* saved) {
  // Moves the state out of the save, then keeps its next index at 1 or above: a stored 0 becomes
  // 1, a stored 7 stays 7.
  State state = std::move(*saved);
  state.set_next_sequence_index(std::max(state.next_sequence_index(), 1));
  return state;
}

}  // namespace

void JoyfulNewsManager::Load(msg::GameMainData& data) {
  msg::JoyfulNewsModule& module = *data.mutable_joyfulnews_module();
  conceptionList_ = ToVector(module.conception_news().conception_id_list());
  birthDataList_ = ToVector(module.birth_news().birth_data_list());
  fortunePickList_ = ToVector(module.fortune_pick_news().fortune_pick_id_list());
  crownGiftList_ = ToVector(module.crown_gift_news().crown_gift_id_list());
  deathList_ = ToVector(module.death_news().death_id_list());
  conceptionBlessState_ = TakeState(module.mutable_conception_bless());
  funeralTombstoneState_ = TakeState(module.mutable_funeral_tombstone());
  briefNews_ = module.brief_news();
  // The birth mark is kept under the conception news, so Load and Save must both use that place.
  birthDaSanEnhanceTurnIndex_ = module.conception_news().enhance_turn_index();
}

void JoyfulNewsManager::Save(msg::GameMainData& data) {
  msg::JoyfulNewsModule& module = *data.mutable_joyfulnews_module();
  Store(module.mutable_conception_news()->mutable_conception_id_list(), conceptionList_);
  module.mutable_conception_news()->set_enhance_turn_index(birthDaSanEnhanceTurnIndex_);
  Store(module.mutable_birth_news()->mutable_birth_data_list(), birthDataList_);
  Store(module.mutable_fortune_pick_news()->mutable_fortune_pick_id_list(), fortunePickList_);
  Store(module.mutable_crown_gift_news()->mutable_crown_gift_id_list(), crownGiftList_);
  Store(module.mutable_death_news()->mutable_death_id_list(), deathList_);
  *module.mutable_conception_bless() = conceptionBlessState_;
  *module.mutable_funeral_tombstone() = funeralTombstoneState_;
  *module.mutable_brief_news() = briefNews_;
}

bool JoyfulNewsManager::IsBirthDaSanEnhancedThisYear() const {
  // Zero means never marked. The mark lapses by itself: set on turn 12, it holds while the current
  // turn is 12 and no longer on turn 13.
  return birthDaSanEnhanceTurnIndex_ != 0 && birthDaSanEnhanceTurnIndex_ == CurrentTurn();
}

void JoyfulNewsManager::SetBirthDaSanEnhancedThisYear() {
  birthDaSanEnhanceTurnIndex_ = CurrentTurn();
  NotifyBirthRedDotChanged();
}

void JoyfulNewsManager::NotifyConceptionRedDotChanged() { Publish(JoyfulNewsEvent{Change::ConceptionRedDotChanged}); }
void JoyfulNewsManager::NotifyBirthRedDotChanged() { Publish(JoyfulNewsEvent{Change::BirthRedDotChanged}); }
void JoyfulNewsManager::NotifyCrownGiftRedDotChanged() { Publish(JoyfulNewsEvent{Change::CrownGiftRedDotChanged}); }
void JoyfulNewsManager::NotifyFortunePickRedDotChanged() { Publish(JoyfulNewsEvent{Change::FortunePickRedDotChanged}); }
void JoyfulNewsManager::NotifyDeathRedDotChanged() { Publish(JoyfulNewsEvent{Change::DeathRedDotChanged}); }
void JoyfulNewsManager::NotifyBriefRedDotChanged() { Publish(JoyfulNewsEvent{Change::BriefRedDotChanged}); }

int JoyfulNewsManager::GetJoyfulConceptionRedDotCount() const { return CountOf(Pending::CollectBlessableRoleIds()); }
int JoyfulNewsManager::GetJoyfulBirthRedDotCount() const { return CountOf(Pending::CollectDaSanBabyIds()); }
int JoyfulNewsManager::GetJoyfulCrownGiftRedDotCount() const { return CountOf(Pending::CollectCrownGiftRoleIds()); }
int JoyfulNewsManager::GetJoyfulFortunePickRedDotCount() const { return CountOf(Pending::CollectFortunePickRoleIds()); }
int JoyfulNewsManager::GetJoyfulDeathRedDotCount() const { return CountOf(Pending::CollectUnburiedRoleIds()); }

int JoyfulNewsManager::GetJoyfulBriefRedDotCount() const {
  return briefEntryList().empty() || briefNews_.brief_ui_opened() ? 0 : 1;
}

bool JoyfulNewsManager::NeedShowJoyfulMajorRedDot() const {
  return NeedShowJoyfulConceptionRedDot() || NeedShowJoyfulBirthRedDot() || NeedShowJoyfulCrownGiftRedDot() ||
         NeedShowJoyfulFortunePickRedDot() || NeedShowJoyfulDeathRedDot();
}

void JoyfulNewsManager::MarkBriefUiOpened() {
  if (briefNews_.brief_ui_opened()) return;
  briefNews_.set_brief_ui_opened(true);
  NotifyBriefRedDotChanged();
}

void JoyfulNewsManager::BeginNewYearBrief() {
  // Clears the opened flag along with the entries, so the first line added afterwards lights the
  // red dot again.
  briefNews_.Clear();
  NotifyBriefRedDotChanged();
}

void JoyfulNewsManager::TryAddBrief(BriefType type, const BriefSubject& subject, Dedupe dedupe) {
  // A variant or trait id alone does not count as a subject; such a line is dropped unless its
  // type is in kStandaloneTypes.
  const bool hasSubject = subject.roleId != 0 || subject.familyId != 0 || !subject.extraName.empty();
  if (type == BriefType::None || (!hasSubject && !Contains(kStandaloneTypes, type))) return;

  const auto isRepeat = [&](const msg::JoyfulBriefEntry& entry) {
    if (entry.type() != static_cast<int>(type)) return false;
    return dedupe == Dedupe::SameTypeRole ? entry.role_id() == subject.roleId : entry.family_id() == subject.familyId;
  };
  // None must be ruled out before the search, because isRepeat compares family ids for anything
  // other than SameTypeRole.
  if (dedupe != Dedupe::None && FindIf(briefEntryList(), isRepeat) != nullptr) return;

  msg::JoyfulBriefEntry& entry = *briefNews_.add_entry_list();
  entry.set_type(static_cast<int>(type));
  entry.set_variant(subject.variant);
  entry.set_role_id(subject.roleId);
  entry.set_trait_id(subject.traitId);
  entry.set_family_id(subject.familyId);
  entry.set_extra_name(subject.extraName);
  entry.set_turn_index(CurrentTurn());
  NotifyBriefRedDotChanged();
}

void JoyfulNewsManager::UpsertCountBrief(BriefType type, int count, const std::string& tail) {
  // A count below 1 leaves any existing line as it was, rather than removing it.
  if (count < 1) return;
  const std::string extra = tail.empty() ? std::to_string(count) : fmt::format("{}|{}", count, tail);
  msg::JoyfulBriefEntry* entry = FindBrief(type);
  // The payload holds at least the count, so TryAddBrief accepts the line even for a type outside
  // kStandaloneTypes.
  if (entry == nullptr) return TryAddBrief(type, {.extraName = extra});

  entry->set_extra_name(extra);
  entry->set_turn_index(CurrentTurn());
  NotifyBriefRedDotChanged();
}

msg::JoyfulBriefEntry* JoyfulNewsManager::FindBrief(BriefType type) {
  // Yields the first entry of the type, or null. The pointer reaches into the brief itself, so
  // edits through it change what is saved.
  return FindIf(*briefNews_.mutable_entry_list(),
                [&](const auto& entry) { return entry.type() == static_cast<int>(type); });
}

void JoyfulNewsManager::AddBriefOnce(BriefType type, const std::string& extraName) {
  // The role id stays 0, so an earlier line of this type without a role blocks the new one, even
  // if its extra name differs.
  TryAddBrief(type, {.extraName = extraName}, Dedupe::SameTypeRole);
}

void JoyfulNewsManager::IncrementCountBrief(BriefType type, const std::string& tail) {
  const msg::JoyfulBriefEntry* entry = FindBrief(type);
  const JoyfulBriefUtils::CountPayload soFar =
      entry != nullptr ? JoyfulBriefUtils::SplitCountPayload(entry->extra_name()) : JoyfulBriefUtils::CountPayload{};
  // The comma goes in only between two non-empty parts, so no blank item arises. With "2|11,15"
  // stored and tail "20", the line becomes "3|11,15,20"; with no line yet, it starts as "1|20".
  const std::string joined = soFar.tail.empty() || tail.empty() ? soFar.tail + tail : soFar.tail + "," + tail;
  UpsertCountBrief(type, soFar.count + 1, joined);
}

}  // namespace qelmara
