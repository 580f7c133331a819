#pragma once

#include <future>
#include <vector>

namespace qelmara {

// Calls `work(worker)` once for each worker, the first on this thread, and waits for all, also when one throws.
template <typename Work>
void RunSaveWorkers(int workerCount, const Work& work) {
  std::vector<std::future<void>> others;
  for (int worker = 1; worker < workerCount; ++worker) {
    others.push_back(std::async(std::launch::async, [&work, worker] { work(worker); }));
  }
  work(0);
  for (auto& other : others) other.get();
}

}  // namespace qelmara
