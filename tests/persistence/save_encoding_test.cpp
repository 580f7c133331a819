/*
 * Checks that the encodings of a save lose nothing and agree with each other: the parallel
 * serializer against protobuf's own bytes, JSON and binary files against their message, and packed
 * blocks of dead people against the plain records. The block tests follow one chain: AppendRecord
 * builds length-prefixed records, Pack chooses between columns and plain records, Store puts the
 * result into a block, and Unpack has to return the bytes that went in. Damaged, empty and
 * oversized input is expected to end in a particular exception. The worlds come from SampleSave,
 * and the tests alter their own copies.
 */
#include <gmock/gmock.h>
#include <google/protobuf/io/coded_stream.h>

#include "persistence/encoding/dead_record_columns.h"
#include "persistence/encoding/parallel_save_serializer.h"
#include "persistence/encoding/sealed_dead_roles.h"
#include "persistence/files/atomic_save_file.h"
#include "persistence/save_export_utils.h"
#include "persistence/slots/save_slot_storage.h"
#include "support/recorders/log_capture.h"
#include "support/worlds/sample_save.h"

namespace qelmara {
namespace {

// Works through reflection, so one helper serves the root, the role module and a single record.
// The value lands in the unknown field set, where a parser puts fields it has no definition for.
void AddUnknownField(google::protobuf::Message& message, int number) {
  message.GetReflection()->MutableUnknownFields(&message)->AddLengthDelimited(number, "newer");
}

TEST(ParallelSaveSerializerTest, GivesThePlainBytes) {
  // The least number of people that still gets several workers. The roots hold exactly that many,
  // one more, and nine more, so the split also meets counts that do not divide evenly.
  constexpr int kLeast = ParallelSaveSerializer::MinimumRoles;
  std::vector<msg::GameMainData> roots = {SampleSave(kLeast), SampleSave(kLeast + 1)};

  // The reference stays valid because the vector does not grow again after this.
  auto& full = roots.emplace_back(SampleSave(kLeast + 9));
  full.mutable_genealogy_module()->set_next_id(4);  // Declared third, written by its number.
  full.mutable_vip_module();
  full.mutable_butler_module()->set_refugee_team_count(1);
  auto& roles = *full.mutable_role_module();
  roles.set_ap(-1);
  roles.add_favorite_role_id_list(5);
  roles.add_favorite_role_id_list(300);
  // One record far larger than its neighbours. Its name alone needs a three-byte length prefix,
  // since 100000 lies above 16383, the most that two varint bytes can hold.
  roles.mutable_role_list(4)->mutable_identity()->set_name(std::string(100000, 'x'));
  // Unknown fields at three levels: the root, the module that holds the people, and one person.
  // Losing or moving one at any of these levels would change the bytes.
  AddUnknownField(full, 9);
  AddUnknownField(roles, 40);
  AddUnknownField(*roles.mutable_role_list(0), 10);

  // Devices of four, two and one workers.
  const ParallelSaveSerializer::Device devices[] = {{8, 8192, false}, {8, 8191, false}, {3, 32768, false}};
  for (const auto& root : roots) {
    for (const auto& device : devices) {
      // A fresh copy for each device. SerializeAsString on the root caches sizes inside that
      // message, and the serializer under test has to do without sizes left by an earlier pass.
      const msg::GameMainData unmeasured = root;
      const int workers = ParallelSaveSerializer::WorkersFor(root.role_module().role_list_size(), device);
      const std::optional<std::string> bytes = ParallelSaveSerializer::TrySerialize(unmeasured, device);
      if (workers == 1) {
        EXPECT_FALSE(bytes) << "one worker leaves it to the ordinary encoding";
      } else {
        // Compared inside EXPECT_TRUE, so a mismatch prints the two counts and not both encodings.
        EXPECT_TRUE(bytes && *bytes == root.SerializeAsString())
            << root.role_module().role_list_size() << " people, " << workers << " workers";
      }
    }
  }
}

// The rows sit on both sides of each limit. Eight processors with 8192 MB give four workers from
// 2048 to 524288 people and one worker just outside that range; one megabyte less gives two. A
// mobile device with eight processors and 9000 MB still gets two, and with five processors one.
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
    EXPECT_EQ(ParallelSaveSerializer::WorkersFor(c.roles, {c.processors, c.megabytes, c.mobile}), c.workers)
        << c.processors << " " << c.megabytes << " " << c.roles;
  }
}

TEST(SaveUtilsTest, BothFormatsKeepEverythingAndItsOrder) {
  const msg::GameMainData root = SampleSave(3);
  // Binary comes second on purpose of the check: the JSON file from the first pass has already
  // been written under the same name, and the format reported must still be the one saved last.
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
  msg::GridPos read;
  // The unknown key holds an array, so the parser has to skip a nested value and not just a
  // scalar.
  SaveUtils::Parse(R"({"x":2,"z":[1]})", SaveFormat::Json, read);
  EXPECT_EQ(read.x(), 2);
  EXPECT_THROW(SaveUtils::Parse("", SaveFormat::Json, read), ArgumentError);
  // Zero bytes are a valid protobuf encoding of a message with nothing set, so protobuf alone
  // would accept them. The exception keeps an empty file from passing as an empty save.
  EXPECT_THROW(SaveUtils::DeserializeFromBytes<msg::GridPos>(""), ArgumentError);
}

TEST(SaveSummaryTest, CountsOnlyLivingMembersAndNamesTheHead) {
  msg::GameMainData root = SampleSave(6);  // The third and the sixth are dead.
  // Index 1 is the second person, who is alive. Six people less two dead and one in another family
  // leave the three expected below.
  root.mutable_role_module()->mutable_role_list(1)->mutable_identity()->set_family_id(2);
  // Two stacks of 2,000,000,000 add up to 4,000,000,000, more than an int can hold, so the summary
  // has to stop at the int maximum instead of wrapping.
  for (int i = 0; i < 2; ++i) {
    auto& yuanbao = *root.mutable_item_module()->add_money_list();
    yuanbao.set_template_id(2);
    yuanbao.set_count(2'000'000'000);
  }
  // The time of -5 is below the allowed range and has to come out as 0.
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
  // Copied before the deletion below, which destroys the element. Afterwards the head exists just
  // in the sealed blocks, so the summary has to find the name there.
  msg::RoleInfo head = roles.role_list(0);
  head.mutable_identity()->set_is_dead(true);
  roles.mutable_role_list()->DeleteSubrange(0, 1);
  // The head's block is older than another, and a record may have its id written after its other fields.
  const auto addBlock = [&](const std::vector<msg::RoleInfo>& dead) {
    std::string plain;
    for (const msg::RoleInfo& record : dead) SealedDeadRoles::AppendRecord(record, plain);
    msg::RoleSealedDead& block = *roles.add_sealed_dead_list();
    // One place step for each record keeps the two lists of the block equally long.
    for (std::size_t i = 0; i < dead.size(); ++i) block.add_place_step(1);
    SealedDeadRoles::Store(SealedDeadRoles::Pack(plain), block);
  };
  msg::RoleInfo other;
  other.set_id(head.id() + 100);
  other.mutable_identity()->set_name("旁人");
  // The head is neither in the last block nor the first record of its own, so a search that stops
  // early at either place misses the name.
  addBlock({other, head});
  addBlock({other});

  EXPECT_EQ(SaveSlotStorage::BuildSummary(root, 3, -5, "1.0").family_leader_name(), "李承泽");

  // Protobuf merges concatenated encodings of one message type, so these two parse as a single
  // record whose id follows its other fields. AppendRecord is not used, as it takes a whole
  // message and not prepared bytes.
  msg::RoleInfo idLast = head;
  idLast.clear_id();
  msg::RoleInfo idOnly;
  idOnly.set_id(head.id());
  const std::string bytes = idLast.SerializeAsString() + idOnly.SerializeAsString();
  // Ten bytes are the most a 64-bit varint can take. The string is then cut to the length really
  // written, and the record follows its prefix.
  std::string plain(10, '\0');
  auto* const start = reinterpret_cast<std::uint8_t*>(plain.data());
  plain.resize(google::protobuf::io::CodedOutputStream::WriteVarint64ToArray(bytes.size(), start) - start);
  plain += bytes;
  // Pack may choose another form for this one record than it did for the two before, so both
  // payload fields are emptied lest the old one stay beside the new.
  roles.mutable_sealed_dead_list(0)->clear_records();
  roles.mutable_sealed_dead_list(0)->clear_columns();
  SealedDeadRoles::Store(SealedDeadRoles::Pack(plain), *roles.mutable_sealed_dead_list(0));
  // The block now holds one record in place of two, so its steps shrink to match.
  roles.mutable_sealed_dead_list(0)->clear_place_step();
  roles.mutable_sealed_dead_list(0)->add_place_step(1);
  EXPECT_EQ(SaveSlotStorage::BuildSummary(root, 3, -5, "1.0").family_leader_name(), "李承泽");
}

// Dead people as a long game keeps them, with fields this build does not know, at the top and in a block.
std::string SomeDeadRecords() {
  std::string plain;
  for (int i = 0; i < 40; ++i) {
    msg::RoleInfo record;
    record.set_id(1000 + i);
    record.mutable_identity()->set_name(i % 2 == 0 ? "承泽" : "婉");
    record.mutable_identity()->set_is_dead(true);
    // The first trait repeats every seven records while the second differs in each, so a column
    // gets both recurring and distinct values.
    record.mutable_vitals()->add_trait_id_list(i % 7);
    record.mutable_vitals()->add_trait_id_list(30 + i);
    record.mutable_avatar()->set_eye_scale(0.9f + static_cast<float>(i) / 100);
    record.mutable_six_arts()->mutable_property()->set_rites(i * 3);
    msg::PartnerRecord& partner = *record.mutable_social()->add_partner_list();
    partner.set_partner_id(2000 + i);
    record.mutable_life_stage()->mutable_funeral()->set_death_turn_index(400);
    record.set_sealed_chronicle(i % 3 == 0 ? "" : std::string("\x0a\x02\x01\x02", 4));
    const auto unknown = [](google::protobuf::Message& message) {
      return message.GetReflection()->MutableUnknownFields(&message);
    };
    // The two unknown fields differ in level, wire type and frequency: a string in every fifth
    // record, and eight fixed bytes inside every fourth identity.
    if (i % 5 == 0) unknown(record)->AddLengthDelimited(40, "后来的字段");
    if (i % 4 == 0) unknown(*record.mutable_identity())->AddFixed64(20, 7);
    // Leaves a record of length zero in the middle, which must still be counted when the columns
    // are joined.
    if (i == 7) record.Clear();
    SealedDeadRoles::AppendRecord(record, plain);
  }
  return plain;
}

TEST(DeadRecordColumnsTest, RecordsSplitIntoColumnsJoinBackByteForByte) {
  const std::string plain = SomeDeadRecords();
  const std::optional<std::string> columns = DeadRecordColumns::Split(plain);
  ASSERT_TRUE(columns.has_value());
  EXPECT_EQ(DeadRecordColumns::Join(*columns), plain);
  // No records at all is still a valid split: it has a value, and joins back to nothing.
  EXPECT_EQ(DeadRecordColumns::Join(*DeadRecordColumns::Split("")), "");

  // A block of them packs smaller in columns, and unpacks to the same records.
  const SealedDeadRoles::Packed packed = SealedDeadRoles::Pack(plain);
  EXPECT_TRUE(packed.inColumns);
  EXPECT_LT(packed.bytes.size(), SaveExportUtils::Compress(plain, 1).size());
  msg::RoleSealedDead block;
  SealedDeadRoles::Store(packed, block);
  // The payload sits in the columns field alone, which tells Unpack to join before returning the
  // records.
  EXPECT_TRUE(block.records().empty());
  EXPECT_EQ(SealedDeadRoles::Unpack(block), plain);
}

// When Split declines, Pack has to keep the records in their plain form. The appended literal is
// given its length of 4 because it ends in a zero byte, where a string built from the bare pointer
// would stop.
TEST(DeadRecordColumnsTest, RecordsThatWouldNotComeBackTheSameStayAsTheyAre) {
  std::string plain = SomeDeadRecords();
  // An empty identity whose length is written with a longer varint than protobuf writes, which a join would shorten.
  plain += std::string("\x03\x12\x80\x00", 4);
  EXPECT_FALSE(DeadRecordColumns::Split(plain).has_value());
  const SealedDeadRoles::Packed packed = SealedDeadRoles::Pack(plain);
  EXPECT_FALSE(packed.inColumns);
  msg::RoleSealedDead block;
  SealedDeadRoles::Store(packed, block);
  EXPECT_EQ(SealedDeadRoles::Unpack(block), plain);
}

TEST(DeadRecordColumnsTest, DamagedColumnsAreRefused) {
  msg::RoleDeadColumns good;
  ASSERT_TRUE(good.ParseFromString(*DeadRecordColumns::Split(SomeDeadRecords())));
  // The column of the records' ids, and the shape of their identities.
  const auto find = [](msg::RoleDeadColumns& columns, std::vector<std::uint32_t> path, bool shape) {
    for (msg::RoleDeadColumns::Column& column : *columns.mutable_column_list()) {
      if (column.is_shape() == shape && std::ranges::equal(column.tag_path(), path)) return &column;
    }
    return static_cast<msg::RoleDeadColumns::Column*>(nullptr);
  };
  // The damage functions dereference what find returns, so both columns must exist before they
  // run.
  ASSERT_NE(find(good, {8}, false), nullptr);
  ASSERT_NE(find(good, {18}, true), nullptr);
  const struct {
    const char* what;
    void (*damage)(msg::RoleDeadColumns&, decltype(find));
  } cases[] = {
      {"values cut short", [](auto& c, auto f) { f(c, {8}, false)->mutable_data()->pop_back(); }},
      {"values left over", [](auto& c, auto f) { f(c, {8}, false)->mutable_data()->push_back('\x05'); }},
      {"a field without its values", [](auto& c, auto f) { f(c, {8}, false)->set_tag_path(0, 9); }},
      {"a level without its shape", [](auto& c, auto f) { f(c, {18}, true)->set_is_shape(false); }},
      {"a shape that never ends", [](auto& c, auto f) { f(c, {18}, true)->mutable_data()->pop_back(); }},
      {"a column twice", [](auto& c, auto f) { *c.add_column_list() = *f(c, {8}, false); }},
  };
  for (const auto& c : cases) {
    // Each case starts from the good columns, so damage does not add up.
    msg::RoleDeadColumns columns = good;
    c.damage(columns, find);
    EXPECT_THROW(DeadRecordColumns::Join(columns.SerializeAsString()), InvalidDataError) << c.what;
  }
  // A lone 0xff announces a further varint byte that never comes, so the message itself cannot be
  // parsed.
  EXPECT_THROW(DeadRecordColumns::Join("\xff"), InvalidDataError);
}

TEST(SaveExportTest, ASaveSurvivesPackingAndJunkDoesNot) {
  const std::string bytes = SampleSave(500).SerializeAsString();
  const std::string packed = SaveExportUtils::Compress(bytes);
  EXPECT_LT(packed.size(), bytes.size());
  EXPECT_TRUE(SaveExportUtils::Decompress(packed) == bytes);
  // Nothing at all, plain text, a save that was never packed, and the first half of a good pack,
  // which breaks off before its end.
  for (const std::string& junk : std::vector<std::string>{"", "存档", bytes, packed.substr(0, packed.size() / 2)}) {
    EXPECT_THROW(SaveExportUtils::Decompress(junk), InvalidDataError) << junk.size();
  }
}

// The limit is inclusive: 200000 bytes pass a limit of 200000 and fail one of 199999. Zeros pack
// tightly, so the packed size gives no hint of what comes out.
TEST(SaveExportTest, StopsInflatingAtTheLimit) {
  const std::string packed = SaveExportUtils::Compress(std::string(200000, '\0'));
  EXPECT_EQ(SaveExportUtils::Decompress(packed, 200000).size(), 200000u);
  EXPECT_THROW(SaveExportUtils::Decompress(packed, 199999), InvalidDataError);
}

}  // namespace
}  // namespace qelmara
