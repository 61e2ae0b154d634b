/*
 * Shows one slot's banner and opens its link, with the manager's record as a shared cache. Start
 * uses what the record holds and starts a coroutine for each missing part; the results go into the
 * record, so a later slot with the same CpID needs no download.
 */
#include "promo/LoadCp.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/web/WebRequest.h"
#include "promo/cpManager.h"
#include "state/PrefKeys.h"

// Points into the manager's vector, so the result must not be kept across a wait; the coroutines
// ask again after each one.
promo::Links* LoadCp::Record() {
  cpManager* manager = cpManager::instance.get();
  if (!manager || CpID < 0 || static_cast<size_t>(CpID) >= manager->_links.size()) return nullptr;
  return &manager->_links[static_cast<size_t>(CpID)];
}

void LoadCp::Start() {
  // Returns before any request is made, so nothing is downloaded for these players.
  if (engine::PlayerPrefs::GetInt(PrefKeys::kRemoveadsPromo) == 1) {
    gameObject()->SetActive(false);
    return;
  }
  // Hidden until Show has a texture, and for good when there is no record.
  if (YourRawImage) YourRawImage->SetEnabled(false);
  promo::Links* record = Record();
  if (!record) {
    engine::Debug::LogWarning("promotion slot " + std::to_string(CpID) + " has no record; it stays hidden");
    return;
  }
  if (record->CpTexture)
    Show(record->CpTexture);
  else
    StartCoroutine(GetTextureOnline());
  // Independent of the banner: either part may be known while the other is still being fetched.
  if (!record->Link)
    StartCoroutine(GetTextOnline());
  else
    link = *record->Link;
}

void LoadCp::Show(const std::shared_ptr<engine::Texture2D>& texture) {
  engine::RawImage* image = YourRawImage.get();
  if (!image) return;
  image->texture = texture;
  image->SetEnabled(true);
  // The button and the first child are optional; the banner shows without them.
  if (auto* button = image->gameObject()->GetComponent<engine::Button>()) button->interactable = true;
  if (image->gameObject()->childCount() > 0) image->gameObject()->GetChild(0)->SetActive(true);
}

engine::Routine LoadCp::GetTextureOnline() {
  promo::Links* record = Record();
  if (!record) co_return;
  auto request = engine::WebRequest::GetTexture(record->ImageUrl);
  co_await request->Finished();
  record = Record();  // the manager's slots may have changed meanwhile
  // On a failure the record stays empty, so the next Start tries again.
  if (!record || request->hasNetworkError()) co_return;
  record->CpTexture = request->texture();
  Show(record->CpTexture);
}

engine::Routine LoadCp::GetTextOnline() {
  promo::Links* record = Record();
  if (!record) co_return;
  auto request = engine::WebRequest::Get(record->TextUrl);
  co_await request->Finished();
  record = Record();
  if (!record || request->hasNetworkError()) co_return;
  engine::Debug::Log(request->text());
  record->Link = request->text();
}

void LoadCp::OpenLink() {
  promo::Links* record = Record();
  const bool known = record && record->Link;
  engine::Debug::Log("link is " + (known ? *record->Link : std::string()));
  // A tap before the link has arrived is only logged.
  if (known) engine::Application::OpenURL(*record->Link);
}
