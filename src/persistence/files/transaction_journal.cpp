/*
 * Turns a transaction's journal into JSON and back. Writes go through AtomicSaveFile, while reads
 * take the file as it stands, so callers run AtomicSaveFile::Recover on it first. Malformed JSON
 * and wrong fields end in the same corrupt-journal error.
 */
#include "persistence/files/transaction_journal.h"

#include <nlohmann/json.hpp>

#include "base/diagnostics/errors.h"
#include "persistence/files/atomic_save_file.h"

namespace qelmara {
namespace {

constexpr std::size_t kMaxJournalBytes = 1 << 20;

TransactionJournal Parse(std::string_view text) {
  const auto json = nlohmann::json::parse(SkipByteOrderMarks(text));
  TransactionJournal journal;
  // A journal without the mark counts as uncommitted, so recovery undoes the transaction rather
  // than keeping it.
  journal.Committed = json.value("Committed", false);
  const auto entries = json.find("Entries");
  if (entries == json.end()) return journal;
  if (!entries->is_array()) ThrowCorruptJournal();
  for (const auto& entry : *entries) {
    // A missing key or a wrong type throws here, so one bad entry rejects the whole journal.
    journal.Entries.push_back(
        {entry.at("Path").get<std::string>(), entry.at("Existed").get<bool>(), entry.at("Backup").get<std::string>()});
  }
  return journal;
}

}  // namespace

void ThrowCorruptJournal() { throw InvalidDataError("存档恢复日志损坏，请保留本机存档并联系开发者"); }

void WriteJournal(const std::filesystem::path& directory, const TransactionJournal& journal) {
  nlohmann::ordered_json json;
  json["Committed"] = journal.Committed;
  auto& entries = json["Entries"] = nlohmann::ordered_json::array();
  for (const TransactionEntry& entry : journal.Entries) {
    entries.push_back({{"Path", entry.Path}, {"Existed", entry.Existed}, {"Backup", entry.Backup}});
  }
  // dump throws if a string is not valid UTF-8, before anything is written.
  AtomicSaveFile::WriteAllText(directory / JournalName, json.dump());
}

TransactionJournal ReadJournal(const std::filesystem::path& directory) {
  try {
    return Parse(Files().ReadAllBytes(directory / JournalName, kMaxJournalBytes));
  } catch (const nlohmann::json::exception&) {
    ThrowCorruptJournal();
  } catch (const InvalidDataError&) {
    ThrowCorruptJournal();
  }
}

}  // namespace qelmara
