/*
 * Checks that a set of save file changes lands whole or not at all, whichever operation fails or
 * is the last before a crash. The fault tests run on an in-memory disk: they count the operations
 * of one clean commit, repeat it with a fault at each of them, and compare what recovery leaves
 * with the old and new contents. Every such round begins with Reset, because disk, fault settings
 * and operation list live in one shared object. The journal tests use real files, where symbolic
 * links, pipes and hard links matter.
 */
#include "persistence/files/save_transactions.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "base/paths.h"
#include "persistence/files/atomic_save_file.h"
#include "persistence/files/transaction_journal.h"
#include "support/files/memory_file_system.h"
#include "support/recorders/log_capture.h"

namespace qelmara {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Contents = std::vector<std::optional<std::string>>;

// Two files replaced, one deleted, one created empty, and one deleted that never existed.
const std::vector<std::string> kNames = {"/s/a", "/s/b", "/s/queue/c", "/s/d", "/s/e"};
// Indexed like kNames. An empty optional means no such file, which differs from the empty string,
// a file of no bytes.
const Contents kOld = {"old a", "old b", std::nullopt, std::nullopt, "old e"};
const Contents kNew = {"new a", std::nullopt, "", std::nullopt, "new e"};

// One way of breaking the disk. The trigger points to the counter that a test sets to the index of
// the operation to hit, so the same loop serves failures and crashes. It may be null where a test
// sets the counters itself.
struct FaultCase {
  const char* name;
  int MemoryFileSystem::*trigger;
  bool canReplace;
  bool canLink = true;
};

class TransactionFaultTest : public testing::TestWithParam<FaultCase> {
 protected:
  TransactionFaultTest() {
    SetPrintedLogLevel(LogLevel::Error);
    files.canReplace = GetParam().canReplace;
    files.canLink = GetParam().canLink;
  }

  void Reset() {
    files.Restart();
    files.disk = {};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
      if (kOld[i]) files.disk.files[kNames[i]] = *kOld[i];
    }
  }

  // An empty optional in the change set asks for a deletion, so /s/d is deleted although Reset
  // never creates it. True means that Commit returned without an IoError.
  bool TryCommit() {
    FileChanges changes;
    for (std::size_t i = 0; i < kNames.size(); ++i) changes[kNames[i]] = kNew[i];
    return Try([&] { transactions.Commit(changes); });
  }

  // Swallows IoError alone. Any other exception leaves the test body and fails the test, so a
  // recovery that took a torn journal for invalid data would not pass unnoticed.
  static bool Try(const std::function<void()>& action) {
    try {
      action();
      return true;
    } catch (const IoError&) {
      return false;
    }
  }

  // Recovers the transaction first and each file's own save second, then reads the result in the
  // order of kNames, so that it compares directly with kOld and kNew.
  Contents RestartAndRead() {
    files.Restart();
    transactions.RecoverPending();
    Contents contents;
    for (const std::string& name : kNames) {
      AtomicSaveFile::Recover(name);
      // Exists is asked first because the subscript would add an empty file to the disk for a
      // missing name, and a deleted file would then read as an empty one.
      contents.push_back(files.Exists(name) ? std::optional(files.disk.files[name]) : std::nullopt);
    }
    return contents;
  }

  // Whichever way the recovery is interrupted, the next one reaches the same files.
  void ExpectEveryRecoveryGives(const MemoryFileSystem::Disk& wreck, const Contents& expected) {
    // Operations count from 0, so a recovery of five is hit at steps 0 to 4, and step 5 finds no
    // operation to hit and ends the loop. The wreck is put back each time, as the attempt before
    // has changed the disk.
    for (int step = 0;; ++step) {
      files.Restart();
      files.disk = wreck;
      files.*GetParam().trigger = step;
      Try([&] { transactions.RecoverPending(); });
      if (std::ssize(files.operations) <= step) return;  // It ended before the fault.
      // The assertion leaves this helper alone; the calling test goes on to its next step.
      ASSERT_EQ(RestartAndRead(), expected) << "recovery step " << step;
    }
  }

  // The disk without its random names, to tell apart the wrecks that really differ.
  std::multiset<std::string> Shape() const {
    // A multiset keeps two temporary files with equal stem and contents apart from one. For
    // example "x.tmp-7" holding "new a" becomes "x.=new a", while a name without "tmp-" stays
    // whole, since find then gives npos.
    std::multiset<std::string> shape;
    for (const auto& [path, contents] : files.disk.files) {
      const std::string name = path.filename();
      shape.insert(name.substr(0, name.find("tmp-")) + "=" + contents);
    }
    return shape;
  }

  // The order matters: members are built from the top and destroyed from the bottom, so the
  // injection begins after the memory disk exists and ends before it is gone.
  MemoryFileSystem files;
  ScopedFileSystem injected{files};
  SaveTransactions transactions{"/s"};
};

TEST_P(TransactionFaultTest, FilesAreAllOldOrAllNewAfterAFaultAtAnyOperation) {
  Reset();
  ASSERT_TRUE(TryCommit());
  const int steps = static_cast<int>(files.operations.size());
  // The three are the new a, the empty c and the new e; a journal, copy or temporary file left
  // over would raise the count.
  EXPECT_EQ(files.disk.files.size(), 3u) << "a clean commit leaves nothing behind";

  std::set<std::multiset<std::string>> seen;
  for (int step = 0; step < steps; ++step) {
    SCOPED_TRACE(testing::Message() << "commit step " << step);
    Reset();
    files.*GetParam().trigger = step;
    const bool reportedDone = TryCommit();
    // Both the copy and its shape are taken before RestartAndRead, whose recovery changes the
    // disk.
    const MemoryFileSystem::Disk wreck = files.disk;
    const bool isNewWreck = seen.insert(Shape()).second;

    const Contents outcome = RestartAndRead();
    ASSERT_THAT(outcome, testing::AnyOf(kOld, kNew));
    // A process that died reported nothing; one that lived must have told the truth.
    if (reportedDone || GetParam().trigger == &MemoryFileSystem::failAt) {
      // With an injected failure the answer must match the disk both ways: true means all new,
      // false means all old. After a crash a false answer says nothing, so either side passes.
      ASSERT_EQ(outcome, reportedDone ? kNew : kOld);
    }
    // Each new wreck costs a whole loop of interrupted recoveries, so equal shapes are tried once.
    // They are held to this very outcome, not to either side: an interruption must not turn old
    // into new.
    if (isNewWreck) ExpectEveryRecoveryGives(wreck, outcome);
  }
}

// The last two values of a case are canReplace and canLink, the latter true when left out. The
// names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Faults, TransactionFaultTest,
                         testing::Values(FaultCase{"Failure", &MemoryFileSystem::failAt, true},
                                         FaultCase{"Crash", &MemoryFileSystem::crashAt, true},
                                         FaultCase{"FailureWithoutReplace", &MemoryFileSystem::failAt, false},
                                         FaultCase{"CrashWithoutReplace", &MemoryFileSystem::crashAt, false},
                                         FaultCase{"FailureWithoutLink", &MemoryFileSystem::failAt, true, false},
                                         FaultCase{"CrashWithoutLink", &MemoryFileSystem::crashAt, true, false}),
                         [](const auto& info) { return info.param.name; });

using FailedFlushTest = TransactionFaultTest;

// A failed flush is the one error that comes after its file is already in place.
TEST_P(FailedFlushTest, ACrashWhileGivingUpStillLeavesAllOldOrAllNew) {
  Reset();
  TryCommit();
  // A copy, since the runs below record their own operations. Its indices still fit, because each
  // run repeats the clean one up to the failure.
  const auto operations = files.operations;
  for (int failure = 0; failure < std::ssize(operations); ++failure) {
    if (operations[failure] != "FlushDirectory") continue;
    // No upper bound is known here: giving up may take more or fewer steps than the clean commit.
    // The loop ends at the first crash index that the run does not reach.
    for (int crash = failure + 1;; ++crash) {
      Reset();
      files.failAt = failure;
      files.crashAt = crash;
      TryCommit();
      if (std::ssize(files.operations) <= crash) break;
      ASSERT_THAT(RestartAndRead(), testing::AnyOf(kOld, kNew)) << failure << " then " << crash;
    }
  }
}

// The trigger is null because this test sets failAt and crashAt together and never reads the
// parameter's pointer.
INSTANTIATE_TEST_SUITE_P(Faults, FailedFlushTest, testing::Values(FaultCase{"Crash", nullptr, true}));

// The deletions of the copies do not wait for the disk, so a crash after the commit may bring back any of them, with
// the committed journal or after it. Each such disk ends as a clean commit does.
TEST_P(TransactionFaultTest, CopiesThatACrashBringsBackAreTakenAwayAndTheCommitStands) {
  Reset();
  ASSERT_TRUE(TryCommit());
  const MemoryFileSystem::Disk clean = files.disk;
  const int steps = static_cast<int>(files.operations.size());
  const auto kept =
      static_cast<std::size_t>(std::ranges::count_if(kOld, [](const auto& old) { return old.has_value(); }));

  // The last moment at which the committed journal still had every copy beside it.
  MemoryFileSystem::Disk marked;
  // Each later match overwrites marked, so the last one stays. A full folder holds four files: the
  // copies of a, b and e, and the journal. The journal's existence is checked first, as a crash
  // may come before it is written.
  for (int step = 0; step < steps; ++step) {
    Reset();
    files.crashAt = step;
    TryCommit();
    files.Restart();
    for (const fs::path& folder : files.ListDirectories("/s/.slot-transactions")) {
      const bool committed = files.Exists(folder / JournalName) && ReadJournal(folder).Committed;
      if (committed && files.ListFiles(folder).size() == kept + 1) marked = files.disk;
    }
  }
  std::vector<std::pair<fs::path, std::string>> copies;
  fs::path journal;
  for (const auto& [path, contents] : marked.files) {
    if (path.filename().string().starts_with("before-")) copies.emplace_back(path, contents);
    if (path.filename() == JournalName) journal = path;
  }
  // If no step had matched, marked would be empty and the loop below would run over no copies and
  // prove nothing.
  ASSERT_EQ(copies.size(), kept);
  ASSERT_FALSE(journal.empty());

  // Each bit of back stands for one copy, so three copies give 8 subsets, and 16 disks with and
  // without the journal. For example 5, binary 101, brings back copies 0 and 2.
  for (unsigned back = 0; back < (1u << copies.size()); ++back) {
    for (const bool journalBack : {true, false}) {
      SCOPED_TRACE(testing::Message() << "copies " << back << (journalBack ? " with" : " without") << " the journal");
      files.Restart();
      files.disk = clean;
      // The folder returns even when nothing in it does, so an empty one has to be cleared too.
      files.disk.directories.insert(journal.parent_path());
      for (std::size_t i = 0; i < copies.size(); ++i) {
        if ((back >> i & 1u) != 0) files.disk.files.insert(copies[i]);
      }
      if (journalBack) files.disk.files[journal] = marked.files.at(journal);
      transactions.RecoverPending();
      transactions.SweepLeftovers();
      // Contents are compared as well as names: a recovery that wrongly undid the commit would
      // show "old a" here.
      EXPECT_EQ(files.disk.files, clean.files);
      EXPECT_EQ(files.disk.directories, clean.directories);
    }
  }
}

// On the real disk, for what depends on links and kinds of file.
class JournalTest : public testing::Test {
 protected:
  // The saves folder holds two ways out of itself: a link to its parent directory, and a link
  // among the copies to a file outside.
  JournalTest() {
    fs::create_directories(folder);
    Put(root / "slot", "current");
    Put(folder / "before-0.bin", "earlier");
    Put(DataDir() / "outside", "untouched");
    fs::create_directory_symlink(DataDir(), root / "link");
    fs::create_symlink(DataDir() / "outside", folder / "linked.bin");
  }

  static void Put(const fs::path& path, std::string_view text) { std::ofstream(path) << text; }

  // A sound first entry, which shows whether anything was touched before the second was checked.
  static std::string JournalEndingIn(const std::string& entry) {
    // Were this entry applied, slot would change from "current" to "earlier".
    return R"({"Entries":[{"Path":"slot","Existed":true,"Backup":"before-0.bin"},)" + entry + "]}";
  }
  static std::string WithPath(const std::string& path) {
    return JournalEndingIn(R"({"Path":")" + path + R"(","Existed":false,"Backup":"x"})");
  }
  static std::string WithBackup(const std::string& name) {
    return JournalEndingIn(R"({"Path":"other","Existed":true,"Backup":")" + name + R"("})");
  }

  const fs::path root = DataDir() / "Saves";
  const fs::path folder = root / ".slot-transactions" / "t";
  SaveTransactions transactions{root};
};

TEST_F(JournalTest, RefusesABadJournalBeforeTouchingAnyFile) {
  const char* corrupt = "存档恢复日志损坏，请保留本机存档并联系开发者";
  const char* outside = "存档操作路径不在本机存档目录内";
  const char* badBackup = "存档恢复路径无效";
  // Each journal comes with part of the message it must raise. The padded "{}" is 1,048,578 bytes
  // long, just over 1 MiB. "../Saves2/slot" begins with the same letters as the root, which a
  // plain comparison of prefixes would let through, and "link/outside" stays inside by its text
  // but not once the link is followed.
  const std::pair<std::string, const char*> cases[] = {
      {"", corrupt},
      {"null", corrupt},
      {"[]", corrupt},
      {"{\"Entr", corrupt},
      {R"({"Entries":null})", corrupt},
      {R"({"Committed":"yes"})", corrupt},
      {"{}" + std::string(1 << 20, ' '), corrupt},
      {JournalEndingIn("null"), corrupt},
      {JournalEndingIn(R"({"Path":"other","Backup":"x"})"), corrupt},
      {WithPath(""), outside},
      {WithPath("."), outside},
      {WithPath(".."), outside},
      {WithPath("a/.."), outside},
      {WithPath("../outside"), outside},
      {WithPath("../Saves2/slot"), outside},
      {WithPath((DataDir() / "outside").string()), outside},
      {WithPath("link/outside"), outside},
      {WithPath("slot\\u0000x"), outside},
      {WithBackup(""), badBackup},
      {WithBackup(".."), badBackup},
      {WithBackup("../../slot"), badBackup},
      {WithBackup("before-0.bin\\u0000"), badBackup},
      {WithBackup("missing.bin"), badBackup},
      {WithBackup("linked.bin"), outside},
  };
  for (const auto& [journal, message] : cases) {
    // Cut short because one journal is over a million characters long.
    SCOPED_TRACE(journal.substr(0, 160));
    Put(folder / JournalName, journal);
    EXPECT_THAT([&] { transactions.RecoverPending(); }, ThrowsMessage<InvalidDataError>(HasSubstr(message)));
    EXPECT_EQ(ReadFile(root / "slot"), "current");
    EXPECT_EQ(ReadFile(DataDir() / "outside"), "untouched");
    EXPECT_TRUE(fs::exists(folder / JournalName));
  }
}

TEST_F(JournalTest, DoesNotWaitOnAPipeInTheJournalsPlace) {
  // Opening a pipe for reading normally blocks until a writer comes, so a reader that did not look
  // at the kind of file would hang here.
  ASSERT_EQ(mkfifo((folder / JournalName).c_str(), 0600), 0);
  EXPECT_THROW(transactions.RecoverPending(), InvalidDataError);
}

TEST_F(JournalTest, MissingEntriesAreEmptyAndTheTextIsCompact) {
  Put(folder / JournalName, R"({"Committed":false})");
  EXPECT_TRUE(ReadJournal(folder).Entries.empty());

  WriteJournal(folder, {false, {{"SAVE_3.save", true, "before-0.bin"}}});
  // The exact bytes count: a UTF-8 byte order mark, then JSON without spaces, its fields in this
  // order.
  EXPECT_EQ(ReadFile(folder / JournalName),
            "\xEF\xBB\xBF"
            R"({"Committed":false,"Entries":[{"Path":"SAVE_3.save","Existed":true,"Backup":"before-0.bin"}]})");
}

TEST_F(JournalTest, ASecondNameKeepsTheOldBytesAndIsGivenOnlyToARegularFileWithinTheLimit) {
  ASSERT_TRUE(Files().TryLink(root / "slot", folder / "kept.bin", kMaxSaveFileBytes));
  // Two hard links share one set of bytes, so the save has to put a new file under the name;
  // writing in place would change kept.bin too.
  AtomicSaveFile::WriteAllBytes(root / "slot", "newer");
  EXPECT_EQ(ReadFile(folder / "kept.bin"), "current");

  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  // A symbolic link, a pipe, and a regular file of 7 bytes against a limit of 4.
  const std::pair<fs::path, std::size_t> refused[] = {
      {folder / "linked.bin", kMaxSaveFileBytes}, {folder / "pipe", kMaxSaveFileBytes}, {root / "slot", 4}};
  for (const auto& [existing, limit] : refused) {
    EXPECT_FALSE(Files().TryLink(existing, folder / "refused.bin", limit)) << existing;
    EXPECT_FALSE(fs::exists(folder / "refused.bin"));
  }
}

TEST_F(JournalTest, TheDeviceNeitherMovesNorWritesOverAFile) {
  // A plain POSIX rename would silently replace slot; Move must throw instead.
  EXPECT_THROW(Files().Move(folder / "before-0.bin", root / "slot"), IoError);
  EXPECT_THROW(Files().WriteBytesAndFlush(root / "slot", "x"), IoError);
  EXPECT_EQ(ReadFile(root / "slot"), "current");
}

}  // namespace
}  // namespace qelmara
