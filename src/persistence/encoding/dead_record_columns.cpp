#include "persistence/encoding/dead_record_columns.h"

#include <google/protobuf/io/coded_stream.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "base/diagnostics/errors.h"
#include "messages/role.h"

namespace qelmara {
namespace {

using TagPath = std::vector<std::uint32_t>;

constexpr std::uint32_t kVarint = 0;
constexpr std::uint32_t kFixed64 = 1;
constexpr std::uint32_t kLengthDelimited = 2;
constexpr std::uint32_t kFixed32 = 5;

// The sub-messages of a dead person's record, by field number from the record down, that are split further: the
// blocks, the six arts' two sets, the partners, the funeral and birth rites, the duty and place, favour and flags,
// and the sealed chronicle with its lines. Which ones is the writer's choice alone: the columns say how they split.
const std::vector<std::vector<std::uint32_t>> kSplitFields = {
    {2},    {3}, {4},    {4, 1}, {4, 2}, {5},  {5, 1}, {6},     {7},  {8},     {8, 1}, {8, 2},
    {8, 6}, {9}, {9, 2}, {9, 3}, {12},   {13}, {14},   {14, 1}, {15}, {15, 1}, {19},   {19, 8},
};

bool Splits(const TagPath& path) {
  return std::ranges::any_of(kSplitFields, [&](const std::vector<std::uint32_t>& fields) {
    return std::ranges::equal(fields, path, {}, {}, [](std::uint32_t tag) { return tag >> 3; });
  });
}

void AppendVarint(std::uint64_t value, std::string& out) {
  std::uint8_t bytes[10];
  const std::uint8_t* end = google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(value, bytes);
  out.append(reinterpret_cast<const char*>(bytes), end - bytes);
}

// The varint at `at`, which moves past it; none when the bytes end first or it runs past ten bytes.
std::optional<std::uint64_t> ReadVarint(std::string_view bytes, std::size_t& at) {
  std::uint64_t value = 0;
  for (int shift = 0; shift < 64 && at < bytes.size(); shift += 7) {
    const auto byte = static_cast<std::uint8_t>(bytes[at++]);
    value |= std::uint64_t{byte & 0x7fu} << shift;
    if ((byte & 0x80u) == 0) return value;
  }
  return std::nullopt;
}

// The bytes a field's value takes from `at` on, for a tag of that wire type; none when they run past the end or the
// type has no value of its own.
std::optional<std::size_t> ValueSize(std::uint32_t tag, std::string_view bytes, std::size_t at) {
  const std::size_t left = bytes.size() - at;
  switch (tag & 7) {
    case kVarint: {
      std::size_t end = at;
      if (!ReadVarint(bytes, end)) return std::nullopt;
      return end - at;
    }
    case kFixed64:
      return left >= 8 ? std::optional<std::size_t>(8) : std::nullopt;
    case kFixed32:
      return left >= 4 ? std::optional<std::size_t>(4) : std::nullopt;
    case kLengthDelimited: {
      std::size_t end = at;
      const std::optional<std::uint64_t> length = ReadVarint(bytes, end);
      if (!length || *length > bytes.size() - end) return std::nullopt;
      return end - at + *length;
    }
    default:
      return std::nullopt;
  }
}

struct Streams {
  std::map<TagPath, std::string> shapes;
  std::map<TagPath, std::string> values;
};

bool SplitMessage(std::string_view message, TagPath& path, Streams& streams) {
  std::string& shape = streams.shapes[path];  // A map's entries stay where they are as others are added.
  std::size_t at = 0;
  while (at < message.size()) {
    const std::optional<std::uint64_t> tag = ReadVarint(message, at);
    if (!tag || *tag > UINT32_MAX || (*tag >> 3) == 0) return false;
    const std::optional<std::size_t> size = ValueSize(static_cast<std::uint32_t>(*tag), message, at);
    if (!size) return false;
    AppendVarint(*tag, shape);
    path.push_back(static_cast<std::uint32_t>(*tag));
    if ((*tag & 7) == kLengthDelimited && Splits(path)) {
      std::size_t payload = at;
      const std::uint64_t length = *ReadVarint(message, payload);
      if (!SplitMessage(message.substr(payload, length), path, streams)) return false;
    } else {
      streams.values[path].append(message.substr(at, *size));
    }
    path.pop_back();
    at += *size;
  }
  AppendVarint(0, shape);
  return true;
}

struct Cursor {
  std::string_view data;
  std::size_t at = 0;
};

struct Columns {
  std::map<TagPath, Cursor> shapes;
  std::map<TagPath, Cursor> values;
};

[[noreturn]] void Damaged() { throw InvalidDataError("存档中已故角色的分列记录损坏"); }

void JoinMessage(Columns& columns, TagPath& path, std::string& out) {
  const auto shape = columns.shapes.find(path);
  if (shape == columns.shapes.end()) Damaged();
  Cursor& tags = shape->second;
  while (true) {
    const std::optional<std::uint64_t> tag = ReadVarint(tags.data, tags.at);
    if (!tag || *tag > UINT32_MAX) Damaged();
    if (*tag == 0) return;
    AppendVarint(*tag, out);
    path.push_back(static_cast<std::uint32_t>(*tag));
    if (columns.shapes.contains(path)) {
      if ((*tag & 7) != kLengthDelimited) Damaged();
      std::string message;
      JoinMessage(columns, path, message);
      AppendVarint(message.size(), out);
      out += message;
    } else {
      const auto values = columns.values.find(path);
      if (values == columns.values.end()) Damaged();
      Cursor& value = values->second;
      const std::optional<std::size_t> size = ValueSize(static_cast<std::uint32_t>(*tag), value.data, value.at);
      if (!size) Damaged();
      out.append(value.data.substr(value.at, *size));
      value.at += *size;
    }
    path.pop_back();
  }
}

}  // namespace

std::optional<std::string> DeadRecordColumns::Split(std::string_view records) {
  // The records are the messages of the level with the empty path.
  Streams streams;
  TagPath path;
  streams.shapes[path];  // Even for no records.
  std::size_t at = 0;
  while (at < records.size()) {
    const std::optional<std::uint64_t> length = ReadVarint(records, at);
    if (!length || *length > records.size() - at) return std::nullopt;
    if (!SplitMessage(records.substr(at, *length), path, streams)) return std::nullopt;
    at += *length;
  }

  msg::RoleDeadColumns columns;
  for (auto& [tagPath, data] : streams.shapes) {
    msg::RoleDeadColumns::Column& column = *columns.add_column_list();
    column.mutable_tag_path()->Assign(tagPath.begin(), tagPath.end());
    column.set_is_shape(true);
    column.set_data(std::move(data));
  }
  for (auto& [tagPath, data] : streams.values) {
    msg::RoleDeadColumns::Column& column = *columns.add_column_list();
    column.mutable_tag_path()->Assign(tagPath.begin(), tagPath.end());
    column.set_data(std::move(data));
  }
  std::string split = columns.SerializeAsString();
  // Only a record written as protobuf writes it comes back the same: no longer varints, no groups.
  try {
    if (Join(split) != records) return std::nullopt;
  } catch (const InvalidDataError&) {
    return std::nullopt;
  }
  return split;
}

std::string DeadRecordColumns::Join(std::string_view split) {
  msg::RoleDeadColumns columns;
  if (!columns.ParseFromArray(split.data(), static_cast<int>(split.size()))) Damaged();
  Columns cursors;
  for (const msg::RoleDeadColumns::Column& column : columns.column_list()) {
    const TagPath path(column.tag_path().begin(), column.tag_path().end());
    auto& into = column.is_shape() ? cursors.shapes : cursors.values;
    if (!into.emplace(path, Cursor{column.data()}).second) Damaged();
  }
  std::string records;
  const auto top = cursors.shapes.find(TagPath{});
  if (top == cursors.shapes.end()) Damaged();
  TagPath path;
  std::string record;
  while (top->second.at < top->second.data.size()) {
    record.clear();
    JoinMessage(cursors, path, record);
    AppendVarint(record.size(), records);
    records += record;
  }
  for (const auto& streams : {&cursors.shapes, &cursors.values}) {
    for (const auto& entry : *streams) {
      if (entry.second.at != entry.second.data.size()) Damaged();
    }
  }
  return records;
}

}  // namespace qelmara
