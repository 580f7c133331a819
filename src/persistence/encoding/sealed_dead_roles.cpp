#include "persistence/encoding/sealed_dead_roles.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <type_traits>

#include "base/diagnostics/errors.h"
#include "base/ranges.h"
#include "base/text.h"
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

namespace {

std::string UnpackBytes(const std::string& bytes, bool inColumns) {
  return inColumns ? DeadRecordColumns::Join(SaveExportUtils::Decompress(bytes)) : SaveExportUtils::Decompress(bytes);
}

}  // namespace

std::string SealedDeadRoles::Unpack(const msg::RoleSealedDead& block) {
  if (block.columns().empty()) return UnpackBytes(block.records(), false);
  if (!block.records().empty()) throw InvalidDataError("存档中已故角色的记录重复");
  return UnpackBytes(block.columns(), true);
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

// The id without parsing the record, where it is written first, as protobuf writes it; none where it is not.
std::optional<RoleId> LeadingId(std::span<const std::uint8_t> bytes) {
  google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  std::uint64_t id = 0;
  if (input.ReadTag() != (msg::RoleInfo::kIdFieldNumber << 3) || !input.ReadVarint64(&id)) return std::nullopt;
  return static_cast<RoleId>(id);
}

}  // namespace

std::unique_ptr<msg::RoleInfo> SealedDeadRoles::ParseRecord(std::span<const std::uint8_t> bytes) {
  auto record = std::make_unique<msg::RoleInfo>();
  if (!record->ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw InvalidDataError("存档中已故角色的记录损坏");
  }
  return record;
}

int SealedDeadRoles::ForEachRecord(std::string_view plain,
                                   const std::function<void(std::span<const std::uint8_t>)>& visit) {
  return VisitRecords(plain, [&](std::span<const std::uint8_t> bytes) {
    visit(bytes);
    return false;
  });
}

void SealedDeadRoles::CheckRecords(std::string_view plain) {
  // One record parsed over and over keeps the memory of its parts.
  msg::RoleInfo record;
  VisitRecords(plain, [&](std::span<const std::uint8_t> bytes) {
    if (!record.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
      throw InvalidDataError("存档中已故角色的记录损坏");
    }
    return false;
  });
}

namespace {

using google::protobuf::internal::WireFormatLite;

// Reads the fields of one message up to its end, giving each wanted tag to `field`, which answers whether it read the
// field; the others are skipped. False for damaged bytes.
template <typename Field>
bool ReadFields(google::protobuf::io::CodedInputStream& input, const Field& field) {
  while (const std::uint32_t tag = input.ReadTag()) {
    if (!field(tag) && !WireFormatLite::SkipField(&input, tag)) return false;
  }
  return input.ConsumedEntireMessage();
}

// The fields of the sub-message that starts here, as ReadFields reads them.
template <typename Field>
bool ReadNested(google::protobuf::io::CodedInputStream& input, const Field& field) {
  std::uint32_t length = 0;
  if (!input.ReadVarint32(&length)) return false;
  const auto limit = input.PushLimit(static_cast<int>(length));
  const bool read = ReadFields(input, field);
  input.PopLimit(limit);
  return read;
}

constexpr std::uint32_t Varint(int field) {
  return static_cast<std::uint32_t>(field) << 3 | WireFormatLite::WIRETYPE_VARINT;
}
constexpr std::uint32_t Nested(int field) {
  return static_cast<std::uint32_t>(field) << 3 | WireFormatLite::WIRETYPE_LENGTH_DELIMITED;
}

}  // namespace

// Where a field comes twice the last one holds, and a sub-message's parts merge, as protobuf reads them.
std::optional<SealedDeadRoles::Sealed> SealedDeadRoles::Glance(std::span<const std::uint8_t> bytes) {
  google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  Sealed sealed;
  bool dead = false;
  bool mustRead = false;
  std::uint64_t value = 0;
  const auto readValue = [&] { return input.ReadVarint64(&value); };
  const bool read = ReadFields(input, [&](std::uint32_t tag) {
    switch (tag) {
      case Varint(msg::RoleInfo::kIdFieldNumber):
        if (readValue()) sealed.id = static_cast<RoleId>(value);
        return true;
      case Nested(msg::RoleInfo::kIdentityFieldNumber):
        return ReadNested(input, [&](std::uint32_t inner) {
          if (inner == Varint(msg::RoleIdentity::kFamilyIdFieldNumber)) {
            if (readValue()) sealed.familyId = static_cast<FamilyId>(value);
            return true;
          }
          if (inner == Varint(msg::RoleIdentity::kIsDeadFieldNumber)) {
            if (readValue()) dead = value != 0;
            return true;
          }
          if (inner == Varint(msg::RoleIdentity::kGenealogyIdFieldNumber)) {
            if (readValue()) sealed.genealogyId = static_cast<int>(value);
            return true;
          }
          if (inner == Varint(msg::RoleIdentity::kFactionIdFieldNumber)) {
            if (readValue()) sealed.factionId = static_cast<int>(value);
            return true;
          }
          // The parse refuses a name that is no text, and so must the load.
          if (inner == Nested(msg::RoleIdentity::kSurnameFieldNumber) ||
              inner == Nested(msg::RoleIdentity::kNameFieldNumber) ||
              inner == Nested(msg::RoleIdentity::kOverrideFullNameFieldNumber)) {
            std::string text;
            if (!WireFormatLite::ReadString(&input, &text) || !IsValidUtf8(text)) mustRead = true;
            return true;
          }
          return false;
        });
      // Sealed into bytes for the dead; lines of their own come only from an older or a damaged slot.
      case Nested(msg::RoleInfo::kChronicleListFieldNumber):
        mustRead = true;
        return false;
      case Nested(msg::RoleInfo::kAssignmentFieldNumber):
        return ReadNested(input, [&](std::uint32_t inner) {
          if (inner != Nested(msg::RoleAssignment::kDutyFieldNumber) &&
              inner != Nested(msg::RoleAssignment::kPlaceFieldNumber)) {
            return false;
          }
          // An empty duty or place holds none; a damaged one is for the parse to refuse.
          std::uint32_t length = 0;
          if (!input.ReadVarint32(&length) || length != 0) mustRead = true;
          if (length != 0 && !input.Skip(static_cast<int>(length))) mustRead = true;
          return true;
        });
      case Nested(msg::RoleInfo::kLifeStageFieldNumber):
        return ReadNested(input, [&](std::uint32_t inner) {
          if (inner != Nested(msg::RoleLifeStage::kFuneralFieldNumber)) return false;
          return ReadNested(input, [&](std::uint32_t funeral) {
            if (funeral == Varint(msg::RoleFuneral::kDeathTurnIndexFieldNumber)) {
              if (readValue()) sealed.deathTurn = static_cast<int>(value);
              return true;
            }
            if (funeral == Varint(msg::RoleFuneral::kFuneralLevelFieldNumber)) {
              if (readValue()) sealed.funeralLevel = static_cast<int>(value);
              return true;
            }
            return false;
          });
        });
      case Nested(msg::RoleInfo::kFavorBlockFieldNumber):
        return ReadNested(input, [&](std::uint32_t inner) {
          if (inner != Nested(msg::RoleFamilyFavorBlock::kEntryListFieldNumber)) return false;
          return ReadNested(input, [&](std::uint32_t entry) {
            if (entry >> 3 == msg::RoleFamilyFavorEntry::kModifierListFieldNumber) mustRead = true;
            return false;
          });
        });
      case Nested(msg::RoleInfo::kFlagBlockFieldNumber):
        return ReadNested(input, [&](std::uint32_t inner) {
          if (inner >> 3 == msg::RoleFlagBlock::kFlagsFieldNumber) mustRead = true;
          return false;
        });
      default:
        return false;
    }
  });
  if (!read || !dead || mustRead || sealed.id == 0) return std::nullopt;
  return sealed;
}

std::span<const std::uint8_t> SealedDeadRoles::Reader::BytesOf(const Sealed& sealed) {
  if (packed_ != sealed.block) {
    packed_ = nullptr;
    records_.clear();
    plain_ = UnpackBytes(sealed.block->bytes, sealed.block->inColumns);
    ForEachRecord(plain_, [&](std::span<const std::uint8_t> bytes) { records_.push_back(bytes); });
    packed_ = sealed.block;
  }
  if (sealed.place < 0 || sealed.place >= static_cast<int>(records_.size())) {
    throw InvalidDataError("存档中已故角色的位置有误");
  }
  return records_[sealed.place];
}

namespace {

// Enough for the ancestors that a family tree or a book shows, who died over a few generations.
constexpr std::size_t kUnpackedBlocksKept = 16;

}  // namespace

std::span<const std::uint8_t> SealedDeadRoles::SealedBytes(const Sealed& sealed) {
  // Newest last; only the main thread reads the dead from their blocks here.
  static std::vector<std::unique_ptr<Reader>> kept;
  auto found = std::ranges::find_if(kept, [&](const auto& reader) { return reader->holds(sealed); });
  if (found == kept.end()) {
    if (kept.size() == kUnpackedBlocksKept) kept.erase(kept.begin());
    kept.push_back(std::make_unique<Reader>());
  } else {
    std::rotate(found, found + 1, kept.end());
  }
  return kept.back()->BytesOf(sealed);
}

std::unique_ptr<msg::RoleInfo> SealedDeadRoles::Unseal(const Sealed& sealed) {
  return ParseRecord(SealedBytes(sealed));
}

namespace {

// The age and nominal parents in a record's bytes, as protobuf would read them.
SealedDeadRoles::Glanced ReadAgeAndParents(int place, std::span<const std::uint8_t> bytes) {
  google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  SealedDeadRoles::Glanced seen{.place = place};
  bool damaged = false;
  std::uint64_t value = 0;
  const auto readInto = [&](auto& field) {
    if (input.ReadVarint64(&value)) {
      field = static_cast<std::remove_reference_t<decltype(field)>>(value);
    } else {
      damaged = true;
    }
    return true;
  };
  const bool read = ReadFields(input, [&](std::uint32_t tag) {
    if (tag == Nested(msg::RoleInfo::kVitalsFieldNumber)) {
      return ReadNested(input, [&](std::uint32_t inner) {
        return inner == Varint(msg::RoleVitals::kYearAgeFieldNumber) && readInto(seen.yearAge);
      });
    }
    if (tag == Nested(msg::RoleInfo::kGenealogyFieldNumber)) {
      return ReadNested(input, [&](std::uint32_t inner) {
        if (inner == Varint(msg::RoleGenealogy::kFatherIdFieldNumber)) return readInto(seen.fatherId);
        if (inner == Varint(msg::RoleGenealogy::kMotherIdFieldNumber)) return readInto(seen.motherId);
        return false;
      });
    }
    return false;
  });
  // What the scan cannot read, the parse reads or refuses.
  if (!read || damaged) {
    const std::unique_ptr<msg::RoleInfo> record = SealedDeadRoles::ParseRecord(bytes);
    seen = {place, record->vitals().year_age(), record->genealogy().father_id(), record->genealogy().mother_id()};
  }
  return seen;
}

}  // namespace

SealedDeadRoles::Glanced SealedDeadRoles::GlanceAt(const Sealed& sealed) {
  std::vector<Glanced>& glanced = sealed.block->glanced;
  const auto at = std::ranges::lower_bound(glanced, sealed.place, {}, &Glanced::place);
  if (at != glanced.end() && at->place == sealed.place) return *at;
  return *glanced.insert(at, ReadAgeAndParents(sealed.place, SealedBytes(sealed)));
}

void SealedDeadRoles::NoteAgeAndParents(const Sealed& sealed, std::span<const std::uint8_t> bytes) {
  std::vector<Glanced>& glanced = sealed.block->glanced;
  const auto at = std::ranges::lower_bound(glanced, sealed.place, {}, &Glanced::place);
  if (at == glanced.end() || at->place != sealed.place) glanced.insert(at, ReadAgeAndParents(sealed.place, bytes));
}

std::optional<SealedDeadRoles::Glanced> SealedDeadRoles::NotedOf(const Sealed& sealed) {
  const std::vector<Glanced>& glanced = sealed.block->glanced;
  const auto at = std::ranges::lower_bound(glanced, sealed.place, {}, &Glanced::place);
  return at != glanced.end() && at->place == sealed.place ? std::optional(*at) : std::nullopt;
}

void SealedDeadRoles::Note(const Packed& block, const Glanced& seen) {
  std::vector<Glanced>& glanced = block.glanced;
  const auto at = std::ranges::lower_bound(glanced, seen.place, {}, &Glanced::place);
  if (at == glanced.end() || at->place != seen.place) glanced.insert(at, seen);
}

bool SealedDeadRoles::HoldsTrait(const Sealed& sealed, int traitId) {
  const std::span<const std::uint8_t> bytes = SealedBytes(sealed);
  google::protobuf::io::CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  bool holds = false;
  bool damaged = false;
  std::uint32_t value = 0;
  const auto readTrait = [&] {
    if (!input.ReadVarint32(&value)) return false;
    holds = holds || static_cast<int>(value) == traitId;
    return true;
  };
  const bool read = ReadFields(input, [&](std::uint32_t tag) {
    if (tag != Nested(msg::RoleInfo::kVitalsFieldNumber)) return false;
    return ReadNested(input, [&](std::uint32_t inner) {
      // Written packed, and read unpacked too, as protobuf reads a repeated number.
      if (inner == Varint(msg::RoleVitals::kTraitIdListFieldNumber)) {
        damaged = damaged || !readTrait();
        return true;
      }
      if (inner != Nested(msg::RoleVitals::kTraitIdListFieldNumber)) return false;
      std::uint32_t length = 0;
      if (!input.ReadVarint32(&length)) {
        damaged = true;
        return true;
      }
      const auto limit = input.PushLimit(static_cast<int>(length));
      while (input.BytesUntilLimit() > 0 && readTrait()) {
      }
      damaged = damaged || input.BytesUntilLimit() != 0;
      input.PopLimit(limit);
      return true;
    });
  });
  if (!read || damaged) return Contains(ParseRecord(bytes)->vitals().trait_id_list(), traitId);
  return holds;
}

void SealedDeadRoles::AppendRecordBytes(std::string_view bytes, std::string& plain) {
  std::uint8_t length[10];  // The longest varint.
  const std::uint8_t* end = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(bytes.size(), length);
  plain.append(reinterpret_cast<const char*>(length), end - length);
  plain.append(bytes);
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
