// One scenario file played in one fresh app run: the commands of the
// scenario language, line by line, with the expectation tally.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/ScenarioContacts.h"
#include "app/ScenarioInput.h"
#include "app/ScenarioLexer.h"
#include "platform/engine/Result.h"

namespace app {

class ScenarioSession {
 public:
  ScenarioSession(std::string fileName, const AppOptions& appOptions, std::ostream& out,
                  const std::function<void(engine::SceneManager&)>& extraScenes);
  ~ScenarioSession();

  // Runs every line; stops at the first command that cannot run.
  void Play(const std::vector<std::string>& lines);
  int passed() const { return passed_; }
  int failed() const { return failed_; }

 private:
  using Args = std::vector<Token>;
  using Handler = engine::Result<void> (ScenarioSession::*)(const Args&);

  engine::Result<void> RunLine(const std::string& line);
  engine::Result<void> Boot(const Args& args);
  engine::Result<void> Load(const Args& args);
  engine::Result<void> Frame(const Args& args);
  engine::Result<void> Wait(const Args& args);
  engine::Result<void> Step(const Args& args);
  engine::Result<void> Click(const Args& args);
  engine::Result<void> Call(const Args& args);
  engine::Result<void> Set(const Args& args);
  engine::Result<void> Expect(const Args& args);
  engine::Result<void> ClearLog(const Args& args);
  engine::Result<void> App(const Args& args);
  engine::Result<void> Input(const Args& args);
  // ads overlay: the window's ad and store cards, to press as a player does.
  engine::Result<void> AdsOverlay();
  engine::Result<void> Net(const Args& args);
  engine::Result<void> Contact(const Args& args);
  engine::Result<void> Settings(const Args& args);

  void RunFrames(int count);
  void Report(const std::string& message);

  std::string fileName_;
  std::ostream& out_;
  std::unique_ptr<GameApp> app_;
  std::unique_ptr<ContactDriver> contacts_;
  std::unique_ptr<InputDriver> input_ = std::make_unique<InputDriver>();
  std::map<std::string, Handler, std::less<>> commands_;
  int lineNumber_ = 0;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace app
