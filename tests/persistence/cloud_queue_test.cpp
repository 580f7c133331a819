/*
 * Checks cloud save metadata, the queue of pending uploads and the size limit on archive bodies.
 * SummaryOf and ExtraOf build valid metadata for a slot, which the cases then damage in one
 * respect or store through the queue. The queue cases work on real files: they enqueue a job, edit
 * or move its JSON record on disk, and see how the queue reacts. The body case runs on an
 * in-memory file system instead, whose operation log shows whether a read took place. Expected
 * messages are compared as text, so rewording one in the game breaks a case here.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "base/diagnostics/errors.h"
#include "base/paths.h"
#include "core/misc_utils.h"
#include "persistence/cloud/cloud_archives.h"
#include "persistence/cloud/cloud_save_extra.h"
#include "persistence/cloud/cloud_upload_queue.h"
#include "support/files/memory_file_system.h"
#include "support/recorders/log_capture.h"

namespace qelmara {
namespace {

using Json = nlohmann::ordered_json;

msg::SaveSlot SummaryOf(int slot) {
  msg::SaveSlot summary;
  summary.set_slot_index(slot);
  summary.set_save_name("SAVE_" + std::to_string(slot));
  summary.set_save_time_seconds(1700000000);
  summary.set_family_name("沈");
  return summary;
}

Json ExtraOf(int slot) {
  return Json::parse(CloudSaveExtra::Create(SummaryOf(slot), SaveFormat::Binary, std::string(64, 'a')));
}

// An empty result means that Parse accepted the text, which is how the empty refusals in the table
// below are to be read.
std::string RefusalOf(const std::string& json, int slot) {
  try {
    CloudSaveExtra::Parse(json, slot);
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

TEST(CloudSaveExtraTest, RefusesMetadataThatDoesNotDescribeTheSlot) {
  // Each variant changes one field of metadata that is valid for slot 3, so the refusal can only
  // come from that field. The time, for example, is one second later than the 1700000000 in the
  // summary.
  Json capital = ExtraOf(3);
  capital["format"] = "Binary";
  Json newer = ExtraOf(3);
  newer["schemaVersion"] = 2;
  Json otherTime = ExtraOf(3);
  otherTime["saveTime"] = 1700000001;
  // The rows without a schemaVersion are in the old format. There slot 0 is accepted for slot 7,
  // while slot 4 is accepted for 4 and refused for 5. The padded row names the right slot, so only
  // its length can refuse it.
  const struct {
    std::string json;
    int slot;
    std::string refusal;
  } cases[] = {
      {ExtraOf(3).dump(), 3, ""},
      {ExtraOf(3).dump(), 4, "云端存档摘要不完整或格式无效"},
      {capital.dump(), 3, "云端存档摘要不完整或格式无效"},
      {newer.dump(), 3, "此云端存档需要其他版本的游戏，请更新游戏后重试"},
      {otherTime.dump(), 3, "云端存档正文与槽位摘要不匹配"},
      {R"({"slot":0,"saveTime":5})", 7, ""},
      {R"({"slot":4,"saveTime":5})", 4, ""},
      {R"({"slot":4,"saveTime":5})", 5, "旧版云端存档的槽位信息不匹配"},
      {R"({"slot":4,"pad":")" + std::string(1000, 'x') + R"("})", 4, "云端存档摘要超过支持的大小"},
  };
  for (const auto& [json, slot, refusal] : cases) EXPECT_EQ(RefusalOf(json, slot), refusal) << json;
}

TEST(CloudSaveExtraTest, TheOldFormatKeepsOnlyItsSlotAndTime) {
  // A negative time is read as 0 rather than refused, and blank text further down also counts as
  // the old format.
  const CloudSaveExtra old = CloudSaveExtra::Parse(R"({"slot":0,"saveTime":-5})", 2);
  EXPECT_TRUE(old.IsLegacy());
  EXPECT_EQ(old.saveTime, 0);
  EXPECT_TRUE(CloudSaveExtra::Parse("  ", 2).IsLegacy());
}

class CloudUploadQueueTest : public testing::Test {
 protected:
  static void Enqueue(const std::string& account, int slot) {
    CloudUploadQueue::Enqueue(account, slot, "body", ExtraOf(slot).dump(), "沈·存档", false);
  }
  static Json RecordOf(const std::string& account, int slot) {
    // The result of ReadFile is dereferenced unchecked, so the job must have been enqueued first.
    return Json::parse(*ReadFile(CloudUploadQueue::Manifest(account, slot)));
  }
  static void Rewrite(const std::string& account, int slot, const Json& record) {
    // The temporary stream replaces the old contents and closes at the end of the statement, so
    // the next read sees the whole record.
    std::ofstream(CloudUploadQueue::Manifest(account, slot)) << record.dump();
  }
};

TEST_F(CloudUploadQueueTest, OfJobsQueuedAtOnceTheLowerSlotGoesFirst) {
  Enqueue("甲", 5);
  Enqueue("甲", 2);
  Json record = RecordOf("甲", 2);
  // Slot 5 was queued first, so equal ticks are needed to make the slot number decide. Passing {2}
  // to Next then skips slot 2 and yields 5.
  record["CreatedTicks"] = RecordOf("甲", 5)["CreatedTicks"];
  Rewrite("甲", 2, record);
  EXPECT_EQ(CloudUploadQueue::Next("甲", {})->SlotIndex, 2);
  EXPECT_EQ(CloudUploadQueue::Next("甲", {2})->SlotIndex, 5);
}

TEST_F(CloudUploadQueueTest, IgnoresARecordThatIsNotTheFoldersOwn) {
  Enqueue("甲", 3);
  const std::filesystem::path other = CloudUploadQueue::Manifest("乙", 3);
  std::filesystem::create_directories(other.parent_path());
  // The copy is identical to the record that still reads well under its own account below, so the
  // refusal is due to the folder it lies in.
  std::filesystem::copy_file(CloudUploadQueue::Manifest("甲", 3), other);
  const LogCapture log;
  EXPECT_FALSE(CloudUploadQueue::Read("乙", 3).has_value());
  EXPECT_TRUE(log.Has("云端备份队列记录无效"));
  EXPECT_TRUE(CloudUploadQueue::Read("甲", 3).has_value());
}

TEST_F(CloudUploadQueueTest, ARecordOverAMebibyteIsNotRead) {
  Enqueue("甲", 3);
  Json record = RecordOf("甲", 3);
  // This one field fills 1048576 bytes, so the record exceeds the limit while remaining
  // well-formed JSON.
  record["Summary"] = std::string(1 << 20, 'x');
  Rewrite("甲", 3, record);
  const LogCapture log;
  EXPECT_FALSE(CloudUploadQueue::Read("甲", 3).has_value());
  EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr("无法读取待上传记录")));
}

// A link in the place of the queue's folder or of an account's leads out of the save folder: the queue neither reads,
// writes nor deletes through it.
TEST_F(CloudUploadQueueTest, NothingOutsideTheSaveFolderIsTouchedThroughALink) {
  namespace fs = std::filesystem;
  const fs::path outside = DataDir() / "Elsewhere";
  const fs::path account = CloudUploadQueue::Manifest("甲", 3).parent_path();
  const fs::path queue = account.parent_path();
  const struct {
    const char* name;
    fs::path place;
    fs::path target;
  } cases[] = {
      {"queue folder", queue, outside},
      {"account folder", account, outside / account.filename()},
  };
  for (const auto& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    // remove_all deletes a link itself and not what it points at, so the link left by the previous
    // round goes here and its target needs a removal of its own.
    fs::remove_all(queue);
    fs::remove_all(outside);
    Enqueue("甲", 3);
    // What a hostile folder points at: a sound queue of the same account.
    fs::create_directories(outside);
    // The copy must precede the removal below, which deletes its source.
    fs::copy(queue, outside, fs::copy_options::recursive);
    ReplaceFile(hostile.target / "snapshot-00000000000000000000000000000000.bin", "the player's own");
    fs::remove_all(hostile.place);
    fs::create_directory_symlink(hostile.target, hostile.place);
    // Paths map to file contents, or to a fixed word for folders, so an added, deleted or altered
    // entry makes the two maps differ.
    std::map<std::string, std::string> before;
    for (const auto& entry : fs::recursive_directory_iterator(outside)) {
      before[entry.path().string()] = entry.is_regular_file() ? *ReadFile(entry.path()) : "folder";
    }

    const LogCapture log;
    EXPECT_FALSE(CloudUploadQueue::Read("甲", 3).has_value());
    // Slot 4 has no job yet, so a write through the link would show up as new entries.
    EXPECT_THROW(Enqueue("甲", 4), InvalidDataError);
    CloudUploadQueue::Cleanup("甲");
    EXPECT_TRUE(log.Has("存档操作路径不在本机存档目录内"));

    std::map<std::string, std::string> after;
    for (const auto& entry : fs::recursive_directory_iterator(outside)) {
      after[entry.path().string()] = entry.is_regular_file() ? *ReadFile(entry.path()) : "folder";
    }
    EXPECT_EQ(after, before);
  }
  fs::remove_all(queue);
}

TEST(CloudArchiveBodyTest, ABodyOverTenMebibytesIsRefusedBeforeItIsRead) {
  MemoryFileSystem files;
  const ScopedFileSystem scope(files);
  const std::filesystem::path body = "/saves/big.save";
  files.disk.files[body] = std::string(CloudSaveExtra::MaxArchiveBytes + 1, 'x');
  try {
    ReadArchiveBody(body);
    ADD_FAILURE() << "an oversized body was read";
  } catch (const std::exception& error) {
    EXPECT_STREQ(error.what(), "存档超过 10MB，无法使用云端备份");
  }
  EXPECT_THAT(files.operations, testing::Not(testing::Contains("Read")));

  // Dropping one byte leaves exactly the maximum, which is accepted. The Read then logged also
  // proves that the earlier absence of that entry meant something.
  files.disk.files[body].pop_back();
  EXPECT_EQ(ReadArchiveBody(body).size(), CloudSaveExtra::MaxArchiveBytes);
  EXPECT_THAT(files.operations, testing::Contains("Read"));
}

}  // namespace
}  // namespace qelmara
