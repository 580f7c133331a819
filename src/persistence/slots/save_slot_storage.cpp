/*
 * Checks a game's root message, condenses it into a slot summary, turns messages into bytes and
 * back, and hands file changes on to the transaction layer. BuildSummary validates its input
 * before it reads a field, and the helpers above it gather the leader's name, the head count and
 * the money from separate modules of the same root. Nothing is kept between calls: each
 * transaction call builds its own SaveTransactions over the save folder, with IsOneSlotsFiles as
 * the rule for which files may change together.
 */
#include "persistence/slots/save_slot_storage.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <stdexcept>
#include <unordered_set>

#include "base/diagnostics/errors.h"
#include "base/ids.h"
#include "base/rounding.h"
#include "core/global_defines.h"
#include "messages/save/main.h"
#include "persistence/encoding/sealed_dead_roles.h"
#include "persistence/files/save_transactions.h"
#include "persistence/slots/save_slot_manager.h"

namespace qelmara {
namespace {

// The result points into the module, so it lasts only as long as the module stays alive and
// unchanged. Null means that no family has the player's family id.
const msg::FamilyInfo* FindPlayerFamily(const msg::FamilyModule& module) {
  const auto& families = module.families();
  const auto found = std::ranges::find(families, module.player_family_id(), &msg::FamilyInfo::id);
  return found == families.end() ? nullptr : &*found;
}

// The living are searched first. The role comes back by value, so the caller holds nothing that
// belongs to the module.
std::optional<msg::RoleInfo> FindRole(const msg::RoleModule& roles, RoleId id) {
  const auto found = std::ranges::find(roles.role_list(), id, &msg::RoleInfo::id);
  if (found != roles.role_list().end()) return *found;
  // A leader who died waits in the blocks of the dead for a successor.
  return SealedDeadRoles::Find(roles, id);
}

// An override name wins outright. Otherwise the role's own surname is used, or the family's when
// that is empty: family surname 李 and name 明 give 李明. An unknown leader, or one without an
// identity, gives an empty name and not an error.
std::string LeaderName(const msg::RoleModule& roles, const msg::FamilyInfo& family) {
  const std::optional<msg::RoleInfo> leader = FindRole(roles, family.leader_id());
  if (!leader || !leader->has_identity()) return {};
  const msg::RoleIdentity& identity = leader->identity();
  if (!identity.override_full_name().empty()) return identity.override_full_name();
  return (identity.surname().empty() ? family.surname() : identity.surname()) + identity.name();
}

// A role counts only when both sides agree: the family lists its id, and its identity names the
// family. The set makes each lookup cheap and counts an id listed twice once; a listed id without
// a role in the list adds nothing.
int CountLivingMembers(const msg::RoleModule& roles, const msg::FamilyInfo& family) {
  const std::unordered_set<RoleId> members(family.member_ids().begin(), family.member_ids().end());
  return static_cast<int>(std::ranges::count_if(roles.role_list(), [&](const msg::RoleInfo& role) {
    return members.contains(role.id()) && role.has_identity() && role.identity().family_id() == family.id() &&
           !role.identity().is_dead();
  }));
}

// One currency may lie in several entries, so they are added in 64 bits and narrowed once at the
// end. Two entries of 2,000,000,000 make 4,000,000,000, which an int sum could not hold.
int SumMoney(const msg::ItemModule& items, int templateId) {
  std::int64_t sum = 0;
  for (const msg::ItemMoneyInfo& money : items.money_list()) {
    if (money.template_id() == templateId) sum += money.count();
  }
  return SaturateToInt(sum);
}

// No clan lives a millionth year, and a year this far from the integer limit leaves room for every year plus a
// duration that the rules work out.
constexpr int kMaxTurnIndex = 1'000'000;
// Ids are never reused, and no game hands out this many. A counter beyond them, which only a damaged slot holds,
// would soon overflow the next id.
constexpr std::int64_t kMaxCounter = std::int64_t{1} << 30;
// Half the range of a 64-bit integer, so that even a counter at the limit can still take a great
// many additions.
constexpr std::int64_t kMaxWideCounter = std::int64_t{1} << 62;

// Both ends are allowed. The value is taken as 64 bits wide, so narrow and wide counters go
// through the same test.
bool IsCounter(std::int64_t value, std::int64_t limit) { return value >= 0 && value <= limit; }

// One value out of range condemns the whole root. Several of the modules read here are not among
// those that ValidateGameData demands, so a new counter can be added without making its module
// compulsory.
bool IsWithinLimits(const msg::GameMainData& data) {
  const msg::JoyfulNewsModule& news = data.joyfulnews_module();
  const int turn = data.game_turn_module().turn_index();
  return turn >= 0 && turn <= kMaxTurnIndex && IsCounter(data.role_module().next_id(), kMaxCounter) &&
         IsCounter(data.family_module().next_id(), kMaxCounter) &&
         IsCounter(data.genealogy_module().next_id(), kMaxCounter) &&
         IsCounter(data.game_event_module().next_instance_id(), kMaxCounter) &&
         IsCounter(data.affair_module().industry_order_module().next_instance_id(), kMaxCounter) &&
         IsCounter(news.conception_bless().next_sequence_index(), kMaxCounter) &&
         IsCounter(news.funeral_tombstone().next_sequence_index(), kMaxCounter) &&
         IsCounter(data.build_module().next_id(), kMaxWideCounter) &&
         IsCounter(data.item_module().next_id(), kMaxWideCounter);
}

// The files that a transaction of one slot changes: that slot's files in either format, its jobs in the upload
// queues, and the global file. A journal that names two slots' files is no slot's.
bool IsOneSlotsFiles(const std::vector<std::filesystem::path>& files) {
  // The whole relative path must match, with no folder in front. SAVE_10.json belongs to slot 10,
  // while SAVE_01.save and SAVE_11.save belong to none.
  static const std::regex slotFile(R"(SAVE_([1-9]|10)\.(save|json))");
  static const std::regex uploadJob(R"(\.cloud-upload/[0-9a-fA-F]{64}/slot-([1-9]|10)\.json)");
  static const std::regex globalFile(R"(Global\.(save|json))");
  std::optional<std::string> slot;
  std::unordered_set<std::string> seen;
  for (const std::filesystem::path& file : files) {
    const std::string name = file.generic_string();
    std::smatch match;
    // A path named twice spoils the list, even if it is the global file.
    if (!seen.insert(name).second) return false;
    if (std::regex_match(name, globalFile)) continue;
    // The second pattern is tried only when the first fails, so match[1] holds the slot number
    // from whichever one fitted.
    if (!std::regex_match(name, match, slotFile) && !std::regex_match(name, match, uploadJob)) return false;
    if (slot && *slot != match[1].str()) return false;
    slot = match[1].str();
  }
  // Slot 3's save, its upload job and the global file pass together; SAVE_3.save beside
  // SAVE_4.json does not. An empty list, or the global file alone, passes too, since no slot
  // contradicts another.
  return true;
}

SaveTransactions Transactions() { return SaveTransactions(SaveUtils::SaveDirectory(), IsOneSlotsFiles); }

}  // namespace

void SaveSlotStorage::ValidateSlot(int slotIndex) {
  if (!SaveSlotManager::IsSlot(slotIndex)) throw ArgumentError("slotIndex", "Out of range");
}

// Presence is checked before content, so a root without a module is reported as incomplete and not
// as one without a family or with a bad counter.
void SaveSlotStorage::ValidateGameData(const msg::GameMainData& data) {
  if (!data.has_family_module() || !data.has_role_module() || !data.has_item_module() || !data.has_map_module() ||
      !data.has_game_turn_module()) {
    throw InvalidDataError("存档缺少必要的游戏数据");
  }
  if (FindPlayerFamily(data.family_module()) == nullptr) {
    throw InvalidDataError("存档缺少玩家家族数据");
  }
  if (!IsWithinLimits(data)) throw InvalidDataError("存档的年份或编号超出范围");
}

msg::SaveSlot SaveSlotStorage::BuildSummary(const msg::GameMainData& data, int slotIndex, std::int64_t saveTime,
                                            const std::string& version) {
  ValidateSlot(slotIndex);
  ValidateGameData(data);
  // The pointer cannot be null here, because ValidateGameData has just thrown for a root without
  // the player's family.
  const msg::FamilyInfo& family = *FindPlayerFamily(data.family_module());

  msg::SaveSlot summary;
  summary.set_slot_index(slotIndex);
  summary.set_save_name(SaveSlotManager::GetSlotName(slotIndex));
  summary.set_family_name(family.surname());
  summary.set_family_leader_name(LeaderName(data.role_module(), family));
  summary.set_family_people_count(CountLivingMembers(data.role_module(), family));
  summary.set_family_tile_count(family.landed().estate().owned_positions_size());
  summary.set_own_tongbi(SumMoney(data.item_module(), GlobalDefines::item_铜币_ID));
  summary.set_own_yuanbao(SumMoney(data.item_module(), GlobalDefines::item_元宝_ID));
  // A time before the epoch is stored as 0.
  summary.set_save_time_seconds(std::max<std::int64_t>(0, saveTime));
  summary.set_version(version);
  return summary;
}

// The default branch catches values cast into the enum from outside its names, which would
// otherwise yield empty bytes as if they were a save.
std::string SaveSlotStorage::Serialize(const SaveUtils::Message& message, SaveFormat format) {
  std::string bytes;
  switch (format) {
    case SaveFormat::Binary:
      bytes = SaveUtils::SerializeToBytes(message);
      break;
    case SaveFormat::Json:
      bytes = SaveUtils::SerializeToJson(message);
      break;
    default:
      throw ArgumentError("format", "存档格式无效");
  }
  // A slot that could not be read back must not take the place of one that can.
  SaveUtils::CheckWritableSize(bytes.size());
  return bytes;
}

// An unknown format counts as bad data here, and so throws InvalidDataError, whereas Serialize
// blames its caller with ArgumentError. Both checks come before the message is touched.
void SaveSlotStorage::Parse(std::string_view data, SaveFormat format, SaveUtils::Message& message) {
  if (data.empty()) throw InvalidDataError("存档内容为空");
  if (format != SaveFormat::Binary && format != SaveFormat::Json) {
    throw InvalidDataError("存档格式无效");
  }
  SaveUtils::Parse(data, format, message);
}

void SaveSlotStorage::Commit(const FileChanges& changes) { Transactions().Commit(changes); }

void SaveSlotStorage::RecoverPending() { Transactions().RecoverPending(); }

void SaveSlotStorage::SweepLeftovers() { Transactions().SweepLeftovers(); }

}  // namespace qelmara
