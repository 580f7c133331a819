/*
 * Keeps the list of characters that the generations of a genealogy book take in turn, and finds
 * the one for a newborn. The list, the highest generation reached and the on switch live in the
 * book's message. For a child, the parent's depth below the root is counted by climbing recorded
 * parents, then the character one place further is read and noted as reached. A read past the end
 * can append batches of ten from the config table, so asking for a child's character may change
 * the book.
 */
#include "gameplay/lineage/names/genealogy_generation_name.h"

#include <algorithm>
#include <unordered_set>

#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "base/text.h"
#include "config/tables/tb_generation_name.h"
#include "core/misc_utils.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/genealogy.h"

namespace qelmara {
namespace {

using Names = GenealogyGenerationName;

// The warning comes when the last character but one is reached.
constexpr int kExhaustionMargin = 2;

const msg::RoleInfo* RegisteredRecord(RoleId id) {
  const RoleBasic* role = RoleManager::Instance().GetRole(id);
  return role != nullptr ? &role->MainInfo() : nullptr;
}

// Text fields take only characters of the basic plane.
bool IsOneCharacter(const std::string& text) {
  // Counts code points, not bytes: a common Chinese character is three bytes in UTF-8 but one
  // here. One above 0xFFFF, such as U+20000, is refused.
  const std::u32string characters = DecodeUtf8(text);
  return IsValidUtf8(text) && characters.size() == 1 && characters.front() <= 0xFFFF;
}

void Append(GenealogyBook& book, const Names::Batch& batch) {
  for (const std::string& character : batch) book.Proto().add_generation_chars(character);
}

std::optional<Names::ChildChar> ResolveChildChar(GenealogyBook& book, RoleId parentId, std::optional<int> parentIndex) {
  // A parent whose depth could not be traced is let through only as the book's own root, and then
  // counts as generation 0, which makes the child 1.
  if (!parentIndex && (book.rootRoleId() == 0 || book.rootRoleId() != parentId)) return std::nullopt;
  const int childIndex = parentIndex.value_or(0) + 1;
  std::optional<std::string> genChar = Names::TryGetCharAtIndex(&book, childIndex, true);
  if (!genChar) return std::nullopt;

  // Noted only once a character is found, so a failed lookup does not move the mark.
  Names::NoteGenerationReached(&book, childIndex);
  return Names::ChildChar{std::move(*genChar), childIndex};
}

}  // namespace

void GenealogyGenerationName::SetEnabled(GenealogyBook* book, bool enabled) {
  if (book != nullptr) book->Proto().set_generation_names_enabled(enabled);
}

std::optional<Names::Batch> GenealogyGenerationName::TryNormalizeBatch(std::span<const std::string> chars) {
  if (CountOf(chars) != BatchSize) {
    LogWarning("[GenealogyGenerationName] 字辈套装须恰好 {0} 字，实际={1}", BatchSize, chars.size());
    return std::nullopt;
  }
  Batch batch;
  for (const std::string& entry : chars) {
    std::string character = Trim(entry);
    if (!IsOneCharacter(character)) {
      // The batch holds the entries accepted so far, so its size is the place of the bad one,
      // counted from 0.
      LogWarning("[GenealogyGenerationName] 第 {0} 个辈字无效: '{1}'", batch.size(), entry);
      return std::nullopt;
    }
    batch.push_back(std::move(character));
  }
  return batch;
}

bool GenealogyGenerationName::SetInitialBatch(GenealogyBook* book, std::span<const std::string> chars) {
  // The new batch is checked before the old list is cleared, so a refused one leaves the book
  // untouched.
  const auto batch = book != nullptr ? TryNormalizeBatch(chars) : std::nullopt;
  if (!batch) return false;

  book->Proto().clear_generation_chars();
  Append(*book, *batch);
  book->Proto().set_generation_max_index(0);
  SetEnabled(book, true);
  return true;
}

// New characters go after the old ones: a list of 10 gains the places 10 to 19. The reached mark
// and the switch stay as they are.
bool GenealogyGenerationName::AppendBatch(GenealogyBook* book, std::span<const std::string> chars) {
  const auto batch = book != nullptr ? TryNormalizeBatch(chars) : std::nullopt;
  if (batch) Append(*book, *batch);
  return batch.has_value();
}

std::optional<Names::Batch> GenealogyGenerationName::TryPickRandomBatchFromTable() {
  return TryPickRandomBatchFromTable(GameRng::RangeExclusive);
}

std::optional<Names::Batch> GenealogyGenerationName::TryPickRandomBatchFromTableForUi() {
  // The picker passes an exclusive end, so one is taken off: five rows ask for 0 to 4.
  return TryPickRandomBatchFromTable([](int min, int max) { return MiscUtils::RandomNumber(min, max - 1); });
}

std::optional<Names::Batch> GenealogyGenerationName::TryPickRandomBatchFromTable(
    const NextExclusive& nextExclusive, std::span<const std::string> usedChars) {
  const auto& rows = Table<cfg::TbGenerationName>().DataList();
  if (rows.empty()) {
    LogWarning("[GenealogyGenerationName] TbGenerationName 为空，无法随机字辈套装");
    return std::nullopt;
  }
  const auto valid = Filter(rows, [](const auto& row) { return CountOf(row.Chars) == BatchSize; });
  // Avoiding used characters is a wish, not a rule: when every full row overlaps, the draw falls
  // back to all full rows, and characters may repeat.
  const auto preferred = Filter(valid, [&](const auto& row) { return !BatchOverlaps(row.Chars, usedChars); });
  const auto& pool = preferred.empty() ? valid : preferred;
  if (pool.empty()) {
    LogWarning("[GenealogyGenerationName] TbGenerationName 无有效的 10 字套装");
    return std::nullopt;
  }
  // Only the count was tested here; AppendBatch checks the characters themselves and can still
  // refuse the row.
  return pool[nextExclusive(0, CountOf(pool))].Chars;
}

bool GenealogyGenerationName::BatchOverlaps(std::span<const std::string> row, std::span<const std::string> used) {
  return std::ranges::any_of(row, [used](const std::string& entry) { return !entry.empty() && Contains(used, entry); });
}

std::string GenealogyGenerationName::FormatCharsDisplay(std::span<const std::string> chars) { return Join(chars, " "); }

bool GenealogyGenerationName::IsNearingExhaustion(const GenealogyBook* book) {
  if (book == nullptr || !book->generationNamesEnabled()) return false;
  const int count = book->Proto().generation_chars_size();
  // With 10 characters the places are 0 to 9, and this holds from 8 on. A further batch moves the
  // bound to 18.
  return count > 0 && book->generationMaxIndex() >= count - kExhaustionMargin;
}

void GenealogyGenerationName::NoteGenerationReached(GenealogyBook* book, int generationIndex) {
  if (book == nullptr || generationIndex < 0 || generationIndex <= book->generationMaxIndex()) return;
  book->Proto().set_generation_max_index(generationIndex);
}

std::optional<int> GenealogyGenerationName::TryGetGenerationIndex(const RoleBasic* role, int genealogyId) {
  const GenealogyBook* book = GenealogyManager::Instance().Get(genealogyId);
  if (role == nullptr || book == nullptr) return std::nullopt;
  return TryGetGenerationIndex(&role->MainInfo(), genealogyId, book->ResolveRootRoleId(role->id()), RegisteredRecord);
}

// Climbs from the person to the root and returns the number of steps: 0 for the root, 2 for a
// grandchild. An id already visited ends the climb, so parent records that form a ring cannot loop
// forever; that, or a line that ends before the root, gives no index.
std::optional<int> GenealogyGenerationName::TryGetGenerationIndex(const msg::RoleInfo* roleInfo, int genealogyId,
                                                                  RoleId rootRoleId, const RoleLookup& lookup) {
  if (rootRoleId == 0 || genealogyId == 0 || !lookup) return std::nullopt;
  std::unordered_set<RoleId> visited;
  for (int steps = 0; roleInfo != nullptr && visited.insert(roleInfo->id()).second; ++steps) {
    if (roleInfo->id() == rootRoleId) return steps;
    roleInfo = TryGetInGenealogyParent(*roleInfo, genealogyId, lookup);
  }
  return std::nullopt;
}

const msg::RoleInfo* GenealogyGenerationName::TryGetInGenealogyParent(const msg::RoleInfo& roleInfo, int genealogyId,
                                                                      const RoleLookup& lookup) {
  // The father is tried first, and a parent counts only if written in this book, so where the
  // father belongs to another book the line runs through the mother. One parent is followed,
  // without coming back for the other.
  for (const RoleId id : {roleInfo.genealogy().father_id(), roleInfo.genealogy().mother_id()}) {
    const msg::RoleInfo* parent = id != 0 ? lookup(id) : nullptr;
    if (parent != nullptr && parent->identity().genealogy_id() == genealogyId) return parent;
  }
  return nullptr;
}

std::optional<std::string> GenealogyGenerationName::TryGetCharAtIndex(GenealogyBook* book, int generationIndex,
                                                                      bool autoAppendIfExhausted) {
  if (book == nullptr || generationIndex < 0 || !book->generationNamesEnabled()) return std::nullopt;
  // Each pass adds ten, so a distant generation may take several: place 23 in a list of 10 grows
  // it to 20, then 30. The used characters are read afresh for each draw.
  while (generationIndex >= book->Proto().generation_chars_size()) {
    if (!autoAppendIfExhausted) return std::nullopt;
    const auto batch = TryPickRandomBatchFromTable(GameRng::RangeExclusive, book->generationChars());
    if (!batch || !AppendBatch(book, *batch)) {
      LogWarning("[GenealogyGenerationName] 字辈耗尽且续派失败");
      return std::nullopt;
    }
  }
  const std::string& genChar = book->Proto().generation_chars(generationIndex);
  return genChar.empty() ? std::nullopt : std::optional(genChar);
}

std::optional<Names::ChildChar> GenealogyGenerationName::TryResolveCharForNewChild(GenealogyBook* book,
                                                                                   const RoleBasic* parentInGenealogy) {
  if (book == nullptr || parentInGenealogy == nullptr || !book->generationNamesEnabled()) return std::nullopt;
  return ResolveChildChar(*book, parentInGenealogy->id(), TryGetGenerationIndex(parentInGenealogy, book->id()));
}

std::optional<Names::ChildChar> GenealogyGenerationName::TryResolveCharForNewChild(
    GenealogyBook* book, const msg::RoleInfo* parentInGenealogy, const RoleLookup& lookup) {
  if (book == nullptr || parentInGenealogy == nullptr || !book->generationNamesEnabled()) return std::nullopt;
  const RoleId parentId = parentInGenealogy->id();
  // In a book without a root the parent stands in as one, at generation 0, and the child takes
  // place 1.
  const RoleId rootId = book->rootRoleId() != 0 ? book->rootRoleId() : parentId;
  return ResolveChildChar(*book, parentId, TryGetGenerationIndex(parentInGenealogy, book->id(), rootId, lookup));
}

std::string GenealogyGenerationName::BuildGivenName(std::string_view surname, cfg::GenderType gender,
                                                    std::string_view generationChar, const ReservedNames& reserved) {
  return ChineseNameGenerator::GenerateGivenNameWithGenerationChar(surname, gender, generationChar, reserved);
}

}  // namespace qelmara
