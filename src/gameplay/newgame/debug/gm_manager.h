#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/signal.h"
#include "core/singleton.h"

namespace qelmara {

class GMCommands;

// What the console needs of the screens above it.
struct GmHost {
  std::function<bool()> wasToggleKeyPressed;  // This frame.
  Action toggleScreen;
  Action closeScreen;
  std::function<void(const std::string&)> openScreen;
  Action refreshMainMoney;
  std::function<void(const std::string&, int, const std::string&, int)> openBattle;
};

// One command form: its name, its parameters and the defaults of the last ones.
struct GmCommandEntry {
  enum class Param { String, Int, Float, Double, Bool, Long };
  using Arg = std::variant<std::string, int, float, double, bool, std::int64_t>;

  std::string_view name;
  std::vector<Param> params;
  std::vector<Arg> defaults;
  std::function<void(GMCommands&, const std::vector<Arg>&)> run;
};

// Runs the console's commands. Every failure is a log line; nothing escapes to the caller.
class GmOrderComponent {
 public:
  GmOrderComponent();
  ~GmOrderComponent();

  // "Name=arg1 arg2".
  bool ExecuteCommand(std::string_view commandText);
  bool ExecuteCommand(std::string_view funcName, std::string_view funcArgs);
  bool ExecuteCommand(std::string_view funcName, const std::vector<std::string>& args);

 private:
  static const std::vector<GmCommandEntry>& CommandTable();
  std::unique_ptr<GMCommands> commands_;
};

// A preset of the console's screen.
struct GmOrderData {
  std::string name;
  std::string funcName;
  std::optional<std::string> funcArgs;

  std::string Copy() const { return funcName + "=" + funcArgs.value_or(""); }
  bool Execute() const;
};

struct GmRegister {
  std::vector<GmOrderData> orderDataList;
};

// The developer's console, which exists only in debug runs.
class GMManager : public Singleton<GMManager> {
 public:
  GMManager();

  GmHost& host() { return host_; }
  GmOrderComponent& orderComponent() { return orderComponent_; }
  const GmRegister& gmRegister() const { return gmRegister_; }

  void Update();

 private:
  GmHost host_;
  GmOrderComponent orderComponent_;
  GmRegister gmRegister_;
};

}  // namespace qelmara
