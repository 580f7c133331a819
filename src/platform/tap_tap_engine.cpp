#include "platform/tap_tap_engine.h"

#include <typeinfo>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "core/notify/notify_manager.h"
#include "core/scene_values.h"

namespace qelmara {
namespace {

constexpr char kLoginScope[] = "public_profile";

enum ComplianceCode {
  kExited = 1000,
  kSwitchAccount = 1001,
  kOutsidePlayHours = 1030,
  kPlayTimeUsedUp = 1050,
  kUnderAge = 1100,
  kCheckIncomplete = 1200,
  kVerificationCancelled = 9002,
};

// Only the kind is logged: a platform's message may quote credentials.
const char* KindOf(const std::exception& error) {
  return dynamic_cast<const PlatformError*>(&error) != nullptr ? "PlatformError" : typeid(error).name();
}

}  // namespace

Routine TapTapEngine::InitSDK() {
  if (isInit_) co_return;
  // A flow that was voided may have left an initialisation running. One that failed is not remembered.
  if (!initializationTask_ || initializationTask_->isDone()) {
    const SceneValues& values = SceneValues::Current();
    if (values.clientId.empty() || values.clientToken.empty()) {
      LogError("[TapTapEngine] SDK初始化参数缺失");
      throw InvalidOperationError("SDK初始化参数缺失");
    }
    LogInfo("[TapTapEngine] 开始SDK初始化，等待初始化结果");
    initializationTask_ = sdk_->Initialize({values.clientId, values.clientToken});
  }
  try {
    co_await *initializationTask_;
  } catch (const PlatformError& error) {
    LogError("[TapTapEngine] SDK初始化失败，错误码：{}", error.code());
    throw;
  }
  sdk_->RegisterComplianceCallback([this](int code) { OnComplianceCallback(code); });
  onSdkReady.Emit();
  isInit_ = true;
  LogInfo("[TapTapEngine] SDK初始化成功，业务模块已就绪");
}

void TapTapEngine::StartLoginFlow(bool useCachedAccount) {
  if (sdk_ == nullptr) return;
  if (isLogining_) {
    if (!useCachedAccount && checkingCachedAccount_) manualLoginRequested_ = true;
    return;
  }
  if (useCachedAccount && hasCheckedCompliance_) return;
  isLogining_ = true;
  checkingCachedAccount_ = useCachedAccount;
  flow_ = StartRoutine(RunLoginFlowAsync(useCachedAccount, ++loginGeneration_));
}

Routine TapTapEngine::RunLoginFlowAsync(bool useCachedAccount, int generation) {
  std::string stage = "初始化";
  try {
    co_await PassGate(useCachedAccount, stage);
  } catch (const CancelledError&) {
    CloseGate();
    LogInfo("[TapTapEngine] {}已取消，可重新登录", stage);
  } catch (const std::exception& error) {
    CloseGate();
    LogError("[TapTapEngine] {}失败，异常类型：{}", stage, KindOf(error));
    ShowFailure(stage + "未完成，请重试。若持续失败，请联系开发者并提供此阶段的日志。");
  }
  if (generation == loginGeneration_) EndFlow();
}

Routine TapTapEngine::PassGate(bool useCachedAccount, std::string& stage) {
  co_await InitSDK();
  co_await FindAccount(useCachedAccount, stage);
  if (!account_) {
    CloseGate();
    LogInfo("[TapTapEngine] 本地没有已登录账号，等待玩家登录");
    co_return;
  }
  LogInfo("[TapTapEngine] 登录信息已取得，等待合规认证");
  stage = "合规认证";
  const int code = co_await StartCheckComplianceAsync();
  if (code != kCompliancePassed) co_return HandleComplianceRejection(code);

  hasCheckedCompliance_ = true;
  onLoginPanel.Emit(false);
  LogInfo("[TapTapEngine] 合规认证通过，进入游戏");
  onLoginSuccess.Emit();
}

Routine TapTapEngine::FindAccount(bool useCachedAccount, std::string& stage) {
  stage = useCachedAccount ? "读取登录信息" : "登录";
  LogInfo("[TapTapEngine] 开始{}", stage);
  if (useCachedAccount) {
    account_ = co_await sdk_->GetCachedAccount();
    checkingCachedAccount_ = false;
    if (!std::exchange(manualLoginRequested_, false) || account_) co_return;
    stage = "登录";
    LogInfo("[TapTapEngine] 本地没有已登录账号，继续处理玩家的登录请求");
  }
  const AccountAnswer answer = sdk_->Login(kLoginScope);
  account_ = co_await answer;
}

Pending<int> TapTapEngine::StartCheckComplianceAsync() {
  hasCheckedCompliance_ = false;
  if (account_->unionId.empty()) throw InvalidOperationError("缺少合规认证所需的账号信息");
  if (complianceCompletion_) throw InvalidOperationError("合规认证仍在进行中");
  const Pending<int> result = complianceCompletion_.emplace();
  LogInfo("[TapTapEngine] 开始合规认证，等待认证回调");
  sdk_->StartCompliance(account_->unionId);
  return result;
}

void TapTapEngine::OnComplianceCallback(int code) {
  if (sdk_ == nullptr) return;
  LogInfo("[TapTapEngine] 收到合规认证回调，Code: {}", code);
  if (complianceCompletion_) return complianceCompletion_->Resolve(code);
  if (code != kCompliancePassed && hasCheckedCompliance_) HandleComplianceRejection(code);
}

void TapTapEngine::HandleComplianceRejection(int code) {
  CloseGate();
  switch (code) {
    case kExited:
    case kSwitchAccount:
      return Logout();
    case kOutsidePlayHours:
    case kPlayTimeUsedUp:
      return ShowFailure("当前账号已受到游戏时长限制，暂时无法进入游戏。");
    case kUnderAge:
      Logout();
      return ShowFailure("当前账号不符合本游戏的年龄要求，无法进入游戏。");
    case kCheckIncomplete:
      return ShowFailure("合规认证未完成，请检查网络后重试；若持续失败，请联系开发者检查应用配置。");
    case kVerificationCancelled:
      return LogInfo("[TapTapEngine] 实名认证已取消，可重新登录认证");
    default:
      return ShowFailure(fmt::format("合规认证未完成（错误码 {}），请重试。", code));
  }
}

void TapTapEngine::Logout() {
  if (sdk_ == nullptr) return;
  flow_.Stop();
  EndFlow();
  account_.reset();
  CloseGate();
  if (isInit_) {
    for (const auto leave : {&IAccountSdk::ExitCompliance, &IAccountSdk::Logout}) {
      try {
        (sdk_->*leave)();
      } catch (const std::exception& error) {
        LogError("[TapTapEngine] SDK退出失败，异常类型：{}", KindOf(error));
      }
    }
  }
  onLogout.Emit();
  LogInfo("[TapTapEngine] 用户退出登录");
}

void TapTapEngine::OpenReview() {
  if (sdk_ != nullptr) sdk_->OpenReview();
}

void TapTapEngine::CloseGate() {
  hasCheckedCompliance_ = false;
  onLoginPanel.Emit(true);
}

void TapTapEngine::EndFlow() {
  ++loginGeneration_;
  isLogining_ = checkingCachedAccount_ = manualLoginRequested_ = false;
  complianceCompletion_.reset();
}

void TapTapEngine::ShowFailure(const std::string& message) {
  RunGuarded("[TapTapEngine] 登录提示显示失败，异常类型：",
             [&] { NotifyManager::Instance().SimpleNotify("登录提示", message); });
}

}  // namespace qelmara
