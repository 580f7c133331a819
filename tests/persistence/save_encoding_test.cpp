#include <gmock/gmock.h>
#include <google/protobuf/io/coded_stream.h>

#include "persistence/encoding/base64.h"
#include "persistence/encoding/parallel_save_serializer.h"
#include "persistence/encoding/sealed_dead_roles.h"
#include "persistence/files/atomic_save_file.h"
#include "persistence/save_export_utils.h"
#include "persistence/save_slot_storage.h"
#include "support/log_capture.h"
#include "support/sample_save.h"

namespace qelmara {
namespace {

void AddUnknownField(google::protobuf::Message& message, int number) {
  message.GetReflection()->MutableUnknownFields(&message)->AddLengthDelimited(number, "newer");
}

TEST(ParallelSaveSerializerTest, GivesThePlainBytes) {
  std::vector<msg::GameMainData> roots = {SampleSave(0), SampleSave(1), SampleSave(2100)};
  roots.emplace_back().mutable_role_module()->add_role_list();

  auto& full = roots.emplace_back(SampleSave(9));
  full.mutable_genealogy_module()->set_next_id(4);  // Declared third, written by its number.
  full.mutable_vip_module();
  full.mutable_butler_module()->set_refugee_team_count(1);
  auto& roles = *full.mutable_role_module();
  roles.set_ap(-1);
  roles.add_favorite_role_id_list(5);
  roles.add_favorite_role_id_list(300);
  roles.mutable_role_list(4)->mutable_identity()->set_name(std::string(100000, 'x'));
  AddUnknownField(full, 9);
  AddUnknownField(roles, 40);
  AddUnknownField(*roles.mutable_role_list(0), 10);

  for (const auto& root : roots) {
    for (int workers = 1; workers <= 4; ++workers) {
      const msg::GameMainData unmeasured = root;
      EXPECT_TRUE(ParallelSaveSerializer::Serialize(unmeasured, workers) == root.SerializeAsString())
          << root.role_module().role_list_size() << " people, " << workers << " workers";
    }
  }
}

TEST(ParallelSaveSerializerTest, WorkersFollowTheDeviceAndTheWorld) {
  const struct {
    int processors, megabytes, roles;
    bool mobile;
    int workers;
  } cases[] = {{8, 8192, 2047, false, 1},   {8, 8192, 2048, false, 4}, {8, 8192, 524288, false, 4},
               {8, 8192, 524289, false, 1}, {8, 8191, 5000, false, 2}, {3, 32768, 5000, false, 1},
               {6, 6144, 5000, true, 2},    {6, 6143, 5000, true, 1},  {5, 9000, 5000, true, 1},
               {8, 9000, 5000, true, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(ParallelSaveSerializer::SelectWorkerCount(c.processors, c.megabytes, c.roles, c.mobile), c.workers)
        << c.processors << " " << c.megabytes << " " << c.roles;
  }
}

TEST(SaveUtilsTest, BothFormatsKeepEverythingAndItsOrder) {
  const msg::GameMainData root = SampleSave(3);
  for (const SaveFormat format : {SaveFormat::Json, SaveFormat::Binary}) {
    ASSERT_TRUE(SaveUtils::SaveSave(root, "world", format));
    EXPECT_EQ(SaveUtils::GetExistingSaveFormat("world"), format);
    const auto read = SaveUtils::LoadFromFile<msg::GameMainData>(SaveUtils::GetSaveFilePath("world", format));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SerializeAsString(), root.SerializeAsString());
  }
}

TEST(SaveUtilsTest, JsonWritesDefaultsAndSkipsWhatItDoesNotKnow) {
  EXPECT_EQ(SaveUtils::SerializeToJson(msg::GridPos()), R"({"x":0,"y":0})");
  EXPECT_EQ(SaveUtils::DeserializeFromJson<msg::GridPos>(R"({"x":2,"z":[1]})").x(), 2);
  EXPECT_THROW(SaveUtils::DeserializeFromJson<msg::GridPos>(""), ArgumentError);
  EXPECT_THROW(SaveUtils::DeserializeFromBytes<msg::GridPos>(""), ArgumentError);
  EXPECT_EQ(SaveUtils::DeserializeFromBytesForce<msg::GridPos>("").x(), 0);
}

TEST(SaveSummaryTest, CountsOnlyLivingMembersAndNamesTheHead) {
  msg::GameMainData root = SampleSave(6);  // The third and the sixth are dead.
  root.mutable_role_module()->mutable_role_list(1)->mutable_identity()->set_family_id(2);
  for (int i = 0; i < 2; ++i) {
    auto& yuanbao = *root.mutable_item_module()->add_money_list();
    yuanbao.set_template_id(2);
    yuanbao.set_count(2'000'000'000);
  }
  const auto summary = SaveSlotStorage::BuildSummary(root, 3, -5, "1.0");
  EXPECT_EQ(summary.save_name(), "SAVE_3");
  EXPECT_EQ(summary.family_leader_name(), "李承泽");
  EXPECT_EQ(summary.family_people_count(), 3);
  EXPECT_EQ(summary.family_tile_count(), 1);
  EXPECT_EQ(summary.own_tongbi(), 1200);
  EXPECT_EQ(summary.own_yuanbao(), std::numeric_limits<int>::max());
  EXPECT_EQ(summary.save_time_seconds(), 0);
}

TEST(SaveSummaryTest, NamesAHeadWhoDiedAndWaitsForASuccessor) {
  msg::GameMainData root = SampleSave(3);
  msg::RoleModule& roles = *root.mutable_role_module();
  msg::RoleInfo head = roles.role_list(0);
  head.mutable_identity()->set_is_dead(true);
  roles.mutable_role_list()->DeleteSubrange(0, 1);
  // The head's block is older than another, and a record may have its id written after its other fields.
  const auto addBlock = [&](const std::vector<msg::RoleInfo>& dead) {
    std::string plain;
    for (const msg::RoleInfo& record : dead) SealedDeadRoles::AppendRecord(record, plain);
    msg::RoleSealedDead& block = *roles.add_sealed_dead_list();
    for (std::size_t i = 0; i < dead.size(); ++i) block.add_place_step(1);
    block.set_records(SealedDeadRoles::Pack(plain));
  };
  msg::RoleInfo other;
  other.set_id(head.id() + 100);
  other.mutable_identity()->set_name("旁人");
  addBlock({other, head});
  addBlock({other});

  EXPECT_EQ(SaveSlotStorage::BuildSummary(root, 3, -5, "1.0").family_leader_name(), "李承泽");

  msg::RoleInfo idLast = head;
  idLast.clear_id();
  msg::RoleInfo idOnly;
  idOnly.set_id(head.id());
  const std::string bytes = idLast.SerializeAsString() + idOnly.SerializeAsString();
  std::string plain(10, '\0');
  auto* const start = reinterpret_cast<std::uint8_t*>(plain.data());
  plain.resize(google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(bytes.size(), start) - start);
  plain += bytes;
  roles.mutable_sealed_dead_list(0)->set_records(SealedDeadRoles::Pack(plain));
  roles.mutable_sealed_dead_list(0)->clear_place_step();
  roles.mutable_sealed_dead_list(0)->add_place_step(1);
  EXPECT_EQ(SaveSlotStorage::BuildSummary(root, 3, -5, "1.0").family_leader_name(), "李承泽");
}

struct Clipboard : ISaveClipboard {
  std::string Text() override { return text; }
  void SetText(const std::string& newText) override { text = newText; }
  std::string text;
};

TEST(SaveExportTest, ASlotSurvivesTheClipboardAndJunkDoesNot) {
  const LogCapture log;
  Clipboard clipboard;
  EXPECT_FALSE(SaveExportUtils::ExportToClipboard(2, clipboard));

  const std::string bytes = SampleSave(500).SerializeAsString();
  AtomicSaveFile::WriteAllBytes(SaveUtils::GetSaveFilePath("SAVE_2"), bytes);
  ASSERT_TRUE(SaveExportUtils::ExportToClipboard(2, clipboard));
  clipboard.text.insert(76, "\r\n");
  EXPECT_TRUE(SaveExportUtils::DecompressFromClipboard(clipboard) == bytes);

  for (const std::string& junk : std::vector<std::string>{"", "存档", "=", "aGVsbG8=", clipboard.text.substr(0, 402)}) {
    clipboard.text = junk;
    EXPECT_FALSE(SaveExportUtils::DecompressFromClipboard(clipboard)) << junk;
  }
  for (const std::string text : {"", "a", "ab", "abc"}) EXPECT_EQ(FromBase64(ToBase64(text)), text);
}

TEST(SaveExportTest, StopsInflatingAtTheLimit) {
  const std::string packed = SaveExportUtils::Compress(std::string(200000, '\0'));
  EXPECT_EQ(SaveExportUtils::Decompress(packed, 200000).size(), 200000u);
  EXPECT_THROW(SaveExportUtils::Decompress(packed, 199999), InvalidDataError);
}

}  // namespace
}  // namespace qelmara
