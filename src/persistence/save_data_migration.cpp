/*
 * Brings a loaded save to the current data version by running, in order, the steps it has not had
 * yet. The short TryMigrate supplies the registry, and the longer one checks the save's version
 * and the registry before any step runs. The version is stamped once, at the end. The only
 * registered step binds families to the genealogy book that shares their id.
 */
#include "persistence/save_data_migration.h"

#include <fmt/format.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/diagnostics/log.h"
#include "base/ids.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

using Step = SaveDataMigration::MigrationStep;

SaveDataMigration::Result Failure(std::string reason) { return {false, std::move(reason)}; }

void LogDiagnostic(const std::string& text) { LogWarning("[SaveDataMigration] {}", text); }

void SetVersion(msg::GameMainData& data, int version) {
  data.mutable_save_migration_module()->set_data_version(version);
}

// The reason why the steps do not lead one by one to `currentVersion`, if they do not.
std::optional<std::string> ValidateRegistry(int currentVersion, std::span<const Step> steps) {
  // Step N leads from version N - 1 to N, starting at 0, so there must be as many steps as
  // versions.
  if (std::ssize(steps) != currentVersion) return "存档迁移注册表不完整";
  for (int version = 1; const Step& step : steps) {
    // With targets 1 and 3 and a current version of 2, the second step fails, and the message
    // names version 2, the one expected there.
    if (!step.Apply || step.TargetVersion != version) {
      return fmt::format("存档迁移注册表版本 {} 缺失、重复或顺序错误", version);
    }
    ++version;
  }
  return std::nullopt;
}

std::unordered_set<int> CollectBookIds(const msg::GameMainData& data) {
  std::unordered_set<int> books;
  for (const auto& book : data.genealogy_module().genealogies()) {
    // Ids of 0 or below are left out, so no family is ever bound to such a book.
    if (book.id() > 0) books.insert(book.id());
  }
  return books;
}

// Each family head's own book; 0 when he has none.
std::unordered_map<RoleId, int> CollectLeaderBooks(const msg::GameMainData& data) {
  std::unordered_map<RoleId, int> leaderBooks;
  for (const auto& family : data.family_module().families()) {
    // The 0 stays when the head is not in the role list or has no identity.
    if (family.leader_id() != 0) leaderBooks[family.leader_id()] = 0;
  }
  for (const auto& role : data.role_module().role_list()) {
    if (role.has_identity() && leaderBooks.contains(role.id())) {
      leaderBooks[role.id()] = role.identity().genealogy_id();
    }
  }
  return leaderBooks;
}

}  // namespace

SaveDataMigration::Result SaveDataMigration::TryMigrate(msg::GameMainData& data) {
  // A new step goes at the end with the next target version, and CurrentDataVersion must rise with
  // it, or ValidateRegistry refuses the registry.
  static const std::vector<Step> steps = {
      {"BackfillOfficialGenealogy", 1, BackfillOfficialGenealogy, nullptr},
  };
  return TryMigrate(data, CurrentDataVersion, steps, LogDiagnostic);
}

SaveDataMigration::Result SaveDataMigration::TryMigrate(msg::GameMainData& data, int currentVersion,
                                                        std::span<const Step> steps, const Diagnostic& diagnostic) {
  const int version = data.save_migration_module().data_version();
  if (version < 0) return Failure("存档数据版本无效");
  if (version > currentVersion) {
    return Failure(fmt::format("存档数据版本 {} 高于当前支持的 {}，请更新游戏", version, currentVersion));
  }
  if (auto reason = ValidateRegistry(currentVersion, steps)) return Failure(std::move(*reason));
  if (version == currentVersion) return {};

  // A save at version 0 starts with the first step; one at version 2 of 3 skips two and runs only
  // the third.
  for (const Step& step : steps.subspan(version)) {
    try {
      step.Apply(data, diagnostic);
      if (step.Validate) step.Validate(data);
    } catch (const std::exception& error) {
      // Steps edit the data in place, so after a failure it may be partly changed while still
      // carrying its old version.
      return Failure(fmt::format("存档迁移步骤 {}（版本 {}）失败：{}", step.Name, step.TargetVersion, error.what()));
    }
  }
  SetVersion(data, currentVersion);
  return {true, std::nullopt};
}

// Runs no step, so the data must already have the current shape.
void SaveDataMigration::MarkCurrentVersion(msg::GameMainData& data) { SetVersion(data, CurrentDataVersion); }

void SaveDataMigration::BackfillOfficialGenealogy(msg::GameMainData& data, const Diagnostic& diagnostic) {
  // Leaving here also keeps mutable_family_module below from creating a module the save never had.
  if (!data.has_family_module()) return;
  const auto books = CollectBookIds(data);
  auto leaderBooks = CollectLeaderBooks(data);
  const auto report = [&](const std::string& text) {
    if (diagnostic) diagnostic(text);
  };

  for (auto& family : *data.mutable_family_module()->mutable_families()) {
    const FamilyId id = family.id();
    // A binding that is already set is kept even when its book is missing, which is only reported.
    if (const int bound = family.official_genealogy_id(); bound != 0) {
      if (!books.contains(bound)) {
        report(fmt::format("家族 {} 显式官方谱 {} 不存在，保留原绑定待排查", id, bound));
      }
    } else if (books.contains(id)) {
      family.set_official_genealogy_id(id);
      // Family 5 with book 5 is bound to 5 even if its head's book is 8, and the difference is
      // reported. A head's book of 0 or 5 passes silently.
      if (const int book = leaderBooks[family.leader_id()]; book != 0 && book != id) {
        report(fmt::format("家族 {} 的族长谱 {} 与旧同号谱不同，沿用旧官方谱 {}，未自动改宗", id, book, id));
      }
    } else {
      report(fmt::format("家族 {} 无同号谱，官方谱保持未绑定；未改写成员谱", id));
    }
  }
}

}  // namespace qelmara
