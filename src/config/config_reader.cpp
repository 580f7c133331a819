/*
 * Decodes values from the front of a view that shrinks with each read. Every read ends up in Take,
 * the one place that checks the bytes left and moves on. Integers have a variable length and put
 * the high byte first.
 */
#include "config/config_reader.h"

#include <bit>

#include "base/diagnostics/errors.h"

namespace qelmara {
namespace {

constexpr int IntBytes = 4;

// The first byte of a compact integer has a leading one bit for each byte that follows, then a zero, then value bits.
std::uint64_t ValueBits(std::uint8_t head) { return head & (0x7F >> std::countl_one(head)); }

}  // namespace

// The bytes 81 02 have one following byte and the value bits 1, which gives 0x0102, or 258. With
// four or more leading ones the head adds no value bits and the next four bytes are the whole
// number, so negative values fit too.
int ConfigReader::ReadInt() {
  const std::uint8_t head = ReadByte();
  const int following = std::countl_one(head);
  return static_cast<int>(following < IntBytes ? AppendBytes(ValueBits(head), following) : AppendBytes(0, IntBytes));
}

// A head of FF has no value bits and is followed by all eight bytes.
std::int64_t ConfigReader::ReadLong() {
  const std::uint8_t head = ReadByte();
  return static_cast<std::int64_t>(AppendBytes(ValueBits(head), std::countl_one(head)));
}

float ConfigReader::ReadFloat() {
  std::uint32_t bits = 0;
  // Floats put the low byte first, unlike the integers.
  for (int shift = 0; shift < 32; shift += 8) bits |= std::uint32_t{ReadByte()} << shift;
  return std::bit_cast<float>(bits);
}

bool ConfigReader::ReadBool() { return ReadByte() != 0; }

std::string ConfigReader::ReadString() {
  const int length = ReadInt();
  return length > 0 ? std::string(Take(length)) : std::string();
}

std::size_t ConfigReader::ReadSize() {
  const int count = ReadInt();
  // Checked before the caller allocates, so a broken count cannot ask for more elements than there
  // are bytes left.
  if (count < 0 || static_cast<std::size_t>(count) > remaining()) throw InvalidDataError("A count is out of range");
  return count;
}

std::string_view ConfigReader::Take(std::size_t count) {
  if (count > remaining()) throw InvalidDataError("The file ends too early");
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

std::uint8_t ConfigReader::ReadByte() { return static_cast<std::uint8_t>(Take(1).front()); }

std::uint64_t ConfigReader::AppendBytes(std::uint64_t highBits, int count) {
  // The cast keeps a byte of 0x80 or more from being sign-extended over the higher bits.
  for (const char byte : Take(count)) highBits = highBits << 8 | static_cast<std::uint8_t>(byte);
  return highBits;
}

}  // namespace qelmara
