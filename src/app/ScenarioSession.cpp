/*
 * Splits each line into tokens and offers them to a chain of helpers (window, analytics, ads,
 * store, web), then to a table of member handlers, until one takes the command. Play drives this
 * through RunLine, and the handlers act on the one GameApp the session owns. A returned failure
 * ends the file, while a false expectation is only reported and counted, so later lines still run.
 * Lines such as frame and wait move game time on by running engine frames. Settings must come
 * before boot, and boot works once.
 */
#include "app/ScenarioSession.h"

#include <cmath>

#include "app/PlayerOverlays.h"
#include "app/ScenarioAds.h"
#include "app/ScenarioAnalytics.h"
#include "app/ScenarioArgs.h"
#include "app/ScenarioInspector.h"
#include "app/ScenarioScreenshot.h"
#include "app/ScenarioStore.h"
#include "app/ScenarioWeb.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Value.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiObjects.h"
#include "scenes/ClassWideState.h"
#include "scenes/SceneCatalog.h"

namespace app {

using engine::Failure;
using engine::Result;

ScenarioSession::ScenarioSession(std::string fileName, const AppOptions& appOptions, std::ostream& out,
                                 const std::function<void(engine::SceneManager&)>& extraScenes)
    : fileName_(std::move(fileName)), out_(out), app_(std::make_unique<GameApp>(appOptions)) {
  // Registered before any line runs, so that even the first boot or load can name these scenes. An
  // empty function is skipped, since calling one throws.
  if (extraScenes) extraScenes(app_->engine().scenes());
  contacts_ = std::make_unique<ContactDriver>(app_->engine());
  // RunLine looks here last, so a name that an earlier helper claims never reaches this table.
  commands_ = {
      {"boot", &ScenarioSession::Boot},         {"load", &ScenarioSession::Load},
      {"frame", &ScenarioSession::Frame},       {"wait", &ScenarioSession::Wait},
      {"step", &ScenarioSession::Step},         {"click", &ScenarioSession::Click},
      {"call", &ScenarioSession::Call},         {"set", &ScenarioSession::Set},
      {"expect", &ScenarioSession::Expect},     {"clear-log", &ScenarioSession::ClearLog},
      {"app", &ScenarioSession::App},           {"input", &ScenarioSession::Input},
      {"net", &ScenarioSession::Net},           {"contact", &ScenarioSession::Contact},
      {"settings", &ScenarioSession::Settings},
  };
}

// Members go in reverse order of declaration: contacts_ is destroyed before app_, whose engine it
// was given.
ScenarioSession::~ScenarioSession() = default;

// Counts blank lines too, so reported numbers match the file, starting at 1. A command that fails
// adds one to failed_ and ends the play; failed() is therefore the false expectations plus that
// one.
void ScenarioSession::Play(const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    ++lineNumber_;
    if (auto result = RunLine(line); !result) {
      Report("error: " + result.error());
      ++failed_;
      return;
    }
  }
}

void ScenarioSession::Report(const std::string& message) {
  // endl flushes, so the message is out before the next command runs.
  out_ << fileName_ << ":" << lineNumber_ << ": " << message << std::endl;
}

Result<void> ScenarioSession::RunLine(const std::string& line) {
  LexResult lexed = LexScenarioLine(line);
  if (lexed.error) return Failure{*lexed.error};
  // A line without tokens succeeds here, before the window is asked; a stopped window is noticed
  // at the next real command.
  if (lexed.tokens.empty()) return {};
  const std::string& name = lexed.tokens.front().text;
  // Must stay first: once the window has stopped it refuses any name, so nothing below runs. Each
  // helper gets the arguments without the command name and answers nullopt to pass the line on.
  if (auto handled = RunWindowCommand(name, {lexed.tokens.begin() + 1, lexed.tokens.end()}, out_)) return *handled;
  if (auto handled = RunAnalyticsCommand(name, {lexed.tokens.begin() + 1, lexed.tokens.end()})) return *handled;
  // Picked out ahead of RunAdsCommand because its handler needs this session's app.
  if (name == "ads" && lexed.tokens.size() == 2 && lexed.tokens[1].text == "overlay") return AdsOverlay();
  if (auto handled = RunAdsCommand(name, {lexed.tokens.begin() + 1, lexed.tokens.end()})) return *handled;
  if (auto handled = RunStoreCommand(name, {lexed.tokens.begin() + 1, lexed.tokens.end()})) return *handled;
  // For "tests/a.txt" this is "tests"; for a bare "a.txt" it is empty, which leaves web file paths
  // relative to the working directory.
  const std::filesystem::path folder = std::filesystem::path(fileName_).parent_path();
  if (auto handled = RunWebCommand(name, {lexed.tokens.begin() + 1, lexed.tokens.end()}, folder)) return *handled;
  auto command = commands_.find(name);
  if (command == commands_.end()) return Failure{"unknown command '" + name + "'"};
  const Args args(lexed.tokens.begin() + 1, lexed.tokens.end());
  return (this->*command->second)(args);
}

namespace {
// Both bounds are inclusive: 0 and 1 make a single argument optional.
Result<void> ExpectCount(const std::vector<Token>& args, size_t low, size_t high, const char* usage) {
  if (args.size() < low || args.size() > high) return Failure{std::string("usage: ") + usage};
  return {};
}
}  // namespace

void ScenarioSession::RunFrames(int count) {
  for (int i = 0; i < count; ++i) app_->engine().Frame();
}

Result<void> ScenarioSession::Boot(const Args& args) {
  if (auto ok = ExpectCount(args, 0, 1, "boot [SCENE]"); !ok) return ok;
  if (app_->booted()) return Failure{"the app is already booted"};
  // Without an argument the startup scene is booted; the word none becomes an empty scene name for
  // Boot.
  const std::string scene = args.empty() ? scenes::kStartupScene : args[0].text;
  app_->Boot(scene == "none" ? "" : scene);
  return {};
}

// Settings as the settings file gives them (TOML text), before the first
// scene reads them: addresses of the promotion backend, say.
Result<void> ScenarioSession::Settings(const Args& args) {
  if (auto ok = ExpectCount(args, 1, 1, "settings \"TOML\""); !ok) return ok;
  if (app_->booted()) return Failure{"settings must come before boot"};
  // Names the text's origin as file and line, such as "a.txt:3", where a settings file would have
  // its path.
  const std::string source = fileName_ + ":" + std::to_string(lineNumber_);
  if (engine::Settings::Instance().LoadText(args[0].text, source) != engine::SettingsLoad::Applied)
    return Failure{"the settings text is not valid TOML"};
  // Runs only after the text was applied, so the class-wide state is set from the new values.
  scenes::ApplyClassSettings();
  return {};
}

Result<void> ScenarioSession::Load(const Args& args) {
  if (auto ok = ExpectCount(args, 1, 1, "load SCENE"); !ok) return ok;
  app_->engine().scenes().LoadScene(args[0].text);
  return {};
}

Result<void> ScenarioSession::Frame(const Args& args) {
  if (auto ok = ExpectCount(args, 0, 1, "frame [N]"); !ok) return ok;
  int count = 1;
  if (!args.empty()) {
    auto n = CountArg(args[0], "frame count", 0);
    if (!n) return Failure{n.error()};
    count = n.value();
  }
  RunFrames(count);
  return {};
}

// Runs whole frames until at least the given time has passed, so it can overshoot: with 0.1 s
// frames, wait 0.25 runs three. A wait of 0 runs none.
Result<void> ScenarioSession::Wait(const Args& args) {
  if (auto ok = ExpectCount(args, 1, 1, "wait SECONDS"); !ok) return ok;
  auto seconds = NumberArg(args[0], "wait");
  if (!seconds) return Failure{seconds.error()};
  if (seconds.value() < 0) return Failure{"wait must be 0 seconds or more, not '" + args[0].text + "'"};
  auto& engine = app_->engine();
  // As long a run as `frame` allows; beyond it the wait would never end.
  if (seconds.value() / engine.frameSeconds() > static_cast<double>(kMaxCount))
    return Failure{"wait " + args[0].text + " would run more than " + std::to_string(kMaxCount) + " frames of " +
                   engine::FormatNumber(engine.frameSeconds()) + " s"};
  // Measured from the current time, since earlier lines have moved the clock. The 1e-9 absorbs
  // rounding: ten steps of 0.1 add up to 0.9999999999999999, and without it wait 1 would run an
  // eleventh frame.
  const double start = engine.time().unscaledTime;
  while (engine.time().unscaledTime - start + 1e-9 < seconds.value()) engine.Frame();
  return {};
}

Result<void> ScenarioSession::Step(const Args& args) {
  if (auto ok = ExpectCount(args, 1, 1, "step SECONDS"); !ok) return ok;
  auto seconds = NumberArg(args[0], "step");
  if (!seconds) return Failure{seconds.error()};
  // A zero step would leave Wait dividing by zero and its clock standing still.
  if (seconds.value() <= 0) return Failure{"step must be longer than 0 seconds"};
  app_->engine().SetFrameSeconds(seconds.value());
  return {};
}

// Presses the button directly, with no pointer position or hit test. Each state that would keep a
// player from pressing it is refused with its own message, so a scenario cannot click what is
// hidden or disabled.
Result<void> ScenarioSession::Click(const Args& args) {
  if (auto ok = ExpectCount(args, 1, 1, "click PATH"); !ok) return ok;
  const std::string& path = args[0].text;
  engine::GameObject* object = engine::FindByPath(path);
  if (!object) return Failure{"no object at '" + path + "'"};
  auto* button = object->GetComponent<engine::Button>();
  if (!button) return Failure{"'" + path + "' has no button"};
  if (!object->activeInHierarchy()) return Failure{"'" + path + "' is inactive"};
  if (!button->interactable || !button->enabled()) return Failure{"the button '" + path + "' is not interactable"};
  button->Click();
  return {};
}

Result<void> ScenarioSession::Call(const Args& args) {
  if (args.empty()) return Failure{"usage: call TARGET.OP [ARG...]"};
  // What follows the target goes to the operation as its arguments; a value it returns is dropped,
  // and only failure matters here.
  const Args callArgs(args.begin() + 1, args.end());
  auto result = CallTargetOperation(args[0].text, callArgs);
  if (!result) return Failure{result.error()};
  return {};
}

Result<void> ScenarioSession::Set(const Args& args) {
  // Both preference forms need exactly three arguments. With two, "set pref X" falls through to
  // SetTargetField, with pref as the target.
  if (args.size() == 3 && args[0].text == "pref") {
    auto value = engine::ParseInteger(args[2].text);
    // The range is checked before the cast to int, so 2147483648 is refused instead of wrapping to
    // a negative number. A quoted number counts as text and is refused too.
    if (!value || args[2].quoted || *value < INT32_MIN || *value > INT32_MAX)
      return Failure{"set pref takes a 32-bit integer, not '" + args[2].text + "'"};
    engine::PlayerPrefs::SetInt(args[1].text, static_cast<int>(*value));
    return {};
  }
  if (args.size() == 3 && args[0].text == "pref-string") {
    engine::PlayerPrefs::SetString(args[1].text, args[2].text);
    return {};
  }
  if (auto ok = ExpectCount(args, 2, 2, "set TARGET.FIELD VALUE"); !ok) return ok;
  return SetTargetField(args[0].text, args[1]);
}

// Splits from the end, because the expression's length varies: the last token is the literal, the
// one before it the operator, and the rest the expression. In "expect store purchases coins OP 1"
// the expression is three tokens long.
Result<void> ScenarioSession::Expect(const Args& args) {
  if (args.size() < 3) return Failure{"usage: expect EXPR OP LITERAL"};
  const Token& literal = args.back();
  const std::string& op = args[args.size() - 2].text;
  const Args expression(args.begin(), args.end() - 2);
  // An expression that cannot be evaluated, or a comparison that cannot be made, is a command
  // failure and ends the file.
  auto actual = EvaluateExpression(*app_, expression);
  if (!actual) return Failure{actual.error()};
  auto verdict = CompareToLiteral(actual.value(), op, literal);
  if (!verdict) return Failure{verdict.error()};
  if (verdict.value()) {
    ++passed_;
    return {};
  }
  // Counted here, yet the handler returns success: returning a failure would make Play count it
  // twice and stop.
  ++failed_;
  std::string shown;
  for (const auto& token : expression) shown += (shown.empty() ? "" : " ") + DescribeToken(token);
  Report("expected " + shown + " " + op + " " + DescribeToken(literal) + ", got " + actual.value().Describe());
  return {};
}

Result<void> ScenarioSession::ClearLog(const Args& args) {
  if (auto ok = ExpectCount(args, 0, 0, "clear-log"); !ok) return ok;
  app_->capture().Clear();
  return {};
}

Result<void> ScenarioSession::App(const Args& args) {
  if (args.size() != 1 || (args[0].text != "pause" && args[0].text != "resume"))
    return Failure{"usage: app pause | app resume"};
  engine::Application::SetPaused(args[0].text == "pause");
  return {};
}

Result<void> ScenarioSession::AdsOverlay() {
  InstallPlayerOverlays(app_->firstLaunch());
  return {};
}

// One driver serves the whole file, so what it keeps carries over from one input line to the next.
Result<void> ScenarioSession::Input(const Args& args) { return input_->Run(args); }

Result<void> ScenarioSession::Net(const Args& args) {
  static const std::map<std::string, engine::NetworkReachability, std::less<>> kinds = {
      {"none", engine::NetworkReachability::NotReachable},
      {"carrier", engine::NetworkReachability::ReachableViaCarrierDataNetwork},
      {"lan", engine::NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  // A wrong number of arguments gives end() as well, so it shares the usage message with an
  // unknown word.
  auto kind = args.size() == 1 ? kinds.find(args[0].text) : kinds.end();
  if (kind == kinds.end()) return Failure{"usage: net none | net carrier | net lan"};
  app_->engine().app().reachability = kind->second;
  return {};
}

Result<void> ScenarioSession::Contact(const Args& args) { return contacts_->Run(args); }

}  // namespace app
