/*
 * Writes and reads the small JSON text that travels with a cloud archive and ties its body to a
 * slot, a save time and a hash. Create refuses to write what Parse would not accept back, so both
 * apply the same slot, name, time and hash rules. Parse returns early for text without a schema
 * version, leaving the summary empty, and that absence is what marks a legacy archive for callers.
 */
#include "persistence/cloud/cloud_save_extra.h"

#include <strings.h>

#include <nlohmann/json.hpp>

#include "base/diagnostics/errors.h"
#include "base/text.h"
#include "core/misc_utils.h"
#include "core/sha256.h"
#include "persistence/slots/save_slot_manager.h"

namespace qelmara {
namespace {

using Json = nlohmann::ordered_json;

bool IsSummaryOf(const msg::SaveSlot& summary, int slot) {
  return SaveSlotManager::IsSlot(slot) && summary.slot_index() == slot &&
         summary.save_name() == SaveSlotManager::GetSlotName(slot);
}

}  // namespace

bool CloudSaveExtra::IsHash(std::string_view text) {
  return text.size() == 64 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

void CloudSaveExtra::ValidateBodySize(std::size_t bytes) {
  if (bytes == 0) throw InvalidDataError("云端存档内容为空");
  if (bytes > MaxArchiveBytes) throw InvalidDataError("存档超过 10MB，无法使用云端备份");
}

// Ignores case because IsHash accepts both. A legacy extra has an empty hash and so describes no
// body.
bool CloudSaveExtra::Describes(std::string_view body) const {
  return strcasecmp(sha256.c_str(), Sha256Hex(body).c_str()) == 0;
}

std::string CloudSaveExtra::Create(const msg::SaveSlot& summary, SaveFormat format, const std::string& hash) {
  if (!IsSummaryOf(summary, summary.slot_index()) || summary.save_time_seconds() < 1 || !IsHash(hash)) {
    throw InvalidDataError("本机存档摘要或格式无效");
  }
  const Json record{{"saveTime", summary.save_time_seconds()},
                    {"slot", summary.slot_index()},
                    {"schemaVersion", CurrentSchema},
                    {"format", format == SaveFormat::Json ? "json" : "binary"},
                    {"sha256", hash},
                    {"slotInfo", MiscUtils::ConvertBytes2Message(summary)}};
  std::string text = record.dump();
  // 1000 bytes still pass, 1001 do not.
  if (text.size() > MaximumBytes) throw InvalidDataError("存档摘要超过云端限制，本地存档已保留，请调整名称后重新保存");
  return text;
}

CloudSaveExtra CloudSaveExtra::Parse(std::string_view json, int slot) {
  if (IsBlank(json)) return {};
  if (json.size() > MaximumBytes) throw InvalidDataError("云端存档摘要超过支持的大小");
  const Json record = Json::parse(json);
  // A negative time becomes 0, which LegacySummary treats as unknown.
  CloudSaveExtra extra{.saveTime = std::max<std::int64_t>(record.value("saveTime", std::int64_t{0}), 0)};
  const auto recordedSlot = record.value("slot", std::int64_t{0});
  if (!record.contains("schemaVersion")) {
    // For slot 3, a recorded 3, a 0 or no slot at all passes; a 2 throws.
    if (recordedSlot != 0 && recordedSlot != slot) throw InvalidDataError("旧版云端存档的槽位信息不匹配");
    return extra;
  }

  if (record["schemaVersion"] != CurrentSchema)
    throw InvalidDataError("此云端存档需要其他版本的游戏，请更新游戏后重试");
  const std::string format = record.value("format", "");
  const std::string slotInfo = record.value("slotInfo", "");
  // Any other text becomes Json here, but the check below refuses it.
  extra.format = format == "binary" ? SaveFormat::Binary : SaveFormat::Json;
  extra.sha256 = record.value("sha256", "");
  if (recordedSlot != slot || extra.saveTime < 1 || (format != "binary" && format != "json") || !IsHash(extra.sha256) ||
      slotInfo.empty()) {
    throw InvalidDataError("云端存档摘要不完整或格式无效");
  }
  msg::SaveSlot& summary = extra.summary.emplace();
  // Slot and time are stored twice, in the record and in the summary, and must agree.
  if (!summary.ParseFromString(MiscUtils::ConvertByString2Bytes(slotInfo)) || !IsSummaryOf(summary, slot) ||
      summary.save_time_seconds() != extra.saveTime) {
    throw InvalidDataError("云端存档正文与槽位摘要不匹配");
  }
  return extra;
}

}  // namespace qelmara
