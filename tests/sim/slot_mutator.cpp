/*
 * Damages saved data in place, one random change per call, and returns a short description of what
 * was changed. MutateMessage reads the bytes as protobuf wire format into a tree of fields, picks
 * one field, alters it and writes the whole tree back. MutateJson swaps one piece of text for
 * another, and both turn to MutateBytes, which knows nothing of the format, when their own way
 * can't be applied. The random choices come from the mutator's Below and OneIn, so the helpers
 * take the mutator as a parameter.
 */
#include "sim/slot_mutator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qelmara {
namespace {

// Payloads nested deeper than this stay raw bytes, which bounds the recursion of Parse and so of
// Collect and Write.
constexpr int kMaxDepth = 24;
// Doubled fields stop growing a file past this.
constexpr std::size_t kMaxGrownBytes = 8 << 20;

// The protobuf wire types that Parse reads. Types 3, 4, 6 and 7 have no entry, so a tag that
// carries one makes the parse fail.
enum WireType : int { kVarint = 0, kFixed64 = 1, kLength = 2, kFixed32 = 5 };

// One field as it stands on the wire. A length-delimited payload that reads whole as a message is kept as its fields,
// so that a change deep inside can be written back with every enclosing length right.
struct Field {
  std::uint32_t number = 0;
  int wireType = kVarint;
  std::uint64_t value = 0;
  // Holds the payload only of a length-delimited field that is not nested; a nested one keeps it
  // in children, and the numeric types use value.
  std::string bytes;
  std::vector<Field> children;
  bool nested = false;
  // What is written instead of the true length or wire type.
  std::optional<std::uint64_t> lengthOverride;
  // Changes the tag alone. The payload is still laid out by wireType, so the two disagree on
  // purpose.
  std::optional<int> tagWireType;
};
using Fields = std::vector<Field>;

// Takes seven bits from each byte, the lowest group first, until a byte has its top bit clear:
// 0xAC 0x02 gives 44 + (2 << 7) = 300. It fails when the input ends early or a tenth byte still
// asks for more, and the bytes read by then are gone from the input.
bool ReadVarint(std::string_view& in, std::uint64_t& out) {
  out = 0;
  for (int shift = 0; shift < 64 && !in.empty(); shift += 7) {
    const auto byte = static_cast<std::uint8_t>(in.front());
    in.remove_prefix(1);
    out |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return false;
}

bool ReadFixed(std::string_view& in, int size, std::uint64_t& out) {
  if (in.size() < static_cast<std::size_t>(size)) return false;
  out = 0;
  // Builds the number from the lowest byte up by shifting, so the result does not depend on the
  // machine's byte order.
  for (int i = 0; i < size; ++i) out |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(in[i])) << (8 * i);
  in.remove_prefix(size);
  return true;
}

// All or nothing: one unreadable field rejects the whole message, and the caller then keeps that
// payload as raw bytes. Text that happens to read as fields counts as a message: "(2" is bytes
// 0x28 0x32, which reads as field 5 with the varint 50. Writing it back gives the same bytes
// unless a varint was padded.
std::optional<Fields> Parse(std::string_view in, int depth) {
  Fields fields;
  while (!in.empty()) {
    std::uint64_t tag = 0;
    // Field numbers run from 1 to 0x1FFFFFFF. The check comes before the cast to 32 bits, which
    // would otherwise cut off the high bits.
    if (!ReadVarint(in, tag) || tag >> 3 == 0 || tag >> 3 > 0x1FFFFFFF) return std::nullopt;
    Field field;
    field.number = static_cast<std::uint32_t>(tag >> 3);
    field.wireType = static_cast<int>(tag & 7);
    bool read = false;
    switch (field.wireType) {
      case kVarint:
        read = ReadVarint(in, field.value);
        break;
      case kFixed64:
        read = ReadFixed(in, 8, field.value);
        break;
      case kFixed32:
        read = ReadFixed(in, 4, field.value);
        break;
      case kLength: {
        std::uint64_t length = 0;
        // The length is compared with what is left before the view is moved on, since
        // remove_prefix past the end is undefined.
        if (!ReadVarint(in, length) || length > in.size()) return std::nullopt;
        const std::string_view payload = in.substr(0, length);
        in.remove_prefix(length);
        std::optional<Fields> children;
        // An empty payload would parse as a message with no fields, so it is kept as empty bytes
        // instead.
        if (depth < kMaxDepth && !payload.empty()) children = Parse(payload, depth + 1);
        if (children) {
          field.children = std::move(*children);
          field.nested = true;
        } else {
          field.bytes = std::string(payload);
        }
        read = true;
        break;
      }
      default:
        break;
    }
    if (!read) return std::nullopt;
    fields.push_back(std::move(field));
  }
  return fields;
}

// The reverse of ReadVarint: 300 becomes 0xAC 0x02, and 0 still takes one byte.
void WriteVarint(std::uint64_t value, std::string& out) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>((value & 0x7F) | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

void WriteFixed(std::uint64_t value, int size, std::string& out) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void Write(const Fields& fields, std::string& out) {
  for (const Field& field : fields) {
    // The tag holds the number above the three bits of the wire type: field 5 of type 2 gives 5 *
    // 8 + 2 = 42.
    WriteVarint(static_cast<std::uint64_t>(field.number) << 3 | field.tagWireType.value_or(field.wireType), out);
    switch (field.wireType) {
      case kVarint:
        WriteVarint(field.value, out);
        break;
      case kFixed64:
        WriteFixed(field.value, 8, out);
        break;
      case kFixed32:
        WriteFixed(field.value, 4, out);
        break;
      default: {
        // The payload is built apart because its length must be written before it, and a changed
        // child may have altered that length.
        std::string payload;
        if (field.nested) {
          Write(field.children, payload);
        } else {
          payload = field.bytes;
        }
        // An override replaces only the stated length. The payload still follows in full, so a
        // reader that trusts the length goes out of step.
        WriteVarint(field.lengthOverride.value_or(payload.size()), out);
        out += payload;
      }
    }
  }
}

// Names a field by its list and index rather than by address, so that the caller can also insert
// or erase beside it.
struct Place {
  Fields* siblings;
  std::size_t index;
  int depth;
  Field& field() const { return (*siblings)[index]; }
};

// Lists a parent before its children. The stored pointers hold only while no list in the tree
// grows, shrinks or moves, so MutateMessage makes a single change after collecting.
void Collect(Fields& fields, int depth, std::vector<Place>& places) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    places.push_back({&fields, i, depth});
    if (fields[i].nested) Collect(fields[i].children, depth + 1, places);
  }
}

template <typename T, std::size_t N>
T Pick(SlotMutator& mutator, const std::array<T, N>& choices) {
  // Needs at least one choice, and relies on Below(N) staying under N.
  return choices[mutator.Below(N)];
}

std::uint64_t InterestingValue(SlotMutator& mutator) {
  static constexpr std::array<std::uint64_t, 10> kValues{
      0x7FFFFFFFull, 0x80000000ull, 0xFFFFFFFFull, 0x7FFFFFFFFFFFFFFFull, ~0ull,
      // INT32_MIN as an int32 is written sign-extended.
      0xFFFFFFFF80000000ull, 1000000ull, 100000000ull, 0x100000000ull, 0xFFFFFFFFFFFFFFFEull};
  // The values lie at or near the edges of 32-bit and 64-bit integers, with some round ones
  // between. In a signed 64-bit field ~0 reads as -1.
  return Pick(mutator, kValues);
}

// A field turned into another wire type whose bytes still read: the reader then meets a known number with the
// wrong type.
void Retype(SlotMutator& mutator, Field& field) {
  std::string payload;
  if (field.nested) Write(field.children, payload);
  if (field.wireType == kLength && !field.nested) payload = field.bytes;
  const int target = Pick(mutator, std::array{kVarint, kFixed64, kLength, kFixed32});
  // Drawing the field's own type leaves the payload alone and puts in the tag a type that no
  // parsed field has.
  if (target == field.wireType) {
    field.tagWireType = Pick(mutator, std::array{3, 4, 6, 7});
    return;
  }
  if (target == kLength) {
    std::string encoded;
    // The number's varint encoding becomes the payload, so 300 turns into a field of two bytes.
    WriteVarint(field.value, encoded);
    field.bytes = std::move(encoded);
  } else {
    // A length-delimited field has no number of its own, so its payload size serves: a text of 12
    // bytes becomes the number 12. A number keeps its value, of which a 4-byte field writes only
    // the low 32 bits.
    field.value = field.wireType == kLength ? payload.size() : field.value;
  }
  // Set only now, because the lines above still need the old type.
  field.wireType = target;
  field.nested = false;
  field.children.clear();
}

// Reads the field's number when called, so a change that removes or renumbers the field has to
// take its description into account.
std::string Describe(const Place& place, std::string_view change) {
  return fmt::format("{} of field {} at depth {}", change, place.field().number, place.depth);
}

}  // namespace

std::string SlotMutator::MutateBytes(std::string& bytes) {
  // The cases below draw a position under the size, which an empty string does not have.
  if (bytes.empty()) {
    bytes.assign(1 + Below(16), static_cast<char>(Below(256)));
    return "filled an empty file";
  }
  const std::size_t size = bytes.size();
  switch (Below(6)) {
    case 0: {
      // Counts the draws, not the bits that end up different: two flips of the same bit cancel
      // out.
      const int flips = 1 + static_cast<int>(Below(8));
      for (int i = 0; i < flips; ++i) bytes[Below(size)] ^= static_cast<char>(1u << Below(8));
      return fmt::format("flipped {} bits", flips);
    }
    case 1: {
      static constexpr std::array<std::uint8_t, 6> kBytes{0x00, 0xFF, 0x7F, 0x80, 0x01, 0x0A};
      const int changes = 1 + static_cast<int>(Below(4));
      for (int i = 0; i < changes; ++i) {
        bytes[Below(size)] = static_cast<char>(OneIn(2) ? Pick(*this, kBytes) : Below(256));
      }
      return fmt::format("changed {} bytes", changes);
    }
    case 2: {
      // Keeps fewer bytes than there were, possibly none.
      const std::size_t kept = Below(size);
      bytes.resize(kept);
      return fmt::format("cut to {} of {} bytes", kept, size);
    }
    case 3: {
      // The extra position lets the new bytes go after the last one.
      const std::size_t at = Below(size + 1);
      std::string inserted(1 + Below(64), '\0');
      for (char& byte : inserted) byte = static_cast<char>(Below(256));
      bytes.insert(at, inserted);
      return fmt::format("inserted {} bytes at {}", inserted.size(), at);
    }
    case 4: {
      const std::size_t at = Below(size);
      // Trimmed to what remains: at position 90 of 100, at most 10 bytes go.
      const std::size_t length = std::min<std::size_t>(1 + Below(256), size - at);
      bytes.erase(at, length);
      return fmt::format("deleted {} bytes at {}", length, at);
    }
    default: {
      const std::size_t at = Below(size);
      const std::size_t length = std::min<std::size_t>(1 + Below(4096), size - at);
      // Half the time the copy follows its original directly, so the run repeats; otherwise it may
      // land anywhere, even inside the original.
      const std::size_t to = OneIn(2) ? at + length : Below(size + 1);
      bytes.insert(to, bytes.substr(at, length));
      return fmt::format("doubled {} bytes of {} at {}", length, at, to);
    }
  }
}

std::string SlotMutator::MutateMessage(std::string& bytes) {
  std::optional<Fields> root = Parse(bytes, 0);
  // An empty input parses as a message without fields, so it is turned away here too; past this
  // line there is at least one place to pick.
  if (!root || root->empty()) return MutateBytes(bytes);
  std::vector<Place> places;
  Collect(*root, 0, places);
  // Most fields lie deep inside the people; now and then the modules themselves are hit.
  std::vector<Place> shallow;
  if (OneIn(4)) {
    for (const Place& place : places) {
      if (place.depth <= 1) shallow.push_back(place);
    }
  }
  // The shallow list is empty only when the draw above failed, since a root with fields has places
  // at depth 0.
  const std::vector<Place>& pool = shallow.empty() ? places : shallow;
  const Place place = pool[Below(pool.size())];
  Field& field = place.field();
  std::string done;
  switch (Below(10)) {
    case 0:
      if (field.wireType == kLength) {
        const std::uint64_t length = field.nested ? 0 : field.bytes.size();
        static constexpr std::array<std::int64_t, 6> kDeltas{-1, 1, -2, 7, 1 << 20, 1ll << 31};
        const std::int64_t delta = Pick(*this, kDeltas);
        // The unsigned sum is turned back to signed before the clamp, so a length of 1 with a
        // delta of -2 comes to -1 and is written as 0.
        field.lengthOverride = static_cast<std::uint64_t>(std::max<std::int64_t>(0, length + delta));
        // A nested field keeps nothing in bytes, so its true length is known only by writing its
        // children: 30 bytes with a delta of 7 claim 37.
        if (field.nested) {
          std::string payload;
          Write(field.children, payload);
          field.lengthOverride = static_cast<std::uint64_t>(std::max<std::int64_t>(0, payload.size() + delta));
        }
        done = Describe(place, fmt::format("wrong length ({:+})", delta));
        break;
      }
      // A number has no length to falsify, so it goes on to the next case and gets an extreme
      // value.
      [[fallthrough]];
    case 1:
      if (field.wireType == kLength && !OneIn(3)) {
        // A repeated record written many times over.
        const std::size_t copies = OneIn(2) ? 1 : 1 + Below(200);
        Field copy = field;
        std::string one;
        Write({copy}, one);
        // Caps the bytes added, not the copies: a record of 100000 bytes is added at most 83
        // times, even when 200 were drawn. A record larger than the cap is not copied at all.
        const std::size_t fitting = std::min(copies, kMaxGrownBytes / std::max<std::size_t>(one.size(), 1));
        // The insertion may move the list's storage, so field must not be used after it. The place
        // still resolves, now to the first copy.
        place.siblings->insert(place.siblings->begin() + static_cast<std::ptrdiff_t>(place.index), fitting, copy);
        done = Describe(place, fmt::format("{} more copies", fitting));
      } else {
        field.value = InterestingValue(*this);
        done = Describe(place, fmt::format("huge value {}", field.value));
      }
      break;
    case 2: {
      // Gathered from the whole tree, so that the value of one record can turn up in another.
      std::vector<std::uint64_t> values;
      for (const Place& other : places) {
        if (other.field().wireType == kVarint) values.push_back(other.field().value);
      }
      const std::uint64_t old = field.value;
      switch (Below(5)) {
        case 0:
          field.value = 0;
          break;
        case 1:
          field.value = old + 1;
          break;
        case 2:
          // An old value of 0 wraps to the largest 64-bit number.
          field.value = old - 1;
          break;
        case 3:
          field.value = Below(1000);
          break;
        default:
          // A value that is a real id of something else.
          field.value = values.empty() ? old * 2 : values[Below(values.size())];
      }
      // Write ignores value for a length-delimited field, so a text or message has to become a
      // varint for the new number to reach the file.
      if (field.wireType == kLength) {
        field.wireType = kVarint;
        field.nested = false;
        field.children.clear();
      }
      done = Describe(place, fmt::format("value {} for {}", field.value, old));
      break;
    }
    case 3:
      if (OneIn(3)) {
        // Adding 1 to 7 modulo 8 reaches the other seven types but not the field's own: type 2
        // gives 3 to 7, 0 or 1.
        field.tagWireType = static_cast<int>((field.wireType + 1 + Below(7)) % 8);
        done = Describe(place, fmt::format("tag of wire type {}", *field.tagWireType));
      } else {
        Retype(*this, field);
        done = Describe(place, fmt::format("rewritten as wire type {}", field.wireType));
      }
      break;
    case 4:
      // Described before the erase, after which the index would mean the next sibling or lie past
      // the end.
      done = Describe(place, "removal");
      place.siblings->erase(place.siblings->begin() + static_cast<std::ptrdiff_t>(place.index));
      break;
    case 5: {
      const std::uint32_t old = field.number;
      field.number = OneIn(8) ? 0x1FFFFFFF : static_cast<std::uint32_t>(1 + Below(40));
      // Written out here because Describe would name the new number as the field's own.
      done = fmt::format("number {} for field {} at depth {}", field.number, old, place.depth);
      break;
    }
    case 6:
      if (field.wireType == kFixed32 || field.wireType == kFixed64) {
        static constexpr std::array<float, 6> kFloats{std::numeric_limits<float>::quiet_NaN(),
                                                      std::numeric_limits<float>::infinity(),
                                                      -std::numeric_limits<float>::infinity(),
                                                      1e30f,
                                                      -1.0f,
                                                      -1e30f};
        const float chosen = Pick(*this, kFloats);
        // The bit pattern is copied, not converted. An 8-byte field gets the number widened to a
        // double first, since a float's four bytes there would read as a different number.
        if (field.wireType == kFixed32) {
          std::uint32_t bits = 0;
          std::memcpy(&bits, &chosen, sizeof bits);
          field.value = bits;
        } else {
          const double wide = chosen;
          std::memcpy(&field.value, &wide, sizeof field.value);
        }
        done = Describe(place, fmt::format("number {}", chosen));
        break;
      }
      // Varints and length-delimited fields have no fixed-size pattern to fill, so they become
      // text instead.
      [[fallthrough]];
    case 7: {
      // The text with a zero byte states its length of 3, because a view made from the bare
      // literal would end at the zero.
      static constexpr std::array<std::string_view, 6> kTexts{
          "", "\xFF\xFE", "{0}", std::string_view("a\0b", 3), "\xE4\xB8", "\xe6\xb2\x88"};
      field.wireType = kLength;
      field.nested = false;
      field.children.clear();
      field.bytes = OneIn(6) ? std::string(1 + Below(200000), 'x') : std::string(Pick(*this, kTexts));
      done = Describe(place, fmt::format("text of {} bytes", field.bytes.size()));
      break;
    }
    case 8: {
      const std::size_t other = Below(place.siblings->size());
      // Only siblings trade places, so both fields stay in the same message. The description names
      // the field that now stands at the place.
      std::swap(field, (*place.siblings)[other]);
      done = Describe(place, fmt::format("swap with sibling {}", other));
      break;
    }
    default:
      if (field.nested) {
        // The field stays nested, so it is written as a message of length 0 rather than left out.
        field.children.clear();
        done = Describe(place, "emptied message");
      } else {
        field.value = ~field.value;
        done = Describe(place, "inverted value");
      }
  }
  // Writing the whole tree recomputes each enclosing length, so the damage stays at the chosen
  // field except where an override asks for a false length.
  std::string written;
  Write(*root, written);
  bytes = std::move(written);
  return done;
}

std::string SlotMutator::MutateJson(std::string& text) {
  // The search texts must match the file exactly, spacing included: the pair with the bracket
  // applies only where no space follows the colon.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kChanges{{
      {"false", "true"},
      {"true", "false"},
      {"false", "0"},
      {"true", "\"yes\""},
      {"\"SAVE_1.save\"", "\"../SAVE_1.save\""},
      {"\"SAVE_1.save\"", "\"/tmp/SAVE_1.save\""},
      {"\"SAVE_1.save\"", "\"\""},
      {"\"SAVE_1.save\"", "\"Global.save\""},
      {"\"before-0.bin\"", "\"../before-0.bin\""},
      {"\"before-0.bin\"", "\"before-9.bin\""},
      {"\"before-1.bin\"", "\".\""},
      {"\"Entries\"", "\"Entrie\""},
      {"\"Entries\":[", "\"Entries\":{"},
      {"\"Path\"", "\"path\""},
  }};
  if (OneIn(3)) return MutateBytes(text);
  const auto& [from, to] = kChanges[Below(kChanges.size())];
  // Only the first occurrence is replaced. A text that lacks the drawn phrase gets a change of
  // bytes instead, so the call does not pass without an attempt.
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return MutateBytes(text);
  text.replace(at, from.size(), to);
  return fmt::format("{} for {}", to, from);
}

}  // namespace qelmara
