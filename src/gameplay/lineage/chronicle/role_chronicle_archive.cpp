/*
 * Packs a person's chronicle into one string and restores it. Encode splits the lines into columns
 * of turns, ages, types, variants and relations, storing differences where neighbouring values are
 * close, and keeps other payloads whole. Decode walks the columns with running totals and separate
 * cursors, so both must visit the lines in the same order and start from the same zeros. Sealing
 * again decodes the old seal, appends the open lines and encodes everything anew.
 */
#include "gameplay/lineage/chronicle/role_chronicle_archive.h"

#include <cstdint>
#include <utility>

namespace qelmara {
namespace {

// The form shares a number with the line's type and has two bits there, so its values must stay
// within 0 to 3.
enum PayloadForm : int { kNone = 0, kRelation = 1, kRest = 2 };

// Steps between ids wrap round rather than overflow, so that any two ids go and come back exactly.
std::int64_t IdStep(std::int64_t from, std::int64_t to) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from));
}

std::int64_t AddIdStep(std::int64_t from, std::int64_t step) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + static_cast<std::uint64_t>(step));
}

bool HasUnknownFields(const google::protobuf::Message& message) {
  return !message.GetReflection()->GetUnknownFields(message).empty();
}

PayloadForm FormOf(const msg::RoleChronicleEntry& line) {
  // The columns have no room for unknown fields, so a line that has some is kept whole, even if
  // its payload is a relation.
  if (HasUnknownFields(line)) return kRest;
  if (line.payload_case() == msg::RoleChronicleEntry::PAYLOAD_NOT_SET) return kNone;
  if (line.payload_case() == msg::RoleChronicleEntry::kRelation && !HasUnknownFields(line.relation())) return kRelation;
  return kRest;
}

template <typename Values>
auto ValueAt(const Values& values, int index) {
  return index < values.size() ? values.Get(index) : typename Values::value_type{};
}

}  // namespace

void RoleChronicleArchive::Seal(msg::RoleInfo& info) {
  // With no open lines an existing seal is left as it is.
  if (info.chronicle_list().empty()) return;
  std::vector<msg::RoleChronicleEntry> lines = Lines(info);
  // Clearing the list would keep its lines' memory for reuse.
  google::protobuf::RepeatedPtrField<msg::RoleChronicleEntry>().Swap(info.mutable_chronicle_list());
  info.set_sealed_chronicle(Encode(lines, info.id()));
}

void RoleChronicleArchive::Unseal(msg::RoleInfo& info) {
  if (info.sealed_chronicle().empty()) return;
  std::vector<msg::RoleChronicleEntry> lines = Lines(info);
  // Lines has already copied both the sealed and the open lines, so both stores are emptied before
  // refilling; otherwise the open ones would appear twice.
  info.clear_sealed_chronicle();
  info.clear_chronicle_list();
  for (msg::RoleChronicleEntry& line : lines) *info.add_chronicle_list() = std::move(line);
}

std::vector<msg::RoleChronicleEntry> RoleChronicleArchive::Lines(const msg::RoleInfo& info) {
  std::vector<msg::RoleChronicleEntry> lines = Decode(info.sealed_chronicle(), info.id());
  lines.insert(lines.end(), info.chronicle_list().begin(), info.chronicle_list().end());
  return lines;
}

std::string RoleChronicleArchive::Encode(const std::vector<msg::RoleChronicleEntry>& lines, RoleId ownerId) {
  if (lines.empty()) return {};
  msg::RoleChronicleArchive archive;
  std::int64_t turn = 0;
  std::int64_t age = 0;
  int lastAgeLine = -1;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const msg::RoleChronicleEntry& line = lines[i];
    const std::int64_t turnStep = std::int64_t{line.turn_index()} - turn;
    archive.add_turn_step(turnStep);
    turn = line.turn_index();
    // A person ages a year a year, so the age mostly follows from the year.
    if (const std::int64_t ageStep = std::int64_t{line.recorded_age()} - age - turnStep; ageStep != 0) {
      // Only lines whose age departs from the turn step get a correction. Turn 100 at age 20
      // stores turn step 100 and age step 20 - 0 - 100 = -80; turn 103 at age 23 then stores turn
      // step 3 and no age step.
      archive.add_age_line_step(static_cast<std::uint32_t>(i - lastAgeLine));
      archive.add_age_step(ageStep);
      lastAgeLine = i;
    }
    age = line.recorded_age();

    const PayloadForm form = FormOf(line);
    // Type 5 with a relation becomes 5 * 4 + 1 = 21, which Decode splits into 21 & 3 = 1 and 21 >>
    // 2 = 5. The unsigned 32-bit cast keeps a negative type from filling the upper bits.
    archive.add_type_and_form(std::uint64_t{static_cast<std::uint32_t>(line.type())} << 2 | form);
    archive.add_variant(line.variant());
    if (form == kRelation) {
      // Targets are stored relative to the owner, so Decode must be given the same owner id to get
      // them back.
      archive.add_relation_target_step(IdStep(ownerId, line.relation().target_id()));
      archive.add_relation_op(line.relation().op());
    } else if (form == kRest) {
      msg::RoleChronicleEntry& rest = *archive.add_rest();
      rest = line;
      // These four fields travel in the columns and are cleared here so as not to be stored twice.
      rest.clear_turn_index();
      rest.clear_recorded_age();
      rest.clear_type();
      rest.clear_variant();
    }
  }
  return archive.SerializeAsString();
}

std::vector<msg::RoleChronicleEntry> RoleChronicleArchive::Decode(const std::string& sealed, RoleId ownerId) {
  std::vector<msg::RoleChronicleEntry> lines;
  if (sealed.empty()) return lines;
  msg::RoleChronicleArchive archive;
  if (!archive.ParseFromString(sealed)) return lines;

  lines.resize(archive.turn_step_size());
  std::int64_t turn = 0;
  std::int64_t age = 0;
  int ageLines = 0;
  std::int64_t nextAgeLine = ValueAt(archive.age_line_step(), 0) - 1;
  int relations = 0;
  int rests = 0;
  for (int i = 0; i < archive.turn_step_size(); ++i) {
    msg::RoleChronicleEntry& line = lines[i];
    const std::uint64_t typeAndForm = ValueAt(archive.type_and_form(), i);
    const std::uint64_t form = typeAndForm & 3;
    // A whole entry must be assigned before the columns are applied, since the assignment
    // overwrites everything on the line.
    if (form == kRest && rests < archive.rest_size()) line = archive.rest(rests++);
    if (form == kRelation) {
      msg::RoleChronicleRelationPayload& relation = *line.mutable_relation();
      relation.set_target_id(AddIdStep(ownerId, ValueAt(archive.relation_target_step(), relations)));
      relation.set_op(ValueAt(archive.relation_op(), relations));
      ++relations;
    }
    const std::int64_t turnStep = archive.turn_step(i);
    turn += turnStep;
    age += turnStep;
    if (i == nextAgeLine && ageLines < archive.age_step_size()) {
      // The cursor moves on here, so the next statement reads the step to the following
      // correction. After the last one that step reads as 0, and the position stays on a line
      // already passed.
      age += archive.age_step(ageLines++);
      nextAgeLine += ValueAt(archive.age_line_step(), ageLines);
    }
    line.set_turn_index(static_cast<int>(turn));
    line.set_recorded_age(static_cast<int>(age));
    line.set_type(static_cast<int>(static_cast<std::uint32_t>(typeAndForm >> 2)));
    line.set_variant(ValueAt(archive.variant(), i));
  }
  return lines;
}

}  // namespace qelmara
