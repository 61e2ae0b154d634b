// The promotion manager and its slot displays against the web stubs.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiObjects.h"
#include "platform/web/WebService.h"
#include "promo/LoadCp.h"
#include "promo/PromoSettings.h"
#include "promo/cpManager.h"
#include "support/TestImages.h"

namespace {

using engine::WebService;

class PromoSlotsTest : public ::testing::Test {
 protected:
  PromoSlotsTest() {
    engine::PlayerPrefs::Use(nullptr);
    WebService::ResetStatics();
    cpManager::ResetStatics();
    promo::DeclarePromoSettings();
    engine::Settings::Instance().ResetToDefaults();
  }
  ~PromoSlotsTest() override {
    WebService::ResetStatics();
    cpManager::ResetStatics();
    engine::PlayerPrefs::Use(nullptr);
  }

  cpManager* Manager(std::vector<promo::Links> links) {
    auto* manager = engine::GameObject::Create("cpManager")->AddComponent<cpManager>();
    manager->_links = std::move(links);
    return manager;
  }
  static promo::Links Slot(const std::string& id) {
    return {id, "http://promo.test/" + id + ".txt", "http://promo.test/" + id + ".png", std::nullopt, nullptr};
  }
  static void Serve(const std::string& id) {
    WebService::SetSimulatedResponse("http://promo.test/" + id + ".png", 200, testimages::Png(1, 1));
    WebService::SetSimulatedResponse("http://promo.test/" + id + ".txt", 200, "market://details?id=" + id);
  }
  // A slot as the menu builds it: raw image disabled, button not
  // interactable, the overlay child hidden.
  LoadCp* Display(int id) {
    engine::GameObject* object = engine::CreateUiObject("Slot", nullptr);
    object->SetActive(false);
    auto* image = object->AddComponent<engine::RawImage>();
    object->AddComponent<engine::Button>()->interactable = false;
    engine::CreateUiObject("Tag", object)->SetActive(false);
    auto* slot = object->AddComponent<LoadCp>();
    slot->CpID = id;
    slot->YourRawImage = image;
    return slot;
  }
  static void Start(LoadCp* slot) { slot->gameObject()->SetActive(true); }
  static bool Shown(LoadCp* slot) {
    engine::GameObject* object = slot->gameObject();
    return slot->YourRawImage->enabled() && object->GetComponent<engine::Button>()->interactable &&
           object->GetChild(0)->activeSelf() && slot->YourRawImage->texture;
  }
  void Wait(double seconds) {
    const double until = eng.time().unscaledTime + seconds;
    while (eng.time().unscaledTime < until) eng.Frame();
  }

  engine::Engine eng;
};

TEST_F(PromoSlotsTest, TheManagerFetchesEachSlotOnceOneRequestAtATime) {
  Serve("a");
  Serve("b");
  cpManager* manager = Manager({Slot("a"), Slot("b")});
  eng.Frame();
  EXPECT_EQ(WebService::requests("http://promo.test/a.png"), 1);
  EXPECT_EQ(WebService::requests("http://promo.test/b.png"), 0) << "the next image waits for the first";
  EXPECT_EQ(WebService::requests("http://promo.test/a.txt"), 1) << "links run beside the images";
  Wait(0.5);
  ASSERT_TRUE(manager->_links[1].CpTexture);
  EXPECT_EQ(manager->_links[1].CpTexture->width(), 1);
  EXPECT_EQ(manager->_links[0].Link, "market://details?id=a");
  EXPECT_EQ(WebService::requests("http://promo.test/b.png"), 1);
}

TEST_F(PromoSlotsTest, FailedImagesStayNullWhileTheLinksAreStillFetched) {
  WebService::SetSimulatedResponse("http://promo.test/a.txt", 200, "link-a");
  WebService::SetSimulatedResponse("http://promo.test/b.txt", 500, "link-b");
  cpManager* manager = Manager({Slot("a"), Slot("b")});
  Wait(0.5);
  EXPECT_FALSE(manager->_links[0].CpTexture);
  EXPECT_FALSE(manager->_links[1].CpTexture);
  EXPECT_EQ(manager->_links[0].Link, "link-a");
  EXPECT_EQ(manager->_links[1].Link, "link-b") << "an HTTP error is no network error";
}

TEST_F(PromoSlotsTest, ASlotShowsTheManagersBannerAtOnceWithoutARequest) {
  Serve("a");
  Manager({Slot("a")});
  Wait(0.5);
  LoadCp* slot = Display(0);
  Start(slot);
  eng.Frame();
  EXPECT_TRUE(Shown(slot));
  EXPECT_EQ(WebService::requests("http://promo.test/a.png"), 1);
  EXPECT_EQ(slot->link, "market://details?id=a");
  EXPECT_EQ(WebService::requests("http://promo.test/a.txt"), 1);
}

TEST_F(PromoSlotsTest, ASlotStartedBeforeTheManagersLinkArrivedFetchesItOnce) {
  Serve("a");
  Manager({Slot("a")});
  LoadCp* slot = Display(0);
  Start(slot);
  eng.Frame();
  EXPECT_FALSE(Shown(slot));
  Wait(0.5);
  EXPECT_EQ(WebService::requests("http://promo.test/a.txt"), 2) << "the manager's and the slot's own";
  EXPECT_TRUE(Shown(slot));
  EXPECT_EQ(slot->link, "") << "the link was not known when the slot started";
  slot->OpenLink();
  EXPECT_EQ(eng.app().lastOpenedUrl, "market://details?id=a");
}

TEST_F(PromoSlotsTest, TwoSlotsOfOneRecordShareItsFirstDownload) {
  cpManager* manager = Manager({Slot("a")});
  Wait(0.5);  // the manager's image failed
  Serve("a");
  LoadCp* first = Display(0);
  Start(first);
  Wait(0.5);
  EXPECT_TRUE(Shown(first));
  EXPECT_TRUE(manager->_links[0].CpTexture);
  const int requests = WebService::requests("http://promo.test/a.png");
  LoadCp* second = Display(0);
  Start(second);
  eng.Frame();
  EXPECT_TRUE(Shown(second));
  EXPECT_EQ(second->YourRawImage->texture, first->YourRawImage->texture);
  EXPECT_EQ(WebService::requests("http://promo.test/a.png"), requests);
}

TEST_F(PromoSlotsTest, RemovedAdsHideTheSlotWithNoRequest) {
  Manager({Slot("a")});
  Wait(0.5);
  engine::PlayerPrefs::SetInt("removeads", 1);
  LoadCp* slot = Display(0);
  Start(slot);
  Wait(0.5);
  EXPECT_FALSE(slot->gameObject()->activeSelf());
  EXPECT_EQ(WebService::requests("http://promo.test/a.png"), 1);
  EXPECT_EQ(WebService::requests("http://promo.test/a.txt"), 1);
}

TEST_F(PromoSlotsTest, ATapWithTheLinkUnsetHandsThePlatformNothing) {
  Manager({Slot("a")});
  LoadCp* slot = Display(0);
  Start(slot);
  eng.Frame();
  slot->OpenLink();
  EXPECT_TRUE(eng.app().openedUrls.empty());
  EXPECT_EQ(eng.app().lastOpenedUrl, "");
}

TEST_F(PromoSlotsTest, ALinkTheOpenerMayNotTakeIsNotOpened) {
  WebService::SetSimulatedResponse("http://promo.test/a.txt", 200, "file:///etc/passwd");
  Manager({Slot("a")});
  Wait(0.5);
  LoadCp* slot = Display(0);
  Start(slot);
  eng.Frame();
  slot->OpenLink();
  EXPECT_TRUE(eng.app().openedUrls.empty());
}

TEST_F(PromoSlotsTest, ASlotWithoutARecordStaysHiddenAndAsksNothing) {
  Manager({});
  LoadCp* slot = Display(3);
  Start(slot);
  Wait(0.3);
  EXPECT_FALSE(slot->YourRawImage->enabled());
  EXPECT_EQ(WebService::pending(), 0);
  slot->OpenLink();
  EXPECT_TRUE(eng.app().openedUrls.empty());
}

TEST_F(PromoSlotsTest, ASecondManagerRemovesItselfAndTheFirstStaysTheInstance) {
  cpManager* first = Manager({Slot("a")});
  cpManager* second = Manager({Slot("b")});
  EXPECT_TRUE(second->gameObject()->IsDestroyed());
  eng.Frame();
  EXPECT_EQ(cpManager::instance.get(), first);
  EXPECT_EQ(WebService::requests("http://promo.test/b.png"), 0);
}

TEST_F(PromoSlotsTest, StatusTextsAreStoredAndReadAsNumbers) {
  engine::Settings::Instance().Set(promo::kAdBackendCallSetting, true);
  engine::Settings::Instance().Set(promo::kAdsStatusUrlSetting, std::string("http://promo.test/ads"));
  engine::Settings::Instance().Set(promo::kBannerStatusUrlSetting, std::string("http://promo.test/banner"));
  WebService::SetSimulatedResponse("http://promo.test/ads", 200, "2.5");
  WebService::SetSimulatedResponse("http://promo.test/banner", 404, "off");
  eng.app().version = "3";
  cpManager* manager = Manager({});
  Wait(0.3);
  EXPECT_EQ(manager->getAdsStatus, "2.5");
  EXPECT_FLOAT_EQ(manager->AdsVersionID, 2.5f);
  EXPECT_EQ(manager->getBannerStatus, "off");
  EXPECT_FLOAT_EQ(manager->versionID, 3.0f);
}

TEST_F(PromoSlotsTest, AStatusTextThatIsNoNumberLeavesTheReadingAlone) {
  engine::Settings::Instance().Set(promo::kAdBackendCallSetting, true);
  engine::Settings::Instance().Set(promo::kAdsStatusUrlSetting, std::string("http://promo.test/ads"));
  WebService::SetSimulatedResponse("http://promo.test/ads", 200, "1.2.3");
  cpManager* manager = Manager({});
  manager->AdsVersionID = 7;
  Wait(0.3);
  EXPECT_EQ(manager->getAdsStatus, "1.2.3");
  EXPECT_FLOAT_EQ(manager->AdsVersionID, 7.0f);
  EXPECT_FLOAT_EQ(manager->versionID, 0.0f) << "\"0.1.0\" is not a single decimal number";
}

}  // namespace
