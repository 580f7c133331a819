#include "persistence/encoding/sealed_dead_roles.h"

#include <google/protobuf/io/coded_stream.h>

#include <zlib.h>

#include <cstdint>
#include <span>

#include "base/errors.h"
#include "persistence/encoding/dead_record_columns.h"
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
// smaller. Split into columns, a block mostly packs to about half; the few that would not stay as they are.
SealedDeadRoles::Packed SealedDeadRoles::Pack(std::string_view plain) {
  Packed packed{SaveExportUtils::Compress(plain, Z_BEST_SPEED)};
  if (const std::optional<std::string> columns = DeadRecordColumns::Split(plain)) {
    std::string inColumns = SaveExportUtils::Compress(*columns, Z_BEST_SPEED);
    if (inColumns.size() < packed.bytes.size()) packed = {std::move(inColumns), true};
  }
  return packed;
}

SealedDeadRoles::Packed SealedDeadRoles::PackedOf(msg::RoleSealedDead& block) {
  if (!block.columns().empty()) return {std::move(*block.mutable_columns()), true};
  return {std::move(*block.mutable_records())};
}

void SealedDeadRoles::Store(const Packed& packed, msg::RoleSealedDead& block) {
  if (packed.inColumns) {
    block.set_columns(packed.bytes);
  } else {
    block.set_records(packed.bytes);
  }
}

std::string SealedDeadRoles::Unpack(const msg::RoleSealedDead& block) {
  if (block.columns().empty()) return SaveExportUtils::Decompress(block.records());
  if (!block.records().empty()) throw InvalidDataError("存档中已故角色的记录重复");
  return DeadRecordColumns::Join(SaveExportUtils::Decompress(block.columns()));
}

namespace {

// Calls `visit` with each record's bytes in a block's plain form, in its order, until it answers true; the count of
// records visited. Throws InvalidDataError for a damaged block.
template <typename Visit>
int VisitRecords(std::string_view plain, Visit visit) {
  const auto* at = reinterpret_cast<const std::uint8_t*>(plain.data());
  const auto* const end = at + plain.size();
  int count = 0;
  while (at < end) {
    google::protobuf::io::CodedInputStream input(at, static_cast<int>(end - at));
    std::uint64_t size = 0;
    if (!input.ReadVarint64(&size)) throw InvalidDataError("存档中已故角色的记录损坏");
    at += input.CurrentPosition();
    if (size > static_cast<std::uint64_t>(end - at)) throw InvalidDataError("存档中已故角色的记录损坏");
    ++count;
    if (visit(std::span(at, static_cast<std::size_t>(size)))) return count;
    at += size;
  }
  return count;
}

std::unique_ptr<msg::RoleInfo> ParseRecord(std::span<const std::uint8_t> bytes) {
  auto record = std::make_unique<msg::RoleInfo>();
  if (!record->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw InvalidDataError("存档中已故角色的记录损坏");
  }
  return record;
}

// The id without parsing the record, where it is written first, as protobuf writes it; none where it is not.
std::optional<RoleId> LeadingId(std::span<const std::uint8_t> bytes) {
  google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  std::uint64_t id = 0;
  if (input.ReadTag() != (msg::RoleInfo::kIdFieldNumber << 3) || !input.ReadVarint64(&id)) return std::nullopt;
  return static_cast<RoleId>(id);
}

}  // namespace

std::vector<std::unique_ptr<msg::RoleInfo>> SealedDeadRoles::Read(const msg::RoleSealedDead& block,
                                                                  std::string_view plain) {
  std::vector<std::unique_ptr<msg::RoleInfo>> records;
  records.reserve(block.place_step_size());
  VisitRecords(plain, [&](std::span<const std::uint8_t> bytes) {
    records.push_back(ParseRecord(bytes));
    return false;
  });
  if (static_cast<int>(records.size()) != block.place_step_size()) {
    throw InvalidDataError("存档中已故角色的记录与其位置数目不符");
  }
  return records;
}

std::optional<msg::RoleInfo> SealedDeadRoles::Find(const msg::RoleModule& module, RoleId id) {
  // Blocks go by the year of death, and the dead that are looked for, such as a leader awaiting a successor, mostly
  // died lately: the newest first, and only the record asked for is parsed.
  const auto& blocks = module.sealed_dead_list();
  for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
    std::unique_ptr<msg::RoleInfo> found;
    const int visited = VisitRecords(Unpack(*block), [&](std::span<const std::uint8_t> bytes) {
      const std::optional<RoleId> leading = LeadingId(bytes);
      if (leading && *leading != id) return false;
      std::unique_ptr<msg::RoleInfo> record = ParseRecord(bytes);
      if (record->id() == id) found = std::move(record);
      return found != nullptr;
    });
    if (found != nullptr) return std::move(*found);
    if (visited != block->place_step_size()) throw InvalidDataError("存档中已故角色的记录与其位置数目不符");
  }
  return std::nullopt;
}

}  // namespace qelmara
