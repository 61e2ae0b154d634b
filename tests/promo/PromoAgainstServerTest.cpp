// The promotion feed, the promotion manager, a slot and the rating feed
// against a real server on 127.0.0.1 serving the demo's folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/Rating.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiObjects.h"
#include "platform/web/WebService.h"
#include "promo/GetSplashLink.h"
#include "promo/LoadCp.h"
#include "promo/PromoSettings.h"
#include "promo/cpManager.h"
#include "support/LocalWebServer.h"

namespace {

using engine::WebService;

class PromoAgainstServerTest : public ::testing::Test {
 protected:
  PromoAgainstServerTest() {
    engine::PlayerPrefs::Use(nullptr);
    WebService::ResetStatics();
    WebService::UseMode(engine::WebMode::Curl);
    cpManager::ResetStatics();
    promo::DeclarePromoSettings();
    frontend::DeclareRatingSettings();
    engine::Settings::Instance().ResetToDefaults();
    EXPECT_TRUE(server.ServeFolder(std::filesystem::path(CRUST_TESTS_DIR) / ".." / "demo" / "promo"));
    EXPECT_TRUE(server.Start());
  }
  ~PromoAgainstServerTest() override {
    server.Stop();
    WebService::ResetStatics();
    cpManager::ResetStatics();
    GetSplashLink::ResetStatics();
    engine::Settings::Instance().ResetToDefaults();
    engine::PlayerPrefs::Use(nullptr);
  }

  void Configure() {
    std::string toml = "rating.feed_url = \"" + server.Url("/rating.plist") + "\"\npromo.slots = [";
    for (int slot = 1; slot <= 3; ++slot) {
      const std::string id = std::to_string(slot);
      toml += std::string(slot > 1 ? ", " : "") + "{name = \"" + id + "\", text_url = \"" +
              server.Url("/links/" + id + ".txt") + "\", image_url = \"" + server.Url("/banners/" + id + ".png") +
              "\"}";
    }
    engine::Settings::Instance().LoadText(toml + "]", "test");
    GetSplashLink::mainServerUrl = server.Url("/feed.plist");
  }
  // Frames until every request is answered; the waits block on the network.
  void Settle() {
    eng.Frame();
    for (int tries = 0; tries < 300 && WebService::pending() > 0; ++tries) {
      WebService::WaitForNetwork(100);
      eng.Frame();
    }
    EXPECT_EQ(WebService::pending(), 0);
  }

  engine::Engine eng;
  testweb::LocalWebServer server;
};

TEST_F(PromoAgainstServerTest, TheFeedTheSlotsAndTheRatingFeedFillFromTheServer) {
  Configure();
  cpManager* manager = engine::GameObject::Create("cpManager")->AddComponent<cpManager>();
  engine::GameObject::Create("GetSplashLink")->AddComponent<GetSplashLink>();
  engine::GameObject::Create("Rating")->AddComponent<Rating>();
  Settle();
  Settle();  // the manager's sequences ask one slot after another

  EXPECT_EQ(engine::PlayerPrefs::GetString("CanshowCustomPopup"), "YES");
  EXPECT_EQ(engine::PlayerPrefs::GetString("Image3Url"), "banners/3.png");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Game4Url"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("CanRate"), "YES");
  ASSERT_EQ(manager->_links.size(), 3u);
  for (int slot = 0; slot < 3; ++slot) {
    const promo::Links& record = manager->_links[static_cast<size_t>(slot)];
    ASSERT_TRUE(record.CpTexture) << slot;
    EXPECT_EQ(record.CpTexture->width(), 500);
    EXPECT_EQ(record.CpTexture->height(), 200);
    ASSERT_TRUE(record.Link) << slot;
  }
  EXPECT_EQ(manager->_links[1].Link, "market://details?id=com.crustcourier.demo.two");

  engine::GameObject* object = engine::CreateUiObject("Slot", nullptr);
  auto* image = object->AddComponent<engine::RawImage>();
  object->AddComponent<engine::Button>()->interactable = false;
  auto* slot = object->AddComponent<LoadCp>();
  slot->CpID = 2;
  slot->YourRawImage = image;
  eng.Frame();
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->texture, manager->_links[2].CpTexture);
  slot->OpenLink();
  EXPECT_EQ(eng.app().lastOpenedUrl, "market://details?id=com.crustcourier.demo.three");
}

TEST_F(PromoAgainstServerTest, MissingFilesFailTheSlotsImagesAndTheFeedStoresNothing) {
  engine::Settings::Instance().LoadText("promo.slots = [{name = \"gone\", text_url = \"" + server.Url("/links/9.txt") +
                                            "\", image_url = \"" + server.Url("/banners/9.png") + "\"}]",
                                        "test");
  GetSplashLink::mainServerUrl = server.Url("/no-feed.plist");
  cpManager* manager = engine::GameObject::Create("cpManager")->AddComponent<cpManager>();
  engine::GameObject::Create("GetSplashLink")->AddComponent<GetSplashLink>();
  Settle();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("CanshowCustomPopup")) << "a 404 feed stores nothing";
  EXPECT_FALSE(manager->_links[0].CpTexture) << "a 404 page is no picture";
  ASSERT_TRUE(manager->_links[0].Link) << "a completed request is stored whatever its status";
}

}  // namespace
