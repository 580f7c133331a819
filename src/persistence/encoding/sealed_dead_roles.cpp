#include "persistence/encoding/sealed_dead_roles.h"

#include <google/protobuf/io/coded_stream.h>

#include <zlib.h>

#include <cstdint>

#include "base/errors.h"
#include "persistence/save_export_utils.h"

namespace qelmara {

void SealedDeadRoles::AppendRecord(const msg::RoleInfo& record, std::string& plain) {
  const std::size_t size = record.ByteSizeLong();
  std::uint8_t length[10];  // The longest varint.
  const std::uint8_t* end = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(size, length);
  plain.append(reinterpret_cast<const char*>(length), end - length);
  const std::size_t start = plain.size();
  plain.resize(start + size);
  record.SerializeWithCachedSizesToArray(reinterpret_cast<std::uint8_t*>(plain.data() + start));
}

// The fastest level, since one year's events can touch many of the dead at once, and the default packs them only 2 %
// smaller.
std::string SealedDeadRoles::Pack(std::string_view plain) { return SaveExportUtils::Compress(plain, Z_BEST_SPEED); }

std::string SealedDeadRoles::Unpack(const msg::RoleSealedDead& block) {
  return SaveExportUtils::Decompress(block.records());
}

std::vector<std::unique_ptr<msg::RoleInfo>> SealedDeadRoles::Read(const msg::RoleSealedDead& block,
                                                                  std::string_view plain) {
  std::vector<std::unique_ptr<msg::RoleInfo>> records;
  records.reserve(block.place_step_size());
  const auto* at = reinterpret_cast<const std::uint8_t*>(plain.data());
  const auto* const end = at + plain.size();
  while (at < end) {
    google::protobuf::io::CodedInputStream input(at, static_cast<int>(end - at));
    std::uint64_t size = 0;
    if (!input.ReadVarint64(&size)) throw InvalidDataError("存档中已故角色的记录损坏");
    at += input.CurrentPosition();
    if (size > static_cast<std::uint64_t>(end - at)) throw InvalidDataError("存档中已故角色的记录损坏");
    auto& record = records.emplace_back(std::make_unique<msg::RoleInfo>());
    if (!record->ParseFromArray(at, static_cast<int>(size))) throw InvalidDataError("存档中已故角色的记录损坏");
    at += size;
  }
  if (static_cast<int>(records.size()) != block.place_step_size()) {
    throw InvalidDataError("存档中已故角色的记录与其位置数目不符");
  }
  return records;
}

std::optional<msg::RoleInfo> SealedDeadRoles::Find(const msg::RoleModule& module, RoleId id) {
  for (const msg::RoleSealedDead& block : module.sealed_dead_list()) {
    for (std::unique_ptr<msg::RoleInfo>& record : Read(block, Unpack(block))) {
      if (record->id() == id) return std::move(*record);
    }
  }
  return std::nullopt;
}

}  // namespace qelmara
