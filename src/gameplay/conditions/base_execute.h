#pragma once

namespace qelmara {

// The counterpart of a condition: an effect described by data. No kind has an effect of its own.
class BaseExecute {
 public:
  virtual ~BaseExecute() = default;
  virtual void Execute() {}
};

class ExecuteAddItem final : public BaseExecute {
 public:
  int itemId = 0;
  int addCount = 0;
};

}  // namespace qelmara
