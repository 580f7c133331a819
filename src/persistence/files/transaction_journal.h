#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qelmara {

// What one file was before a transaction.
struct TransactionEntry {
  std::string Path;  // Relative to the save folder.
  bool Existed = false;
  std::string Backup;  // The name of its copy in the transaction's folder.
};

// The record from which an unfinished transaction is undone.
struct TransactionJournal {
  // True once every change has been applied, or every one undone.
  bool Committed = false;
  std::vector<TransactionEntry> Entries;
};

inline constexpr std::string_view JournalName = "transaction.json";

void WriteJournal(const std::filesystem::path& directory, const TransactionJournal& journal);

// With the text for the player.
[[noreturn]] void ThrowCorruptJournal();

// Throws InvalidDataError, with a text for the player, unless the whole journal is well formed.
TransactionJournal ReadJournal(const std::filesystem::path& directory);

}  // namespace qelmara
