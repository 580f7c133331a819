/*
 * Makes a uniquely named folder under the system's temporary one and deletes it with its contents
 * at the end.
 */
#include "support/files/temporary_data_dir.h"

#include <cstdlib>
#include <string>

#include "base/diagnostics/errors.h"
#include "base/paths.h"

namespace qelmara {

TemporaryDataDir::TemporaryDataDir() {
  std::string name = std::filesystem::temp_directory_path() / "qelmara-XXXXXX";
  // Writes over the six X characters in place, hence the mutable string.
  if (mkdtemp(name.data()) == nullptr) throw IoError("Cannot make a temporary folder");
  folder_ = name;
  SetDataDir(folder_);
}

TemporaryDataDir::~TemporaryDataDir() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace qelmara
