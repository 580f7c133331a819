/*
 * Plays the way in and out of the game by taps, from the main menu through the opening, the slots
 * and loading to the map and back, and checks the managers, the tips shown and the files on disk.
 * PlayOpening() starts a load, WaitForGame() sees it through and BackToMenu() returns, so they are
 * called in that order. The derived fixtures add to the base SetUp(): one stores settings and
 * installs an audio device before the launch, the other logs in to a local cloud once the menu is
 * up.
 */
#include <fstream>

#include "app/options.h"
#include "app/rules/local_platform.h"
#include "core/audio/audio_engine.h"
#include "core/global_defines.h"
#include "core/preferences.h"
#include "core/scene_values.h"
#include "core/turn/game_turn_manager.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "persistence/cloud/tap_tap_cloud_save_service.h"
#include "persistence/files/physical_file_system.h"
#include "persistence/global_save/setting_manager.h"
#include "persistence/save_data_migration.h"
#include "persistence/save_manager.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"
#include "platform/ads/ad_privacy_settings.h"
#include "platform/tap_tap_engine.h"
#include "support/recorders/log_capture.h"
#include "support/ui/screen_test.h"
#include "ui/framework/widgets/button_pro.h"
#include "ui/map/map_scene.h"
#include "ui/screens/main/console/gm_ui.h"
#include "ui/screens/main/front_end/loading_ui.h"
#include "ui/screens/main/front_end/opening_black_ui.h"
#include "ui/screens/main/front_end/save_slot_ui.h"
#include "ui/screens/main/front_end/setting_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"

namespace qelmara {
namespace {

// The avatar is random, so tests compare names, money and places but not looks.
NewSaveData Choices(std::string familyName, std::string playerName) {
  NewSaveData choices;
  choices.avatarComponent = AvatarUtils::RandomAvatar(cfg::GenderType::Male);
  choices.familyName = std::move(familyName);
  choices.playerName = std::move(playerName);
  return choices;
}

std::int64_t Copper() { return ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID); }

class FrontEndTest : public ScreenTest {
 protected:
  void SetUp() override {
    LaunchToSplash();
    // The menu comes some time after the splash, so each test waits here and can tap it from its
    // first line.
    WaitUntil([this] { return IsShown<MainMenuUI>(); });
  }

  // The story, the talk and the slot, as a player taps them. The origin and the talent are the nth offered.
  void PlayOpening(NewSaveData choices, int slot, int origin = 0, int talent = 0, bool guide = false) {
    Open<OpeningBlackUI>({std::move(choices)});
    Tap(UIDefines::OpeningBlackUI, "btnpClick");  // The whole text at once.
    Tap(UIDefines::OpeningBlackUI, "btnpClick");  // The talk.
    Tap(UIDefines::DialogUI, "btnp下一步");
    Tap(UIDefines::DialogUI, "btnp按钮", origin);
    Tap(UIDefines::DialogUI, "btnp下一步");
    Tap(UIDefines::DialogUI, "btnp按钮", talent);
    Tap(UIDefines::DialogUI, "btnp下一步");
    // The first answer takes the guide and the second declines it, which is the default here.
    Tap(UIDefines::DialogUI, "btnp按钮", guide ? 0 : 1);
    Tap(UIDefines::DialogUI, "btnp下一步");
    // An ASSERT in a helper ends only the helper. The calling test goes on, so a failure here is
    // soon followed by others.
    ASSERT_TRUE(IsShown<SaveSlotUI>());
    PickSlot(slot);
  }

  void PickSlot(int slot) {
    const auto& slots = SaveSlotManager::Instance().GetAllSlots();
    // Rows before this one that are taken offer 覆盖 in place of 在此开局.
    int nth = 0;
    for (int i = 1; i < slot; ++i) nth += slots[i - 1] ? 0 : 1;
    // Buttons are found by name and counted among their own kind, so a slot number has to become a
    // place among the free or the taken rows. With slot 1 taken, slot 3 is the second free row:
    // nth is 1. Were slot 3 taken as well, its place among the taken rows would be 3 - 1 - 1 = 1.
    Tap(UIDefines::SaveSlotUI, slots[slot - 1] ? "btnp覆盖" : "btnp保存", slots[slot - 1] ? slot - 1 - nth : nth);
  }

  // Until the curtain has opened over the map.
  void WaitForGame() {
    // Being in the game is not enough: loading has to be over and the clouds gone before a tap can
    // reach the map.
    WaitUntil([] { return LoadManager::Instance().isInGame() && !LoadManager::Instance().isLoading(); });
    WaitUntil([] { return !UIManager::Instance().GetUI<TurnCloudUI>()->IsCloudCovering(); });
  }

  void BackToMenu() {
    LoadManager::Instance().ReturnToMainMenu();
    WaitUntil([this] { return IsShown<MainMenuUI>() && !LoadManager::Instance().isLoading(); });
    // Gives the menu two more frames after loading ends, before the caller taps it.
    Step(2);
  }
};

TEST_F(FrontEndTest, ANewGameByTapsReachesTheMapAndSavesItsSlot) {
  PlayOpening(Choices("沈", "清和"), 1, /*origin=*/2, /*talent=*/2);
  // The load starts with the tap on the slot, so this screen is up before any further step.
  EXPECT_TRUE(IsShown<LoadingUI>());
  WaitForGame();

  EXPECT_FALSE(IsShown<LoadingUI>());
  EXPECT_FALSE(IsShown<OpeningBlackUI>());
  EXPECT_NE(MapScene::Current(), nullptr);
  ASSERT_NE(FamilyManager::Instance().myFamily(), nullptr);
  EXPECT_EQ(FamilyManager::Instance().myFamily()->name(), "沈");
  // Follows from origin 2; the game that starts with origin 0 below has 1000.
  EXPECT_EQ(Copper(), 2500);  // The merchant's son.
  EXPECT_EQ(SaveManager::Instance().curPlaySaveSlotIndex, 1);
  // Slots are numbered from 1 but stored from 0, so slot 1 is the first entry.
  const auto slot = SaveSlotManager::Instance().GetAllSlots()[0];
  ASSERT_TRUE(slot.has_value());
  EXPECT_EQ(slot->family_name(), "沈");
  // The curtain's "第1年" comes first.
  WaitUntil([this] { return Sees("本机保存成功"); }, 5);
}

TEST_F(FrontEndTest, ContinueFindsTheSameWorldAndASecondGameNothingOfTheFirst) {
  PlayOpening(Choices("沈", "清和"), 1, /*origin=*/2);
  WaitForGame();
  const RoleBasic* founder = RoleManager::Instance().mainRole();
  ASSERT_NE(founder, nullptr);
  // Copied as text, because the role itself belongs to a world that the return to the menu takes
  // down.
  const std::string founderName = founder->fullName();
  const int rivals = static_cast<int>(FamilyManager::Instance().GetFamilies().size());
  const Cell home = FamilyManager::Instance().myFamily()->centerPos();

  BackToMenu();
  EXPECT_EQ(MapScene::Current(), nullptr);
  // 0 means that no slot is being played, which is why slot numbers start at 1.
  EXPECT_EQ(SaveManager::Instance().curPlaySaveSlotIndex, 0);
  TapText("继续游戏");
  WaitForGame();
  EXPECT_EQ(RoleManager::Instance().mainRole()->fullName(), founderName);
  EXPECT_EQ(FamilyManager::Instance().myFamily()->centerPos(), home);
  EXPECT_EQ(std::ssize(FamilyManager::Instance().GetFamilies()), rivals);
  EXPECT_EQ(Copper(), 2500);
  EXPECT_EQ(SaveManager::Instance().curPlaySaveSlotIndex, 1);

  BackToMenu();
  PlayOpening(Choices("韩", "子衡"), 2, /*origin=*/0);
  WaitForGame();
  EXPECT_EQ(FamilyManager::Instance().myFamily()->name(), "韩");
  EXPECT_EQ(FamilyManager::Instance().myFamily()->GetAliveRoleCount(), 1);
  // The first game held 2500, so coins left over from it would show here.
  EXPECT_EQ(Copper(), 1000);  // Only this founder's purse.
  for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) EXPECT_NE(role->fullName(), founderName);
  EXPECT_EQ(SaveManager::Instance().curPlaySaveSlotIndex, 2);
  // The second game was saved to slot 2 and must leave the summary of slot 1 as it was.
  EXPECT_EQ(SaveSlotManager::Instance().GetAllSlots()[0]->family_name(), "沈");
}

TEST_F(FrontEndTest, AWorldThatCannotBeBuiltReturnsToTheMenuAndSavesNothing) {
  const LogCapture log;
  NewSaveData broken = Choices("沈", "清和");
  // No such spawn exists, so building the world fails after the slot has been chosen, and the
  // empty slot must stay empty.
  broken.selectSpawnIndex = 99;
  PlayOpening(std::move(broken), 3);
  WaitUntil([this] { return IsShown<MainMenuUI>() && !LoadManager::Instance().isLoading(); });
  Step(3);

  EXPECT_TRUE(Sees("开局失败，已返回主菜单"));
  EXPECT_FALSE(IsShown<LoadingUI>());
  EXPECT_FALSE(LoadManager::Instance().isInGame());
  EXPECT_EQ(SaveManager::Instance().curPlaySaveSlotIndex, 0);
  EXPECT_FALSE(SaveSlotManager::Instance().GetAllSlots()[2].has_value());
}

// Binary mode keeps every byte as it is on disk, which the comparisons of whole files rely on.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Makes the folder first, as a test may write a slot before the game has saved anything, and
// replaces what the file held.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

TEST_F(FrontEndTest, ABrokenSlotGivesItsTipAndLeavesTheOthersPlayable) {
  PlayOpening(Choices("沈", "清和"), 1);
  WaitForGame();
  BackToMenu();
  PlayOpening(Choices("韩", "子衡"), 2);
  WaitForGame();
  BackToMenu();

  const auto file = SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(1));
  const std::string good = ReadBytes(file);
  auto newer = SaveUtils::LoadFromFile<msg::GameMainData>(file);
  ASSERT_TRUE(newer.has_value());
  // One above the current version is the lowest that has to be refused. The rest of the save is
  // good, so only the version can be the cause.
  newer->mutable_save_migration_module()->set_data_version(SaveDataMigration::CurrentDataVersion + 1);
  struct Case {
    std::string bytes;
    std::string_view tip;
  };
  // Three files hold no usable save: one cut in half, one empty and one of other bytes. They share
  // a tip, while the newer save has its own.
  const std::vector<Case> cases{
      {good.substr(0, good.size() / 2), "游戏加载失败"},
      {"", "游戏加载失败"},
      {std::string("\x08\x96\x01 not a save at all", 20), "游戏加载失败"},
      {newer->SerializeAsString(), "高于当前支持的"},
  };
  for (const Case& each : cases) {
    WriteBytes(file, each.bytes);
    const LogCapture log;
    TapText("读取存档");
    // The first load button belongs to the broken slot 1; the second, tapped at the end, to slot
    // 2.
    Tap(UIDefines::SaveSlotUI, "btnp读取", 0);
    WaitUntil([this] { return IsShown<MainMenuUI>() && !LoadManager::Instance().isLoading(); });
    Step(3);
    EXPECT_TRUE(Sees(each.tip)) << each.tip;
    WaitUntil([this] { return Sees("存档加载失败，已返回主菜单"); }, 5);
    EXPECT_FALSE(LoadManager::Instance().isInGame());
    EXPECT_EQ(SaveManager::Instance().curPlaySaveSlotIndex, 0);
    // A failed load must not write to the file, so the player's bytes are still there afterwards.
    EXPECT_EQ(ReadBytes(file), each.bytes);
    // The same tip comes up in several cases, and one left from the last case would satisfy the
    // next check.
    Wait(3);  // The tips fade.
  }

  TapText("读取存档");
  Tap(UIDefines::SaveSlotUI, "btnp读取", 1);
  WaitForGame();
  EXPECT_EQ(FamilyManager::Instance().myFamily()->name(), "韩");
}

TEST_F(FrontEndTest, ASlotWithAFileButNoSummaryShowsWhatIsUnknown) {
  // Written straight to disk, so slot ten has a file that the slot list knows nothing about.
  WriteBytes(SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(10)), "stray");
  Open<SaveSlotUI>();
  EXPECT_TRUE(Sees("读取存档"));
  EXPECT_TRUE(Sees("存档十"));
  for (const char* words : {"未知", "—", "本机保存：保存时间未知", "版本未知"}) EXPECT_TRUE(Sees(words)) << words;
  // The row is shown as taken but cannot be loaded.
  EXPECT_FALSE(dynamic_cast<ButtonPro&>(Find(UIDefines::SaveSlotUI, "btnp读取", 0)).interactable());
  EXPECT_ANY_THROW(Find(UIDefines::SaveSlotUI, "btnp删除本机", 0)) << "no management without its switch";
  EXPECT_FALSE(Sees("登录 TapTap 后可查看云端备份"));
}

// A yearly step that breaks.
class BrokenYear : public IGameTurn {
 public:
  // Thrown in the middle of a year, this has to be caught by the code that runs the turn, or it
  // would end the test.
  void GameTurnEnd() override { throw std::runtime_error("a broken harvest"); }
  void GameTurnStart() override {}
};

TEST_F(FrontEndTest, AYearWhoseStepThrowsLeavesForTheMenuAndSavesNothing) {
  PlayOpening(Choices("沈", "清和"), 1);
  WaitForGame();
  // Taken before the failing year, to show that the save is the same byte for byte when the player
  // is back at the menu.
  const std::string saved = ReadBytes(SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(1)));
  BrokenYear broken;
  // The manager gets a pointer, so the step has to stay alive until the year has run, which the
  // waits below make sure of.
  GameTurnManager::Instance().Init({&broken});

  const LogCapture log;
  LoadManager::Instance().NextTurnOrLeave();
  WaitUntil([this] { return IsShown<MainMenuUI>() && !LoadManager::Instance().isLoading(); });
  WaitUntil([this] { return Sees("本年推进出错，已返回主菜单，进度停在上次保存"); }, 5);
  EXPECT_TRUE(log.Has("a broken harvest"));
  // The year that failed does not count, so the turn is still the first.
  EXPECT_EQ(CurrentTurn(), 1);
  EXPECT_EQ(SaveManager::Instance().curPlaySaveSlotIndex, 0);
  EXPECT_EQ(ReadBytes(SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(1))), saved);
}

TEST_F(FrontEndTest, SaveModeWritesAnEmptySlotAtOnceAndAsksBeforeOverwriting) {
  PlayOpening(Choices("沈", "清和"), 1);
  WaitForGame();
  Open<SaveSlotUI>({.saveSlotState = SaveSlotState::Save});
  EXPECT_TRUE(Sees("保存游戏"));
  Tap(UIDefines::SaveSlotUI, "btnp保存", 0);  // Slot two, the first empty one.
  EXPECT_FALSE(IsShown<SaveSlotUI>());
  EXPECT_EQ(SaveSlotManager::Instance().GetAllSlots()[1]->family_name(), "沈");

  Open<SaveSlotUI>({.saveSlotState = SaveSlotState::Save});
  // Slots 1 and 2 are both taken by now, and index 0 is slot 1, the one being played.
  Tap(UIDefines::SaveSlotUI, "btnp覆盖", 0);
  EXPECT_TRUE(Sees("是否替换该槽当前的本机进度？"));
  TapText("取消");
  // Refusing closes only the question. The slot screen stays, so the same row can be tapped again.
  EXPECT_TRUE(IsShown<SaveSlotUI>());
  Tap(UIDefines::SaveSlotUI, "btnp覆盖", 0);
  TapText("覆盖保存");
  EXPECT_FALSE(IsShown<SaveSlotUI>());
}

TEST_F(FrontEndTest, LoadingMovesOnlyForwardAndKeepsThePlayersOwnSettings) {
  Preferences& preferences = Preferences::Instance();
  // The first two keys are the player's settings and have to outlast a new game. The third belongs
  // to a single game, and loading has to clear it.
  preferences.SetInt("MusicMute", 1);
  preferences.SetInt(AdPrivacySettings::PersonalizedAdsKey, 0);
  preferences.SetInt("Affair_SeenOpportunityInstanceIds", 7);

  PlayOpening(Choices("沈", "清和"), 1);
  std::vector<float> progress;
  // Sharing the job keeps it readable however long the loading screen itself lives.
  const std::shared_ptr<const ILoadData> job = UIManager::Instance().GetUI<LoadingUI>()->uiParam()->loadData;
  while (!LoadManager::Instance().isInGame()) {
    // Only changes are kept, so a value that fell back would stand out of order in the list.
    if (progress.empty() || progress.back() != job->loadProgress()) progress.push_back(job->loadProgress());
    Step();
  }
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
  EXPECT_EQ(preferences.GetInt("MusicMute"), 1);
  EXPECT_FALSE(AdPrivacySettings::PersonalizedAdsEnabled());
  EXPECT_FALSE(preferences.HasKey("Affair_SeenOpportunityInstanceIds"));
}

TEST_F(FrontEndTest, ASecondRequestWhileLoadingIsIgnored) {
  PlayOpening(Choices("沈", "清和"), 1);
  // The first load is still running here, so neither a second game nor a way back may replace it.
  LoadManager::Instance().StartNewGame(Choices("韩", "子衡"));
  LoadManager::Instance().ReturnToMainMenu();
  WaitForGame();
  EXPECT_EQ(FamilyManager::Instance().myFamily()->name(), "沈");
}

TEST_F(FrontEndTest, TheConsoleOpensOnlyInADebugRun) {
  PlayOpening(Choices("沈", "清和"), 1);
  WaitForGame();
  const std::vector<std::string_view> plain;
  // Goes through the real parsing of the command line, first without arguments and then with the
  // debug switch, so that the switch itself is tested too.
  SceneValues::Current().isDebug = Options::Parse(plain).debug;
  Press(engine::KeyCode::F1);
  Step(2);
  EXPECT_FALSE(IsShown<GmUI>());

  const std::vector<std::string_view> debug{"--debug"};
  SceneValues::Current().isDebug = Options::Parse(debug).debug;
  Press(engine::KeyCode::F1);
  Step(2);
  ASSERT_TRUE(IsShown<GmUI>());
  const std::int64_t copper = Copper();
  Type(Find(UIDefines::GmUI, "input搜索"), "AddItem=1 500");
  Tap(UIDefines::GmUI, "btnp确定");
  EXPECT_EQ(Copper(), copper + 500);
  Tap(UIDefines::GmUI, "btnp复制", 0);
  // The copy button puts the row's command into the input field without running it; the next tap
  // runs it.
  EXPECT_EQ(dynamic_cast<engine::InputField&>(Find(UIDefines::GmUI, "input搜索")).text(), "AddItem=1 10000");
  Tap(UIDefines::GmUI, "btnp执行", 0);
  // 500 from the typed command and 10000 from the row's own.
  EXPECT_EQ(Copper(), copper + 10500);

  Press(engine::KeyCode::F1);
  Step(2);
  EXPECT_FALSE(IsShown<GmUI>());
  // The flag was set by hand for this test, so it is put back by hand.
  SceneValues::Current().isDebug = false;
}

TEST_F(FrontEndTest, SettingsFlipTheirValuesAndLeaveTheGameOnlyWhenConfirmed) {
  PlayOpening(Choices("沈", "清和"), 1);
  WaitForGame();
  SettingManager& settings = SettingManager::Instance();
  // 0.375 is 37.5 percent, which the screen shows rounded up to 38%.
  settings.SetMusicVolume(0.375f);
  Open<SettingUI>();
  EXPECT_TRUE(Sees("38%"));
  EXPECT_TRUE(Sees("100%"));
  EXPECT_TRUE(dynamic_cast<ButtonPro&>(Find(UIDefines::SettingUI, "btnp是否个性化广告")).GetBool("selected"));

  Tap(UIDefines::SettingUI, "btnp是否显示世家名称");
  EXPECT_FALSE(settings.ShowFamilyName());
  Tap(UIDefines::SettingUI, "btnp是否个性化广告");
  EXPECT_FALSE(AdPrivacySettings::PersonalizedAdsEnabled());
  EXPECT_TRUE(Sees("已关闭个性化广告"));

  // The save time shows whether leaving wrote anything: it has to be the same after the return.
  const std::int64_t savedAt = SaveSlotManager::Instance().GetAllSlots()[0]->save_time_seconds();
  Tap(UIDefines::SettingUI, "btnp返回主菜单");
  // Cancelling must leave the game running and the settings open, as the next tap goes to the same
  // button.
  TapText("取消");
  EXPECT_TRUE(LoadManager::Instance().isInGame());
  Tap(UIDefines::SettingUI, "btnp返回主菜单");
  TapText("确定");
  WaitUntil([this] { return IsShown<MainMenuUI>() && !LoadManager::Instance().isLoading(); });
  EXPECT_FALSE(LoadManager::Instance().isInGame());
  EXPECT_EQ(SaveSlotManager::Instance().GetAllSlots()[0]->save_time_seconds(), savedAt);
}

// The device's storage, until it fills up.
struct FillingDisk : PhysicalFileSystem {
  void WriteBytesAndFlush(const Path& path, std::string_view contents) override {
    // Throws before anything is written, as a device with no room would. While not full, it writes
    // like the real file system.
    if (full) throw IoError("No space left on device");
    PhysicalFileSystem::WriteBytesAndFlush(path, contents);
  }
  bool full = false;
};

TEST_F(FrontEndTest, AFullDiskRefusesTheSaveAndThePreviousOneStillLoads) {
  PlayOpening(Choices("沈", "清和"), 1);
  WaitForGame();
  const auto file = SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(1));
  const std::string saved = ReadBytes(file);
  FillingDisk disk;
  // Declared after the disk, so it is destroyed first and the game never keeps a file system that
  // is gone.
  const ScopedFileSystem injected{disk};
  // Filled only now, so the game's own first save above went through.
  disk.full = true;

  const LogCapture log;
  Open<SaveSlotUI>({.saveSlotState = SaveSlotState::Save});
  Tap(UIDefines::SaveSlotUI, "btnp覆盖", 0);
  TapText("覆盖保存");
  EXPECT_TRUE(Sees("本机保存失败，请检查存储空间后重试"));
  EXPECT_TRUE(IsShown<SaveSlotUI>());
  // The old file has to come through a failed overwrite untouched, since it is the player's only
  // copy.
  EXPECT_EQ(ReadBytes(file), saved);

  disk.full = false;
  UIManager::Instance().Close<SaveSlotUI>();
  BackToMenu();
  TapText("读取存档");
  Tap(UIDefines::SaveSlotUI, "btnp读取", 0);
  WaitForGame();
  EXPECT_EQ(FamilyManager::Instance().myFamily()->name(), "沈");
}

TEST_F(FrontEndTest, ASlotWhoseFileVanishedWhileShownSaysSoAndShowsEmpty) {
  PlayOpening(Choices("沈", "清和"), 1);
  WaitForGame();
  BackToMenu();
  TapText("读取存档");
  // Removed while the list is on screen, so the row still offers to load and only the tap finds
  // out.
  std::filesystem::remove(SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(1)));
  Tap(UIDefines::SaveSlotUI, "btnp读取", 0);
  EXPECT_TRUE(Sees("本机存档不存在"));
  EXPECT_TRUE(IsShown<SaveSlotUI>());
  // The row has to be drawn again without the clan's name, and no load may have begun.
  EXPECT_FALSE(Sees("沈氏家族"));
  EXPECT_FALSE(LoadManager::Instance().isLoading());
}

// Music that remembers every volume it was ever given.
struct HeardSource : IAudioSource {
  void Play(AudioClipPtr, bool) override { playing = true; }
  void Stop() override { playing = false; }
  void Pause() override { playing = false; }
  void Resume() override { playing = true; }
  bool isPlaying() const override { return playing; }
  void SetVolume(float value) override {
    level = value;
    // Counts only while playing. A volume set before the music starts is not heard and must not
    // spoil the check.
    if (playing) loudest = std::max(loudest, value);
  }
  float volume() const override { return level; }

  bool playing = false;
  float level = 1;
  float loudest = 0;
};

struct ListeningDevice : IAudioDevice {
  // Holds a reference to the fixture's pointer, so what is set here is seen by the test, and the
  // device has to go before the fixture does.
  explicit ListeningDevice(HeardSource*& music) : music(music) {}
  std::unique_ptr<IAudioSource> CreateSource() override {
    auto source = std::make_unique<HeardSource>();
    // The first source made is taken for the music and later ones are ignored. The audio engine
    // owns it; the test only looks.
    if (music == nullptr) music = source.get();
    return source;
  }
  // Answers within the call, so the music does not have to wait for a clip to load.
  void LoadClip(const std::string&, LoadCallback onLoaded) override { onLoaded(std::make_shared<AudioClip>(), ""); }
  HeardSource*& music;
};

TEST_F(FrontEndTest, ALostSlotListIsRebuiltFromTheSlots) {
  PlayOpening(Choices("沈", "清和"), 1);
  WaitForGame();
  BackToMenu();
  const auto global = SaveUtils::GetSaveFilePath("Global");
  // Removes only the shared file with the slot list. The save of slot 1 stays, and the list is
  // made anew from it.
  std::filesystem::remove(global);

  const LogCapture log;
  SaveManager::Instance().GlobalLoad();  // As the next start does.
  TapText("读取存档");
  EXPECT_TRUE(Sees("沈"));
  // The rebuilt list is also written back, not just held in memory.
  EXPECT_TRUE(std::filesystem::exists(global));
  Tap(UIDefines::SaveSlotUI, "btnp读取", 0);
  WaitForGame();
  EXPECT_EQ(FamilyManager::Instance().myFamily()->name(), "沈");
}

// A start in a fresh process, over settings stored by an earlier one.
class StoredSettingsTest : public FrontEndTest {
 protected:
  // The settings and the device have to be in place before the base class launches the game,
  // because the music may start with the menu.
  void SetUp() override {
    msg::GlobalData stored;
    *stored.mutable_setting_module() = SettingManager::CreateDefaultModule();
    stored.mutable_setting_module()->set_music_muted(true);
    stored.mutable_setting_module()->set_show_family_name(false);
    ASSERT_TRUE(SaveUtils::SaveSave(stored, "Global"));
    AudioEngine::Instance().SetDevice(std::make_unique<ListeningDevice>(music));
    // Starts the engine unmuted, so silence can only come from the stored settings.
    AudioEngine::Instance().ApplySettings(1, 1, false, false);
    FrontEndTest::SetUp();
  }
  // Takes the device away while the pointer it refers to still exists.
  void TearDown() override { AudioEngine::Instance().SetDevice(nullptr); }

  HeardSource* music = nullptr;
};

TEST_F(StoredSettingsTest, AStoredMuteHoldsFromTheFirstNote) {
  Wait(3);  // Past the fade-in.
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->playing);
  // Silence at the end would not be enough: one audible frame before the mute took hold would
  // raise this above 0.
  EXPECT_EQ(music->loudest, 0);
  EXPECT_FALSE(SettingManager::Instance().ShowFamilyName());
}

}  // namespace
}  // namespace qelmara

namespace qelmara {
namespace {

// The slot screen against the device's own stand-in for the cloud.
class SlotCloudTest : public FrontEndTest {
 protected:
  void SetUp() override {
    FrontEndTest::SetUp();
    // The local platform is plugged in and given these values before the login starts, so the
    // login finds it in place.
    SceneValues::Current().clientId = SceneValues::Current().clientToken = "local";
    LocalPlatform::Instance().PlugIn();
    TapTapEngine::Instance().StartLogin();
    // The login takes some frames, and the tests expect the slot screen to open with an account.
    WaitUntil([] { return TapTapCloudSaveService::Instance().IsLoggedIn(); });
  }

  void OpenManagement() {
    TapText("读取存档");
    // The rows change once the cloud has answered, so a test that looked earlier would see a state
    // in passing.
    WaitUntil([this] { return !Sees("正在查询云端备份…"); });
  }
  std::string NotifyContent() { return TextOf(Find(UIDefines::NotifyUI, "textp内容")); }
  // The plain text leaves markup out, so the messages can be compared as they are read.
  static std::string TextOf(engine::Node& node) { return dynamic_cast<engine::Text&>(node).plainText(); }
};

TEST_F(SlotCloudTest, DeletesTheLocalCopyAndRestoresItFromTheCloud) {
  PlayOpening(Choices("沈", "清和"), 1);
  WaitForGame();
  // The save is also sent to the cloud, and leaving before that is done could find no backup in
  // the list.
  WaitUntil([] { return !TapTapCloudSaveService::Instance().IsBusy(); });
  BackToMenu();

  OpenManagement();
  EXPECT_TRUE(Sees("云端已备份"));
  Tap(UIDefines::SaveSlotUI, "btnp删除本机", 0);
  EXPECT_THAT(NotifyContent(), testing::HasSubstr("仅删除本机存档一。此操作不会删除云端备份。之后仍可从云端恢复。"));
  TapText("删除本机");
  WaitUntil([this] { return Sees("存档一的本机存档已删除，云端不受影响"); });
  // Deleting makes the list ask the cloud again, so the row is read only after the second answer.
  WaitUntil([this] { return !Sees("正在查询云端备份…"); });
  // The slot's file is gone while its backup remains, which is what the row has to say next.
  EXPECT_FALSE(SaveSlotManager::Instance().SlotExists(1));
  EXPECT_TRUE(Sees("仅有云端备份"));

  Tap(UIDefines::SaveSlotUI, "btnp从云端恢复2", 0);
  const std::string preview = NotifyContent();
  EXPECT_THAT(preview, testing::StartsWith("云端：沈氏家族，"));
  EXPECT_THAT(preview, testing::HasSubstr("本机：空存档\n将恢复到本机存档一。"));
  // The slot is empty, so the preview must not warn that progress will be replaced.
  EXPECT_THAT(preview, testing::Not(testing::HasSubstr("当前本机进度将被替换。")));
  TapText("恢复到本机");
  WaitUntil([this] { return Sees("存档一已恢复到本机，可点击读取"); });
  EXPECT_TRUE(SaveSlotManager::Instance().SlotExists(1));
  EXPECT_TRUE(Sees("沈氏家族"));
  // After the restore the row works like that of any saved game, and loading it proves the file is
  // whole.
  EXPECT_TRUE(dynamic_cast<ButtonPro&>(Find(UIDefines::SaveSlotUI, "btnp读取", 0)).interactable());
  Tap(UIDefines::SaveSlotUI, "btnp读取", 0);
  WaitForGame();
}

TEST_F(SlotCloudTest, AFailedQueryOffersToTryAgain) {
  // Cut off before the screen opens, so its very first query fails.
  LocalPlatform::Instance().link.isOffline = true;
  OpenManagement();
  WaitUntil([this] { return Sees("查询云端备份失败：网络不可用"); }, 3);
  EXPECT_TRUE(Sees("重新查询"));
  EXPECT_TRUE(dynamic_cast<ButtonPro&>(Find(UIDefines::SaveSlotUI, "btnp保存", 0)).interactable());

  LocalPlatform::Instance().link.isOffline = false;
  // In this state the save button of the row is the one that asks the cloud again, so the
  // connection is restored before it is tapped.
  Tap(UIDefines::SaveSlotUI, "btnp保存", 0);
  WaitUntil([this] { return !Sees("正在查询云端备份…"); });
  EXPECT_ANY_THROW(Find(UIDefines::SaveSlotUI, "btnp保存", 0)) << "nothing failed, so there is nothing to retry";
}

}  // namespace
}  // namespace qelmara
