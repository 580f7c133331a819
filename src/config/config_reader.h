#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qelmara {

// Decodes one table file in place, so the bytes must outlive it. A read past the end throws InvalidDataError.
class ConfigReader {
 public:
  explicit ConfigReader(std::string_view bytes) : rest_(bytes) {}

  int ReadInt();
  std::int64_t ReadLong();
  float ReadFloat();
  bool ReadBool();
  std::string ReadString();
  // The count of rows, elements or entries. Each takes a byte at least, so it cannot exceed the bytes left.
  std::size_t ReadSize();

  std::size_t remaining() const { return rest_.size(); }

 private:
  std::string_view Take(std::size_t count);
  std::uint8_t ReadByte();
  std::uint64_t AppendBytes(std::uint64_t highBits, int count);

  std::string_view rest_;
};

}  // namespace qelmara
