#include "persistence/encoding/dead_record_columns.h"

#include <google/protobuf/io/coded_stream.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>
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

// The columns as a tree of tag paths, each level knowing its next tags, so that a join finds a field's column without
// comparing paths.
class ColumnTree {
 public:
  struct Node {
    std::optional<Cursor> shape;
    std::optional<Cursor> value;
    std::vector<std::pair<std::uint32_t, std::size_t>> next;  // By tag, the node one level down.
  };

  ColumnTree() : nodes_(1) {}

  // False when the path has a column of this kind already.
  bool Add(std::span<const std::uint32_t> path, bool isShape, std::string_view data) {
    std::size_t node = 0;
    for (const std::uint32_t tag : path) node = NextOrAdd(node, tag);
    std::optional<Cursor>& column = isShape ? nodes_[node].shape : nodes_[node].value;
    if (column) return false;
    column = Cursor{data};
    depth_ = std::max(depth_, path.size());
    return true;
  }

  Node& node(std::size_t index) { return nodes_[index]; }
  // The node one level down by `tag`; none when no column lies there or below.
  std::optional<std::size_t> Next(std::size_t index, std::uint32_t tag) const {
    for (const auto& [nextTag, next] : nodes_[index].next) {
      if (nextTag == tag) return next;
    }
    return std::nullopt;
  }
  std::size_t depth() const { return depth_; }
  const std::vector<Node>& nodes() const { return nodes_; }

 private:
  std::size_t NextOrAdd(std::size_t index, std::uint32_t tag) {
    if (const std::optional<std::size_t> next = Next(index, tag)) return *next;
    nodes_.emplace_back();
    nodes_[index].next.emplace_back(tag, nodes_.size() - 1);
    return nodes_.size() - 1;
  }

  std::vector<Node> nodes_;
  std::size_t depth_ = 0;
};

[[noreturn]] void Damaged() { throw InvalidDataError("存档中已故角色的分列记录损坏"); }

// Writes the next message of the level at `index` to `out`. `buffers` has one text for each level below, kept from
// message to message so that a join allocates but rarely.
void JoinMessage(ColumnTree& tree, std::size_t index, std::span<std::string> buffers, std::string& out) {
  Cursor& tags = *tree.node(index).shape;
  while (true) {
    const std::optional<std::uint64_t> tag = ReadVarint(tags.data, tags.at);
    if (!tag || *tag > UINT32_MAX) Damaged();
    if (*tag == 0) return;
    AppendVarint(*tag, out);
    const std::optional<std::size_t> next = tree.Next(index, static_cast<std::uint32_t>(*tag));
    if (next && tree.node(*next).shape) {
      if ((*tag & 7) != kLengthDelimited || buffers.empty()) Damaged();
      std::string& message = buffers.front();
      message.clear();
      JoinMessage(tree, *next, buffers.subspan(1), message);
      AppendVarint(message.size(), out);
      out += message;
    } else {
      if (!next || !tree.node(*next).value) Damaged();
      Cursor& value = *tree.node(*next).value;
      const std::optional<std::size_t> size = ValueSize(static_cast<std::uint32_t>(*tag), value.data, value.at);
      if (!size) Damaged();
      out.append(value.data.substr(value.at, *size));
      value.at += *size;
    }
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
  ColumnTree tree;
  for (const msg::RoleDeadColumns::Column& column : columns.column_list()) {
    const std::span path(column.tag_path().data(), static_cast<std::size_t>(column.tag_path_size()));
    if (!tree.Add(path, column.is_shape(), column.data())) Damaged();
  }
  Cursor* const top = tree.node(0).shape ? &*tree.node(0).shape : nullptr;
  if (top == nullptr) Damaged();
  std::vector<std::string> buffers(tree.depth() + 1);
  std::string records;
  std::string& record = buffers.back();
  while (top->at < top->data.size()) {
    record.clear();
    JoinMessage(tree, 0, std::span(buffers).first(buffers.size() - 1), record);
    AppendVarint(record.size(), records);
    records += record;
  }
  for (const ColumnTree::Node& node : tree.nodes()) {
    for (const std::optional<Cursor>& cursor : {node.shape, node.value}) {
      if (cursor && cursor->at != cursor->data.size()) Damaged();
    }
  }
  return records;
}

}  // namespace qelmara
