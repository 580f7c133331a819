/*
 * Reads the asset file within the call, so the request comes back done, with either the bytes or
 * an error text naming the file.
 */
#include "config/config_source.h"

#include "base/paths.h"

namespace qelmara {

std::shared_ptr<const ConfigRequest> FileConfigSource::Request(const std::string& address) {
  const std::filesystem::path file = AssetPath(address);
  auto request = std::make_shared<ConfigRequest>();
  request->isDone = true;
  request->bytes = ReadFile(file);
  if (!request->bytes) request->error = "Cannot read " + file.string();
  return request;
}

}  // namespace qelmara
