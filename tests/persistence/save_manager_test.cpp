/*
 * Drives SaveManager through saving, restarting, loading and deleting, with a fake game in place
 * of the real modules. One fixture keeps its files in memory, where tests can edit bytes, limit
 * the space and count reads; the other uses the real disk, for links, pipes and folders. Both
 * start a world with NewGame followed by a step of the frame clock, and both imitate a restart by
 * emptying the game and calling GlobalLoad. The managers are singletons shared by the tests, so
 * the fixtures set up the game and its world again each time.
 */
#include "persistence/save_manager.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>

#include "base/paths.h"
#include "base/routines/frame_clock.h"
#include "core/event_manager.h"
#include "core/random/game_rng.h"
#include "core/sha256.h"
#include "core/turn/game_turn_manager.h"
#include "persistence/cloud/cloud_upload_queue.h"
#include "persistence/files/atomic_save_file.h"
#include "persistence/global_save/setting_manager.h"
#include "persistence/new_save_data.h"
#include "persistence/save_gameplay.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"
#include "persistence/slots/slot_backup.h"
#include "support/files/memory_file_system.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/notify_recorder.h"
#include "support/worlds/sample_save.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using EventType = SaveEvent::EventType;

constexpr char kSaveFailedTip[] = "本机保存失败，请检查存储空间后重试";

// A game whose whole state is its people, which it lends to a save as the role registry does.
struct FakeGame : ISave, ISaveGameplay, ISlotBackup {
  // The hook runs first, so a load that throws there leaves the current people untouched. The list
  // is cleared after the move, since a moved-from container has no promised contents.
  void Load(msg::GameMainData& data) override {
    if (onLoad) onLoad();
    people = std::move(*data.mutable_role_module()->mutable_role_list());
    data.mutable_role_module()->clear_role_list();
  }
  // TryLendRecords returns true, so a slot save has no need to come here. Reaching it fails the
  // test.
  void Save(msg::GameMainData&) override { ADD_FAILURE() << "A slot save copied the people."; }

  // The swap hands the people over without copying and leaves the game with the list that was in
  // the data. The hook runs after it, so whatever a test does or throws there happens while the
  // people are lent.
  bool TryLendRecords(ISave&, msg::GameMainData& data) override {
    people.Swap(data.mutable_role_module()->mutable_role_list());
    if (onSave) onSave();
    return true;
  }
  // The same swap again undoes the loan. It has to run after a failed save too, or the game would
  // be left without its people.
  void ReclaimLentRecords(msg::GameMainData& data) override {
    people.Swap(data.mutable_role_module()->mutable_role_list());
  }
  // Four people, the third of them dead, which is why the slot summary of this world counts three.
  std::unique_ptr<msg::GameMainData> BuildNewWorld(const NewSaveData&) override {
    if (onBuild) onBuild();
    return std::make_unique<msg::GameMainData>(SampleSave(4));
  }
  void FinishLoad() override {}
  void LoadAvatarPresets(msg::AvatarCreateModule&) override {}
  void UploadAfterLocalSave(int slotIndex, bool) override { uploads.push_back(slotIndex); }

  google::protobuf::RepeatedPtrField<msg::RoleInfo> people;
  std::vector<int> uploads;
  // Hooks that tests fill in to look inside a step or make it throw; an empty one is skipped.
  Action onBuild, onLoad, onSave;
};

class SaveManagerTest : public testing::Test {
 protected:
  // The game must be registered before the world is built. NewGame hands back a handle, and the
  // step of the frame clock lets the build finish, so tests begin with four people and a NewGame
  // event already recorded.
  SaveManagerTest() {
    SetPrintedLogLevel(LogLevel::Error);
    saves.Init({&game});
    saves.SetGameplay(&game);
    saves.SetBackup(&game);
    saves.GlobalLoad();
    saves.NewGame({});
    FrameClock::Step();
  }

  // Forgets everything that is not on the disk.
  void Restart() {
    // The generator and the turn get values unlike the saved ones, so a load that forgot to
    // restore them would show up.
    game.people.Clear();
    GameRng::InitNew(1);
    GameTurnManager::Instance().SetTurn(0);
    saves.GlobalLoad();
  }

  static auto PathOf(std::string_view name, SaveFormat format = SaveFormat::Binary) {
    return SaveUtils::GetSaveFilePath(name, format);
  }
  // Returns the stored bytes themselves, so assigning to the result damages the file in place. A
  // missing file throws.
  std::string& File(std::string_view name) { return files.disk.files.at(PathOf(name)); }

  // The order of these members matters. The file system exists before it is injected and outlives
  // the injection, and the event list exists before the subscription that writes to it.
  MemoryFileSystem files;
  ScopedFileSystem injected{files};
  FakeGame game;
  NotifyRecorder shown;
  std::vector<EventType> events;
  Subscription listening = Subscribe<SaveEvent>([this](const SaveEvent& event) { events.push_back(event.eventType); });
  SaveManager& saves = SaveManager::Instance();
  SaveSlotManager& slots = SaveSlotManager::Instance();
};

TEST_F(SaveManagerTest, ARestartGivesTheSameStateAndTheSameNextDraw) {
  for (const SaveFormat format : {SaveFormat::Binary, SaveFormat::Json}) {
    GameTurnManager::Instance().SetTurn(31);
    game.people[2].mutable_identity()->set_name("念慈");
    const std::string person = game.people[2].SerializeAsString();
    ASSERT_TRUE(saves.SaveGame(3, false));
    // Drawn after the save, so the file holds the generator as it was just before this draw, and a
    // loaded game has to repeat it.
    const std::uint64_t nextDraw = GameRng::World().NextUInt64();
    if (format == SaveFormat::Json) {
      // The second pass turns the slot into a JSON file and removes the binary one, so the load
      // below has nothing else to read.
      SaveUtils::SaveSave(*SaveUtils::LoadSave<msg::GameMainData>("SAVE_3"), "SAVE_3", format);
      files.disk.files.erase(PathOf("SAVE_3"));
    }

    Restart();
    ASSERT_TRUE(saves.LoadGame(3));
    EXPECT_EQ(CurrentTurn(), 31);
    EXPECT_EQ(GameRng::World().NextUInt64(), nextDraw);
    ASSERT_EQ(game.people.size(), 4);
    EXPECT_EQ(game.people[2].SerializeAsString(), person);
  }
  // The JSON file of the last pass is still there. A binary save must take it away, or the slot
  // would have two files with different states.
  ASSERT_TRUE(saves.SaveGame(3, false));
  EXPECT_FALSE(SaveUtils::SaveExists("SAVE_3", SaveFormat::Json));
}

TEST_F(SaveManagerTest, ASaveIsAnnouncedAndBackedUpButNeverNested) {
  EXPECT_TRUE(files.disk.files.empty());
  // Runs in the middle of the outer save. A second save is refused with false, while deleting a
  // slot throws, and the outer save still succeeds.
  game.onSave = [&] {
    EXPECT_FALSE(saves.SaveGame(2, true));
    EXPECT_THROW(saves.CommitDeletedSlot(2), InvalidOperationError);
  };
  EXPECT_TRUE(saves.SaveGame(1, true));
  EXPECT_THAT(shown.tips, ElementsAre("本机保存成功"));
  EXPECT_THAT(game.uploads, ElementsAre(1));
  EXPECT_THAT(events, ElementsAre(EventType::NewGame, EventType::SaveGame));
  // Three living people out of the four.
  EXPECT_EQ(slots.GetSlot(1)->family_people_count(), 3);
  // Slot numbers outside the range are an error of the caller, so they throw instead of returning
  // false with a tip.
  EXPECT_THROW(saves.SaveGame(0, false), ArgumentError);
  EXPECT_THROW(saves.SaveGame(11, false), ArgumentError);
}

TEST_F(SaveManagerTest, AFailedSaveGivesThePeopleBack) {
  const LogCapture log;
  // Thrown while the people are lent, so finding four of them afterwards shows that they were
  // reclaimed. The save that follows shows that the failure did not leave the manager busy.
  game.onSave = [] { throw std::runtime_error("broken"); };
  EXPECT_FALSE(saves.SaveGame(1, false));
  EXPECT_EQ(shown.lastTip(), kSaveFailedTip);
  EXPECT_EQ(game.people.size(), 4);
  EXPECT_TRUE(game.uploads.empty());
  game.onSave = nullptr;
  EXPECT_TRUE(saves.SaveGame(1, false));
}

TEST_F(SaveManagerTest, ThePreviousSaveLoadsHoweverFullTheDiskIs) {
  const LogCapture log;
  ASSERT_TRUE(saves.SaveGame(1, false));
  // Starts with no free byte and adds 40 each round until the save fits, so the writing breaks off
  // at one point after another. After each failure a restart must still load turn 7 from the
  // earlier save.
  for (files.capacity = files.usedBytes();; files.capacity += 40) {
    // Set again every round, because the load at the end of a failed round puts the turn back to
    // 7.
    GameTurnManager::Instance().SetTurn(8);
    if (saves.SaveGame(1, false)) break;
    ASSERT_EQ(shown.lastTip(), kSaveFailedTip);
    Restart();
    ASSERT_TRUE(saves.LoadGame(1));
    ASSERT_EQ(CurrentTurn(), 7);
  }
  EXPECT_FALSE(shown.tips.empty());
}

TEST_F(SaveManagerTest, ABadSlotGivesItsTipAndHarmsNothing) {
  ASSERT_TRUE(saves.SaveGame(1, false));
  ASSERT_TRUE(saves.SaveGame(2, false));
  msg::GameMainData newer = SampleSave(1);
  // One above the version this build supports, as the expected tip spells out.
  newer.mutable_save_migration_module()->set_data_version(2);
  msg::GameMainData orphaned = SampleSave(1);
  orphaned.mutable_family_module()->set_player_family_id(5);
  std::string noise;
  for (int i = 0; i < 999; ++i) noise += static_cast<char>(GameRng::Range(0, 255));
  // A year or a counter at the integer limit would overflow the first sum or the next id.
  const auto beyond = [](const std::function<void(msg::GameMainData&)>& damage) {
    // Each root differs from a sound sample in the one value the caller sets, so a refusal can be
    // traced to that value.
    msg::GameMainData root = SampleSave(1);
    damage(root);
    return root.SerializeAsString();
  };
  constexpr int kIntLimit = std::numeric_limits<int>::max();

  const std::pair<std::string, const char*> cases[] = {
      {File("SAVE_1").substr(0, 500), "游戏加载失败"},
      {"", "游戏加载失败"},
      {noise, "游戏加载失败"},
      {orphaned.SerializeAsString(), "存档数据不完整，无法读取"},
      {beyond([](auto& root) { root.mutable_game_turn_module()->set_turn_index(kIntLimit); }),
       "存档数据不完整，无法读取"},
      {beyond([](auto& root) { root.mutable_game_turn_module()->set_turn_index(-1); }), "存档数据不完整，无法读取"},
      {beyond([](auto& root) { root.mutable_role_module()->set_next_id(kIntLimit); }), "存档数据不完整，无法读取"},
      {beyond([](auto& root) { root.mutable_game_event_module()->set_next_instance_id(-7); }),
       "存档数据不完整，无法读取"},
      {beyond([](auto& root) { root.mutable_build_module()->set_next_id(std::numeric_limits<std::int64_t>::max()); }),
       "存档数据不完整，无法读取"},
      {newer.SerializeAsString(), "存档数据版本 2 高于当前支持的 1，请更新游戏"},
  };
  const LogCapture log;
  for (const auto& [contents, tip] : cases) {
    // Written straight into the memory disk, past the manager, so the summary of slot 1 still
    // describes the sound save.
    File("SAVE_1") = contents;
    EXPECT_FALSE(saves.LoadGame(1));
    EXPECT_EQ(shown.lastTip(), tip);
    // A refused load may neither repair nor delete the file, so the player keeps whatever is
    // there.
    EXPECT_EQ(File("SAVE_1"), contents);
    // Slot 2 is loaded after every refusal, to show that the failed attempt left nothing behind
    // that blocks the next.
    EXPECT_TRUE(saves.LoadGame(2));
  }
  EXPECT_FALSE(saves.LoadGame(9));
  EXPECT_EQ(shown.lastTip(), "存档不存在");
}

TEST_F(SaveManagerTest, AnOlderSlotIsRewrittenBeforeItIsPlayed) {
  msg::GameMainData old = SampleSave(2);
  // A save without this module counts as older data, which the load has to upgrade and write back.
  old.clear_save_migration_module();
  saves.CommitRestoredSlot(4, old, msg::SaveSlot());

  const LogCapture log;
  // No room at all, so the upgraded slot cannot be written. The load then fails as a whole, and
  // the running game keeps its four people instead of getting the two from the slot.
  const std::size_t room = std::exchange(files.capacity, 0);
  EXPECT_FALSE(saves.LoadGame(4));
  EXPECT_EQ(shown.lastTip(), "存档升级保存失败，请重试");
  EXPECT_EQ(game.people.size(), 4);

  files.capacity = room;
  EXPECT_TRUE(saves.LoadGame(4));
  EXPECT_TRUE(SaveUtils::LoadSave<msg::GameMainData>("SAVE_4")->has_save_migration_module());
}

TEST_F(SaveManagerTest, AWorldThatFailsToBuildIsNeverSaved) {
  ASSERT_TRUE(saves.SaveGame(1, false));
  const std::string before = File("SAVE_1");
  const LogCapture log;
  // Fails once while the world is built and once while it is handed to the game. Either way no
  // usable world exists, so a save has to be refused and the old file stay byte for byte.
  for (Action* step : {&game.onBuild, &game.onLoad}) {
    *step = [] { throw std::runtime_error("broken"); };
    const auto handle = saves.NewGame({});
    FrameClock::Step();
    EXPECT_TRUE(handle->isFailed);
    EXPECT_FALSE(handle->isDone);
    EXPECT_FALSE(saves.SaveGame(1, false));
    EXPECT_EQ(File("SAVE_1"), before);
    *step = nullptr;
  }
}

TEST_F(SaveManagerTest, TheSlotListFollowsTheFiles) {
  EXPECT_FALSE(slots.HasAnySaveGame());
  for (const int slot : {7, 2, 5, 6}) ASSERT_TRUE(saves.SaveGame(slot, false));
  saves.CommitDeletedSlot(6);
  EXPECT_FALSE(SaveUtils::SaveExists("SAVE_6"));
  // Removed behind the manager's back. The slot must vanish from the answers although its summary
  // was recorded by the save.
  files.disk.files.erase(PathOf("SAVE_5"));
  EXPECT_FALSE(slots.SlotExists(5));
  Restart();
  EXPECT_FALSE(slots.GetSlot(5));
  EXPECT_GT(slots.GetSlot(7)->save_time_seconds(), 0);

  // Without the global file the summaries have to be rebuilt from the slot files. Slots 2 and 7
  // are left, and their save times come out as 0, because the rebuilt summaries no longer know
  // them.
  files.disk.files.erase(PathOf("Global"));
  Restart();
  const auto rebuilt = slots.GetAllSlots();
  EXPECT_EQ(std::ranges::count_if(rebuilt, [](const auto& slot) { return slot.has_value(); }), 2);
  // The list starts at slot 1, so index 6 is slot 7.
  ASSERT_TRUE(rebuilt[6]);
  EXPECT_EQ(rebuilt[6]->family_leader_name(), "李承泽");
  EXPECT_EQ(rebuilt[6]->save_time_seconds(), 0);
  EXPECT_TRUE(SaveUtils::SaveExists("Global"));
}

TEST_F(SaveManagerTest, ASlotThatGivesNoSummaryIsNotReadAgainUntilItChanges) {
  ASSERT_TRUE(saves.SaveGame(1, false));
  // With no stored summary, listing has to open the slot file, and the cut file yields none.
  files.disk.files.erase(PathOf("Global"));
  File("SAVE_1") = File("SAVE_1").substr(0, 300);
  Restart();
  const auto readsOfAListing = [&] {
    // Cleared first, so the count covers this one listing.
    files.operations.clear();
    slots.GetAllSlots();
    return std::ranges::count(files.operations, "Read");
  };
  const LogCapture log;
  EXPECT_EQ(readsOfAListing(), 1);
  EXPECT_EQ(readsOfAListing(), 0);
  // One more byte makes it a different file, which earns exactly one new read even though it is
  // still unreadable.
  File("SAVE_1") += "x";
  EXPECT_EQ(readsOfAListing(), 1);
  EXPECT_FALSE(slots.GetSlot(1));
}

TEST_F(SaveManagerTest, OnlyTheNewestSummaryOfARealSlotIsKept) {
  msg::GameSaveModule module;
  // Pairs of slot and time. Slots 0 and 11 are out of range, and slot 3 appears twice, where 200
  // beats 100 although it comes first. What remains is slot 1 and slot 3, in the order of their
  // numbers.
  for (const auto& [slot, time] : {std::pair{3, 200}, {0, 1}, {3, 100}, {11, 1}, {1, 5}}) {
    auto& summary = *module.add_save_slot_list();
    summary.set_slot_index(slot);
    summary.set_save_time_seconds(time);
  }
  // Changes the module in place: it drops the rejected entries and fills in the save names, which
  // were not set here.
  slots.Load(module);
  ASSERT_EQ(module.save_slot_list_size(), 2);
  EXPECT_EQ(module.save_slot_list(0).save_name(), "SAVE_1");
  EXPECT_EQ(slots.GetSlot(3)->save_time_seconds(), 200);
}

TEST_F(SaveManagerTest, ACorruptJournalIsShownAndKeptAndTheGameStarts) {
  ASSERT_TRUE(saves.SaveGame(1, false));
  const auto journal = SaveUtils::SaveDirectory() / ".slot-transactions/t/transaction.json";
  // The journal cannot be parsed, so nobody can tell which files its transaction had touched.
  AtomicSaveFile::WriteAllText(journal, "{broken");

  const LogCapture log;
  Restart();
  ASSERT_TRUE(shown.notify);
  EXPECT_EQ(shown.notify->content, "存档恢复日志损坏，请保留本机存档并联系开发者");
  // Listing still works, but GlobalSave is refused and the journal stays, so nothing is written
  // over a state that may need recovery.
  EXPECT_TRUE(slots.HasAnySaveGame());
  EXPECT_FALSE(saves.GlobalSave());
  EXPECT_TRUE(files.Exists(journal));
}

TEST_F(SaveManagerTest, SettingsSurviveARestart) {
  SettingManager& settings = SettingManager::Instance();
  std::vector<SettingEvent::EventType> changes;
  const auto watching = Subscribe<SettingEvent>([&](const SettingEvent& event) { changes.push_back(event.eventType); });
  ASSERT_TRUE(saves.SaveGame(1, false));  // A commit must not cut the settings off from the file.
  // Volumes are held between 0 and 1, so 1.7 becomes 1 and -0.2 becomes 0. No save is called
  // before the restart: each setter has to bring its change to the file.
  settings.SetMusicVolume(1.7f);
  settings.SetSfxVolume(-0.2f);
  settings.SetShowFamilyName(false);
  settings.SetAutoSaveAfterAd(false);
  using enum SettingEvent::EventType;
  // Switching the automatic save raises no event, so four changes give three.
  EXPECT_THAT(changes, ElementsAre(AudioChange, AudioChange, DisplayNameChange));

  Restart();
  EXPECT_EQ(settings.MusicVolume(), 1);
  EXPECT_EQ(settings.SfxVolume(), 0);
  EXPECT_FALSE(settings.ShowFamilyName());
  EXPECT_FALSE(settings.AutoSaveAfterAd());
  // These two were never set here, so they show the defaults.
  EXPECT_TRUE(settings.ShowMarketName());
  EXPECT_FALSE(settings.ShowOtherFamilyBuildingName());
}

}  // namespace
}  // namespace qelmara

namespace qelmara {
namespace {

namespace fs = std::filesystem;

// What lies in a folder, kind and content, without following any link.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    // Has to come first, because the checks below follow links and would describe the target
    // instead.
    if (entry.is_symlink()) {
      found[name] = "link to " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      // A hash stands for the content, so an altered file shows up when two listings are compared.
      found[name] = Sha256Hex(*ReadFile(entry.path()));
    } else {
      found[name] = entry.is_directory() ? "folder" : "other";
    }
  }
  return found;
}

// One way to damage the save folder and what must follow. When a notice is given, loading has to
// throw, so the tip is not looked at.
struct HostileCase {
  const char* name;
  // Damages the save folder, which holds sound slots 1 and 2; `outside` holds copies of them and a journal.
  std::function<void(const fs::path& saves, const fs::path& outside)> damage;
  // What loading slot 1 then tells, or none when it plays.
  std::optional<std::string> tip;
  // Whether a new save into slot 1 then goes through.
  bool savesAgain;
  // The dialog shown at start, or none.
  std::optional<std::string> notice = std::nullopt;
};

constexpr char kCorruptJournal[] = "存档恢复日志损坏，请保留本机存档并联系开发者";

// A journal that undoes a first save of slot 1, but that also deletes slot 2.
constexpr char kGreedyJournal[] =
    R"({"Committed":false,"Entries":[{"Path":"SAVE_1.save","Existed":false,"Backup":"before-0.bin"},)"
    R"({"Path":"SAVE_2.save","Existed":false,"Backup":"before-1.bin"}]})";

// On the real disk, for what depends on links and kinds of file. Whatever the save folder holds, nothing outside it
// is read or written, and the other slots are left as they were.
class HostileFolderTest : public testing::Test {
 protected:
  // Nothing is injected here, so the saves reach the real disk.
  HostileFolderTest() {
    SetPrintedLogLevel(LogLevel::Error);
    saves.Init({&game});
    saves.SetGameplay(&game);
    saves.GlobalLoad();
    saves.NewGame({});
    FrameClock::Step();
  }

  // Two slots saved by the game, and outside the folder what a hostile one might point at.
  void Prepare() {
    // The cases of one test share these folders, so each starts by clearing what the last one
    // left. A link is removed itself, without touching its target.
    fs::remove_all(root);
    fs::remove_all(outside);
    ASSERT_TRUE(saves.SaveGame(1, false));
    ASSERT_TRUE(saves.SaveGame(2, false));
    // Shaped like a real transaction, with a journal and a backup, so that following a link to it
    // would have visible effects.
    fs::create_directories(outside / "transaction");
    fs::copy_file(root / "SAVE_1.save", outside / "SAVE_1.save");
    fs::copy_file(root / "Global.save", outside / "Global.save");
    ReplaceFile(outside / "transaction" / "transaction.json", kGreedyJournal);
    ReplaceFile(outside / "transaction" / "before-0.bin", "a copy outside");
    ReplaceFile(outside / "notes.txt", "the player's own");
  }

  void Restart() {
    // The dialog and the tips are dropped as well, so each case sees just its own.
    game.people.Clear();
    shown.notify.reset();
    shown.tips.clear();
    saves.GlobalLoad();
  }

  // Declared before the journal path, which is built from it.
  const fs::path root = SaveUtils::SaveDirectory();
  const fs::path journal = root / ".slot-transactions" / "t" / "transaction.json";
  const fs::path outside = DataDir() / "Elsewhere";
  // Refusals are logged as errors.
  const LogCapture log;
  FakeGame game;
  NotifyRecorder shown;
  SaveManager& saves = SaveManager::Instance();
};

TEST_F(HostileFolderTest, EachCaseGivesItsTipAndTouchesNothingOutsideNorAnyOtherSlot) {
  // Clears the place first, since creating a link over an existing file fails, and makes the
  // parent folder, which may not exist yet. The target decides between a folder link and a file
  // link.
  const auto link = [](const fs::path& target, const fs::path& place) {
    fs::remove_all(place);
    fs::create_directories(place.parent_path());
    fs::is_directory(target) ? fs::create_directory_symlink(target, place) : fs::create_symlink(target, place);
  };
  const auto slot = [](const fs::path& saves) { return saves / "SAVE_1.save"; };
  // Where a link stands in for the slot, a later save still goes through: it must replace the link
  // and leave the file outside alone. The 2 GB file comes from growing the slot to 2^31 bytes
  // without writing content.
  const HostileCase cases[] = {
      {"slot as a link to a sound slot outside",
       [&](auto saves, auto outside) { link(outside / "SAVE_1.save", slot(saves)); }, "游戏加载失败", true},
      {"slot as a link, with no summary to go by",
       [&](auto saves, auto outside) {
         // With the global file gone too, nothing vouches for slot 1, so the tip says that the
         // save does not exist, not that loading failed.
         link(outside / "SAVE_1.save", slot(saves));
         fs::remove(saves / "Global.save");
       },
       "存档不存在", true},
      {"global file as a link", [&](auto saves, auto outside) { link(outside / "Global.save", saves / "Global.save"); },
       std::nullopt, true},
      {"global file as a folder",
       [](auto saves, auto) {
         // Both slots still load, but a save has to write this file as well and cannot, so it
         // fails.
         fs::remove(saves / "Global.save");
         fs::create_directory(saves / "Global.save");
       },
       std::nullopt, false},
      {"transactions folder as a link",
       [&](auto saves, auto outside) { link(outside / "transaction", saves / ".slot-transactions"); }, std::nullopt,
       true},
      {"one transaction as a link",
       [&](auto saves, auto outside) { link(outside / "transaction", saves / ".slot-transactions" / "t"); },
       std::nullopt, true},
      {"journal as a link", [&](auto, auto outside) { link(outside / "transaction" / "transaction.json", journal); },
       std::nullopt, false, kCorruptJournal},
      {"journal naming another slot's file", [&](auto, auto) { ReplaceFile(journal, kGreedyJournal); }, std::nullopt,
       false, kCorruptJournal},
      {"slot as a folder",
       [&](auto saves, auto) {
         fs::remove(slot(saves));
         fs::create_directory(slot(saves));
       },
       "存档不存在", false},
      {"slot as a pipe",
       [&](auto saves, auto) {
         // Opening a pipe for reading normally waits for a writer, and none comes here. The load
         // has to report a failure instead of hanging.
         fs::remove(slot(saves));
         ASSERT_EQ(mkfifo(slot(saves).c_str(), 0600), 0);
       },
       "游戏加载失败", false},
      {"slot as 2 GB of nothing", [&](auto saves, auto) { fs::resize_file(slot(saves), std::uintmax_t{1} << 31); },
       "游戏加载失败", false},
      {"slot as random bytes",
       [&](auto saves, auto) {
         std::string noise;
         for (int i = 0; i < 4096; ++i) noise += static_cast<char>(GameRng::Range(0, 255));
         ReplaceFile(slot(saves), noise);
       },
       "游戏加载失败", true},
  };
  for (const HostileCase& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    Prepare();
    // Read again for each case, since Prepare has just saved slot 2 anew.
    const std::string otherSlot = *ReadFile(root / "SAVE_2.save");
    hostile.damage(root, outside);
    // Taken after the damage, so any later difference comes from the game.
    const auto before = Listing(outside);

    Restart();
    EXPECT_EQ(shown.notify ? std::optional(shown.notify->content) : std::nullopt, hostile.notice);
    // The result is not needed; listing the slots must also leave the outside untouched.
    SaveSlotManager::Instance().GetAllSlots();
    if (hostile.notice) {
      // The game starts, but no slot is played while the journal stands.
      EXPECT_THROW(saves.LoadGame(1), InvalidDataError);
      // Looks at the journal itself without following it, so a link counts as present too.
      EXPECT_TRUE(fs::exists(fs::symlink_status(journal)));
    } else {
      // An empty tip means that the slot plays, so loading must succeed exactly when no tip is
      // expected.
      EXPECT_EQ(saves.LoadGame(1), !hostile.tip);
      if (hostile.tip) {
        EXPECT_EQ(shown.lastTip(), *hostile.tip);
      }
      EXPECT_TRUE(saves.LoadGame(2));
    }
    // Comes after the loads, because it may overwrite the damaged slot. While a journal stands it
    // returns false, where loading throws.
    EXPECT_EQ(saves.SaveGame(1, false), hostile.savesAgain);

    // Checked last, to cover the start, the listing, both loads and the save together.
    EXPECT_EQ(Listing(outside), before);
    EXPECT_EQ(ReadFile(root / "SAVE_2.save"), otherSlot);
  }
}

// The queue's own folders are named in lower case, but it takes any account folder that looks like one.
TEST_F(HostileFolderTest, ADeletionCancelsTheUploadsOfEveryAccountFolder) {
  Prepare();
  for (const char digit : {'a', 'A'}) {
    ReplaceFile(root / ".cloud-upload" / std::string(64, digit) / "slot-1.json", "{}");
  }
  // The cancellations are handed over together with the deletion, so one commit removes the slot
  // and its pending uploads.
  saves.CommitDeletedSlot(1, CloudUploadQueue::CancellationChangesAllAccounts(1));
  EXPECT_FALSE(fs::exists(root / "SAVE_1.save"));
  EXPECT_FALSE(fs::exists(root / ".cloud-upload" / std::string(64, 'A') / "slot-1.json"));
  EXPECT_TRUE(fs::exists(root / "SAVE_2.save"));
}

TEST_F(HostileFolderTest, AStartRemovesWhatCrashesLeftAndNothingElse) {
  Prepare();
  const std::string id(32, 'a');
  // A kill while copying the old files aside, before the journal: the slot is as it was.
  ReplaceFile(root / ".slot-transactions" / id / "before-0.bin", "half a copy");
  // Debris inside debris: an unfinished temporary file in a transaction folder that never got its
  // journal.
  ReplaceFile(root / ".slot-transactions" / id / ("before-1.bin.atomic-tmp-" + id), "");
  fs::create_directories(root / ".slot-transactions" / "empty");
  // The files these two belong to are still in place, so the leftovers have no further use and
  // must go.
  ReplaceFile(root / ("SAVE_1.save.atomic-tmp-" + id), "half a save");
  ReplaceFile(root / "Global.save.atomic-backup", "the global file before the last write");
  // A kill between moving the old file aside and putting the new one in place.
  fs::rename(root / "SAVE_2.save", root / "SAVE_2.save.atomic-backup");
  // The ending does not have the form of the 32-character id used above, so the start has to leave
  // it alone.
  ReplaceFile(root / "notes.txt.atomic-tmp-short", "not ours");
  // This folder must survive whole, backup included, while the other leftovers are still cleared
  // away.
  ReplaceFile(journal, "{broken");
  ReplaceFile(journal.parent_path() / "before-0.bin", "what the broken journal may need");
  const auto outsideBefore = Listing(outside);

  Restart();
  ASSERT_TRUE(shown.notify);
  auto left = Listing(root);
  // Drops the slot files from the list: SAVE_1.save has 11 characters. A temporary file or a
  // backup of a slot has a longer name, so it would remain and fail the comparison.
  std::erase_if(left, [](const auto& entry) { return entry.first.starts_with("SAVE_") && entry.first.size() == 11; });
  EXPECT_THAT(left, testing::ElementsAre(testing::Key(".slot-transactions"), testing::Key(".slot-transactions/t"),
                                         testing::Key(".slot-transactions/t/before-0.bin"),
                                         testing::Key(".slot-transactions/t/transaction.json"),
                                         testing::Key("Global.save"), testing::Key("notes.txt.atomic-tmp-short")));
  EXPECT_TRUE(fs::exists(root / "SAVE_1.save"));
  // Slot 2 existed just as a backup before the start, so it must have been moved back into place.
  EXPECT_TRUE(fs::exists(root / "SAVE_2.save"));
  EXPECT_EQ(Listing(outside), outsideBefore);
}

}  // namespace
}  // namespace qelmara
