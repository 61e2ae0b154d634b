// A small gameplay level for the spawner and the bike's contact rules: the
// spawner (before the level controller, as in the game), the controller with
// its countdown, three bikes with their trigger handlers, the city's own
// mission layouts, driving courses and customer figures, the screens the
// texts land on, and a chase camera whose bike controller holds the guide
// arrow's target. Contacts are sent by hand, one physics step per call.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "gameplay/GamePlayScript.h"
#include "gameplay/PlayerTriggerHandler.h"
#include "gameplay/SpawnHandler.h"
#include "gameplay/TimerScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/kits/ChaseCamera.h"
#include "platform/kits/MotorbikeController.h"
#include "platform/kits/TrafficManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDispatch.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ClassWideState.h"
#include "scenes/city/CustomerSite.h"
#include "scenes/city/MissionObjects.h"
#include "scenes/gameplay/CustomerTemplates.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace spawn_test {

using engine::GameObject;
using engine::Vector3;
using Sounds = TovikTools::SoundManager::SoundManager;

// Shared by the customer templates, the mission sites and the driving courses, so the figures and
// lanes in the level are built to one width.
inline constexpr float kLaneWidth = 3.0f;
inline constexpr int kBikes = 3;
inline constexpr int kMissions = 19;  // entries 1..19; entry 0 is empty
// Mission 2 is the one layout built with two customers; the others get one.
inline constexpr int kTwoCustomerMission = 2;

class TestLevel : public ::testing::Test {
 protected:
  // The statics outlive a single test, so they are cleared here before anything is built and again
  // in the destructor. The scene is only registered at this point: Build runs when Load asks for
  // it, which leaves a test time to set the knobs first.
  TestLevel() {
    scenes::ResetClassWideState();
    GamePlayScript::ResetStatics();
    engine::PlayerPrefs::Use(nullptr);
    engine::Logger::Instance().AddSink(log);
    eng.scenes().Register("Level", [this] { Build(); });
  }
  // This body runs before the members are destroyed, so the engine and its objects still exist
  // while the statics are reset.
  ~TestLevel() override {
    engine::Logger::Instance().RemoveSink(log);
    engine::PlayerPrefs::Use(nullptr);
    GamePlayScript::ResetStatics();
    scenes::ResetClassWideState();
  }

  // Builds and starts the level in the menus' mode (1 free, 2 test, 3 career, 4 mission).
  void Load(int menuMode) {
    // The mode is set before the scene loads, so the objects see it from their first frame on.
    GameConstants::currentMode = menuMode;
    eng.scenes().LoadScene("Level");
    eng.Frame();
  }
  void Run(double seconds) {
    // Assumes 60 frames a second. Adding 0.5 rounds to the nearest frame instead of cutting down:
    // 0.01 s is 0.6 frames and runs one, 0.005 s is 0.3 frames and runs none.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) eng.Frame();
  }

  // --- Knobs, set before Load ------------------------------------------------
  bool withController = true;
  int spawnPointCount = 4;
  int taxiPointCount = 3;
  std::function<void()> adjust;  // runs after the objects are made, before they wake

  // --- The level ---------------------------------------------------------------
  SpawnHandler* spawner = nullptr;
  // Stays null, as does timer, when withController is false; a test that turns the controller off
  // must not use either.
  GamePlayScript* level = nullptr;
  TimerScript* timer = nullptr;
  // Plain pointers to objects of the current scene. Build refills them, so a pointer a test kept
  // from before a second Load is not one of the new bikes.
  std::vector<GameObject*> bikes;
  GameObject* taxiPoints = nullptr;
  GameObject* templates = nullptr;
  GameObject* parking = nullptr;
  GameObject* blackout = nullptr;
  GameObject* controls = nullptr;
  GameObject* cityMap = nullptr;
  GameObject* objectiveScreen = nullptr;
  GameObject* orderScreen = nullptr;
  GameObject* failScreen = nullptr;
  GameObject* completeScreen = nullptr;
  GameObject* chaseTemplate = nullptr;
  engine::MotorbikeController* guide = nullptr;  // the chase camera's bike controller
  // The play counts compare clips by pointer, so the controller must be given this very object;
  // another clip with the same name would not be counted.
  std::shared_ptr<engine::AudioClip> endClip = std::make_shared<engine::AudioClip>("levelcomplete", 1.0);
  std::shared_ptr<engine::AudioClip> thanksClip = std::make_shared<engine::AudioClip>("thanks", 1.0);

  // Bikes are numbered from 1 and stored from 0, so Bike(1) is bikes[0]. The number is not
  // range-checked: keep it within 1 to kBikes.
  GameObject* Bike(int number) const { return bikes[static_cast<size_t>(number - 1)]; }
  PlayerTriggerHandler* Handler(int number = 1) const { return Bike(number)->GetComponent<PlayerTriggerHandler>(); }
  engine::Rigidbody* Body(int number = 1) const { return Bike(number)->GetComponent<engine::Rigidbody>(); }
  engine::Collider* BikeCollider(int number = 1) const { return Bike(number)->GetComponent<engine::Collider>(); }
  // Used as an index without a shift, because entry 0 is a null placeholder: Mission(0) gives null
  // and Mission(19) the last layout. Course works the same way for 1 to 3.
  GameObject* Mission(int number) const { return spawner->missions[static_cast<size_t>(number)].get(); }
  GameObject* Course(int number) const { return spawner->drivingTest[static_cast<size_t>(number)].get(); }
  // All bikes write to one gauge image, so this reads the same value whichever bike is parking.
  float Fill() const { return parking->GetComponent<engine::Image>()->fillAmount(); }

  // Follows the screen, panel, text nesting that Screen() makes. The fail and complete screens
  // come from Hidden() and have no children, so they can't be passed here.
  static std::string ScreenText(const GameObject* screen) {
    return screen->GetChild(0)->GetChild(0)->GetComponent<engine::Text>()->text;
  }
  // The volume (child 5) of a figure.
  static GameObject* VolumeOf(const GameObject* figure) { return figure->GetChild(scenes::kFigureVolumeChild); }

  // Physics steps of the bike inside a volume, as the world would send them.
  void Enter(GameObject* volume, int bike = 1) {
    // The volume's collider goes first and the bike's second. The contact is sent straight to the
    // dispatcher, so the bike doesn't have to stand inside the volume.
    engine::ContactDispatch::Trigger(engine::ContactPhase::Enter, *volume->GetComponent<engine::Collider>(),
                                     *BikeCollider(bike));
  }
  void Stay(GameObject* volume, int steps, int bike = 1) {
    // The step count is an upper limit. The volume is checked before each step, so when the rules
    // hide it, or a parent of it, partway through, the rest is dropped and a hidden volume gets no
    // contacts.
    for (int step = 0; step < steps && volume->activeInHierarchy(); ++step)
      engine::ContactDispatch::Trigger(engine::ContactPhase::Stay, *volume->GetComponent<engine::Collider>(),
                                       *BikeCollider(bike));
  }
  // Into the volume and on until its gauge is full.
  void Park(GameObject* volume, int bike = 1) {
    // Enter comes first, as it would in the world. The 100 steps that follow are a ceiling:
    // filling the gauge normally hides the volume and ends the loop sooner.
    Enter(volume, bike);
    Stay(volume, 100, bike);
  }
  // Makes a throwaway obstacle with the given tag and sends one solid contact from the bike's
  // side. The obstacle is destroyed only after the contact, so the handler can still read its tag.
  void Crash(const std::string& tag, int bike = 1) {
    GameObject* obstacle = GameObject::Create("Obstacle");
    obstacle->SetTag(tag);
    auto* box = obstacle->AddComponent<engine::BoxCollider>();
    engine::ContactDispatch::Solid(engine::ContactPhase::Enter, *BikeCollider(bike), *box);
    engine::Destroy(obstacle);
  }

  // The fallback of -1 tells a balance that was never stored from a stored 0. Coins falls back to
  // 0 and can't make that difference.
  static int XP() { return engine::PlayerPrefs::GetInt(PrefKeys::kTotalXP, -1); }
  static int Coins() { return engine::PlayerPrefs::GetInt(PrefKeys::kTotalCoins, 0); }
  int LogCount(const std::string& line) const { return log->CountExactly(line); }
  // Each level-failed and level-complete sequence ends with the end clip.
  int EndClipsPlayed() const { return ClipsPlayed(Sounds::soundsAudio.get(), endClip); }
  // Looks in the music table, while EndClipsPlayed looks in the sounds table; a clip played
  // through the other channel is not counted.
  int HornsPlayed() const { return ClipsPlayed(Sounds::musicAudio.get(), thanksClip); }
  // Searches the whole engine by name, not by tag. Inactive figures are included, and those
  // already marked destroyed but still in the object list are left out.
  std::vector<GameObject*> Customers() const {
    std::vector<GameObject*> found;
    for (const auto& object : eng.objects())
      if (object->name() == "Customer" && !object->IsDestroyed()) found.push_back(object.get());
    return found;
  }

  std::shared_ptr<engine::CaptureSink> log = std::make_shared<engine::CaptureSink>();
  engine::Engine eng;

 private:
  // Counts the table entries that hold this clip now. An entry that has been removed or given
  // another clip no longer counts, and a table that doesn't exist yet counts as 0.
  static int ClipsPlayed(const Sounds::AudioTable* table, const std::shared_ptr<engine::AudioClip>& clip) {
    int count = 0;
    if (table)
      for (const auto& [id, audio] : *table)
        if (audio->clip() == clip) ++count;
    return count;
  }

  // The text sits two levels down because ScreenText, and whatever writes to the screen, reaches
  // it by child index. The screen starts hidden, so a test can see it being shown.
  static GameObject* Screen(const std::string& name) {
    GameObject* screen = GameObject::Create(name);
    GameObject* panel = GameObject::Create("Panel", screen);
    GameObject::Create("Text", panel)->AddComponent<engine::Text>();
    screen->SetActive(false);
    return screen;
  }

  static GameObject* Hidden(const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->SetActive(false);
    return object;
  }

  // The order matters, since each step uses pointers set by an earlier one: the controller needs
  // the spawner, the screens are handed to the controller, and the bikes need the spawner, the
  // gauge and the buttons. The level and timer are nulled first so that a reload without a
  // controller doesn't keep old pointers.
  void Build() {
    bikes.clear();
    level = nullptr;
    timer = nullptr;
    BuildSpawner();
    if (withController) BuildController();
    BuildUi();
    for (int n = 1; n <= kBikes; ++n) bikes.push_back(BuildBike(n));
    spawner->all_Taxis.assign(bikes.begin(), bikes.end());
    BuildCamera();
    BuildTraffic();
    if (adjust) adjust();
  }

  void BuildSpawner() {
    GameObject* root = GameObject::Create("SpawnHandler");
    spawner = root->AddComponent<SpawnHandler>();
    // The points differ in place and, for the first four, in heading, so a test can tell which one
    // was used: point 2 is at x 40 and turned 180 degrees. From the fifth on, the headings repeat.
    for (int k = 0; k < spawnPointCount; ++k) {
      GameObject* point = GameObject::Create("Point " + std::to_string(k), root);
      point->transform()->SetPosition({20.0f * static_cast<float>(k), 0, 50});
      point->transform()->SetEulerAngles({0, 90.0f * static_cast<float>(k), 0});
      point->SetActive(false);
    }
    taxiPoints = GameObject::Create("TaxiPoints");
    // Counts from k + 1, so no start has a heading of 0: start 0 is at z -15 turned 45 degrees,
    // start 1 at z -30 turned 90.
    for (int k = 0; k < taxiPointCount; ++k) {
      GameObject* point = GameObject::Create("Start " + std::to_string(k), taxiPoints);
      point->transform()->SetPosition({0, 0.6f, -15.0f * static_cast<float>(k + 1)});
      point->transform()->SetEulerAngles({0, 45.0f * static_cast<float>(k + 1), 0});
    }
    spawner->taxiSpawnPoints = taxiPoints;
    templates = Hidden("Templates");
    // The figures hang below a hidden parent, so they stay out of play whatever their own active
    // flag says.
    for (GameObject* figure : scenes::BuildCustomerTemplates(templates, kLaneWidth))
      spawner->characters.push_back(figure);
    BuildMissions();
    BuildCourses();
  }

  static scenes::CustomerSite SiteAt(float x, float z) {
    return scenes::CustomerSite::AtFigure(scenes::CityPose{{x, 0, z}, 90}, kLaneWidth);
  }

  void BuildMissions() {
    GameObject* holder = GameObject::Create("Missions");
    // The empty entry keeps a mission's number equal to its index.
    spawner->missions.push_back(nullptr);
    for (int n = 1; n <= kMissions; ++n) {
      scenes::MissionLayout layout;
      layout.start = scenes::CityPose{{100.0f + n, 0, 7.0f * n}, 180};
      const int customers = n == kTwoCustomerMission ? 2 : 1;
      // Rows are 10 apart in z and customers 30 apart in x, so no two sites coincide. Mission 2
      // gets the pairs (200, 20) to (300, 20) and (230, 20) to (330, 20).
      for (int k = 0; k < customers; ++k)
        layout.customers.push_back({SiteAt(200.0f + 30 * k, 10.0f * n), SiteAt(300.0f + 30 * k, 10.0f * n)});
      layout.returnTarget = {0, 0, 5};
      GameObject* mission = scenes::BuildMissionLayout(holder, n, layout);
      // The animators are added after the layout is built, and only to children tagged as
      // customers or reach points; other children get none.
      for (GameObject* figure : mission->children())
        if (figure->CompareTag("Customer") || figure->CompareTag("ReachPoint"))
          figure->AddComponent<engine::Animator>();
      spawner->missions.push_back(mission);
    }
  }

  void BuildCourses() {
    GameObject* holder = GameObject::Create("Courses");
    spawner->drivingTest.push_back(nullptr);
    // Each course runs along z on its own x, 100 apart: course 2 goes from (-200, 3) to (-200,
    // 60), with its hurdle 3 to the side at x -197 and its finish box around the last point.
    for (int n = 1; n <= 3; ++n) {
      scenes::DrivingTestLayout test;
      test.start = scenes::CityPose{{-100.0f * n, 0, 3}, 270};
      test.course = {{-100.0f * n, 0, 3}, {-100.0f * n, 0, 60}};
      test.laneWidth = kLaneWidth;
      test.hurdles = {scenes::CityBox{{-100.0f * n + 3, 1, 30}, {1, 2, 1}}};
      test.finishPose = scenes::CityPose{{-100.0f * n, 0, 60}, 0};
      test.finish = scenes::CityBox{{-100.0f * n, 1.5f, 60}, {kLaneWidth, 3, 6}};
      spawner->drivingTest.push_back(scenes::BuildDrivingTest(holder, n, test));
    }
  }

  void BuildController() {
    GameObject* object = GameObject::Create("GamePlay");
    level = object->AddComponent<GamePlayScript>();
    // The countdown sits on the same object as the controller.
    timer = object->AddComponent<TimerScript>();
    level->spawnhandler = spawner;
    level->levelcompleteSound = endClip;
  }

  void BuildUi() {
    parking = Hidden("Parking");
    parking->AddComponent<engine::Image>()->SetFillAmount(0);
    blackout = Hidden("Blackout");
    blackout->AddComponent<engine::Image>();
    controls = GameObject::Create("Controls");
    cityMap = GameObject::Create("CityMap");
    objectiveScreen = Screen("Objective");
    orderScreen = Screen("StartObjective");
    failScreen = Hidden("LevelFailed");
    completeScreen = Hidden("LevelComplete");
    // Without a controller the screens still exist and can be read, but nothing is wired to them.
    if (!level) return;
    level->objectiveScreen = objectiveScreen;
    level->StartObjectiveScreen = orderScreen;
    level->levelfailScreen = failScreen;
    level->levelcompleteScreen = completeScreen;
  }

  // A bike as the garage builds it, as far as the rules look: tagged
  // "Player", a body and a solid box, child 0 the model with its 15 parts
  // (12 to 14 hidden).
  GameObject* BuildBike(int number) {
    GameObject* bike = GameObject::Create("Bike " + std::to_string(number));
    bike->SetTag("Player");
    bike->AddComponent<engine::Rigidbody>()->drag = 0.05f;
    bike->AddComponent<engine::BoxCollider>();
    GameObject* model = GameObject::Create("Model", bike);
    for (int part = 0; part < 15; ++part)
      GameObject::Create("Part " + std::to_string(part), model)->SetActive(part < 12);
    auto* rules = bike->AddComponent<PlayerTriggerHandler>();
    rules->spawnScript = spawner;
    // The three bikes share one gauge and one blackout image, so what one handler does to them
    // shows for the others too.
    rules->parkingImg = parking->GetComponent<engine::Image>();
    rules->blackoutImg = blackout->GetComponent<engine::Image>();
    rules->Driver_Thankining = thanksClip;
    // A mix of parts that start shown (4 and 11) and hidden (13 and 14), so a test can see a
    // change in either direction. Part 12 is hidden but not listed.
    for (int part : {4, 11, 13, 14}) rules->bikeinternal.push_back(model->GetChild(part));
    rules->ControlBtns = controls;
    rules->citymap = cityMap;
    return bike;
  }

  void BuildCamera() {
    GameObject* brain = GameObject::Create("GuideBrain");
    guide = brain->AddComponent<engine::MotorbikeController>();
    // Disabled because it serves as a holder for the guide target here, not as a bike that drives.
    guide->SetEnabled(false);
    GameObject::Create("BikeCamera")->AddComponent<engine::ChaseCamera>()->bikeScript = guide;
  }

  void BuildTraffic() {
    GameObject* object = GameObject::Create("Traffic");
    auto* traffic = object->AddComponent<engine::TrafficManager>();
    traffic->SetEnabled(false);
    // Reads the mode when it is called, not when it is set up, so a mode changed during a test
    // counts at once.
    traffic->freeRideQuery = [] { return GameConstants::currentMode == 1; };  // as the scene wires it
    GameObject* holder = Hidden("ChaseTemplates");
    chaseTemplate = GameObject::Create("Police", holder);
    traffic->chaseVehicleTemplates.push_back(chaseTemplate);
  }
};

}  // namespace spawn_test
