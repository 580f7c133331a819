/*
 * Lays a save out in one buffer whose slice positions are all known before the first byte is
 * written. Workers first measure the roles, then the calling thread writes what stands before and
 * after the role list, and workers fill the list in between. Measuring must come first, because it
 * gives the slice boundaries and leaves the cached sizes that encoding uses. An exception on a
 * worker passes through RunSaveWorkers to TrySerialize, which gives up the attempt.
 */
#include "persistence/encoding/parallel_save_serializer.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <span>
#include <stdexcept>
#include <thread>
#include <typeinfo>
#include <vector>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "messages/save/main.h"
#include "persistence/encoding/message_segments.h"
#include "persistence/encoding/save_workers.h"
#include "persistence/files/file_system.h"

namespace qelmara {
namespace {

using Output = MessageSegments::Output;
using Roles = google::protobuf::RepeatedPtrField<msg::RoleInfo>;

constexpr int kMaxWorkers = 4;
constexpr int kRoleModuleField = msg::GameMainData::kRoleModuleFieldNumber;
constexpr int kRoleListField = msg::RoleModule::kRoleListFieldNumber;

#ifdef __ANDROID__
constexpr bool kIsMobile = true;
#else
constexpr bool kIsMobile = false;
#endif

// The least a device must have to be given a number of workers.
struct WorkerTier {
  bool mobile;
  int processors;
  int memoryMegabytes;
  int workers;
};
// The first matching row wins, so a larger tier must stand above a smaller one: a non-mobile
// device with 8 processors and 6000 MB misses the second row and gets 2 workers from the third.
constexpr WorkerTier kWorkerTiers[] = {{true, 6, 6144, 2}, {false, 8, 8192, 4}, {false, 4, 4096, 2}};

// Widened to 64 bits before multiplying, since a 32-bit long could overflow; 2097152 pages of 4096
// bytes give 8192.
int MemoryMegabytes() {
  return static_cast<int>(std::int64_t{::sysconf(_SC_PHYS_PAGES)} * ::sysconf(_SC_PAGESIZE) >> 20);
}

// The low three bits hold wire type 2, so field 3 gives 26.
std::uint32_t LengthDelimitedTag(int fieldNumber) { return fieldNumber << 3 | 2; }

std::size_t RecordHeadSize(int fieldNumber, std::size_t bodySize) {
  return Output::VarintSize32(LengthDelimitedTag(fieldNumber)) + Output::VarintSize64(bodySize);
}

void WriteRecordHead(int fieldNumber, std::size_t bodySize, Output& output) {
  output.WriteTag(LengthDelimitedTag(fieldNumber));
  output.WriteVarint64(bodySize);
}

// Has `write` fill the slice exactly. The stream cannot write past the slice's end.
template <typename Write>
void FillSlice(std::span<char> slice, const Write& write) {
  if (slice.empty()) return;
  google::protobuf::io::ArrayOutputStream stream(slice.data(), static_cast<int>(slice.size()));
  Output output(&stream);
  write(output);
  if (output.HadError()) throw InvalidDataError("Save slice exceeded its calculated size.");
  // Too short a write would leave zero bytes inside the save, so it fails as well.
  if (static_cast<std::size_t>(output.ByteCount()) != slice.size()) {
    throw InvalidDataError("Save size changed during encoding.");
  }
}

// Where each role's record starts, and last where they all end. Every record keeps its size, so
// writing does not measure it again.
std::vector<std::size_t> MeasureRoles(const Roles& roles, int workerCount) {
  std::vector<std::size_t> offsets(roles.size() + 1);
  RunSaveWorkers(workerCount, [&](int worker) {
    // Splits by count, as no sizes are known yet: 10 roles and 4 workers start at 0, 2, 5 and 7.
    const int end = roles.size() * (worker + 1) / workerCount;
    for (int i = roles.size() * worker / workerCount; i < end; ++i) {
      const std::size_t size = roles[i].ByteSizeLong();
      // Each worker writes only its own elements, so no lock is needed.
      offsets[i + 1] = RecordHeadSize(kRoleListField, size) + size;
    }
  });
  // Sizes 5, 3 and 4 stand here as 0, 5, 3, 4 and become the offsets 0, 5, 8, 12.
  std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
  return offsets;
}

// Shares the roles out by bytes, since a long chronicle makes one record many times another.
void EncodeRoles(const Roles& roles, const std::vector<std::size_t>& offsets, int workerCount, std::span<char> target) {
  const auto firstRoleOf = [&](int worker) {
    // With offsets 0, 5, 8, 12 and two workers, the half mark 6 moves up to 8, so the first takes
    // two roles and the second one. The mark for workerCount itself is the total, which finds the
    // end of the list.
    const auto start = std::ranges::lower_bound(offsets, offsets.back() * worker / workerCount);
    return static_cast<int>(start - offsets.begin());
  };
  RunSaveWorkers(workerCount, [&](int worker) {
    const int begin = firstRoleOf(worker);
    const int end = firstRoleOf(worker + 1);
    FillSlice(target.subspan(offsets[begin], offsets[end] - offsets[begin]), [&](Output& output) {
      for (int i = begin; i < end; ++i) {
        WriteRecordHead(kRoleListField, roles[i].GetCachedSize(), output);
        roles[i].SerializeWithCachedSizes(&output);
      }
    });
  });
}

}  // namespace

std::optional<std::string> ParallelSaveSerializer::TrySerialize(const msg::GameMainData& main, const Device& device) {
  const int workerCount = WorkersFor(main.role_module().role_list_size(), device);
  // A missing role module reads as one with no roles, so it ends here too.
  if (workerCount == 1) return std::nullopt;
  try {
    return Serialize(main, workerCount);
  } catch (const std::exception& error) {
    LogWarning("并行存档编码未完成，改用串行编码: {}: {}", typeid(error).name(), error.what());
    return std::nullopt;
  }
}

ParallelSaveSerializer::Device ParallelSaveSerializer::ThisDevice() {
  // hardware_concurrency may give 0 when the count is unknown; that reaches no tier and leaves one
  // worker.
  return {static_cast<int>(std::thread::hardware_concurrency()), MemoryMegabytes(), kIsMobile};
}

int ParallelSaveSerializer::WorkersFor(int roleCount, const Device& device) {
  if (roleCount < MinimumRoles || roleCount > MaximumRoles) return 1;
  for (const WorkerTier& tier : kWorkerTiers) {
    if (tier.mobile == device.mobile && device.processors >= tier.processors &&
        device.memoryMegabytes >= tier.memoryMegabytes) {
      return tier.workers;
    }
  }
  return 1;
}

std::string ParallelSaveSerializer::Serialize(const msg::GameMainData& main, int workerCount) {
  if (!main.has_role_module()) throw ArgumentError("main", "Missing role module.");
  if (workerCount < 1 || workerCount > kMaxWorkers) throw ArgumentError("workerCount", "Out of range");
  const Roles& roles = main.role_module().role_list();
  if (roles.size() > MaximumRoles) throw ArgumentError("main", "Out of range");

  const std::vector<std::size_t> offsets = MeasureRoles(roles, workerCount);
  const MessageSegments root(main, kRoleModuleField);
  const MessageSegments module(main.role_module(), kRoleListField);
  const std::size_t rolesSize = offsets.back();
  // Needed before any writing, because the module's length goes ahead of its body.
  const std::size_t moduleSize = module.prefixSize() + rolesSize + module.suffixSize();
  const std::size_t headerSize = root.prefixSize() + RecordHeadSize(kRoleModuleField, moduleSize) + module.prefixSize();
  const std::size_t total = headerSize + rolesSize + module.suffixSize() + root.suffixSize();
  if (total > kMaxSaveFileBytes) throw std::overflow_error("Save is too large.");

  std::string data(total, '\0');
  const std::span<char> buffer(data);
  FillSlice(buffer.first(headerSize), [&](Output& output) {
    root.WriteSavePrefix(output);
    WriteRecordHead(kRoleModuleField, moduleSize, output);
    module.WriteSavePrefix(output);
  });
  // The module's suffix goes first: it still belongs to the nested message, whose length counts
  // it.
  FillSlice(buffer.subspan(headerSize + rolesSize), [&](Output& output) {
    module.WriteSaveSuffix(output);
    root.WriteSaveSuffix(output);
  });
  EncodeRoles(roles, offsets, workerCount, buffer.subspan(headerSize, rolesSize));
  return data;
}

}  // namespace qelmara
