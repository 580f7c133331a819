#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace qelmara {

// Damages saved files the ways a disk, a crash or a meddling player might: flipped bits, cut or doubled spans, and
// fields that still read as protobuf but say what the game never writes. The same seed damages the same way.
class SlotMutator {
 public:
  explicit SlotMutator(std::uint64_t seed) : random_(seed) {}

  // Returns what was done, in a few words.
  std::string MutateBytes(std::string& bytes);
  // Walks the protobuf fields, changes one of them and writes the message back with its lengths mended, or
  // deliberately not.
  std::string MutateMessage(std::string& bytes);
  // A text file, such as a journal, with its keys and values changed.
  std::string MutateJson(std::string& text);

  std::uint64_t Below(std::uint64_t bound) { return bound == 0 ? 0 : random_() % bound; }
  bool OneIn(std::uint64_t count) { return Below(count) == 0; }

 private:
  std::mt19937_64 random_;
};

}  // namespace qelmara
