// A component that writes every callback it receives into a shared journal,
// so tests can assert the order the engine calls things in.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace testing_support {

struct Journal {
  std::vector<std::string> entries;
  void Add(std::string entry) { entries.push_back(std::move(entry)); }
  // Entries joined by spaces, then forgotten.
  std::string Take() {
    std::string joined;
    for (const auto& e : entries) joined += (joined.empty() ? "" : " ") + e;
    entries.clear();
    return joined;
  }
};

class Probe : public engine::Component {
 public:
  Probe(std::string label, Journal* journal, bool recordFrames = false)
      : label_(std::move(label)), journal_(journal), recordFrames_(recordFrames) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void FixedUpdate() override {
    ++fixedUpdates;
    if (recordFrames_) Note("FixedUpdate");
  }
  void Update() override {
    ++updates;
    if (recordFrames_ || on.count("Update") || throwIn == "Update") Note("Update");
  }
  void LateUpdate() override {
    ++lateUpdates;
    if (recordFrames_) Note("LateUpdate");
  }

  int fixedUpdates = 0;
  int updates = 0;
  int lateUpdates = 0;
  // Run after the callback of that name is noted ("Update", "OnDisable", ...),
  // to exercise what a callback may do to the engine that called it.
  std::map<std::string, std::function<void()>> on;
  // The callback of that name throws once it has been noted and acted on.
  std::string throwIn;

 private:
  void Note(const char* what) {
    if (journal_) journal_->Add(label_ + "." + what);
    if (auto it = on.find(what); it != on.end()) it->second();
    if (throwIn == what) throw std::runtime_error(label_ + " broke in " + what);
  }
  std::string label_;
  Journal* journal_;
  bool recordFrames_;
};

}  // namespace testing_support
