/*
 * Keeps callables and scene bindings in one ordered list and runs it on Invoke. Tokens come from a
 * counter that only goes up, so removing a listener never frees its token for a later entry.
 */
#include "platform/ui/ClickEvent.h"

#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

namespace engine {

int ClickEvent::AddListener(std::function<void()> listener) {
  entries_.push_back({nextToken_, std::move(listener)});
  return nextToken_++;
}

void ClickEvent::RemoveListener(int token) {
  std::erase_if(entries_, [token](const Entry& entry) { return entry.token == token; });
}

void ClickEvent::RemoveAllListeners() {
  std::erase_if(entries_, [](const Entry& entry) { return !std::holds_alternative<Binding>(entry.call); });
}

void ClickEvent::AddBinding(Component* target, std::string operation, std::vector<std::string> args) {
  // The binding uses up a token but nobody is told it, so RemoveListener is not a way to take
  // bindings out.
  entries_.push_back({nextToken_++, Binding{Ref<Component>(target), std::move(operation), std::move(args)}});
}

std::vector<ClickEvent::Binding> ClickEvent::bindings() const {
  std::vector<Binding> found;
  for (const auto& entry : entries_)
    if (const auto* binding = std::get_if<Binding>(&entry.call)) found.push_back(*binding);
  return found;
}

void ClickEvent::Invoke(std::string_view source) const {
  // Iterating a copy keeps the loop valid when a listener adds or removes entries, which could
  // reallocate entries_.
  const auto snapshot = entries_;
  for (const auto& entry : snapshot) {
    if (const auto* binding = std::get_if<Binding>(&entry.call))
      Call(*binding, source);
    else if (const auto& listener = std::get<std::function<void()>>(entry.call))
      listener();
  }
}

void ClickEvent::Call(const Binding& binding, std::string_view source) {
  Component* target = binding.target.get();
  if (!target || target->IsDestroyed()) {
    Debug::LogWarning("Click on " + std::string(source) + ": the target of " + binding.operation +
                      " no longer exists; skipped");
    return;
  }
  CallOperation(target, binding.operation, binding.args);
}

}  // namespace engine
