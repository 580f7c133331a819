/*
 * Plays the account service from one file on the device. Login writes the account id there and
 * GetCachedAccount reads it back, and both go through BeginSession, which records the id in the
 * shared link as the account of the session.
 */
#include "platform/local/local_account.h"

#include "base/paths.h"
#include "core/notify/notify_manager.h"

namespace qelmara {
namespace {

constexpr char kCachedAccount[] = "cached-account";

}  // namespace

Pending<> LocalAccount::Initialize(const Options&) {
  return link_.Ask<std::monostate>([] { return std::monostate(); });
}

// An empty id, which is also what a missing file gives, ends the session and yields no account.
std::optional<PlatformAccount> LocalAccount::BeginSession(const std::string& unionId) {
  link_.sessionAccount = unionId;
  return unionId.empty() ? std::nullopt : std::optional(PlatformAccount{unionId, unionId});
}

Pending<std::optional<PlatformAccount>> LocalAccount::GetCachedAccount() {
  return link_.Ask<std::optional<PlatformAccount>>(
      [this] { return BeginSession(ReadFile(LocalLink::FileOf(kCachedAccount)).value_or("")); });
}

Pending<std::optional<PlatformAccount>> LocalAccount::Login(const std::string&) {
  return link_.Ask<std::optional<PlatformAccount>>([this] {
    LocalLink::Write(kCachedAccount, nextLoginId);
    return BeginSession(nextLoginId);
  });
}

void LocalAccount::Logout() {
  link_.sessionAccount.clear();
  // Without this the next GetCachedAccount would log the player in again.
  std::filesystem::remove(LocalLink::FileOf(kCachedAccount));
}

void LocalAccount::StartCompliance(const std::string&) {
  static constexpr int kCheckIncomplete = 1200;
  // The code is read when the question is answered; an empty answer is reported as an incomplete
  // check.
  link_.Ask<int>([this] { return complianceCode; }).Then([this](std::optional<int> code) {
    Invoke(onCompliance_, code.value_or(kCheckIncomplete));
  });
}

void LocalAccount::OpenReview() {
  NotifyManager::Instance().SimpleNotify("评价游戏", "多谢厚爱！本机版未连接应用商店，若觉得有趣，不妨说与亲友听。");
}

}  // namespace qelmara
