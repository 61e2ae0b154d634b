/*
 * Holds the game's global state: store links, coins, mode and counters, and the text and time
 * tables. Starting values live in constants and Initial functions, which feed both the static
 * definitions and Reset(), so the two cannot drift apart. ApplySettings() overwrites only the
 * links, from the settings; Reset() puts every static back to its built-in value, links included.
 * After a Reset() the configured links are therefore gone until ApplySettings() runs again.
 */
#include "state/GameConstants.h"

#include "platform/engine/Settings.h"

namespace {

// These keys are used twice, to declare a setting and to read it back, so a shared constant keeps
// both sides equal.
constexpr const char* kPackageNameSetting = "links.package_name";
constexpr const char* kGameNameSetting = "links.game_name";
constexpr const char* kMoreAppsSetting = "links.more_apps";
constexpr const char* kPrivacyPolicySetting = "links.privacy_policy";
constexpr const char* kStoreAddressSetting = "links.store_address";
constexpr const char* kDefaultStoreAddress = "https://play.google.com";

constexpr int kInitialCurrentSpawnPoint = 0;
constexpr int kInitialCurrentMode = 1;  // free mode
// Starts at 1, not 0, both at program start and after Reset().
constexpr int kInitialWatchVideoAdCount = 1;

// Plain joining with no checks: the path starts with a slash, so the store address must not end
// with one. Package "abc" gives an address ending in "?id=abc"; an empty package leaves it ending
// in "?id=".
std::string RateUsAddress(const std::string& storeAddress, const std::string& packageName) {
  return storeAddress + "/store/apps/details?id=" + packageName;
}

// Like the other Initial functions, this returns a fresh vector on each call. Code that changes
// the public table therefore cannot alter what Reset() restores.
std::vector<std::string> InitialMaleNames() {
  return {"Steve", "John", "Joseph", "Dave", "Emmanuel", "Stephen", "Josh", "Ajay"};
}

std::vector<std::string> InitialFemaleNames() {
  return {"Michelle", "Celine", "Sarah", "Lourene", "Aprin", "Ravelle", "Alea"};
}

std::vector<std::string> InitialPlacesNames() {
  return {"Street No# 6",    "Bank Square Street 12",   "Neo Street 7",
          "New Mall Street", "New Outer Park Street 4", "Uptown Alley"};
}

// One of these, with a full stop added, after each delivery in free and career mode.
std::vector<std::string> InitialCompleteTour() {
  return {"ThankYou! Mate. That was an awesome trip.", "Wow! You are an amazing Driver in Town.",
          "Awesome! Thankyou for the tour.",           "That was a nice drive.",
          "Mate! That was a very good tour.",          "Mate! Thanks for the Ride"};
}

std::vector<std::string> InitialDrivingtestObjective() {
  // Three texts in rising order of difficulty: beginner, advanced, pro. Keep the order when
  // editing them.
  return {"Beginner TEST! Drive Carefully without Colliding anywhere.",
          "Advance TEST!Drive Carefully without Colliding anywhere.",
          "Pro TEST!Drive Carefully without Colliding anywhere."};
}

// One line every 4 seconds at the start of every mission.
std::vector<std::string> InitialConversation() {
  // The entries form one dialogue, so their order matters: each answer follows the question before
  // it.
  return {"Calling to PizzaShop....",
          "Delivery Boy: Good Evening From Rorar Ududa, How i can Serve You.",
          "Cutomer: I Want A Big Large Pizza Please, With Chicken And Cheese.",
          "Delivery Boy: Its Ok AnyThink else?",
          "Cutomer: No i Want Just This Order Please.",
          "Delivery Boy: Ok Great So That Big Pizza With Chicken And Chees.",
          "Cutomer: Yes That's Right But What is Price of Pizza.",
          "Delivery Boy: That is 20$ Send Me Your Address Please.",
          "Cutomer: Ok I Will Send",
          "Pizza Restuarant: Ok Thank You For Your Order Good Bye.",
          "Cutomer: Good Bye."};
}

// The game's vocabulary, though no screen shows these three tables.
std::vector<std::string> InitialPassengernames() {
  // The names also occur in the male and female tables, but these are separate literals: a change
  // there does not reach this text.
  return {"Steve , Joseph & Celine", "Dave , Ajay & Alea", "Aprin , Emmanuel & Josh"};
}

std::vector<std::string> InitialStartTask() { return {"Go & Deliver Pizza To The Person Who Order"}; }

std::vector<std::string> InitialMissionsObjective() {
  // The second and third entries are the same on purpose of position: each entry keeps its own
  // place in the list of five.
  return {"Hey! Pick and Drop a Customer waiting. Hurry Up!", "Today's Misson! Pick and Drop 2 Customers.",
          "Today's Misson! Pick and Drop 2 Customers.", "Give Pick and Drop to 3 Customers.",
          "Final Mission! Provide Pick n Drop to 4 Customers. Thankyou."};
}

// 21 values between 100 and 220. They are not sorted (the fifth is 220, the sixth 180), so an
// insertion in the middle shifts every later value to another index.
std::vector<float> InitialMissionsTime() {
  return {100, 120, 140, 160, 220, 180, 210, 200, 190, 205, 195, 220, 180, 190, 210, 165, 180, 190, 210, 170, 220};
}

}  // namespace

// The four plain links start empty and stay so until ApplySettings() fills them.
std::string GameConstants::_PackageName;
std::string GameConstants::_GameName;
std::string GameConstants::_MoreApps;
std::string GameConstants::_PrivacyPolicy;
// Unlike the other links this one is never empty: it begins with the default store address and no
// package name.
std::string GameConstants::_RateUs = RateUsAddress(kDefaultStoreAddress, "");

int GameConstants::_TotalCoins = 0;
bool GameConstants::islovincall = false;
int GameConstants::currentSpawnPoint = kInitialCurrentSpawnPoint;
int GameConstants::currentMode = kInitialCurrentMode;
int GameConstants::watchVideoAdCount = kInitialWatchVideoAdCount;
bool GameConstants::pickpassenger = false;

// The tables are filled during static initialisation. C++ gives no fixed order for that across
// source files, so static initialisers elsewhere must not read them.
std::vector<std::string> GameConstants::maleNames = InitialMaleNames();
std::vector<std::string> GameConstants::femaleNames = InitialFemaleNames();
std::vector<std::string> GameConstants::placesNames = InitialPlacesNames();
std::vector<std::string> GameConstants::completeTour = InitialCompleteTour();
std::vector<std::string> GameConstants::drivingtestObjective = InitialDrivingtestObjective();
std::vector<std::string> GameConstants::conversation = InitialConversation();
std::vector<float> GameConstants::missionsTime = InitialMissionsTime();
std::vector<std::string> GameConstants::passengernames = InitialPassengernames();
std::vector<std::string> GameConstants::StartTask = InitialStartTask();
std::vector<std::string> GameConstants::missionsObjective = InitialMissionsObjective();

// Gives each link setting its default and a description. Four default to an empty text; only the
// store address has a real default, so the rating address has a host even when nothing is
// configured.
void GameConstants::DeclareSettings() {
  auto& settings = engine::Settings::Instance();
  settings.Declare(kPackageNameSetting, "", "application id of the game in the store");
  settings.Declare(kGameNameSetting, "", "name of the game");
  settings.Declare(kMoreAppsSetting, "", "address of the maker's page of games");
  settings.Declare(kPrivacyPolicySetting, "", "address of the privacy policy");
  settings.Declare(kStoreAddressSetting, kDefaultStoreAddress, "scheme and host of the app store");
}

void GameConstants::ApplySettings() {
  // Declared before the reads below, so that each key is known, with its default, when Get asks
  // for it.
  DeclareSettings();
  const auto& settings = engine::Settings::Instance();
  _PackageName = settings.Get<std::string>(kPackageNameSetting);
  _GameName = settings.Get<std::string>(kGameNameSetting);
  _MoreApps = settings.Get<std::string>(kMoreAppsSetting);
  _PrivacyPolicy = settings.Get<std::string>(kPrivacyPolicySetting);
  // Comes last because it uses the _PackageName just read; placed earlier, it would join the
  // previous package name into the address.
  _RateUs = RateUsAddress(settings.Get<std::string>(kStoreAddressSetting), _PackageName);
}

// Does not read or change the settings. The rating address goes back to the default store even if
// another one is configured. A static added to the class needs a line here as well as its
// definition above, or its value survives the reset.
void GameConstants::Reset() {
  _PackageName.clear();
  _GameName.clear();
  _MoreApps.clear();
  _PrivacyPolicy.clear();
  _RateUs = RateUsAddress(kDefaultStoreAddress, "");
  _TotalCoins = 0;
  islovincall = false;
  currentSpawnPoint = kInitialCurrentSpawnPoint;
  currentMode = kInitialCurrentMode;
  watchVideoAdCount = kInitialWatchVideoAdCount;
  pickpassenger = false;
  // Assigning replaces the whole table, so entries added, removed or edited during play are
  // dropped.
  maleNames = InitialMaleNames();
  femaleNames = InitialFemaleNames();
  placesNames = InitialPlacesNames();
  completeTour = InitialCompleteTour();
  drivingtestObjective = InitialDrivingtestObjective();
  conversation = InitialConversation();
  missionsTime = InitialMissionsTime();
  passengernames = InitialPassengernames();
  StartTask = InitialStartTask();
  missionsObjective = InitialMissionsObjective();
}
