#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "messages/role.h"

namespace qelmara {

// The blocks in which a slot keeps its dead (`RoleModule.sealed_dead_list`).
class SealedDeadRoles {
 public:
  // Appends the record's length and bytes to a block's plain form.
  static void AppendRecord(const msg::RoleInfo& record, std::string& plain);

  // What the rules ask most often of a person left in a block beyond what the registry keeps of them: their age and
  // nominal parents, which the close-kin rule and the family tree ask of many dead ancestors year after year.
  struct Glanced {
    int place = 0;
    int yearAge = 0;
    RoleId fatherId = 0;
    RoleId motherId = 0;
  };
  // A block's packed records, in one of its two forms.
  struct Packed {
    std::string bytes;
    bool inColumns = false;
    // Noted from the bytes as they are asked for, by place, and as lasting as the bytes; for the main thread only.
    mutable std::vector<Glanced> glanced = {};
  };
  // The smaller of the two forms.
  static Packed Pack(std::string_view plain);
  static Packed PackedOf(msg::RoleSealedDead& block);  // Moves the bytes out of the block.
  static void Store(const Packed& packed, msg::RoleSealedDead& block);
  // The block's plain form. Throws InvalidDataError for a damaged block.
  static std::string Unpack(const msg::RoleSealedDead& block);
  // The record of a dead person kept in the module's blocks; none when no block holds it.
  static std::optional<msg::RoleInfo> Find(const msg::RoleModule& module, RoleId id);

  // A dead person whose record is left in its packed block, who holds no duty nor place: what the registry indexes them
  // by, and what the books, the branches and the funerals of every year look for among everyone; and where to read the
  // rest.
  struct Sealed {
    std::shared_ptr<const Packed> block;
    RoleId id = 0;
    FamilyId familyId = 0;
    int genealogyId = 0;
    int factionId = 0;
    int deathTurn = 0;
    int funeralLevel = 0;
    int place = 0;  // Among the block's records.
  };
  // What a block's record tells without being read, when that is all the load needs of it: none for a record that must
  // be read at once, as one that the block calls living, that holds a duty or a place, whose flags or favour may still
  // run out with the years, or whose names or lines the parse would refuse.
  static std::optional<Sealed> Glance(std::span<const std::uint8_t> bytes);
  // Throws InvalidDataError where a record of a block's plain form would not parse, since a load that leaves a record
  // in its block unread looks into only a few of its fields, and a slot is read from outside.
  static void CheckRecords(std::string_view plain);
  // Calls `visit` with each record's bytes in a block's plain form, in its order; the count of records. Throws
  // InvalidDataError for a damaged block.
  static int ForEachRecord(std::string_view plain, const std::function<void(std::span<const std::uint8_t>)>& visit);
  // Reads sealed people's records as their blocks hold them, keeping the block it unpacked last; one to a thread.
  class Reader {
   public:
    // Valid until a person of another block is asked for. Throws InvalidDataError for a damaged block.
    std::span<const std::uint8_t> BytesOf(const Sealed& sealed);
    bool holds(const Sealed& sealed) const { return packed_ != nullptr && packed_ == sealed.block; }

   private:
    std::shared_ptr<const Packed> packed_;
    std::string plain_;
    std::vector<std::span<const std::uint8_t>> records_;
  };
  // Reads a sealed person's record from their block, as SealedBytes does.
  static std::unique_ptr<msg::RoleInfo> Unseal(const Sealed& sealed);
  // A sealed person's age and parents without reading the rest of the record, as protobuf would read them.
  static Glanced GlanceAt(const Sealed& sealed);
  // Notes what GlanceAt reads from the record's bytes at hand, as a load does of those whom it knows will be asked, so
  // that asking them opens no block.
  static void NoteAgeAndParents(const Sealed& sealed, std::span<const std::uint8_t> bytes);
  // What GlanceAt has noted of a sealed person, without opening the block.
  static std::optional<Glanced> NotedOf(const Sealed& sealed);
  // Notes what GlanceAt would read of the record at `seen.place`, as a save knows it when it packs a block anew, unless
  // it is noted already.
  static void Note(const Packed& block, const Glanced& seen);
  // Whether a sealed person holds the trait, as protobuf would read their traits, without reading the rest.
  static bool HoldsTrait(const Sealed& sealed, int traitId);
  // Appends a record's bytes as AppendRecord appends the record.
  static void AppendRecordBytes(std::string_view bytes, std::string& plain);
  // Parses one record's bytes. Throws InvalidDataError for damaged bytes.
  static std::unique_ptr<msg::RoleInfo> ParseRecord(std::span<const std::uint8_t> bytes);

 private:
  // A sealed person's record as their block holds it, valid until the next call. The few blocks unpacked last are
  // kept unpacked, for the main thread only. Throws InvalidDataError for a damaged block.
  static std::span<const std::uint8_t> SealedBytes(const Sealed& sealed);
};

}  // namespace qelmara
