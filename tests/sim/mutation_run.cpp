#include "sim/mutation_run.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics/log.h"
#include "base/paths.h"
#include "base/routines/frame_clock.h"
#include "core/event_manager.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/newgame/load_presenter.h"
#include "persistence/files/transaction_journal.h"
#include "persistence/save_manager.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"
#include "sim/scripted_player.h"
#include "sim/sim_presenter.h"
#include "sim/slot_mutator.h"
#include "sim/world_checks.h"
#include "support/recorders/quiet_load_presenter.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

namespace fs = std::filesystem;

constexpr int kSlot = 1;
constexpr std::string_view kSlotFile = "SAVE_1.save";
constexpr std::string_view kGlobalFile = "Global.save";
constexpr std::string_view kCaseMark = "mutation-case\t";
// A load or a return to the menu that takes longer than this never ends.
constexpr int kMaxFrames = 20000;
// What is kept of a case's output, to show when it dies.
constexpr std::size_t kKeptLogLines = 200;
// How much longer than its processor time a case may wait on the clock.
constexpr unsigned kClockTimesProcessorTime = 5;
constexpr std::string_view kUsage =
    "usage: qelmara-sim --mutate N [--seed N] [--years N] [--jobs N] [--batch N] [--watchdog SECONDS] [--from N]\n";

// Inconsistent: loaded with links or owners that do not agree, as stored (the loader takes them as they are), and
// played its year.
enum class Outcome { Refused, Played, Stopped, Inconsistent, Failed };

constexpr std::string_view OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Refused:
      return "refused";
    case Outcome::Played:
      return "played";
    case Outcome::Stopped:
      return "stopped";
    case Outcome::Inconsistent:
      return "inconsistent";
    default:
      return "failed";
  }
}

struct MutationOptions {
  int cases = 0;
  int seed = 1;
  int years = 6;
  int jobs = 4;
  int batch = 25;
  int watchdog = 20;
  int from = 0;
  // Given only to a child: the prepared slots, of which it runs cases `from` to `from` + `cases`.
  std::optional<fs::path> base;
};

std::optional<int> ParseNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value < 0) return std::nullopt;
  return value;
}

std::optional<MutationOptions> ParseMutationOptions(int argc, char** argv) {
  MutationOptions options;
  const std::map<std::string_view, int MutationOptions::*> numbers{
      {"--mutate", &MutationOptions::cases}, {"--seed", &MutationOptions::seed},
      {"--years", &MutationOptions::years},  {"--jobs", &MutationOptions::jobs},
      {"--batch", &MutationOptions::batch},  {"--watchdog", &MutationOptions::watchdog},
      {"--from", &MutationOptions::from}};
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view arg = argv[i];
    if (arg == "--child-base") {
      options.base = argv[i + 1];
      continue;
    }
    const auto number = numbers.find(arg);
    const std::optional<int> value = ParseNumber(argv[i + 1]);
    if (number == numbers.end() || !value) return std::nullopt;
    options.*(number->second) = *value;
  }
  if (argc % 2 == 0 || options.years < 2 || options.jobs < 1 || options.batch < 1 || options.watchdog < 1) {
    return std::nullopt;
  }
  return options;
}

std::string OneLine(std::string_view text) {
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\t' || c == '\r'; }, ' ');
  return line;
}

std::uint64_t CaseSeed(int seed, int index) {
  // splitmix64, so that neighbouring cases draw unrelated mutations.
  std::uint64_t z = (static_cast<std::uint64_t>(seed) << 32 | static_cast<std::uint32_t>(index)) + 0x9E3779B97F4A7C15;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

// ---- The child: cases one after another, in one process.

// Every screen a loaded world can open, answering as the simulated player does; it also keeps the tips shown.
class CaseScreens : public SimPresenter {
 public:
  void ShowTips(TipsUIParam param) override {
    Note(param.content);
    SimPresenter::ShowTips(std::move(param));
  }
  void ShowNotify(NotifyUIParam param) override {
    Note(param.title);
    SimPresenter::ShowNotify(std::move(param));
  }

  // What the player was told, each once, in order.
  std::string tips;

 private:
  void Note(const std::string& tip) {
    if (tips.find(tip) != std::string::npos) return;
    if (!tips.empty()) tips += " / ";
    tips += tip;
  }
};

struct CaseResult {
  Outcome outcome = Outcome::Failed;
  std::string detail;
  std::string mutation;
};

class CaseRunner {
 public:
  explicit CaseRunner(const MutationOptions& options) : options_(options), player_(screens_) {
    LoadManager::Instance().SetPresenter(&loading_);
    errorsToken_ = ListenToLog([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  ~CaseRunner() { LoadManager::Instance().SetPresenter(nullptr); }

  CaseResult Run(int index) {
    CaseResult result;
    result.mutation = Mutate(index);
    // Told first, in case the process does not live to tell it with the outcome.
    fmt::print(stderr, "case {}: {}\n", index, result.mutation);
    screens_.tips.clear();
    screens_.TakeShownTexts();
    errors_.clear();
    try {
      Play(result);
    } catch (const std::exception& error) {
      // Nothing on the road from the slot screen to the year may throw past the game's own handlers.
      result = {Outcome::Failed, fmt::format("threw: {}", error.what()), result.mutation};
    }
    LeaveToMenu(result);
    return result;
  }

 private:
  // Puts the prepared slot in place and damages one of its files.
  std::string Mutate(int index) {
    SlotMutator mutator(CaseSeed(options_.seed, index));
    const bool withJournal = mutator.OneIn(5);
    const fs::path saves = SaveUtils::SaveDirectory();
    fs::remove_all(saves);
    fs::copy(*options_.base / (withJournal ? "journal" : "plain") / "Saves", saves, fs::copy_options::recursive);

    const fs::path transaction = saves / ".slot-transactions" / "pending";
    fs::path target = saves / kSlotFile;
    const std::uint64_t pick = mutator.Below(100);
    if (withJournal) {
      if (pick < 35) target = transaction / JournalName;
      if (pick >= 35 && pick < 65) target = transaction / "before-0.bin";
      if (pick >= 65 && pick < 75) target = saves / kGlobalFile;
    } else if (pick < 15) {
      target = saves / kGlobalFile;
    }
    std::string bytes = ReadFile(target).value_or("");
    const int rounds = mutator.OneIn(4) ? 2 + static_cast<int>(mutator.Below(2)) : 1;
    std::string done;
    for (int round = 0; round < rounds; ++round) {
      if (!done.empty()) done += "; ";
      if (target.filename() == JournalName) {
        done += mutator.MutateJson(bytes);
      } else {
        done += mutator.OneIn(5) ? mutator.MutateBytes(bytes) : mutator.MutateMessage(bytes);
      }
    }
    ReplaceFile(target, bytes);
    return OneLine(fmt::format("{}{}: {}", withJournal ? "journal, " : "", target.filename().string(), done));
  }

  // From the game's start through the slot screen into the world, and one year of it.
  void Play(CaseResult& result) {
    SaveManager::Instance().GlobalLoad();
    SaveSlotManager& slots = SaveSlotManager::Instance();
    slots.GetAllSlots();
    if (!slots.SlotExists(kSlot)) {
      result = {Outcome::Refused, "本机存档不存在", result.mutation};
      return;
    }
    LoadManager& loads = LoadManager::Instance();
    loads.StartOldGame(kSlot);
    if (!StepWhileLoading()) {
      result.detail = "the load never finished";
      return;
    }
    if (!loads.isInGame()) {
      if (screens_.tips.empty()) {
        result.detail = "refused without a tip";
      } else {
        result = {Outcome::Refused, screens_.tips, result.mutation};
      }
      return;
    }

    // The year is played even on a broken world, since what it does there is the point.
    const std::vector<std::string> loadedBroken = CheckWorld();
    const std::size_t startErrors = errors_.size();
    screens_.AnswerTheYear();
    player_.PlayYear();
    loads.NextTurnOrLeave();
    if (!StepWhileLoading()) {
      result.detail = "the year never finished";
      return;
    }
    screens_.AnswerTheYear();
    if (!loadedBroken.empty()) {
      result = {Outcome::Inconsistent, fmt::format("{} ({} problems)", loadedBroken.front(), loadedBroken.size()),
                result.mutation};
      return;
    }
    if (errors_.size() > startErrors) {
      result = {Outcome::Stopped, errors_[startErrors], result.mutation};
      return;
    }
    const std::vector<std::string> broken = CheckWorld();
    if (!broken.empty()) {
      result.detail = fmt::format("the year left it broken: {} ({} problems)", broken.front(), broken.size());
      return;
    }
    // An error before the load, such as a summary file beyond reading, did not keep the slot from playing.
    result = {Outcome::Played, errors_.empty() ? "" : "after " + errors_.front(), result.mutation};
  }

  // Back to the menu, as before the player opens another slot.
  void LeaveToMenu(CaseResult& result) {
    LoadManager& loads = LoadManager::Instance();
    if (!StepWhileLoading()) return;
    if (loads.isInGame()) loads.ReturnToMainMenu();
    if (!StepWhileLoading() && result.outcome != Outcome::Failed) {
      result = {Outcome::Failed, "the return to the menu never finished", result.mutation};
    }
  }

  // The tip of a refusal comes a frame after the menu.
  static bool StepWhileLoading() {
    for (int frame = 0; frame < kMaxFrames; ++frame) {
      if (!LoadManager::Instance().isLoading()) {
        for (int after = 0; after < 3; ++after) FrameClock::Step();
        return !LoadManager::Instance().isLoading();
      }
      FrameClock::Step();
    }
    return false;
  }

  const MutationOptions& options_;
  CaseScreens screens_;
  ScriptedPlayer player_;
  QuietLoadPresenter loading_;
  std::vector<std::string> errors_;
  Subscription errorsToken_;
};

// A case that spins is stopped by its processor time, so that a busy machine does not pass for a hang; one that waits
// for ever, by the clock.
void WatchCase(int seconds) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  rlimit limit{};
  getrlimit(RLIMIT_CPU, &limit);
  limit.rlim_cur = static_cast<rlim_t>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + 1 + seconds);
  setrlimit(RLIMIT_CPU, &limit);
  alarm(static_cast<unsigned>(seconds) * kClockTimesProcessorTime);
}

int RunChild(const MutationOptions& options) {
  const fs::path work = *options.base / fmt::format("work-{}", options.from);
  fs::create_directories(work);
  SetDataDir(work);
  SetPrintedLogLevel(LogLevel::Error);
  EventManager::Instance().Init();
  UseRealGame();
  CaseRunner runner(options);
  for (int index = options.from; index < options.from + options.cases; ++index) {
    WatchCase(options.watchdog);
    const CaseResult result = runner.Run(index);
    alarm(0);
    fmt::print("{}{}\t{}\t{}\t{}\n", kCaseMark, index, OutcomeName(result.outcome), OneLine(result.detail),
               result.mutation);
    std::fflush(stdout);
  }
  std::error_code ignored;
  fs::remove_all(work, ignored);
  return 0;
}

// ---- The parent: makes the slot, hands out batches and gathers what they tell.

fs::path SelfPath() { return fs::read_symlink("/proc/self/exe"); }

// This very program, even when a build replaces its file during the run.
constexpr char kSelf[] = "/proc/self/exe";

// Runs this program with the arguments; its output goes to `output`, or nowhere when that is -1.
pid_t Spawn(const std::vector<std::string>& arguments, int output) {
  const std::string self = SelfPath().string();
  std::vector<char*> argv{const_cast<char*>(self.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int target = output >= 0 ? output : open("/dev/null", O_WRONLY);
  dup2(target, STDOUT_FILENO);
  if (output >= 0) dup2(target, STDERR_FILENO);
  execv(kSelf, argv.data());
  _exit(127);
}

int Wait(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

std::string DescribeStatus(int status) {
  if (WIFSIGNALED(status)) {
    if (WTERMSIG(status) == SIGXCPU) return "hang: the watchdog ended it for its processor time";
    if (WTERMSIG(status) == SIGALRM) return "hang: the watchdog ended it for waiting";
    return fmt::format("crash: {}", strsignal(WTERMSIG(status)));
  }
  return fmt::format("died with status {} (a sanitizer report, or an abort)", WEXITSTATUS(status));
}

// The slot of a world played for some years, and the same with an unfinished save whose journal would put back the
// year before.
bool PrepareSlots(const MutationOptions& options, const fs::path& base) {
  const fs::path older = base / "older";
  const fs::path plain = base / "plain";
  const fs::path journal = base / "journal";
  const int first = Wait(Spawn({"--seed", std::to_string(options.seed), "--years", std::to_string(options.years - 1),
                                "--data-dir", older.string()},
                               -1));
  if (first == 0) fs::copy(older, plain, fs::copy_options::recursive);
  const int second =
      first == 0 ? Wait(Spawn({"--years", std::to_string(options.years), "--data-dir", plain.string(), "--resume"}, -1))
                 : first;
  if (second != 0) {
    fmt::print(stderr, "the slot could not be made: the simulation ended with {:#x} (3: the clan died out)\n", second);
    return false;
  }
  fs::copy(plain, journal, fs::copy_options::recursive);
  const fs::path pending = journal / "Saves" / ".slot-transactions" / "pending";
  fs::create_directories(pending);
  fs::copy_file(older / "Saves" / kSlotFile, pending / "before-0.bin");
  fs::copy_file(older / "Saves" / kGlobalFile, pending / "before-1.bin");
  WriteJournal(
      pending,
      {false, {{std::string(kSlotFile), true, "before-0.bin"}, {std::string(kGlobalFile), true, "before-1.bin"}}});
  return true;
}

struct Batch {
  int from = 0;
  int end = 0;
};

struct Worker {
  pid_t pid = -1;
  int output = -1;
  Batch batch;
  int next = 0;
  std::string pending;
  std::deque<std::string> log;
};

class Tally {
 public:
  void Record(int index, std::string_view outcome, std::string_view detail, std::string_view mutation) {
    ++total_;
    if (outcome == "failed") {
      failures_.push_back(fmt::format("case {}: {}\n  mutation: {}", index, detail, mutation));
      return;
    }
    ++counts_[std::string(outcome)];
    // Errors name people and numbers; they are grouped without them.
    std::string kind(detail);
    if (outcome != "refused") kind = GroupName(kind);
    if (!kind.empty()) ++kinds_[fmt::format("{} \"{}\"", outcome, kind)];
  }

  void Fail(int index, std::string_view cause, const std::deque<std::string>& log) {
    ++total_;
    std::string text = fmt::format("case {}: {}\n", index, cause);
    for (const std::string& line : log) text += "  | " + line + "\n";
    failures_.push_back(std::move(text));
  }

  bool Print() const {
    fmt::print("cases={} refused={} played={} stopped={} inconsistent={} failed={}\n", total_, Count("refused"),
               Count("played"), Count("stopped"), Count("inconsistent"), failures_.size());
    std::vector<std::pair<std::string, int>> kinds(kinds_.begin(), kinds_.end());
    std::stable_sort(kinds.begin(), kinds.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [kind, count] : kinds) fmt::print("  {:6} {}\n", count, kind);
    for (const std::string& failure : failures_) fmt::print("FAILED {}\n", failure);
    return failures_.empty();
  }

 private:
  static std::string GroupName(const std::string& detail) {
    static const std::regex kNumbers("-?[0-9]+");
    static const std::regex kPeople("[^\\x01-\\x7F]+ \\(#\\)");
    std::string kind = std::regex_replace(std::regex_replace(detail, kNumbers, "#"), kPeople, "someone");
    // Cut on a character's first byte.
    std::size_t end = std::min<std::size_t>(kind.size(), 100);
    while (end < kind.size() && (static_cast<unsigned char>(kind[end]) & 0xC0) == 0x80) ++end;
    return kind.substr(0, end);
  }
  int Count(const std::string& outcome) const {
    const auto found = counts_.find(outcome);
    return found == counts_.end() ? 0 : found->second;
  }

  int total_ = 0;
  std::map<std::string, int> counts_;
  std::map<std::string, int> kinds_;
  std::vector<std::string> failures_;
};

void ReadLines(Worker& worker, Tally& tally) {
  std::size_t end = 0;
  while ((end = worker.pending.find('\n')) != std::string::npos) {
    std::string line = worker.pending.substr(0, end);
    worker.pending.erase(0, end + 1);
    if (!line.starts_with(kCaseMark)) {
      worker.log.push_back(std::move(line));
      if (worker.log.size() > kKeptLogLines) worker.log.pop_front();
      continue;
    }
    std::vector<std::string_view> parts;
    std::string_view rest = std::string_view(line).substr(kCaseMark.size());
    for (std::size_t tab = 0; (tab = rest.find('\t')) != std::string_view::npos; rest.remove_prefix(tab + 1)) {
      parts.push_back(rest.substr(0, tab));
    }
    parts.push_back(rest);
    if (parts.size() != 4) continue;
    const int index = ParseNumber(parts[0]).value_or(-1);
    tally.Record(index, parts[1], parts[2], parts[3]);
    worker.next = index + 1;
    worker.log.clear();
  }
}

int RunParent(const MutationOptions& options) {
  const fs::path base = fs::temp_directory_path() / fmt::format("qelmara-mutate-{}", getpid());
  fs::remove_all(base);
  fs::create_directories(base);
  if (!PrepareSlots(options, base)) return 1;

  std::deque<Batch> batches;
  for (int from = options.from; from < options.from + options.cases; from += options.batch) {
    batches.push_back({from, std::min(from + options.batch, options.from + options.cases)});
  }
  Tally tally;
  std::vector<Worker> workers;
  while (!batches.empty() || !workers.empty()) {
    while (!batches.empty() && static_cast<int>(workers.size()) < options.jobs) {
      const Batch batch = batches.front();
      batches.pop_front();
      int pipeEnds[2];
      if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
      Worker worker;
      worker.pid = Spawn({"--mutate", std::to_string(batch.end - batch.from), "--from", std::to_string(batch.from),
                          "--seed", std::to_string(options.seed), "--years", std::to_string(options.years),
                          "--watchdog", std::to_string(options.watchdog), "--child-base", base.string()},
                         pipeEnds[1]);
      close(pipeEnds[1]);
      worker.output = pipeEnds[0];
      worker.batch = batch;
      worker.next = batch.from;
      workers.push_back(std::move(worker));
    }
    std::vector<pollfd> polls;
    for (const Worker& worker : workers) polls.push_back({worker.output, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) throw std::runtime_error("poll failed");
    for (std::size_t i = workers.size(); i-- > 0;) {
      if (polls[i].revents == 0) continue;
      Worker& worker = workers[i];
      char buffer[65536];
      const ssize_t read = ::read(worker.output, buffer, sizeof buffer);
      if (read > 0) {
        worker.pending.append(buffer, static_cast<std::size_t>(read));
        ReadLines(worker, tally);
        continue;
      }
      if (read < 0 && errno == EINTR) continue;
      close(worker.output);
      const int status = Wait(worker.pid);
      if (worker.next < worker.batch.end) {
        // The case under way took its process down; the rest of the batch goes on in another.
        if (!worker.pending.empty()) worker.log.push_back(worker.pending);
        tally.Fail(worker.next, DescribeStatus(status), worker.log);
        if (worker.next + 1 < worker.batch.end) batches.push_front({worker.next + 1, worker.batch.end});
      } else if (status != 0) {
        tally.Fail(worker.batch.end - 1, fmt::format("after its batch, {}", DescribeStatus(status)), worker.log);
      }
      workers.erase(workers.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (tally.Print()) {
    std::error_code ignored;
    fs::remove_all(base, ignored);
    return 0;
  }
  // The slots stay, so that a case can be run again alone.
  fmt::print("to run case K again: {} --mutate 1 --from K --seed {} --years {} --child-base {}\n", SelfPath().string(),
             options.seed, options.years, base.string());
  return 1;
}

}  // namespace

bool IsMutationRun(int argc, char** argv) {
  return std::any_of(argv + 1, argv + argc, [](const char* arg) { return std::string_view(arg) == "--mutate"; });
}

int RunMutations(int argc, char** argv) {
  const std::optional<MutationOptions> options = ParseMutationOptions(argc, argv);
  if (!options) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  return options->base ? RunChild(*options) : RunParent(*options);
}

}  // namespace qelmara
