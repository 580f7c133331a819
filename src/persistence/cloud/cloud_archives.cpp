/*
 * Helps to read cloud saves: it picks one archive per name, loads a body within the size limit and
 * tells JSON from binary by its first meaningful character.
 */
#include "persistence/cloud/cloud_archives.h"

#include <tuple>

#include "base/diagnostics/errors.h"
#include "persistence/cloud/cloud_save_extra.h"
#include "persistence/files/file_system.h"

namespace qelmara {

ArchivesByName BuildNameMap(const std::optional<std::vector<CloudArchive>>& archives) {
  // No list at all is an error, while an empty list is a valid answer and gives an empty map.
  if (!archives) throw InvalidDataError("云端未返回存档列表，请稍后重试");
  ArchivesByName byName;
  for (const CloudArchive& archive : *archives) {
    if (archive.name.empty()) continue;
    CloudArchive& best = byName.try_emplace(archive.name, archive).first->second;
    // The later time wins, and at equal times the greater archiveId, so the order of the list does
    // not matter: ids 3 and 5 of the same time give 5.
    if (std::tie(archive.modifiedTime, archive.archiveId) > std::tie(best.modifiedTime, best.archiveId)) best = archive;
  }
  return byName;
}

std::string ReadArchiveBody(const std::filesystem::path& file) {
  CloudSaveExtra::ValidateBodySize(Files().Describe(file).size);
  // The limit is passed again because the file may have grown since its size was read.
  return Files().ReadAllBytes(file, CloudSaveExtra::MaxArchiveBytes);
}

SaveFormat GuessLegacyFormat(std::string_view body) {
  body = SkipByteOrderMarks(body);
  const auto first = body.find_first_not_of("\t\n\r ");
  // An empty or blank body has no first character and counts as Binary; the npos test must come
  // before the index.
  return first != body.npos && body[first] == '{' ? SaveFormat::Json : SaveFormat::Binary;
}

}  // namespace qelmara
