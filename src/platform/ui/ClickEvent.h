// What a button press calls: callables added by code, and bindings made by
// the scene (a target component, a registered operation name and its text
// arguments), fired in the order they were added.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {

class ClickEvent {
 public:
  struct Binding {
    Ref<Component> target;
    std::string operation;
    std::vector<std::string> args;
  };

  // Returns a token for RemoveListener.
  int AddListener(std::function<void()> listener);
  void RemoveListener(int token);
  // Removes the callables only: the scene's bindings stay, as scene wiring does.
  void RemoveAllListeners();
  // The operation is looked up (and its arguments converted) at click time.
  void AddBinding(Component* target, std::string operation, std::vector<std::string> args = {});
  std::vector<Binding> bindings() const;
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  // Calls every listener; a binding whose target is gone is skipped with a
  // log line naming `source` (the pressed object). Listeners added or removed
  // meanwhile take effect from the next press.
  void Invoke(std::string_view source) const;

 private:
  struct Entry {
    int token;
    std::variant<std::function<void()>, Binding> call;
  };
  static void Call(const Binding& binding, std::string_view source);

  std::vector<Entry> entries_;
  int nextToken_ = 1;
};

}  // namespace engine
