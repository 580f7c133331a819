/*
 * Keeps a registry of named values and actions for a developer panel, with each value's type
 * hidden behind std::any and a text form. Registration wraps a getter and setter, or an action, in
 * an object owned by a map, then refreshes the list that the panel reads. Callers can go through
 * the engine by name or through a display entry, which borrows its target and is out of date after
 * the next change to the registry.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "base/log.h"
#include "core/singleton.h"

namespace qelmara {

// A named value that a developer panel can read and set.
class DebugField {
 public:
  explicit DebugField(std::string name) : Name(std::move(name)) {}
  virtual ~DebugField() = default;

  virtual std::any GetValue() const = 0;
  virtual void SetValue(const std::any& value) = 0;
  virtual std::type_index GetFieldType() const = 0;
  // The text form, and back; parsing throws what it cannot read.
  virtual std::string ToText() const = 0;
  virtual void SetFromText(const std::string& text) = 0;

  std::string Name;
};

// Reads and writes go straight to the two callbacks, so the field holds no copy of the value. An
// empty getter yields T{}, and an empty setter drops the write.
template <typename T>
class TypedDebugField : public DebugField {
 public:
  TypedDebugField(std::string name, std::function<T()> getter, std::function<void(T)> setter)
      : DebugField(std::move(name)), Getter(std::move(getter)), Setter(std::move(setter)) {}

  std::any GetValue() const override { return Getter ? Getter() : T{}; }
  void SetValue(const std::any& value) override {
    // The cast needs the exact type and gives null for another one, so a mismatched value is
    // ignored without a throw.
    const T* typed = std::any_cast<T>(&value);
    if (typed != nullptr && Setter) Setter(*typed);
  }
  std::type_index GetFieldType() const override { return typeid(T); }
  std::string ToText() const override;
  void SetFromText(const std::string& text) override;

  std::function<T()> Getter;
  std::function<void(T)> Setter;
};

struct DebugButton {
  std::string Name;
  std::function<void()> Action;
};

struct DebugFieldDisplay {
  std::string fieldName;
  DebugField* field = nullptr;

  // "null" without a field.
  std::string Value() const;
  void SetValue(const std::string& text) const;
};

struct DebugButtonDisplay {
  std::string buttonName;
  DebugButton* button = nullptr;

  void Execute() const;
};

// Named values and actions that code exposes to a developer panel. Nothing registers any in play.
class DebugGameEngine : public Singleton<DebugGameEngine> {
 public:
  // T has to be named by the caller when lambdas are passed, as it cannot be deduced from them.
  template <typename T>
  void RegisterField(const std::string& name, std::function<T()> getter, std::function<void(T)> setter) {
    if (debugFields_.contains(name)) LogWarning("DebugField '{}' already registered, overwriting.", name);
    debugFields_[name] = std::make_unique<TypedDebugField<T>>(name, std::move(getter), std::move(setter));
    RebuildFields();
  }
  void UnregisterField(const std::string& name);
  void ClearAllFields();

  // An unknown name and a wrong T both give T{}, so a result of 0 does not prove that the field
  // exists.
  template <typename T>
  T GetFieldValue(const std::string& name) const {
    const auto found = debugFields_.find(name);
    if (found == debugFields_.end()) return T{};
    const std::any value = found->second->GetValue();
    const T* typed = std::any_cast<T>(&value);
    return typed != nullptr ? *typed : T{};
  }
  // T must match the registered type exactly: passing 5 to an int64_t field boxes an int, and the
  // field ignores it.
  template <typename T>
  void SetFieldValue(const std::string& name, T value) {
    if (const auto found = debugFields_.find(name); found != debugFields_.end()) found->second->SetValue(value);
  }

  void RegisterButton(const std::string& name, std::function<void()> action);
  void UnregisterButton(const std::string& name);
  void ClearAllButtons();
  // What the action throws reaches the caller.
  void ExecuteButton(const std::string& name) const;

  const std::vector<DebugFieldDisplay>& DisplayFields() const { return displayFields_; }
  const std::vector<DebugButtonDisplay>& DisplayButtons() const { return displayButtons_; }

 private:
  void RebuildFields();
  void RebuildButtons();

  std::map<std::string, std::unique_ptr<DebugField>> debugFields_;
  std::map<std::string, std::unique_ptr<DebugButton>> debugButtons_;
  std::vector<DebugFieldDisplay> displayFields_;
  std::vector<DebugButtonDisplay> displayButtons_;
};

}  // namespace qelmara
