// Plays one world for many years without a window, through the player's own commands, and fails (status 1) on the
// first error log or broken rule. Status 3 tells that the player's clan died out first. The same seed prints the same
// lines, but for the times.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "gameplay/court/court_manager.h"
#include "gameplay/roles/role_basic.h"
#include "messages/role.h"

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "base/routines/frame_clock.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/sha256.h"
#include "core/turn/game_turn_event.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/succession/heir_rules.h"
#include "gameplay/interactions/care/pill_interaction_handler.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_data.h"
#include "gameplay/rival_clans/family_chronicle_utils.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "persistence/save_manager.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"
#include "sim/chore_census.h"
#include "sim/cure_census.h"
#include "sim/heir_choice.h"
#include "sim/kin_census.h"
#include "sim/ledger_census.h"
#include "sim/mutation_run.h"
#include "sim/population_census.h"
#include "sim/pupil_census.h"
#include "sim/scripted_player.h"
#include "sim/sim_presenter.h"
#include "sim/world_checks.h"
#include "support/files/temporary_data_dir.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

constexpr int kSlot = 1;
// The player's clan died out before the last year.
constexpr int kClanEndedStatus = 3;
constexpr std::string_view kUsage =
    "usage: qelmara-sim --seed N --years N [--data-dir DIR] [--reload-every N] [--resume] [--events] [--census] "
    "[--cures] [--kin] [--chores] [--ledger] [--steward] [--usual-fare]\n"
    "       qelmara-sim --mutate N [--seed N] [--years N] [--jobs N] [--batch N] [--watchdog SECONDS] [--from N]\n";

// What the command line asked for; a switch left out keeps the value given here.
struct Options {
  int seed = 1;
  int years = 0;
  std::optional<std::filesystem::path> dataDir;
  int reloadEvery = 0;
  bool resume = false;
  bool events = false;
  bool census = false;
  bool cures = false;
  bool kin = false;
  bool chores = false;
  bool ledger = false;
  bool steward = false;
  bool usualFare = false;
};

// Takes the text only when the whole of it is a number from 0 up. "12" gives 12, while "12x" stops
// before the end, "-3" is below zero and a number too large for an int is an error, so each of
// these gives nothing.
std::optional<int> ParseCount(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  bool hasYears = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option that needs a value but stands last matches no branch below and is refused like an
    // unknown one.
    const bool hasValue = i + 1 < argc;
    if (arg == "--resume") {
      options.resume = true;
    } else if (arg == "--events") {
      options.events = true;
    } else if (arg == "--census") {
      options.census = true;
    } else if (arg == "--cures") {
      options.cures = true;
    } else if (arg == "--kin") {
      options.kin = true;
    } else if (arg == "--chores") {
      options.chores = true;
    } else if (arg == "--ledger") {
      options.ledger = true;
    } else if (arg == "--steward") {
      options.steward = true;
    } else if (arg == "--usual-fare") {
      options.usualFare = true;
    } else if (arg == "--data-dir" && hasValue) {
      options.dataDir = argv[++i];
    } else if ((arg == "--seed" || arg == "--years" || arg == "--reload-every") && hasValue) {
      const std::optional<int> value = ParseCount(argv[++i]);
      if (!value) return std::nullopt;
      if (arg == "--seed") options.seed = *value;
      // Whether the option was given is kept apart from its value, so "--years 0" is accepted
      // while leaving it out is not.
      if (arg == "--years") options.years = *value, hasYears = true;
      if (arg == "--reload-every") options.reloadEvery = *value;
    } else {
      return std::nullopt;
    }
  }
  // Resuming needs a named folder, since a run without one gets a temporary folder of its own.
  if (!hasYears || (options.resume && !options.dataDir)) return std::nullopt;
  return options;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One reading of the slot file: a short hash of its state, the file's size, and two timings.
struct SlotDigest {
  std::string digest;
  std::size_t bytes = 0;
  // protobuf alone on the same state, to set the year's save beside.
  double plainSerializeMs = 0;
  double plainParseMs = 0;
};

// The slot's saved state without its clock times.
std::optional<SlotDigest> DigestSlot() {
  const auto path = SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(kSlot));
  const std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  auto root = SaveUtils::DeserializeFromBytes<msg::GameMainData>(*bytes);
  // These seconds follow the real clock, so two runs of the same seed would differ in them and
  // never share a digest.
  root.mutable_vip_module()->clear_stage_online_seconds();
  // The hash is taken from the message packed again after the clearing, cut to 16 hex digits; the
  // size is that of the file as it was read.
  SlotDigest digest{Sha256Hex(SaveUtils::SerializeToBytes(root)).substr(0, 16), bytes->size()};
  std::string plain;
  auto start = std::chrono::steady_clock::now();
  root.SerializeToString(&plain);
  digest.plainSerializeMs = MillisecondsSince(start);
  msg::GameMainData parsed;
  start = std::chrono::steady_clock::now();
  parsed.ParseFromString(plain);
  digest.plainParseMs = MillisecondsSince(start);
  return digest;
}

// The graphs load in the background and only move on while frames are stepped, so the loop drives
// the clock until they are loaded or have failed. A failure is thrown and ends the run through the
// handler in main.
void LoadEventGraphs() {
  GameEventManager::Instance().LoadGraphsAsync();
  GameEventManager& events = GameEventManager::Instance();
  while (!events.IsGraphsLoaded() && !events.HasGraphLoadFailed()) FrameClock::Step();
  if (!events.IsGraphsLoaded()) throw std::runtime_error("The event graphs could not be loaded.");
}

// Holds one run: Start makes or loads the world, PlayYear is repeated until the last turn, a
// failure or the clan's end, and Run turns the result into the exit status. Problems are gathered
// through Fail, which only marks the run, so one year can report several.
class Simulation {
 public:
  explicit Simulation(const Options& options) : options_(options), player_(screens_) {
    player_.ReportSuddenEvents(options.events);
    screens_.reportClanChanges = options.events;
    player_.KeepSteward(options.steward);
    player_.KeepUsualFare(options.usualFare);
  }

  int Run() {
    // Listening begins before Start, so an error logged while the world is made or loaded fails
    // the run too.
    const Subscription errors = ListenToLog([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) Fail(fmt::format("error log: {}", line));
    });
    if (!Start()) return 1;
    // The years count from the new world's first turn. With that turn at 1, "--years 10" plays
    // until turn 11; resuming that slot with "--years 15" plays five more, until turn 16.
    const int lastTurn = firstTurn_ + options_.years;
    while (CurrentTurn() < lastTurn && !failed_ && !ended_) PlayYear();
    // Failure comes first: a year that both breaks a rule and ends the clan gives 1, not 3.
    if (failed_) return 1;
    if (options_.events) PrintHandover();
    return ended_ ? kClanEndedStatus : 0;
  }

 private:
  // Returns false when no year may be played. The event graphs are loaded before either kind of
  // world is set up.
  bool Start() {
    UseRealGame();
    LoadEventGraphs();
    SaveManager& saves = SaveManager::Instance();
    if (options_.resume) {
      bool loaded = false;
      try {
        loaded = saves.LoadGame(kSlot);
      } catch (const std::exception& error) {
        // The game's loading screen refuses such a slot; here the refusal is the run's failure.
        Fail(fmt::format("the slot could not be loaded: {}", error.what()));
        return false;
      }
      if (!loaded) {
        Fail("the slot could not be loaded");
        return false;
      }
      saves.curPlaySaveSlotIndex = kSlot;
      // The same event follows the load in Reload, so a resumed world and a reloaded one are
      // brought up alike.
      Publish(GameTurnEvent{GameTurnEvent::EventType::GamePreDone});
      // The curtain opens on the loaded world, and the player answers what the slot left open.
      AnswerTheYear();
    } else {
      StartNewWorld({.seed = options_.seed, .slot = kSlot});
      if (!saves.SaveGame(kSlot, false)) Fail("the first save failed");
    }
    // The year count is the same whether the run began afresh or resumed: it is the number of years after the new
    // world's first.
    firstTurn_ = options_.resume ? FirstTurnOfNewWorld() : CurrentTurn();
    auto& host = GameTurnManager::Instance().host();
    // Wraps the host's own save to time it. The old function is copied into the capture before the
    // new one is assigned, so the wrapper calls the old one and not itself.
    host.saveCurrentSlot = [this, save = host.saveCurrentSlot] {
      const auto start = std::chrono::steady_clock::now();
      Invoke(save);
      saveMs_ = MillisecondsSince(start);
    };
    if (options_.census) census_.Begin();
    // A failed first save does not return at once; it is caught here.
    return !failed_;
  }

  // A resumed run cannot read this from its world, which is already years on.
  static int FirstTurnOfNewWorld() { return 1; }

  // Who the year's news warns of: in the last year of life with a pill left to take, or wounded.
  struct Warned {
    std::vector<RoleId> ending;
    std::vector<RoleId> wounded;
    // Stays 0 when there is no house, which PrintSuccession takes as no head to compare with.
    RoleId head = 0;
  };

  // Must run before the turn, as it looks for people by who is alive now. One person can be in
  // both lists.
  static Warned TakeWarned() {
    Warned warned;
    const Family* family = FamilyManager::Instance().myFamily();
    if (family == nullptr) return warned;
    warned.head = family->leaderId();
    for (const RoleId id : family->aliveRoleList()) {
      const RoleBasic* role = RoleManager::Instance().GetAliveRole(id);
      if (role == nullptr) continue;
      // Someone aged 59 with a lifespan of 60 is in the last year. Those with no longevity pill
      // left to take are passed over.
      if (role->lifespan() == role->yearAge() + 1 && !PillInteractionHandler::LongevityPillsLeft(*role).empty()) {
        warned.ending.push_back(id);
      }
      if (role->HasTrait(GlobalDefines::特质_身受重伤)) warned.wounded.push_back(id);
    }
    return warned;
  }

  // The year's deaths of those warned of, and the wounded who were healed.
  void CountWarnedDeaths(const Warned& warned) {
    const RoleManager& roles = RoleManager::Instance();
    // Looks among all roles rather than the living, or the dead would not be found. A person with
    // no record counts as neither dead nor healed.
    const auto died = [&roles](RoleId id) {
      const RoleBasic* role = roles.GetRole(id);
      return role != nullptr && role->isDead();
    };
    // The four counts are set anew each year, so the printed line speaks of one year and not of
    // the run so far.
    warnedDeaths_ = 0;
    headWarnedDeaths_ = 0;
    woundDeaths_ = 0;
    woundsHealed_ = 0;
    for (const RoleId id : warned.ending) {
      if (!died(id)) continue;
      ++warnedDeaths_;
      // The head is counted in both numbers, so this one is never above the other.
      if (id == warned.head) ++headWarnedDeaths_;
    }
    for (const RoleId id : warned.wounded) {
      const RoleBasic* role = roles.GetRole(id);
      if (died(id)) {
        // Any death of a wounded person counts here, whatever its cause, and someone also in their
        // last year is counted among those deaths as well.
        ++woundDeaths_;
      } else if (role != nullptr && !role->HasTrait(GlobalDefines::特质_身受重伤)) {
        ++woundsHealed_;
      }
    }
  }

  // One year in a fixed order: note how things stand, let the player act, run the turn, read the
  // autosave, answer the news, reload when due, check the world, then print. The censuses that
  // compare the year's two ends are told of its beginning before the player's first command.
  void PlayYear() {
    const Warned warned = TakeWarned();
    const RoleId headBefore = warned.head;
    if (options_.cures) cures_.BeginYear();
    if (options_.kin) kin_.BeginYear();
    if (options_.chores) chores_.BeginYear();
    player_.PlayYear();
    if (options_.events) pupils_.CountStudents();
    // Cleared so that a turn which does not save shows 0 and not the time of an earlier save.
    saveMs_ = 0;
    // Taken after the player's commands, so the purse line shows what the turn and the answers to
    // it changed, not what the player spent before it.
    const std::int64_t copperBeforeTurn = ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID);
    const auto start = std::chrono::steady_clock::now();
    try {
      GameTurnManager::Instance().NextTurn();
    } catch (const std::exception& error) {
      Fail(fmt::format("the year failed: {}", error.what()));
      // The year's state is half done after a throw, so nothing more is read or printed; the mark
      // left by Fail ends the loop in Run.
      return;
    }
    // The turn saves within itself, so that time is taken out: a turn of 120 ms with a save of 30
    // ms gives 90 ms of rules.
    const double rulesMs = MillisecondsSince(start) - saveMs_;
    // Read before the answers and before Reload, which writes the slot again; the printed digest
    // is that of the turn's own save.
    const std::optional<SlotDigest> digest = DigestSlot();
    if (!digest) Fail("the autosave wrote no slot");

    CountWarnedDeaths(warned);
    AnswerTheYear();
    if (options_.events) {
      fmt::print("{}\n",
                 player_.PurseLine(ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID) - copperBeforeTurn));
      PrintSuccession(headBefore);
      for (const std::string& line : pupils_.TakeSixteens()) fmt::print("{}\n", line);
      if (const std::optional<std::string> line = pupils_.TakeTopArts()) fmt::print("{}\n", *line);
    }
    // Goes by the turn's number and not by the years of this run, so with 5 it falls on turns 5,
    // 10 and 15 for a resumed run too.
    if (options_.reloadEvery > 0 && CurrentTurn() % options_.reloadEvery == 0) Reload();
    // Comes after the reload, so in a reload year the loaded world is the one checked.
    CheckYear();
    // Printed even when the slot could not be read, with an empty digest and zeros, so the failed
    // year still has its line.
    Print(rulesMs, digest.value_or(SlotDigest{}));
    if (options_.census) {
      fmt::print("{}\n", census_.TakeYear());
      // Flushed line by line, so what was printed is kept if the process dies in a later year.
      std::fflush(stdout);
    }
    if (options_.cures) {
      fmt::print("{}\n{}\n", cures_.TakeYear(), player_.PillLine());
      std::fflush(stdout);
    }
    if (options_.kin) {
      fmt::print("{}\n", kin_.TakeYear());
      std::fflush(stdout);
    }
    if (options_.chores) {
      fmt::print("{}\n", chores_.TakeYear());
      std::fflush(stdout);
    }
    if (options_.ledger) {
      // The turn has already moved on, so this line carries the number of the year about to be
      // played.
      fmt::print("{}\n", LedgerCensus::TakeYear(CurrentTurn()));
      std::fflush(stdout);
    }
  }

  void AnswerTheYear() { screens_.AnswerTheYear(); }

  // A new head of the player's clan: their age and arts, and how they stand to the head before them.
  static void PrintSuccession(RoleId headBefore) {
    const Family* family = FamilyManager::Instance().myFamily();
    // No line when there was no head to begin with or the same one still leads.
    if (family == nullptr || headBefore == 0 || family->leaderId() == headBefore) return;
    const RoleManager& roles = RoleManager::Instance();
    const RoleBasic* head = roles.GetAliveRole(family->leaderId());
    const RoleBasic* before = roles.GetRole(headBefore);
    if (head == nullptr) return;
    // An unknown parent is 0, and without the test against 0 anyone lacking a parent would pass
    // for the child of nobody.
    const auto childOf = [&roles](const RoleBasic* child, RoleId parent) {
      return child != nullptr && parent != 0 && (child->fatherId() == parent || child->motherId() == parent);
    };
    const auto grandchildOf = [&](RoleId parent) {
      // Either parent of the new head may be missing from the records; childOf takes null and
      // answers no.
      return std::ranges::any_of(std::array{head->fatherId(), head->motherId()},
                                 [&](RoleId id) { return childOf(roles.GetRole(id), parent); });
    };
    // The nearest tie wins: child is tried before grandchild, and a brother, cousin or anyone else
    // is "other".
    const char* kin = childOf(head, headBefore) ? "child" : grandchildOf(headBefore) ? "grandchild" : "other";
    int best = head->GetAttr(SixArts::All.front());
    for (const cfg::AttrType art : SixArts::All) best = std::max(best, head->GetAttr(art));
    fmt::print("succession year={} head={} best={} kin={} after={}\n", CurrentTurn(), HeirChoice::AgeAndArts(*head),
               best, kin, before != nullptr ? before->yearAge() : 0);
    std::fflush(stdout);
  }

  // Whom the player takes over at the run's end: the head, their children of the line, and the chosen heir.
  static void PrintHandover() {
    const Family* family = FamilyManager::Instance().myFamily();
    const RoleBasic* head = family != nullptr ? RoleManager::Instance().GetAliveRole(family->leaderId()) : nullptr;
    // With no living head there is nobody to hand over, and no line is printed.
    if (head == nullptr) return;
    const RoleBasic* heir = HeirChoice::Chosen(*family);
    const RoleBasic* spouse = RoleManager::Instance().GetAliveRole(head->curMarryId());
    fmt::print("handover year={} head={} sex={} spouse={} children={} all_children={} heir={}\n", CurrentTurn(),
               HeirChoice::AgeAndArts(*head), head->isMale() ? "m" : "f",
               spouse != nullptr ? std::to_string(spouse->yearAge()) : "-",
               HeirRules::CollectAliveLeaderChildren(head, *family).size(), head->sonIdList().size(),
               heir != nullptr ? HeirChoice::AgeAndArts(*heir) : "-");
    std::fflush(stdout);
  }

  // What is saved and loaded again must save the same. When it does not, the two are left in the data folder as
  // text, to be compared.
  void Reload() {
    SaveManager& saves = SaveManager::Instance();
    // Saves and digests the slot three times: as it stands, after every record has been reached,
    // and after a load. The first two must match, and then the last two.
    if (!saves.SaveGame(kSlot, false)) return Fail("the save before the reload failed");
    const std::optional<SlotDigest> kept = DigestSlot();
    // A save keeps the packed bytes of the dead whose records nobody reached for writing; packed anew from every
    // record, they must be the same, or a change to one of the dead went unnoted.
    for (RoleBasic* role : RoleManager::Instance().GetRoleList()) role->MainInfo();
    if (!saves.SaveGame(kSlot, false)) return Fail("the save before the reload failed");
    const std::optional<SlotDigest> before = DigestSlot();
    // If either digest is missing this comparison is skipped; a missing second one is still caught
    // by the comparison after the load.
    if (kept && before && kept->digest != before->digest) {
      return Fail(fmt::format("the dead kept in the slot differ from their records: digest {} packed anew is {}",
                              kept->digest, before->digest));
    }
    // Kept in memory now because the save after the load overwrites the slot file.
    const std::optional<std::string> beforeBytes = ReadSlot();
    if (!saves.LoadGame(kSlot)) return Fail("the reload failed");
    Publish(GameTurnEvent{GameTurnEvent::EventType::GamePreDone});
    if (!saves.SaveGame(kSlot, false)) return Fail("the save after the reload failed");
    const std::optional<SlotDigest> after = DigestSlot();
    // Both digests must exist and agree; a slot that cannot be read counts as a change and is
    // shown as "-".
    if (before && after && before->digest == after->digest) return;
    Fail(fmt::format("the reload changed the digest from {} to {}", before ? before->digest : "-",
                     after ? after->digest : "-"));
    const std::optional<std::string> afterBytes = ReadSlot();
    // The texts are written only to a folder named by the user.
    if (options_.dataDir && beforeBytes && afterBytes) {
      ReplaceFile(*options_.dataDir / "reload_before.json", AsText(*beforeBytes));
      ReplaceFile(*options_.dataDir / "reload_after.json", AsText(*afterBytes));
    }
  }

  static std::optional<std::string> ReadSlot() {
    return ReadFile(SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(kSlot)));
  }

  // Unpacks the slot's bytes and writes them as JSON, so that two saves can be compared field by
  // field.
  static std::string AsText(const std::string& bytes) {
    return SaveUtils::SerializeToJson(SaveUtils::DeserializeFromBytes<msg::GameMainData>(bytes));
  }

  // Gathers the texts the year could show from screens, people and rival clans, and tests them
  // together for leftover placeholders. Every problem found is reported, since Fail does not stop
  // the checks.
  void CheckYear() {
    for (const std::string& problem : CheckWorld()) Fail(problem);
    std::vector<std::string> texts = screens_.TakeShownTexts();
    // This year's lines of every chronicle, as the people screens would show them.
    for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
      // The sealed lines of the long dead would be unsealed for nothing: theirs end with their death but for a rare
      // story. One left in their block gained no line since the last save, as a line reaches the record.
      if (role->isDead() && (role->deathTurnIndex() < CurrentTurn() - 1 || role->heldRecord() == nullptr)) continue;
      for (const RoleChronicleData& line : role->chronicleDatas()) {
        // The turn has already advanced: at turn 12 the year just played is 11, so lines from 11
        // on are kept.
        if (line.turnIndex() < CurrentTurn() - 1) continue;
        // A blank line is caught here by its owner's id, which is lost once the text joins the
        // common list.
        if (line.desc().empty()) Fail(fmt::format("a chronicle of {} has a blank line", role->id()));
        texts.push_back(line.desc());
      }
    }
    // And this year's lines of the rival clans' chronicles, as the other-clan screen would show them.
    for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
      for (const msg::FamilyChronicleEntry* entry : clan->chronicleEntries()) {
        if (entry->year() >= CurrentTurn() - 1) texts.push_back(FamilyChronicleUtils::FormatEntry(entry, clan));
      }
    }
    for (const std::string& text : texts) {
      if (HasLeftoverPlaceholder(text)) Fail(fmt::format("a text shows a leftover placeholder: {}", text));
    }
    const Family* family = FamilyManager::Instance().myFamily();
    // The run ends when there is no house, when it is destroyed, or when the game went back to its
    // menu.
    if (family == nullptr || family->IsDestroyed() || screens_.returnedToMainMenu) {
      // The game is over, which is no fault of the rules.
      ended_ = true;
      fmt::print(stderr, "year={} the player's clan has ended\n", CurrentTurn());
    }
  }

  // The player's people in office, of every rank.
  static std::size_t CountOfficials() {
    std::size_t count = 0;
    // Ranks run from 1 to 9, and each is asked for separately.
    for (int rank = 1; rank <= 9; ++rank) count += CourtManager::Instance().GetFamilyOfficialsByRank(rank).size();
    return count;
  }

  // Prints the year's main line. Without a house its own figures are printed as 0, so the line
  // keeps the same fields every year.
  void Print(double rulesMs, const SlotDigest& digest) const {
    const RoleManager& roles = RoleManager::Instance();
    const FamilyManager& families = FamilyManager::Instance();
    const Family* family = families.myFamily();
    const std::vector<Family*> rivals = families.GetNpcFamilies();
    std::size_t rivalCells = 0;
    int largestRival = 0;
    for (const Family* rival : rivals) {
      // Cells are summed over every rival listed, destroyed ones too, while the largest rival is
      // sought only among those still standing.
      rivalCells += rival->posList().size();
      if (!rival->IsDestroyed()) largestRival = std::max(largestRival, rival->GetAliveRoleCount());
    }
    const int living = roles.CountAliveRoles();
    // The list holds the living and the dead, so the dead are this number less the living.
    const auto people = static_cast<int>(roles.GetRoleList().size());
    fmt::print(
        "year={} living={} dead={} people={} copper={} level={} members={} officials={} cells={} rivals={} "
        "largest_rival={} rival_cells={} invasions={} wars={} household_buy={} balance={} servant_wages={} "
        "debt_years={} upkeep={} "
        "life_pills={} pills_bought={} pills_redeemed={} cures_bought={} masters_hired={} warned_deaths={} "
        "head_warned_deaths={} "
        "wound_deaths={} "
        "wounds_healed={} yuanbao={} treasures={} store_overflow={} "
        "rules_ms={:.1f} save_ms={:.1f} plain_serialize_ms={:.1f} plain_parse_ms={:.1f} save_bytes={} digest={}\n",
        CurrentTurn(), living, people - living, people, ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID),
        family ? family->level() : 0, family ? family->GetAliveRoleCount() : 0, CountOfficials(),
        family ? family->posList().size() : 0, rivals.size(), largestRival, rivalCells, player_.invasionsMet(),
        player_.warsFought(), player_.householdBuyCopper(), player_.householdBalanceCopper(),
        player_.servantWagesCopper(), player_.forcedDebtYears(), player_.upkeepTier(), player_.lifePillsTaken(),
        player_.lifePillsBought(), player_.lifePillsRedeemed(), player_.curesBought(), player_.mastersHired(),
        warnedDeaths_, headWarnedDeaths_, woundDeaths_, woundsHealed_,
        ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID),
        ItemManager::Instance().GetGoodsByType(cfg::ItemType::珍品).size(), player_.storeOverflow(), rulesMs, saveMs_,
        digest.plainSerializeMs, digest.plainParseMs, digest.bytes, digest.digest);
    std::fflush(stdout);
  }

  // Marks the run as failed and goes on; a caller that must not continue returns by itself. The
  // mark is never taken back.
  void Fail(const std::string& problem) {
    failed_ = true;
    fmt::print(stderr, "year={} {}\n", CurrentTurn(), problem);
  }

  Options options_;
  // Declared before the player, who is built with a reference to these screens; members are built
  // in the order they are declared.
  SimPresenter screens_;
  ScriptedPlayer player_;
  PopulationCensus census_;
  CureCensus cures_;
  KinCensus kin_;
  ChoreCensus chores_;
  PupilCensus pupils_;
  int firstTurn_ = 0;
  // Written by the wrapped save during the turn, then used to work out the rules' time and printed
  // beside it.
  double saveMs_ = 0;
  int warnedDeaths_ = 0;
  int headWarnedDeaths_ = 0;
  int woundDeaths_ = 0;
  int woundsHealed_ = 0;
  bool failed_ = false;
  bool ended_ = false;
};

}  // namespace
}  // namespace qelmara

int main(int argc, char** argv) {
  using namespace qelmara;
  // Asked first, because ParseOptions knows none of the mutation run's own options and would
  // refuse them.
  if (IsMutationRun(argc, argv)) return RunMutations(argc, argv);
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    fmt::print(stderr, "{}", kUsage);
    // Status 2 is kept for a command line that cannot be read, apart from 1 for a failed run.
    return 2;
  }
  // A data folder that cannot be made or written, or a world that cannot start, is the run's failure, told as such.
  try {
    // Declared outside the branch so that the temporary folder lasts until the simulation has
    // returned.
    std::optional<TemporaryDataDir> temporary;
    if (options->dataDir) {
      // A folder that already exists is no error, which a resumed run depends on.
      std::filesystem::create_directories(*options->dataDir);
      SetDataDir(*options->dataDir);
    } else {
      temporary.emplace();
    }
    SetPrintedLogLevel(LogLevel::Error);
    EventManager::Instance().Init();
    // The data folder is set by now, and has to be, since Start saves or loads the slot at once.
    return Simulation(*options).Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "the run could not go on: {}\n", error.what());
    return 1;
  }
}
