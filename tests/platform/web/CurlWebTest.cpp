// Real transfers against servers on 127.0.0.1 started here: answers, HTTP
// errors, and every safety limit of the web requests.
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/web/WebRequest.h"
#include "platform/web/WebService.h"
#include "support/LocalWebServer.h"
#include "support/TestImages.h"

namespace {

using engine::WebLimits;
using engine::WebRequest;
using engine::WebService;

constexpr const char* kFeed = "<dict><key>CanshowCustomPopup</key><string>YES</string></dict>";

// Holds the slow route's answer until the test is over.
struct Gate {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  void Open() {
    {
      std::lock_guard lock(mutex);
      open = true;
    }
    opened.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex);
    opened.wait(lock, [this] { return open; });
  }
};

class CurlWebTest : public ::testing::Test {
 protected:
  CurlWebTest() {
    WebService::ResetStatics();
    WebService::UseMode(engine::WebMode::Curl);
    WebLimits limits;
    // Short time-outs keep the slow route's test quick; every other limit
    // is the game's own.
    limits.connectTimeoutMs = 2000;
    limits.totalTimeoutMs = 400;
    WebService::SetLimits(limits);
    engine::Logger::Instance().AddSink(capture);
    AddRoutes();
    other.Get("/elsewhere", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("from the other port", "text/plain");
    });
    EXPECT_TRUE(server.Start());
    EXPECT_TRUE(other.Start());
  }
  ~CurlWebTest() override {
    gate.Open();
    server.Stop();
    other.Stop();
    engine::Logger::Instance().RemoveSink(capture);
    WebService::ResetStatics();
  }

  void AddRoutes() {
    const auto text = [](std::string body, int status = 200) {
      return [body, status](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "text/plain");
      };
    };
    server.Get("/feed", text(kFeed));
    server.Get("/missing", text("no such page", 404));
    server.Get("/broken", text("server fault", 500));
    server.Get("/image.png", text(testimages::Png(16, 8)));
    server.Get("/image.jpg", text(testimages::Jpeg(16, 8)));
    server.Get("/huge.png", text(testimages::Png(4097, 1)));
    server.Get("/largest.png", text(testimages::Png(4096, 1)));
    server.Get("/not-an-image", text("plain words"));
    server.Get("/text-at-cap", text(std::string(engine::WebLimits{}.maxTextBytes, 'a')));
    server.Get("/text-over-cap", text(std::string(engine::WebLimits{}.maxTextBytes + 1, 'a')));
    server.Get("/image-over-cap", text(std::string(engine::WebLimits{}.maxImageBytes + 1, 'a')));
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      gate.Wait();
      res.set_content("too late", "text/plain");
    });
    server.Get("/to-file",
               [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    server.Get("/to-other-port",
               [this](const httplib::Request&, httplib::Response& res) { res.set_redirect(other.Url("/elsewhere")); });
    server.Get(R"(/hop/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
      const int hop = std::stoi(req.matches[1]);
      if (hop == 0)
        res.set_content(kFeed, "text/plain");
      else
        res.set_redirect(server.Url("/hop/" + std::to_string(hop - 1)));
    });
  }

  // Frames until the request is answered; the wait for the network blocks
  // on the worker, it never spins or sleeps a fixed time.
  std::shared_ptr<WebRequest> Fetch(const std::string& url, engine::WebContent content = engine::WebContent::Text) {
    auto request = content == engine::WebContent::Text ? WebRequest::Get(url) : WebRequest::GetTexture(url);
    for (int tries = 0; tries < 200 && !request->isDone(); ++tries) {
      WebService::WaitForNetwork(100);
      eng.Frame();
    }
    EXPECT_TRUE(request->isDone()) << url;
    return request;
  }

  engine::Engine eng;
  Gate gate;
  testweb::LocalWebServer server;
  testweb::LocalWebServer other;
  std::shared_ptr<engine::CaptureSink> capture = std::make_shared<engine::CaptureSink>();
};

TEST_F(CurlWebTest, ATextArrivesWithItsStatusAtAFrameStart) {
  auto request = WebRequest::Get(server.Url("/feed"));
  EXPECT_FALSE(request->isDone());
  WebService::WaitForNetwork(5000);
  EXPECT_FALSE(request->isDone()) << "answers reach the request only at the start of a frame";
  eng.Frame();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), "");
  EXPECT_EQ(request->responseCode(), 200);
  EXPECT_EQ(request->text(), kFeed);
}

struct StatusCase {
  const char* path;
  long status;
  const char* body;
};

class CurlWebStatusTest : public CurlWebTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(CurlWebStatusTest, AnHttpErrorIsNoNetworkErrorAndKeepsItsBody) {
  auto request = Fetch(server.Url(GetParam().path));
  EXPECT_FALSE(request->hasNetworkError()) << request->networkError();
  EXPECT_EQ(request->responseCode(), GetParam().status);
  EXPECT_EQ(request->text(), GetParam().body);
  EXPECT_EQ(request->error(), "HTTP " + std::to_string(GetParam().status));
}

INSTANTIATE_TEST_SUITE_P(Statuses, CurlWebStatusTest,
                         ::testing::Values(StatusCase{"/missing", 404, "no such page"},
                                           StatusCase{"/broken", 500, "server fault"}));

TEST_F(CurlWebTest, PngAndJpegBannersDecodeIntoTextures) {
  for (const char* path : {"/image.png", "/image.jpg"}) {
    auto request = Fetch(server.Url(path), engine::WebContent::Image);
    ASSERT_TRUE(request->texture()) << path << ": " << request->networkError();
    EXPECT_EQ(request->texture()->width(), 16) << path;
    EXPECT_EQ(request->texture()->height(), 8) << path;
    const auto pixels = request->texture()->pixels();
    EXPECT_NEAR(pixels[0], 255, 6) << path;
    EXPECT_NEAR(pixels[2], 61, 6) << path;
    EXPECT_EQ(pixels[3], 255) << path;
  }
}

struct RefusalCase {
  const char* name;
  const char* path;
  engine::WebContent content;
  const char* error;  // part of the network error's text
  bool bodyRefused;   // a cap stopped the transfer: none of the body is kept
};

class CurlWebRefusalTest : public CurlWebTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CurlWebRefusalTest, IsANetworkErrorWithAClearText) {
  auto request = Fetch(server.Url(GetParam().path), GetParam().content);
  EXPECT_TRUE(request->hasNetworkError());
  EXPECT_NE(request->networkError().find(GetParam().error), std::string::npos) << request->networkError();
  EXPECT_FALSE(request->texture());
  if (GetParam().bodyRefused) {
    EXPECT_EQ(request->text(), "") << "nothing of a refused body is kept";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Limits, CurlWebRefusalTest,
    ::testing::Values(RefusalCase{"SlowPastTheTimeOut", "/slow", engine::WebContent::Text, "Timeout", false},
                      RefusalCase{"TextOverOneMebibyte", "/text-over-cap", engine::WebContent::Text,
                                  "larger than 1048576 bytes", true},
                      RefusalCase{"ImageOverEightMebibytes", "/image-over-cap", engine::WebContent::Image,
                                  "larger than 8388608 bytes", true},
                      RefusalCase{"ImageWiderThan4096", "/huge.png", engine::WebContent::Image,
                                  "4097 x 1, more than 4096 x 4096", false},
                      RefusalCase{"ImageThatIsNoImage", "/not-an-image", engine::WebContent::Image, "not an image",
                                  false},
                      RefusalCase{"RedirectToAFile", "/to-file", engine::WebContent::Text, "not http or https", false},
                      RefusalCase{"SixRedirects", "/hop/6", engine::WebContent::Text, "redirect", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurlWebTest, LimitsAreInclusive) {
  EXPECT_EQ(Fetch(server.Url("/text-at-cap"))->text().size(), engine::WebLimits{}.maxTextBytes);
  EXPECT_TRUE(Fetch(server.Url("/largest.png"), engine::WebContent::Image)->texture());
  EXPECT_EQ(Fetch(server.Url("/hop/5"))->text(), kFeed) << "five redirects are followed";
}

TEST_F(CurlWebTest, ARedirectToAnotherPortIsFollowed) {
  auto request = Fetch(server.Url("/to-other-port"));
  EXPECT_EQ(request->networkError(), "");
  EXPECT_EQ(request->text(), "from the other port");
}

TEST_F(CurlWebTest, AResetConnectionIsANetworkError) {
  testweb::ResettingPort resetting;
  ASSERT_GT(resetting.port(), 0);
  auto request = Fetch("http://127.0.0.1:" + std::to_string(resetting.port()) + "/feed");
  EXPECT_TRUE(request->hasNetworkError());
  EXPECT_NE(request->networkError().find("network error"), std::string::npos) << request->networkError();
}

TEST_F(CurlWebTest, OnlyHttpAndHttpsAreFetchedAndCredentialsStayOutOfTheLog) {
  EXPECT_NE(Fetch("file:///etc/hostname")->networkError().find("only http and https"), std::string::npos);
  EXPECT_NE(Fetch("ftp://127.0.0.1/feed")->networkError().find("only http and https"), std::string::npos);
  auto request = Fetch("http://player:hunter2@127.0.0.1:" + std::to_string(server.port()) + "/missing");
  EXPECT_EQ(request->responseCode(), 404);
  testweb::ResettingPort resetting;
  Fetch("http://player:hunter2@127.0.0.1:" + std::to_string(resetting.port()) + "/");
  EXPECT_GE(capture->CountContaining("web: http://***@127.0.0.1"), 1);
  EXPECT_EQ(capture->CountContaining("hunter2"), 0);
}

TEST_F(CurlWebTest, AnAnswerForADroppedRequestIsLetGo) {
  WebRequest::Get(server.Url("/feed"));  // nobody keeps it
  auto kept = Fetch(server.Url("/missing"));
  for (int i = 0; i < 50 && WebService::pending() > 0; ++i) {
    WebService::WaitForNetwork(100);
    eng.Frame();
  }
  EXPECT_EQ(WebService::pending(), 0);
  EXPECT_EQ(kept->responseCode(), 404);
}

}  // namespace
