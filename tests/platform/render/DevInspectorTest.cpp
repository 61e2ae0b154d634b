/*
 * Checks the data behind two developer panels: one that lists and edits the registered fields of a
 * selected object, and one that sums up the ads manager and the simulated ads. Small probe classes
 * are bound to the shared registry first, and the inspectors then read them through it by name.
 * Edits go back the same way, so the tests compare the returned rows with the C++ members
 * themselves. A last test holds the game's own ads configuration against the names that are really
 * bound, since those are plain strings the compiler cannot check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "ads/ADMobID.h"
#include "ads/BindAds.h"
#include "platform/ads/AdsTestSupport.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/render/DevAdsInspector.h"
#include "platform/render/DevInspector.h"

using namespace engine;

namespace {

enum class DevGear { Low = 1, High = 2 };

class DevLabel : public Component {
 public:
  std::string text;
};

// Holds the inherited part of the probe. Its shadowed field starts at 1 and the derived one at 2,
// so the value in the row tells which of the two was read.
class DevProbeBase : public Component {
 public:
  int lives = 3;
  int shadowed = 1;
};

// One field of every kind the registry offers, on a base with fields of its own.
class DevProbe : public DevProbeBase {
 public:
  bool flag = true;
  int count = 4;
  float speed = 0.5f;
  std::string label = "courier";
  DevGear gear = DevGear::Low;
  Vector3 target{1, 2, 3};
  Ref<GameObject> home;
  Ref<DevLabel> sign;
  std::vector<int> scores{7, 8};
  std::string journal = "fixed";
  int shadowed = 2;

  // Belongs to the class and so outlives each test's objects; the fixture sets it back to 5
  // because the edit test changes it to 11.
  static int deliveries;
};
int DevProbe::deliveries = 5;

void BindProbeTypes() {
  BindEngineTypes();
  auto& registry = Registry::Instance();
  registry.Enum<DevGear>("DevGear", {{"Low", DevGear::Low}, {"High", DevGear::High}});
  registry.Class<DevLabel>("DevLabel", [](ClassBinder<DevLabel>& b) { b.Field("text", &DevLabel::text); });
  registry.Class<DevProbeBase>("DevProbeBase", [](ClassBinder<DevProbeBase>& b) {
    b.Field("lives", &DevProbeBase::lives);
    b.Field("shadowed", &DevProbeBase::shadowed);
  });
  // Naming DevProbeBase as the second type argument ties the probe to its base, which is how lives
  // can be listed and edited on a DevProbe. The order of the bindings below is the order the rows
  // are expected in.
  registry.Class<DevProbe, DevProbeBase>("DevProbe", [](ClassBinder<DevProbe>& b) {
    b.Field("flag", &DevProbe::flag);
    b.Field("count", &DevProbe::count);
    b.Field("speed", &DevProbe::speed);
    b.Field("label", &DevProbe::label);
    b.Field("gear", &DevProbe::gear);
    b.Field("target", &DevProbe::target);
    b.Field("home", &DevProbe::home);
    b.Field("sign", &DevProbe::sign);
    b.Field("scores", &DevProbe::scores);
    // The C++ member is an ordinary writable string; this access flag alone makes its row
    // uneditable and its edit refused.
    b.Field("journal", &DevProbe::journal, Access::ReadOnly);
    b.Field("shadowed", &DevProbe::shadowed);
    // A getter that throws stands for a property that cannot be read, so the tests can check that
    // one bad row does not stop the others from being listed.
    b.Property("broken", [](DevProbe&) -> int { throw std::runtime_error("no reading"); });
    b.StaticField("deliveries", &DevProbe::deliveries);
  });
}

// Returns null when no row has the name. The pointer points into the given vector, so with a
// temporary list it may be used only within the same expression.
const DevField* FindField(const std::vector<DevField>& fields, std::string_view name) {
  auto found = std::find_if(fields.begin(), fields.end(), [&](const DevField& f) { return f.name == name; });
  return found == fields.end() ? nullptr : &*found;
}

std::vector<std::string> Names(const std::vector<DevField>& fields) {
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field.name);
  return names;
}

class DevInspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The types must be registered before the probe is created and inspected, since the rows come
    // from the registry.
    BindProbeTypes();
    object = GameObject::Create("Courier");
    probe = object->AddComponent<DevProbe>();
    label = object->AddComponent<DevLabel>();
    // Home refers to a second object and sign to a label on the probe's own object, so the rows
    // can show both forms of reference text: object "Depot" and DevLabel on "Courier".
    probe->home = GameObject::Create("Depot");
    probe->sign = label;
    DevProbe::deliveries = 5;
  }

  Engine engine;
  GameObject* object = nullptr;
  DevProbe* probe = nullptr;
  DevLabel* label = nullptr;
};

TEST_F(DevInspectorTest, RowsShowEveryFieldKindOwnFieldsFirst) {
  const auto fields = DevInspector::InstanceFields(*probe);
  // Own fields in binding order, then the base's (shadowed once, as the
  // derived one), then the engine's component members.
  const std::vector<std::string> expected = {"flag",       "count",    "speed", "label",   "gear",
                                             "target",     "home",     "sign",  "scores",  "journal",
                                             "shadowed",   "broken",   "lives", "enabled", "isActiveAndEnabled",
                                             "gameObject", "transform"};
  // Compares the entire list, so an extra, missing or reordered row fails. Twelve own rows come
  // first, then lives from the base, then four from the engine's component, 17 in all.
  EXPECT_EQ(Names(fields), expected);

  struct Case {
    const char* name;
    const char* type;
    const char* text;
    bool editable;
  };
  const Case cases[] = {
      {"flag", "bool", "true", true},
      {"count", "int", "4", true},
      {"speed", "float", "0.5", true},
      {"label", "string", "courier", true},
      {"gear", "DevGear", "Low", true},
      {"target", "Vector3", "(1, 2, 3)", false},
      {"home", "GameObject", "object \"Depot\"", false},
      {"sign", "DevLabel", "DevLabel on \"Courier\"", false},
      {"scores", "array of int", "2 items", false},
      {"journal", "string", "fixed", false},  // read-only
      {"shadowed", "int", "2", true},
      {"lives", "int", "3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DevField* field = FindField(fields, c.name);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->type, c.type);
    EXPECT_EQ(field->text, c.text);
    EXPECT_EQ(field->editable, c.editable);
    EXPECT_FALSE(field->isStatic);
  }
  // The owner is the class that declares the field, not the class of the inspected object.
  EXPECT_EQ(FindField(fields, "lives")->owner, "DevProbeBase");
  EXPECT_EQ(FindField(fields, "gear")->enumType, Registry::Instance().FindEnum<DevGear>());
  EXPECT_EQ(FindField(fields, "scores")->ElementTexts(), (std::vector<std::string>{"7", "8"}));

  const DevField* broken = FindField(fields, "broken");
  // The exception from the getter must end up as the row's text, marked as failed and closed to
  // edits, instead of leaving InstanceFields.
  EXPECT_TRUE(broken->readFailed);
  EXPECT_NE(broken->text.find("no reading"), std::string::npos);
  EXPECT_FALSE(broken->editable);
  EXPECT_EQ(FindField(fields, "deliveries"), nullptr);  // class-wide, listed with the class
}

TEST_F(DevInspectorTest, TheSelectionListsComponentsAndTheirClassWideFields) {
  DevInspector inspector;
  EXPECT_TRUE(inspector.SelectedComponents().empty());
  inspector.Select(object);

  const auto components = inspector.SelectedComponents();
  ASSERT_EQ(components.size(), 3u);  // the transform, the probe, the label
  EXPECT_EQ(components[1].className, "DevProbe");
  EXPECT_EQ(components[1].component.get(), probe);
  EXPECT_EQ(components[2].className, "DevLabel");
  EXPECT_EQ(Names(components[2].fields).front(), "text");
  EXPECT_EQ(FindField(inspector.SelectedObjectFields(), "name")->text, "Courier");

  const auto classes = inspector.SelectedClasses();
  // The object has three components, but only DevProbe binds a static field; a class without any
  // gets no entry.
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0].className, "DevProbe");
  ASSERT_EQ(classes[0].fields.size(), 1u);
  EXPECT_EQ(classes[0].fields[0].text, "5");
  EXPECT_TRUE(classes[0].fields[0].isStatic);
  EXPECT_TRUE(classes[0].fields[0].editable);

  Destroy(object);
  // Destruction takes effect by the end of the frame, so a frame has to run before the selection
  // is checked. The inspector is not told about it and must still give null rather than a dangling
  // pointer.
  engine.Frame();
  EXPECT_EQ(inspector.selected(), nullptr);
  EXPECT_TRUE(inspector.SelectedComponents().empty());
}

TEST_F(DevInspectorTest, EditsGoThroughTheRegistrysSetters) {
  // Values arrive as text, the way a person types them, and are converted to the type of the
  // field: "7" becomes the int 7, and "High" the enum value bound under that name. The flag is
  // given as a real bool.
  EXPECT_TRUE(DevInspector::Edit(*probe, "count", Value("7")).ok());
  EXPECT_TRUE(DevInspector::Edit(*probe, "speed", Value("0.25")).ok());
  EXPECT_TRUE(DevInspector::Edit(*probe, "label", Value("new label")).ok());
  EXPECT_TRUE(DevInspector::Edit(*probe, "gear", Value("High")).ok());
  EXPECT_TRUE(DevInspector::Edit(*probe, "flag", Value(false)).ok());
  // The field is declared in the base, so the lookup has to continue past DevProbe's own bindings.
  EXPECT_TRUE(DevInspector::Edit(*probe, "lives", Value("9")).ok());
  EXPECT_EQ(probe->count, 7);
  EXPECT_FLOAT_EQ(probe->speed, 0.25f);
  EXPECT_EQ(probe->label, "new label");
  EXPECT_EQ(probe->gear, DevGear::High);
  EXPECT_FALSE(probe->flag);
  EXPECT_EQ(probe->lives, 9);
  EXPECT_EQ(FindField(DevInspector::InstanceFields(*probe), "count")->text, "7");

  // Refused edits leave the field as it was.
  EXPECT_FALSE(DevInspector::Edit(*probe, "count", Value("seven")).ok());
  EXPECT_FALSE(DevInspector::Edit(*probe, "gear", Value("Reverse")).ok());
  EXPECT_FALSE(DevInspector::Edit(*probe, "journal", Value("changed")).ok());
  EXPECT_EQ(probe->count, 7);
  EXPECT_EQ(probe->gear, DevGear::High);
  EXPECT_EQ(probe->journal, "fixed");
  // A field of the label is not the probe's, though the object has it.
  EXPECT_FALSE(DevInspector::Edit(*probe, "text", Value("sign")).ok());
  EXPECT_EQ(label->text, "");

  // Class-wide fields have no instance to go through, so the class is given by its registered
  // name.
  EXPECT_TRUE(DevInspector::EditStatic("DevProbe", "deliveries", Value("11")).ok());
  EXPECT_EQ(DevProbe::deliveries, 11);
  EXPECT_TRUE(DevInspector::EditObject(*object, "name", Value("Renamed")).ok());
  EXPECT_EQ(object->name(), "Renamed");
}

// A stand-in ads manager bound the way the game's is: class-wide statuses
// and hook sizes, flags, and the unit id operation.
class DevTestAdsManager : public Component {
 public:
  static DevGear interstitialStatus;
  static int fallbackHooks;
  bool ready = true;
  std::vector<int> handlers{1, 2, 3};
};
DevGear DevTestAdsManager::interstitialStatus = DevGear::High;
int DevTestAdsManager::fallbackHooks = 2;

// The interstitial status is bound but no bannerStatus is, which gives the ads view one slot with
// a value and one without.
void BindTestManager() {
  Registry::Instance().Class<DevTestAdsManager>("DevTestAdsManager", [](ClassBinder<DevTestAdsManager>& b) {
    b.StaticField("interstitialStatus", &DevTestAdsManager::interstitialStatus);
    b.StaticProperty("fallbackHooks", [] { return DevTestAdsManager::fallbackHooks; });
    b.Field("ready", &DevTestAdsManager::ready);
    b.Field("handlers", &DevTestAdsManager::handlers);
    // Turns a field name into a unit id: "inter" gives "dev-inter", the same id the test's
    // interstitial is created with.
    b.Op("UnitId", [](DevTestAdsManager&, std::string field) { return "dev-" + field; });
  });
}

// Every name here is a string looked up at run time. The banner slot names a status that the test
// manager does not bind, so its row must read "not bound" instead of failing.
DevAdsConfig TestConfig() {
  return {"DevTestAdsManager",
          "UnitId",
          {{"Interstitial", "interstitialStatus", {{"inter", engine::ads::AdNetwork::Primary, false}}},
           {"Banner", "bannerStatus", {{"banner", engine::ads::AdNetwork::Primary, true}}}}};
}

class DevAdsInspectorTest : public adsdk_test::AdsFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up before the extra types are bound, as an override would otherwise
    // hide its setup.
    AdsFixture::SetUp();
    BindProbeTypes();
    BindTestManager();
  }
};

TEST_F(DevAdsInspectorTest, RowsShowTheManagerAndTheSimulationWithAnAdOnScreen) {
  DevAdsInspector inspector(TestConfig());
  // With no manager in the scene the view still lists the slots, but the unit id stays empty
  // because there is no object to run UnitId on. The same inspector must find the manager once it
  // is added below.
  EXPECT_FALSE(inspector.View().manager);
  EXPECT_EQ(inspector.View().slots[0].units[0].unitId, "");

  GameObject::Create("AdsManager")->AddComponent<DevTestAdsManager>();
  engine::ads::InterstitialAd interstitial("dev-inter");
  interstitial.LoadAd(engine::ads::AdRequest::Default());
  engine::ads::BannerView banner("dev-banner", engine::ads::AdSize::Banner(), engine::ads::AdPosition::Top);
  banner.LoadAd(engine::ads::AdRequest::Default());
  // Frames are run between loading and showing because the ads load over time, and Show is meant
  // to act on an interstitial that is ready.
  Frames(40);
  interstitial.Show();
  Frames(2);

  const DevAdsView view = inspector.View();
  EXPECT_TRUE(view.manager);
  EXPECT_EQ(view.managerObject, "AdsManager");
  ASSERT_EQ(view.slots.size(), 2u);
  EXPECT_EQ(view.slots[0].status, "High");
  const DevAdUnit& inter = view.slots[0].units[0];
  EXPECT_EQ(inter.unitId, "dev-inter");
  EXPECT_EQ(inter.loads, 1);
  EXPECT_EQ(inter.shows, 1);
  // A missing status affects only its own text; the banner's unit is still matched by id and its
  // load, view and visibility are still reported.
  EXPECT_EQ(view.slots[1].status, "not bound");
  const DevAdUnit& strip = view.slots[1].units[0];
  EXPECT_EQ(strip.loads, 1);
  EXPECT_EQ(strip.views, 1);
  EXPECT_TRUE(strip.visible);

  EXPECT_EQ(view.showing, "dev-inter");
  EXPECT_EQ(view.showingNetwork, "primary");
  EXPECT_EQ(Names(view.flags), (std::vector<std::string>{"ready"}));  // the engine's "enabled" left out
  // Counts take in the size of a list as well as a plain number, the instance's handlers first and
  // then the class-wide fallbackHooks. The interstitial status is left out, as it is shown with
  // its slot.
  EXPECT_EQ(Names(view.counts), (std::vector<std::string>{"handlers", "fallbackHooks"}));
  EXPECT_EQ(view.counts[0].text, "3 items");
  EXPECT_EQ(view.counts[1].text, "2");
}

TEST_F(DevAdsInspectorTest, KeepsTheDiagnosticLogsLastLines) {
  DevAdsInspector inspector(TestConfig());
  // Goes through the general log, not the diagnostic channel, so it must not take up a place among
  // the events.
  Debug::Log("an engine line stays out");
  for (int i = 1; i <= 25; ++i)
    Logger::Instance().Write(LogLevel::Info, LogChannel::Diagnostic, "GR >> event " + std::to_string(i));
  Logger::Instance().Write(LogLevel::Error, LogChannel::Diagnostic, "load failed");
  const auto events = inspector.View().events;
  ASSERT_EQ(events.size(), DevAdsInspector::kEventLines);
  // There are 26 diagnostic lines, 25 events and one error. Events 7 to 25 are 19 lines and the
  // error makes 20, so the first six events have been dropped and the oldest kept line is event 7.
  EXPECT_EQ(events.front(), "GR >> event 7");
  // The level is put in front of an error line, while the info line above appears exactly as
  // written.
  EXPECT_EQ(events.back(), "error: load failed");
}

// A renamed member or operation would still compile and show up only as a gap in the panel, so
// this test looks up each configured name in the real bindings.
TEST(DevAdsConfigTest, TheGamesManagerBindsEveryNameTheInspectorReads) {
  ::ads::BindAdsTypes();
  const DevAdsConfig config = DevAdsConfig::Game();
  const ClassInfo* manager = Registry::Instance().FindClass(config.managerClass);
  ASSERT_NE(manager, nullptr);
  // The 1 asks for the form that takes a single argument, the name of the id field.
  EXPECT_NE(manager->FindOperation(config.unitIdOperation, 1), nullptr);
  for (const auto& slot : config.slots) {
    SCOPED_TRACE(slot.name);
    EXPECT_NE(manager->FindMember(slot.statusField), nullptr);
    for (const auto& unit : slot.units) {
      const auto& ids = ADMobID::Fields();
      // The id field must exist under exactly this name in ADMobID's list, because the unit id is
      // looked up by it.
      EXPECT_TRUE(std::any_of(ids.begin(), ids.end(), [&](const auto& id) { return id.name == unit.idField; }))
          << unit.idField;
    }
  }
}

}  // namespace
