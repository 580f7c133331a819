/*
 * Reads the arguments once from left to right, so flags may come in any order and a repeated
 * --data-dir keeps its last value. Anything unknown throws at once, with the argument in the
 * message.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <stdexcept>

namespace qelmara {

Options Options::Parse(std::span<const std::string_view> arguments) {
  constexpr std::string_view kDataDirWithValue = "--data-dir=";
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (argument == "--debug") {
      options.debug = true;
    } else if (argument == "--data-dir") {
      // Steps onto the next argument and takes it as the value, so the loop does not read it again
      // as an option. At the end of the line an empty value is stored for the check below.
      options.dataDir = ++i < arguments.size() ? arguments[i] : "";
    } else if (argument.starts_with(kDataDirWithValue)) {
      options.dataDir = argument.substr(kDataDirWithValue.size());
    } else {
      throw std::invalid_argument(fmt::format("unknown option '{}'; see --help", argument));
    }
  }
  // An option that was not given compares unequal to the empty string and passes.
  if (options.dataDir == "") throw std::invalid_argument("--data-dir needs a folder");
  return options;
}

std::string_view Options::Usage() {
  return R"(Usage: qelmara [options]
Lead a clan through the generations in imperial China.

  --data-dir DIR  keep saves and preferences in DIR (default: the XDG data folder)
  --debug         skip consent and login, and allow the debug console
  --version       print the version
  --help          print this text
)";
}

}  // namespace qelmara
