/*
 * Turns a line of console text into a typed call on GMCommands, and holds the ready-made presets
 * that feed the same path. Text is split at "=" into a name and arguments, the arguments at spaces
 * into words, and the words are tried against each table row of that name until one converts. The
 * row's stored closure then unpacks the converted values into the member call. Presets store only
 * strings, so they pass through the same lookup and conversion as typed text. Both running a
 * command and opening the screen need the scene's isDebug flag.
 */
#include "gameplay/newgame/debug/gm_manager.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "base/diagnostics/log.h"
#include "base/text.h"
#include "core/scene_values.h"
#include "gameplay/newgame/debug/gm_commands.h"

namespace qelmara {
namespace {

using Param = GmCommandEntry::Param;
using Arg = GmCommandEntry::Arg;

// Maps a C++ parameter type to the tag that Convert switches on. The tag and the type must agree,
// because the call later reads the variant by the C++ type: int gives Int and std::int64_t gives
// Long, and one is never read as the other.
template <typename T>
constexpr Param ParamOf() {
  if constexpr (std::is_same_v<T, std::string>) return Param::String;
  if constexpr (std::is_same_v<T, int>) return Param::Int;
  if constexpr (std::is_same_v<T, float>) return Param::Float;
  if constexpr (std::is_same_v<T, double>) return Param::Double;
  if constexpr (std::is_same_v<T, bool>) return Param::Bool;
  if constexpr (std::is_same_v<T, std::int64_t>) return Param::Long;
}

// Builds a table row from a member pointer alone, deducing the parameter list from its signature
// so that the two cannot drift apart. Defaults belong to the last parameters and must hold the
// exact parameter type: Arg(1) holds an int and suits an int parameter, while for a std::int64_t
// one std::get would throw when the command runs. The name is only a view, so it must outlive the
// table, as a string literal does.
template <typename... Params>
GmCommandEntry Command(std::string_view name, void (GMCommands::*command)(Params...), std::vector<Arg> defaults = {}) {
  return {name,
          {ParamOf<std::decay_t<Params>>()...},
          std::move(defaults),
          [command](GMCommands& commands, const std::vector<Arg>& args) {
            // Expands the types and the indices side by side. For AddItem this becomes a call with
            // std::get<int>(args[0]) and std::get<int>(args[1]), so args must hold one value per
            // parameter, which Bind ensures by filling in the defaults.
            [&]<std::size_t... I>(std::index_sequence<I...>) {
              (commands.*command)(std::get<std::decay_t<Params>>(args[I])...);
            }
            (std::index_sequence_for<Params...>());
          }};
}

// Picks one method out of an overloaded name. A bare &C::TiggerGameEvent could mean any of three
// methods, so Command could not deduce its parameters from it; spelling out the types here settles
// which is meant.
template <typename... Params>
auto Overload(void (GMCommands::*command)(Params...)) {
  return command;
}

std::optional<double> ParseDouble(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "1.5" passes, but "1.5x" stops at the x and is refused rather
  // than read as 1.5.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Takes only the two words, in any letter case; "1" and "0" are not booleans here.
std::optional<bool> ParseBool(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters, since std::tolower is undefined for negative values,
  // which a plain char can hold for bytes outside ASCII.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// Gives the variant alternative that matches the tag, or nothing when the text does not parse. A
// String parameter takes any word, so a form with one can only be refused for its other arguments
// or for the count.
std::optional<Arg> Convert(const std::string& text, Param param) {
  // Each parser returns an optional of its own type; this carries the value into Arg with that
  // type kept, or passes the failure on.
  const auto wrap = [](const auto& parsed) { return parsed ? std::optional<Arg>(*parsed) : std::nullopt; };
  switch (param) {
    case Param::String:
      return Arg(text);
    case Param::Int:
      return wrap(ParseInt(text));
    case Param::Float:
      return wrap(ParseFloat(text));
    case Param::Double:
      return wrap(ParseDouble(text));
    case Param::Bool:
      return wrap(ParseBool(text));
    case Param::Long:
      return wrap(ParseInt64(text));
  }
  return std::nullopt;
}

// The converted arguments, or nothing when this form does not take them.
std::optional<std::vector<Arg>> Bind(const GmCommandEntry& entry, const std::vector<std::string>& args) {
  // Defaults cover the tail, so the words needed are the parameters less the defaults.
  // PrintFamilyProximityGraph has one of each and needs none; AddItem has two parameters and no
  // defaults and needs both.
  const std::size_t required = entry.params.size() - entry.defaults.size();
  if (args.size() < required || args.size() > entry.params.size()) return std::nullopt;
  std::vector<Arg> bound;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::optional<Arg> value = Convert(args[i], entry.params[i]);
    if (!value) return std::nullopt;
    bound.push_back(std::move(*value));
  }
  // Index i counts parameters while defaults start at the first optional one, hence the shift by
  // required. With no words for PrintFamilyProximityGraph, i is 0, required is 0, and defaults[0]
  // supplies 1.
  for (std::size_t i = args.size(); i < entry.params.size(); ++i) bound.push_back(entry.defaults[i - required]);
  return bound;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Empty pieces are dropped so that doubled or trailing spaces do not count as arguments and upset
// the count in Bind. A single argument can't contain a space, since there is no quoting.
std::vector<std::string> SplitArgs(std::string_view funcArgs) {
  std::vector<std::string> args = Split(funcArgs, " ");
  std::erase_if(args, [](const std::string& arg) { return arg.empty(); });
  return args;
}

// The argument string must follow the parameter order of the command it names: "1 10000" for
// AddItem is item 1, count 10000. Presets without arguments leave the optional empty, which runs
// as an empty string.
GmRegister MakePresets() {
  const auto preset = [](std::string name, std::string funcName, std::optional<std::string> funcArgs = {}) {
    return GmOrderData{std::move(name), std::move(funcName), std::move(funcArgs)};
  };
  return {{
      preset("添加10000铜币", "AddItem", "1 10000"),
      preset("添加地契", "AddItem", "60001 1"),
      preset("打开打工UI", "OpenUI", "FamilyWorkUI"),
      preset("打开战斗UI", "OpenBattleUI"),
      preset("触发事件", "TiggerGameEvent", "10001"),
      preset("立即触发Sudden事件", "TriggerSuddenEvent", "21010"),
      preset("刷新货币", "RefreshMainUIMoney"),
      preset("主角NB", "MakeMainRoleNB"),
      preset("儿女双全", "AddSpouseAndChildren"),
      preset("玩家祖孙三代", "SetupPlayerGrandfatherFamily", "60 2 1"),
      preset("主角官职经验+1000", "AddMainRoleOfficialExp", "1000"),
      preset("主角设为五品", "SetMainRoleOfficialRank", "5"),
      preset("打印角色信息", "PrintRoleInfo", "1"),
      preset("指定角色寿元设为1", "SetRoleLifeSpan", "1 1"),
      preset("修改指定角色年龄", "SetRoleAge", "1 20"),
      preset("指定两人立即怀孕", "ForceConception", "1 2"),
      preset("立刻杀死指定角色", "KillRole", "1"),
      preset("指定角色添加特质", "AddRoleTrait", "1 8006"),
      preset("指定角色解锁全部血脉", "UnlockAllRoleBloodlines", "1"),
      preset("添加指定角色好感", "AddRoleFavor", "1 10"),
      preset("设置正宾席位解锁数量", "SetUnlockedCappingCeremonyCount", "6"),
      preset("增加解锁地块数量", "AddExtraUnlockTileCount", "10"),
      preset("增加玩家家族威望", "AddFamilyInfluence", "100"),
      preset("增加科研点数", "AddResearchPoints", "10"),
      preset("研究科技一级", "ResearchTech", "1"),
      preset("随机世家塞入流民户", "ScatterRefugeeHouseholds", "10"),
      preset("指定家族被另一家族兼并", "ForceFamilyAnnexation", "9 1"),
      preset("指定角色改朝换代", "TriggerFamilyDynastyChange", "1"),
      preset("外家势力独立立族", "TriggerOuterFactionSecession", "2"),
      preset("修改家族势力忠诚", "SetFamilyFactionLoyalty", "2 80"),
      preset("仆家晋升外家", "PromoteServantFactionToOuter", "2"),
      preset("打印家族地缘图", "PrintFamilyProximityGraph", "1"),
      preset("修改指定家族渗透值", "SetFamilyInfiltration", "9 10"),
      preset("修改指定家族恩义值", "SetFamilyGrace", "9 10"),
      preset("修改指定家族奢靡值", "SetFamilyDecadence", "9 10"),
      preset("修改指定家族和谐值", "SetFamilyHarmony", "9 50"),
      preset("修改指定家族营建储备", "SetFamilyBuildReserve", "9 100"),
      preset("移除指定建筑", "RemoveBuild", "0"),
      preset("添加娃娃亲", "BindChildhoodBetrothal", "1 2"),
      preset("指定两人结为暗侣", "BindSecretLover", "1 2"),
      preset("指定两人结为发小", "BindChildhoodFriend", "1 2"),
      preset("指定两人义结金兰", "BindJinLan", "1 2"),
      preset("指定两人结为仇人", "BindEnemy", "1 2"),
      preset("设置年兽灾乱进度", "SetNianProgress", "100"),
  }};
}

}  // namespace

// Defined here, like the destructor, because the header only forward-declares GMCommands and
// unique_ptr needs the full type to create and delete it.
GmOrderComponent::GmOrderComponent() : commands_(std::make_unique<GMCommands>()) {}

GmOrderComponent::~GmOrderComponent() = default;

const std::vector<GmCommandEntry>& GmOrderComponent::CommandTable() {
  using C = GMCommands;
  // Built once on first use and kept for the whole run, so views and references into it stay
  // valid. Rows of the same name are tried from top to bottom.
  static const std::vector<GmCommandEntry> table{
      Command("ForceConception", &C::ForceConception),
      Command("SetMainRoleLifeSpan", &C::SetMainRoleLifeSpan),
      Command("SetRoleLifeSpan", &C::SetRoleLifeSpan),
      Command("SetRoleAge", &C::SetRoleAge),
      Command("AddRoleFavor", &C::AddRoleFavor),
      Command("AddRoleTrait", &C::AddRoleTrait),
      Command("UnlockAllRoleBloodlines", &C::UnlockAllRoleBloodlines),
      Command("SetupPlayerGrandfatherFamily", &C::SetupPlayerGrandfatherFamily),
      Command("AddSpouseAndChildren", &C::AddSpouseAndChildren),
      Command("KillRole", &C::KillRole),
      Command("AddItem", &C::AddItem),
      Command("OpenUI", &C::OpenUI),
      Command("TiggerGameEvent", Overload<int>(&C::TiggerGameEvent)),
      Command("TiggerGameEvent", Overload<int, std::int64_t>(&C::TiggerGameEvent)),
      Command("TiggerGameEvent", Overload<int, std::int64_t, int, int>(&C::TiggerGameEvent)),
      Command("TriggerSuddenEvent", &C::TriggerSuddenEvent),
      Command("RefreshMainUIMoney", &C::RefreshMainUIMoney),
      Command("SetCurrentTurn", &C::SetCurrentTurn),
      Command("MakeMainRoleNB", &C::MakeMainRoleNB),
      Command("SetMainRoleOfficialRank", &C::SetMainRoleOfficialRank),
      Command("UnlockBuildIndustry", &C::UnlockBuildIndustry),
      Command("RemoveBuild", &C::RemoveBuild),
      Command("SetFamilyGrace", &C::SetFamilyGrace),
      Command("SetFamilyInfiltration", &C::SetFamilyInfiltration),
      Command("SetFamilyDecadence", &C::SetFamilyDecadence),
      Command("SetFamilyHarmony", &C::SetFamilyHarmony),
      Command("SetFamilyBuildReserve", &C::SetFamilyBuildReserve),
      Command("PrintRoleInfo", &C::PrintRoleInfo),
      Command("SetUnlockedCappingCeremonyCount", &C::SetUnlockedCappingCeremonyCount),
      Command("AddExtraUnlockTileCount", &C::AddExtraUnlockTileCount),
      Command("AddResearchPoints", &C::AddResearchPoints),
      Command("ResearchTech", &C::ResearchTech),
      Command("TriggerOuterFactionSecession", &C::TriggerOuterFactionSecession),
      Command("SetFamilyFactionLoyalty", &C::SetFamilyFactionLoyalty),
      Command("PromoteServantFactionToOuter", &C::PromoteServantFactionToOuter),
      Command("TriggerFamilyDynastyChange", &C::TriggerFamilyDynastyChange),
      Command("ScatterRefugeeHouseholds", &C::ScatterRefugeeHouseholds),
      Command("ForceFamilyAnnexation", &C::ForceFamilyAnnexation),
      Command("AddFamilyInfluence", &C::AddFamilyInfluence),
      Command("PrintFamilyProximityGraph", &C::PrintFamilyProximityGraph, {Arg(1)}),
      Command("BindChildhoodBetrothal", &C::BindChildhoodBetrothal),
      Command("BindSecretLover", &C::BindSecretLover),
      Command("BindChildhoodFriend", &C::BindChildhoodFriend),
      Command("BindJinLan", &C::BindJinLan),
      Command("BindEnemy", &C::BindEnemy),
      Command("OpenBattleUI", &C::OpenBattleUI),
      Command("SetNianProgress", &C::SetNianProgress),
  };
  return table;
}

// "AddItem=1 10000" gives the name "AddItem" and the arguments "1 10000". Text without "=" is a
// name with no arguments, and pieces past the second are not used. The strings made here last
// until the inner call returns, so passing them as views is sound.
bool GmOrderComponent::ExecuteCommand(std::string_view commandText) {
  const std::vector<std::string> pieces = Split(commandText, "=");
  return ExecuteCommand(pieces.empty() ? "" : pieces[0], pieces.size() > 1 ? pieces[1] : "");
}

bool GmOrderComponent::ExecuteCommand(std::string_view funcName, std::string_view funcArgs) {
  return ExecuteCommand(funcName, SplitArgs(funcArgs));
}

// The other two overloads end here. True means that a form took the arguments and the command
// returned without throwing.
bool GmOrderComponent::ExecuteCommand(std::string_view funcName, const std::vector<std::string>& args) {
  // Outside debug this refuses without a log line, unlike the failures below.
  if (!SceneValues::Current().isDebug) return false;
  if (funcName.empty()) {
    LogError("[GMManager] 方法名不能为空");
    return false;
  }
  try {
    const auto named = [&](const GmCommandEntry& entry) { return EqualsIgnoringCase(entry.name, funcName); };
    // Not const, because a filter view remembers its first match and so can be iterated only when
    // mutable.
    auto candidates = CommandTable() | std::views::filter(named);
    if (candidates.empty()) {
      LogError("[GMManager] 未找到GM命令: {}", funcName);
      return false;
    }
    // The first form that binds runs and the rest are not tried. For TiggerGameEvent with "10001
    // 5", the one-parameter form refuses the count and the form taking a role id runs with 10001
    // and 5.
    for (const GmCommandEntry& entry : candidates) {
      const std::optional<std::vector<Arg>> bound = Bind(entry, args);
      if (!bound) continue;
      entry.run(*commands_, *bound);
      LogInfo("[GMManager] 执行GM命令成功: {}", funcName);
      return true;
    }
    LogError("[GMManager] GM命令 {} 参数不匹配，期望参数数量或类型不正确", funcName);
  } catch (const std::exception& error) {
    // Besides what the command itself throws, this catches the std::bad_variant_access of a table
    // default whose type does not match its parameter.
    LogError("[GMManager] 执行GM命令 {} 时发生错误: {}", funcName, error.what());
  }
  return false;
}

bool GmOrderData::Execute() const {
  return GMManager::Instance().orderComponent().ExecuteCommand(funcName, funcArgs.value_or(""));
}

GMManager::GMManager() : gmRegister_(MakePresets()) {}

void GMManager::Update() {
  // The hook is tested before it is called, since calling an empty std::function throws; until the
  // host is filled in, this does nothing. The debug flag comes first, so the key is not even
  // polled in other runs.
  if (!SceneValues::Current().isDebug || !host_.wasToggleKeyPressed || !host_.wasToggleKeyPressed()) return;
  Invoke(host_.toggleScreen);
}

}  // namespace qelmara
