#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "base/routines/pending.h"
#include "platform/sdk/account_sdk.h"

namespace qelmara {

// What the local stand-ins have in place of a network and a server: answers on a later frame, and a folder beside the
// saves. Tests script it through the public fields.
class LocalLink {
 public:
  // Does the work now, as a server would, and delivers its outcome later.
  template <typename T, typename F>
  Pending<T> Ask(F work) {
    const Pending<T> outcome;
    try {
      if (isOffline) throw PlatformError(-1, "网络不可用");
      outcome.Resolve(work());
    } catch (const std::exception&) {
      outcome.Fail(std::current_exception());
    }
    return Pending<T>::Run([this, outcome](Pending<T> answer) -> Routine {
      co_await NextFrame();
      co_await WaitUntil([this] { return !holdsAnswers; });
      answer.Resolve(outcome.Get());
    });
  }

  // The name is hashed, so that nothing a caller sends can choose a path.
  static std::filesystem::path FileOf(std::string_view name);
  // Null when there is none or it is broken.
  static nlohmann::ordered_json ReadRecord(std::string_view name);
  static void Write(std::string_view name, std::string_view bytes);

  // Empty while nobody is logged in.
  std::string sessionAccount;
  bool isOffline = false;
  bool holdsAnswers = false;
};

}  // namespace qelmara
