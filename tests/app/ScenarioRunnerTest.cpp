/*
 * Plays short scenario scripts through ScenarioRunner and compares the report and the exit code.
 * Play binds the fixture classes, resets their statics, writes the script to a temporary file,
 * registers the fixture scene and runs the file, so a test can be just a script and its expected
 * output. BuildFixtureScene gives the scripts two counters, a working and a locked button, a
 * player and a trigger volume to act on. The fresh-run test drives the runner itself with two
 * files, and the lexer test needs neither runner nor scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/ScenarioLexer.h"
#include "app/ScenarioRunner.h"
#include "app/TempDirectory.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"

namespace {

using app::LexScenarioLine;

// The fixture scene's one component: a counter the scenarios poke at.
class FixtureCounter : public engine::Component {
 public:
  int count = 0;
  float speed = 0.5f;
  std::string label = "ready";
  // Enter and stay both add to this one count, so one enter and three stay steps make 4.
  int triggers = 0;
  int collisions = 0;
  int keyFrames = 0;  // frames with W held
  int fingers = 0;    // touches on the screen at the last frame
  // Class-wide, so it outlives a scene and a run; Play sets it back to 0 before each script.
  static int created;

  void Awake() override { ++created; }
  void Add(int amount) { count += amount; }
  int Doubled() const { return count * 2; }
  void Update() override {
    if (engine::Input::GetKey(engine::KeyCode::W)) ++keyFrames;
    fingers = engine::Input::touchCount();
  }
  void Freeze() { engine::Time::SetTimeScale(0.00001f); }  // as the pause screen does
  void OnTriggerEnter(engine::Collider&) override { ++triggers; }
  void OnTriggerStay(engine::Collider&) override { ++triggers; }
  void OnCollisionEnter(const engine::Collision&) override { ++collisions; }
};
int FixtureCounter::created = 0;

// A plain class: only class-wide members, reachable before boot.
struct FixtureTally {
  static int total;
  static void Bump(int by) { total += by; }
};
int FixtureTally::total = 0;

// Runs again for each script in the same process, registering the same names each time. Scripts
// reach only what is bound here: a member left out ends the file with an error, as "nothing" does
// in the error cases.
void BindFixture() {
  engine::Registry::Instance().Class<FixtureTally>("FixtureTally", [](auto& b) {
    b.StaticField("total", &FixtureTally::total);
    b.StaticOp("Bump", &FixtureTally::Bump);
  });
  engine::Registry::Instance().Class<FixtureCounter>("FixtureCounter", [](auto& b) {
    b.Field("count", &FixtureCounter::count);
    b.Field("speed", &FixtureCounter::speed);
    b.Field("label", &FixtureCounter::label);
    b.Field("triggers", &FixtureCounter::triggers);
    b.Field("collisions", &FixtureCounter::collisions);
    b.Field("keyFrames", &FixtureCounter::keyFrames);
    b.Field("fingers", &FixtureCounter::fingers);
    b.Op("Add", &FixtureCounter::Add);
    b.Op("Doubled", &FixtureCounter::Doubled);
    b.Op("Freeze", &FixtureCounter::Freeze);
    b.StaticField("created", &FixtureCounter::created);
  });
}

// Creation order matters to the scripts. The counter on "Counter" comes first and answers to plain
// FixtureCounter, while the one on the trigger volume comes second and answers to
// FixtureCounter#2. Swapping them would break the count and trigger expectations.
void BuildFixtureScene() {
  auto* counterObject = engine::GameObject::Create("Counter");
  auto* counter = counterObject->AddComponent<FixtureCounter>();
  auto* canvas = engine::CreateUiObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::CreateUiObject("Label", canvas)->AddComponent<engine::Text>()->text = "Hello";
  auto* button = engine::CreateUiObject("Plus", canvas)->AddComponent<engine::Button>();
  // The click is bound by operation name with its argument as text, so it goes through the "Add"
  // binding above; two clicks bring count from 0 to 10.
  button->onClick.AddBinding(counter, "Add", {"5"});
  auto* locked = engine::CreateUiObject("Locked", canvas)->AddComponent<engine::Button>();
  locked->interactable = false;
  auto* player = engine::GameObject::Create("Bike");
  player->SetTag("Player");
  player->AddComponent<engine::Collider>();
  auto* volume = engine::GameObject::Create("Stop");
  // The object is named "Stop" but tagged "ReachPoint", and the scripts' contact commands find it
  // by the tag.
  volume->SetTag("ReachPoint");
  volume->AddComponent<engine::Collider>()->isTrigger = true;
  volume->AddComponent<FixtureCounter>();
}

struct RunOutcome {
  int exitCode;
  std::string output;
};

// Runs one script as the file case.play and returns the exit code with the report. The statics are
// reset first because they would otherwise carry over from an earlier script in this process.
RunOutcome Play(const std::string& script) {
  BindFixture();
  FixtureCounter::created = 0;
  FixtureTally::total = 0;
  app::TempDirectory dir("crust-runner-test");
  const auto file = dir.path() / "case.play";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the runner opens it.
  std::ofstream(file) << script;
  std::ostringstream out;
  app::ScenarioOptions options;
  options.extraScenes = [](engine::SceneManager& scenes) { scenes.Register("Fixture", BuildFixtureScene); };
  app::ScenarioRunner runner(out, options);
  const int code = runner.Run({file});
  // Report lines name the file; drop the temporary folder from them.
  std::string text = out.str();
  // Ends because the replacement, a bare file name, does not contain the full path being searched
  // for.
  for (size_t at; (at = text.find(file.string())) != std::string::npos;)
    text.replace(at, file.string().size(), "case.play");
  return {code, text};
}

TEST(ScenarioRunnerTest, PassingScenarioDrivesTheFixtureScene) {
  const auto outcome = Play(R"(# set-up before boot works on class-wide state and saved progress
set pref Total_Coins 999
expect pref Total_Coins == 999
boot Fixture
expect scene == "Fixture"
expect FixtureCounter.created == 2
click /Canvas/Plus
click /Canvas/Plus
expect FixtureCounter.count == 10
call FixtureCounter.Add 3
expect FixtureCounter.Doubled() == 26
expect FixtureCounter#2.count == 0
set FixtureCounter.speed 0.1
expect FixtureCounter.speed == 0.1
expect FixtureCounter.label.length == 5
expect FixtureCounter.label != "busy"
contact ReachPoint enter
contact ReachPoint stay 3
expect FixtureCounter#2.triggers == 4
contact Wall solid
expect FixtureCounter.collisions == 0
step 0.5
frame 2
expect realtime >= 1.0
wait 1.5
expect realtime >= 2.5
expect FixtureCounter.parent == none
expect Text.text == "Hello"
expect Text.parent.name == "Canvas"
input touch 960 540
expect FixtureCounter.count == 13
frame
expect FixtureCounter.count == 18
expect FixtureCounter.name == "Counter"
)");
  // The script holds nineteen expectations; commands that succeed add no line to the report. Count
  // runs 10 after two clicks, 13 after the call, and stays 13 right after the touch, since the
  // press only reaches the button in the next frame, which makes it 18.
  EXPECT_EQ(outcome.output, "19 passed, 0 failed\n");
  EXPECT_EQ(outcome.exitCode, 0);
}

TEST(ScenarioRunnerTest, FailedExpectationsAreReportedAndTheRunFails) {
  const auto outcome = Play(R"(boot Fixture
expect FixtureCounter.count == 1
expect FixtureCounter.label == "busy"
expect FixtureCounter.count == 0
)");
  EXPECT_EQ(outcome.output,
            "case.play:2: expected FixtureCounter.count == 1, got 0\n"
            "case.play:3: expected FixtureCounter.label == \"busy\", got \"ready\"\n"
            "1 passed, 2 failed\n");
  EXPECT_EQ(outcome.exitCode, 1);
}

TEST(ScenarioRunnerTest, ACommandThatCannotRunEndsTheFileAsOneFailure) {
  struct Case {
    const char* line;
    const char* reason;
  };
  // An empty reason means the exact wording is not checked, only that the line fails as an error.
  // The large counts probe narrowing: 4294967297 is 2^32 + 1 and would become 1 in 32 bits. For
  // wait, 1e300 is still a valid double and is refused for its number of frames, while 1e400
  // overflows a double and is refused as no number.
  const Case cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"expect Nobody.count == 1", "unknown type 'Nobody'"},
      {"click /Canvas/Missing", "no object at '/Canvas/Missing'"},
      {"click /Canvas/Locked", "the button '/Canvas/Locked' is not interactable"},
      {"call FixtureCounter.Add \"lots\"", ""},
      {"frame -1", "frame count must be a whole number >= 0, not '-1'"},
      {"expect FixtureCounter.nothing == 1", ""},
      {"contact Nowhere enter", "no active trigger volume 'Nowhere' (by tag or component type)"},
      // Counts fit the frame counter: no silent wrap, no endless run.
      {"frame 4294967297", "frame count must be at most 2147483647, not '4294967297'"},
      {"frame 2147483648", "frame count must be at most 2147483647, not '2147483648'"},
      {"frame 99999999999999999999", "frame count must be at most 2147483647, not '99999999999999999999'"},
      {"frame 1.5", "frame count must be a whole number >= 0, not '1.5'"},
      {"contact ReachPoint stay 4294967297", "stay step count must be at most 2147483647, not '4294967297'"},
      {"contact ReachPoint stay 0", "stay step count must be a whole number >= 1, not '0'"},
      {"contact ReachPoint stay -3", "stay step count must be a whole number >= 1, not '-3'"},
      {"wait -1", "wait must be 0 seconds or more, not '-1'"},
      {"wait 1e300", "wait 1e300 would run more than 2147483647 frames of 0.016666666666666666 s"},
      {"wait nan", "wait must be a number, not 'nan'"},
      {"wait 1e400", "wait must be a number, not '1e400'"},
      {"step inf", "step must be a number, not 'inf'"},
      {"step -0.5", "step must be longer than 0 seconds"},
      {"input key Nope", "unknown key 'Nope' (e.g. UpArrow, W, Space, Escape, Alpha1)"},
      {"input key-down None", "unknown key 'None' (e.g. UpArrow, W, Space, Escape, Alpha1)"},
      {"input touch-up 1 2", "no finger is held at 1 2"},
      {"input touch 1e300 0", "touch x is out of range: '1e300'"},
      {"input hold 1 2", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const auto outcome = Play(std::string("boot Fixture\n") + c.line + "\nexpect FixtureCounter.count == 0\n");
    const std::string prefix = "case.play:2: error: ";
    // Searching backwards from position 0 can only match at the very start, so this is a
    // starts-with check.
    ASSERT_EQ(outcome.output.rfind(prefix, 0), 0u) << outcome.output;
    if (*c.reason) {
      EXPECT_EQ(outcome.output, prefix + c.reason + "\n0 passed, 1 failed\n");
    }
    EXPECT_NE(outcome.output.find("0 passed, 1 failed"), std::string::npos) << "the file ends at the error";
    EXPECT_EQ(outcome.exitCode, 1);
  }
}

TEST(ScenarioRunnerTest, KeysAndFingersStayDownUntilLetGo) {
  const auto outcome = Play(R"(boot Fixture
input key-down W
frame 3
expect FixtureCounter.keyFrames == 3
input key-up W
frame 2
expect FixtureCounter.keyFrames == 3
input key W
frame 2
expect FixtureCounter.keyFrames == 4
input touch-down 100 100
input touch-down 300 100
frame 3
expect FixtureCounter.fingers == 2
input touch-up 100 100
frame 2
expect FixtureCounter.fingers == 1
input touch-up 300 100
frame 2
expect FixtureCounter.fingers == 0
)");
  // A held key counts in each of its 3 frames and the 2 frames after key-up add nothing. "input
  // key" is a press of a single frame, so 2 more frames bring the count only from 3 to 4. Fingers
  // are told apart by their point: letting go at 100 100 leaves the one at 300 100 down.
  EXPECT_EQ(outcome.output, "6 passed, 0 failed\n");
}

TEST(ScenarioRunnerTest, ScreenPointsSayWhereAnObjectShows) {
  // The fixture's canvas covers the whole 1920 x 1080 screen; a child laid
  // out nowhere in particular sits in its parent's middle.
  const auto outcome = Play(R"(boot Fixture
expect screen-x /Canvas/Plus == 960
expect screen-y /Canvas/Plus == 540
input touch 960 540
frame
expect FixtureCounter.count == 5
)");
  // The point is half of 1920 by 1080. Plus and Locked both sit there, and the count of 5 shows
  // that the touch clicked Plus once.
  EXPECT_EQ(outcome.output, "3 passed, 0 failed\n");
}

TEST(ScenarioRunnerTest, ContactStepsThatNeverComeEndInAnError) {
  // Paused, 90 steps would take about ten million frames: a frame budget ends it.
  const auto outcome = Play("boot Fixture\ncall FixtureCounter.Freeze\nframe\ncontact ReachPoint stay 90\n");
  EXPECT_EQ(outcome.output,
            "case.play:4: error: 90 physics steps did not come within 55000 frames (time scale 0.000010)\n"
            "0 passed, 1 failed\n");
}

TEST(ScenarioRunnerTest, StaticOperationsAreCalledLikeInstanceOnes) {
  const auto outcome = Play(R"(call FixtureTally.Bump 4
call FixtureTally.Bump() 3
expect FixtureTally.total == 7
call ADsShower.ShowBanner
call Admob_LogHelper.LogGAEvent "Hello"
expect log "Hello" == 1
boot Fixture
call FixtureTally.Bump 1
expect FixtureTally.total == 8
)");
  // Parentheses after the operation name are optional, so 4 and 3 add up to 7 before any scene
  // exists. Boot leaves class-wide state alone, which is why one more Bump gives 8.
  EXPECT_EQ(outcome.output, "3 passed, 0 failed\n");
}

TEST(ScenarioRunnerTest, GettersReadAsPropertiesOfTheClassAndOfAnInstance) {
  // The app-open component's ad is filled 0.5 s after the start-up request.
  const auto outcome = Play(R"(expect AppOpenAdManager.Instance == none
boot none
expect AppOpenAdManager.Instance.name == "AppOpenAdManager"
expect AppOpenAdManager.IsAdAvailable == false
wait 0.6
expect AppOpenAdManager.IsAdAvailable == true
expect AppOpenAdManager#1.IsAdAvailable == true
expect AppOpenAdManager.Instance.IsAdAvailable == true
expect AppOpenAdManager.IsAdAvailable() == true
)");
  // Before boot there is no instance, so the property reads as none. The ad is not ready right
  // after boot, and waiting 0.6 s passes the 0.5 s it needs. The last four expectations read one
  // getter through the class, a numbered instance, the Instance property and call syntax.
  EXPECT_EQ(outcome.output, "7 passed, 0 failed\n");
}

// Both files go to a single Run call, so the reset between them must come from the runner. The
// first leaves a preference at 5 and a static at 4; the second must find 0 and 1 again.
TEST(ScenarioRunnerTest, EachFileIsAFreshAppRun) {
  BindFixture();
  app::TempDirectory dir("crust-runner-fresh");
  std::ofstream(dir.path() / "one.play") << "set pref Total_Coins 5\nset GameConstants.currentMode 4\n";
  std::ofstream(dir.path() / "two.play") << "expect pref Total_Coins == 0\nexpect GameConstants.currentMode == 1\n";
  std::ostringstream out;
  app::ScenarioRunner runner(out, {});
  EXPECT_EQ(runner.Run({dir.path() / "one.play", dir.path() / "two.play"}), 0);
  EXPECT_EQ(out.str(), "2 passed, 0 failed\n");
}

struct LexCase {
  const char* line;
  std::vector<std::string> tokens;
};

TEST(ScenarioLexerTest, TokensQuotesAndComments) {
  const LexCase cases[] = {
      {"expect pref Total_XP == 60", {"expect", "pref", "Total_XP", "==", "60"}},
      {"  frame   3  # three frames", {"frame", "3"}},
      {"# only a comment", {}},
      {R"(expect line "Sorry Insufficient Coins" == 1)", {"expect", "line", "Sorry Insufficient Coins", "==", "1"}},
      {R"(set pref-string K "say \"hi\" \\ # not a comment")",
       {"set", "pref-string", "K", R"(say "hi" \ # not a comment)"}},
      {"expect GamePlayScript#2.timeVal > 0", {"expect", "GamePlayScript#2.timeVal", ">", "0"}},
  };
  for (const auto& c : cases) {
    const auto lexed = LexScenarioLine(c.line);
    ASSERT_FALSE(lexed.error) << c.line;
    std::vector<std::string> texts;
    for (const auto& t : lexed.tokens) texts.push_back(t.text);
    EXPECT_EQ(texts, c.tokens) << c.line;
  }
  // A quote left open is an error, not a token that runs to the end of the line.
  EXPECT_TRUE(LexScenarioLine(R"(expect x == "open)").error);
}

}  // namespace
