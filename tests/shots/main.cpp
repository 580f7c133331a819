// qelmara-shots DIR [FILTER]: writes a picture of every screen whose shot has FILTER in its name.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "base/diagnostics/log.h"
#include "engine/screen.h"
#include "shots/shot.h"
#include "support/files/temporary_data_dir.h"
#include "support/recorders/log_capture.h"
#include "ui/screens/main/guide/force_guide_ui.h"
#include "ui/screens/popups/tips_ui.h"
#include "views/force_guide_ui_view.h"

namespace qelmara {

std::map<std::string, ShotFunction>& Shots() {
  // Built on the first call, so a shot may register during static initialisation, whichever file
  // comes first. The map keeps the shots sorted by name, and they are started in that order.
  static std::map<std::string, ShotFunction> shots;
  return shots;
}

void ShotDriver::Save(const std::string& name, float settleSeconds) {
  Wait(settleSeconds);
  const std::filesystem::path file = folder_ / (name + ".png");
  if (!host().Capture().Save(file)) throw std::runtime_error("Cannot write " + file.string());
  // Tells TakeShot that the body took its own picture, so none is added under the shot's name.
  hasSaved_ = true;
  fmt::print("{}\n", file.string());
  // The design's body text is 34 px; nothing a player reads may fall below 30.
  for (const auto& [words, size] : TextsSmallerThan(30)) {
    fmt::print("small text: {}: {:.0f} px \"{}\"\n", name, size, words);
  }
  for (const std::string& words : BrokenLabels()) fmt::print("broken label: {}: \"{}\"\n", name, words);
  for (const std::string& what : TitlesCovered()) fmt::print("title covered: {}: {}\n", name, what);
}

// A page's title says where the player stands: a guide's words, or a tip shown now, that rest over it hide that.
std::vector<std::string> ShotDriver::TitlesCovered() {
  constexpr float kHeaderHeight = 168;
  // Under a dialog's dim the dialog's own title is the one read.
  std::vector<Rect> titles;
  // The loop keeps the title of the topmost page or dimmed dialog. If a whole page has priority 10
  // and a dialog 20, the dialog clears the page's title and adds none, so nothing counts as
  // covered. At equal priority the later one wins.
  int newest = -1;
  for (const UICtrl* shown : UIManager::Instance().ShownRoots()) {
    const UILink* link = shown->uiLink();
    if (link == nullptr || shown->showPriority() < newest) continue;
    const bool wholePage = link->Has("wholePage") && link->GetBool("wholePage");
    if (!wholePage && !link->blackBg()) continue;
    newest = shown->showPriority();
    titles.clear();
    if (wholePage)
      titles.push_back({0, engine::Screen::kHeight - kHeaderHeight, engine::Screen::kWidth, kHeaderHeight});
  }
  std::vector<std::string> covered;
  if (titles.empty()) return covered;
  const auto over = [&](const Rect& rect) {
    return std::ranges::any_of(titles, [&](const Rect& title) { return title.Overlaps(rect); });
  };
  if (const ForceGuideUI* guide = UIManager::Instance().GetUI<ForceGuideUI>();
      guide != nullptr && guide->IsShow() && guide->guideBoxVisible()) {
    if (over(guide->uiView().rtf引导框.screenRect())) covered.push_back("the guide's words");
  }
  // This runs after the capture, so the tip opened here for measuring isn't in the picture just
  // saved.
  if (over(Open<TipsUI>().RestOf("铜币不足，尚缺 120 铜币"))) covered.push_back("a tip");
  return covered;
}

namespace {

constexpr int kShotsAtOnce = 4;

bool TakeShot(const std::string& name, ShotFunction shoot, const std::filesystem::path& folder) {
  // Each shot gets its own data directory, so shots running side by side don't share saved games.
  const TemporaryDataDir dataDir;
  bool loggedError = false;
  // An error in the log fails the shot, even if its pictures were written. Errors logged while a
  // LogCapture is active are left out, as the code holding it is watching for them.
  const Subscription watch = ListenToLog(
      [&](LogLevel level, std::string_view) { loggedError |= level == LogLevel::Error && !LogCapture::isAnyActive(); });
  RunGuarded(name + ":", [&] {
    ShotDriver ui(folder);
    ui.Launch();
    // Clears away what the launch opened, so the body starts from an empty stage.
    UIManager::Instance().CloseAll();
    shoot(ui);
    if (!ui.hasSaved()) ui.Save(name);
  });
  return !loggedError;
}

// Returns how many failed.
int TakeShots(const std::filesystem::path& folder, std::string_view filter) {
  std::map<pid_t, std::string> running;
  int failures = 0;
  const auto waitForOne = [&] {
    int status = 0;
    // Blocks until some child ends, then takes its entry out of the map, which frees a place and
    // gives the name to report.
    const std::string name = running.extract(wait(&status)).mapped();
    // A crash also gives a status other than 0, so it counts as one failure and the other shots go
    // on.
    if (status == 0) return;
    fmt::print(stderr, "FAILED: {}\n", name);
    ++failures;
  };
  for (const auto& [name, shoot] : Shots()) {
    // An empty filter is found at position 0 of each name, so it lets all shots through.
    if (name.find(filter) == std::string::npos) continue;
    if (running.size() == kShotsAtOnce) waitForOne();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a process");
    // The child must leave here; if it returned to the loop, it would start shots of its own.
    if (child == 0) std::exit(TakeShot(name, shoot, folder) ? EXIT_SUCCESS : EXIT_FAILURE);
    running[child] = name;
  }
  while (!running.empty()) waitForOne();
  return failures;
}

}  // namespace
}  // namespace qelmara

int main(int argc, char** argv) {
  // A first argument that begins with a dash, such as --help, prints the usage instead of naming a
  // folder.
  if (argc < 2 || argc > 3 || argv[1][0] == '-') {
    fmt::print(stderr, "Usage: qelmara-shots DIR [FILTER]\n");
    return EXIT_FAILURE;
  }
  qelmara::SetPrintedLogLevel(qelmara::LogLevel::Warning);
  std::filesystem::create_directories(argv[1]);
  return qelmara::TakeShots(argv[1], argc > 2 ? argv[2] : "") == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
