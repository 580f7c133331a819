#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ids.h"
#include "gameplay/lineage/names/chinese_name_generator.h"
#include "messages/fwd.h"

namespace qelmara {

class GenealogyBook;
class RoleBasic;

// Generation names: the character that the given names of one generation of a book share. The root is generation 0.
class GenealogyGenerationName {
 public:
  using Batch = std::vector<std::string>;
  using NextExclusive = std::function<int(int minInclusive, int maxExclusive)>;
  // Finds the records of people who need not be registered yet.
  using RoleLookup = std::function<const msg::RoleInfo*(RoleId)>;

  struct ChildChar {
    std::string genChar;
    int childIndex = 0;
  };

  static constexpr int BatchSize = 10;

  static void SetEnabled(GenealogyBook* book, bool enabled);
  static bool SetInitialBatch(GenealogyBook* book, std::span<const std::string> chars);
  static bool AppendBatch(GenealogyBook* book, std::span<const std::string> chars);

  static std::optional<Batch> TryPickRandomBatchFromTableForUi();
  static std::string FormatCharsDisplay(std::span<const std::string> chars);

  static bool IsNearingExhaustion(const GenealogyBook* book);
  static void NoteGenerationReached(GenealogyBook* book, int generationIndex);

  static std::optional<int> TryGetGenerationIndex(const RoleBasic* role, int genealogyId);
  static std::optional<int> TryGetGenerationIndex(const msg::RoleInfo* roleInfo, int genealogyId, RoleId rootRoleId,
                                                  const RoleLookup& lookup);

  static std::optional<std::string> TryGetCharAtIndex(GenealogyBook* book, int generationIndex,
                                                      bool autoAppendIfExhausted);
  // Extends a book that has run out, and notes the generation as reached.
  static std::optional<ChildChar> TryResolveCharForNewChild(GenealogyBook* book, const RoleBasic* parentInGenealogy);
  static std::optional<ChildChar> TryResolveCharForNewChild(GenealogyBook* book, const msg::RoleInfo* parentInGenealogy,
                                                            const RoleLookup& lookup);
  static std::string BuildGivenName(std::string_view surname, cfg::GenderType gender, std::string_view generationChar,
                                    const ReservedNames& reserved = {});

 private:
  // Trims the entries, which must be ten single characters.
  static std::optional<Batch> TryNormalizeBatch(std::span<const std::string> chars);
  static std::optional<Batch> TryPickRandomBatchFromTable();
  // Prefers a set that repeats none of the used characters.
  static std::optional<Batch> TryPickRandomBatchFromTable(const NextExclusive& nextExclusive,
                                                          std::span<const std::string> usedChars = {});
  static bool BatchOverlaps(std::span<const std::string> row, std::span<const std::string> used);
  static const msg::RoleInfo* TryGetInGenealogyParent(const msg::RoleInfo& roleInfo, int genealogyId,
                                                      const RoleLookup& lookup);
};

}  // namespace qelmara
