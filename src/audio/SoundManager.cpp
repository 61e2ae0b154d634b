/*
 * Keeps the sounds in three tables keyed by audioID, one per channel, and drives them through
 * play, update and scene load. A play operation runs Prepare, which may answer with the id of a
 * sound already there, then builds an Audio and hands it to Add, which stores it and returns its
 * id. Update steps the entries and takes the output from finished ones, while OnSceneLoaded is
 * what removes entries. The tables and factors are static, so they outlive a single component; the
 * component supplies the frame, pause and scene callbacks.
 */
#include "audio/SoundManager.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scenes.h"

namespace TovikTools::SoundManager {

using engine::Transform;

engine::Ref<SoundManager> SoundManager::_instance;
float SoundManager::vol = 1;
float SoundManager::musicVol = 1;
float SoundManager::soundsVol = 1;
float SoundManager::UISoundsVol = 1;
std::unique_ptr<SoundManager::AudioTable> SoundManager::musicAudio;
std::unique_ptr<SoundManager::AudioTable> SoundManager::soundsAudio;
std::unique_ptr<SoundManager::AudioTable> SoundManager::UISoundsAudio;
bool SoundManager::initialized = false;
bool SoundManager::ignoreDuplicateMusic = false;
bool SoundManager::ignoreDuplicateSounds = false;
bool SoundManager::ignoreDuplicateUISounds = false;

namespace {

constexpr const char* kNullClip = "Sound Manager: Audio clip is null, cannot play music";

SoundManager::AudioTable* TableOf(Audio::AudioType type) {
  switch (type) {
    case Audio::AudioType::Music: return SoundManager::musicAudio.get();
    case Audio::AudioType::UISound: return SoundManager::UISoundsAudio.get();
    default: return SoundManager::soundsAudio.get();
  }
}

bool IgnoresDuplicates(Audio::AudioType type) {
  switch (type) {
    case Audio::AudioType::Music: return SoundManager::ignoreDuplicateMusic;
    case Audio::AudioType::UISound: return SoundManager::ignoreDuplicateUISounds;
    default: return SoundManager::ignoreDuplicateSounds;
  }
}

// The first entry whose output holds the clip; -1 when none does. A table not
// made yet holds nothing.
int IdHoldingClip(const SoundManager::AudioTable* table, const SoundManager::Clip& clip) {
  if (!table) return -1;
  // An entry without an audioSource is passed over, while Find by clip compares audio->clip() and
  // never looks at the source. A clip can therefore be findable and still not count as a
  // duplicate.
  for (const auto& [id, audio] : *table)
    if (audio->audioSource && audio->audioSource->clip == clip) return id;
  return -1;
}

// fn may change an entry but must not erase it from the table, which would invalidate the iterator
// the loop stands on.
template <typename Fn>
void ForEach(SoundManager::AudioTable* table, Fn&& fn) {
  if (!table) return;
  for (auto& [id, audio] : *table) fn(*audio);
}

// The pointer stays owned by the table and dies with its entry, at a scene load or in
// ResetStatics, so callers must not delete it or keep it across those.
Audio* Find(SoundManager::AudioTable* table, int audioID) {
  if (!table) return nullptr;
  auto it = table->find(audioID);
  return it == table->end() ? nullptr : it->second.get();
}

// The map is ordered by id, so with one clip in entries 3 and 7 this returns entry 3. It walks the
// whole table when nothing matches.
Audio* Find(SoundManager::AudioTable* table, const SoundManager::Clip& clip) {
  if (!table) return nullptr;
  for (auto& [id, audio] : *table)
    if (audio->clip() == clip) return audio.get();
  return nullptr;
}

}  // namespace

// --- The manager ----------------------------------------------------------------

SoundManager* SoundManager::instance() {
  if (!_instance) {
    _instance = engine::FindObjectOfType<SoundManager>();
    if (!_instance) {
      auto* object = engine::GameObject::Create("TovikSoundManager");
      auto* made = object->AddComponent<SoundManager>();
      _instance = made;
    }
  }
  return _instance.get();
}

engine::GameObject* SoundManager::gameobject() { return instance()->gameObject(); }

void SoundManager::Init() {
  if (initialized) return;
  musicAudio = std::make_unique<AudioTable>();
  soundsAudio = std::make_unique<AudioTable>();
  UISoundsAudio = std::make_unique<AudioTable>();
  // Flags set before the first Init are overwritten here, so a caller sets them afterwards.
  ignoreDuplicateMusic = false;
  ignoreDuplicateSounds = false;
  ignoreDuplicateUISounds = false;
  // Set before gameobject(), which may create the manager: its Awake calls Init again, and that
  // call has to return at once instead of replacing the tables.
  initialized = true;
  engine::DontDestroyOnLoad(gameobject());
}

// Drops the reference to the manager without destroying its object. The tables delete their
// entries, so Audio pointers handed out earlier become invalid.
void SoundManager::ResetStatics() {
  _instance = nullptr;
  vol = musicVol = soundsVol = UISoundsVol = 1;
  musicAudio.reset();
  soundsAudio.reset();
  UISoundsAudio.reset();
  initialized = false;
  ignoreDuplicateMusic = ignoreDuplicateSounds = ignoreDuplicateUISounds = false;
  Audio::audioCounter = 0;
}

// --- Playing -----------------------------------------------------------------

int SoundManager::Prepare(Audio::AudioType type, const Clip& clip) {
  // A missing clip is reported and still gets its (silent) entry.
  if (!clip) engine::Debug::LogError(kNullClip);
  if (IgnoresDuplicates(type)) {
    if (const int id = IdHoldingClip(TableOf(type), clip); id >= 0) return id;
  }
  // Init returns early once it has run and would not bring back a manager that is gone, so
  // instance() is called on its own first. The duplicate return above can skip both: an entry was
  // found, so the tables exist.
  instance();
  Init();
  return -1;
}

int SoundManager::Add(std::unique_ptr<Audio> audio) {
  // Read first, because audio is empty after the move. Selecting the table by audio->audioType
  // still works in the same statement, as std::move is only a cast and the transfer happens in the
  // assignment.
  const int id = audio->audioID;
  (*TableOf(audio->audioType))[id] = std::move(audio);
  return id;
}

int SoundManager::PlayMusic(Clip clip, float volume, bool loop, bool persist, float fadeInSeconds, float fadeOutSeconds,
                            float currentMusicfadeOutSeconds, Transform* sourceTransform) {
  // A duplicate ends the call here: the entry is left as it is, the other arguments are ignored
  // and no music is stopped.
  if (const int existing = Prepare(Audio::AudioType::Music, clip); existing >= 0) return existing;
  // Must come before Add, or the new piece would be stopped along with the old ones.
  StopAllMusic(currentMusicfadeOutSeconds);
  return Add(std::make_unique<Audio>(Audio::AudioType::Music, std::move(clip), loop, persist, volume, fadeInSeconds,
                                     fadeOutSeconds, sourceTransform));
}

// The -1 is not a time: StopAllMusic tests for above 0, so each old piece keeps its own
// fadeOutSeconds.
int SoundManager::PlayMusic(Clip clip) { return PlayMusic(std::move(clip), 0.5f, true, false, 1, 1, -1, nullptr); }

int SoundManager::PlayMusic(Clip clip, float volume, bool loop, bool persist) {
  return PlayMusic(std::move(clip), volume, loop, persist, 1, 1, -1, nullptr);
}

int SoundManager::PlayMusic(Clip clip, float volume, bool loop, bool persist, float fadeInSeconds,
                            float fadeOutSeconds) {
  return PlayMusic(std::move(clip), volume, loop, persist, fadeInSeconds, fadeOutSeconds, -1, nullptr);
}

int SoundManager::PlayBusHorn(Clip clip, float volume) {
  return PlayMusic(std::move(clip), volume, false, false, 1, 1, -1, nullptr);
}

int SoundManager::PlayBusSong(Clip clip, float volume) {
  return PlayMusic(std::move(clip), volume, false, false, 1, 1, -1, nullptr);
}

// Unlike PlayMusic, this stops nothing already playing, so sounds can overlap. persist is false
// and both fades are 0.
int SoundManager::PlaySound(Clip clip, float volume, bool loop, Transform* sourceTransform) {
  if (const int existing = Prepare(Audio::AudioType::Sound, clip); existing >= 0) return existing;
  return Add(
      std::make_unique<Audio>(Audio::AudioType::Sound, std::move(clip), loop, false, volume, 0, 0, sourceTransform));
}

int SoundManager::PlaySound(Clip clip) { return PlaySound(std::move(clip), 1.0f, false, nullptr); }

int SoundManager::PlaySound(Clip clip, float volume) { return PlaySound(std::move(clip), volume, false, nullptr); }

// With a float and a bool overload side by side, an int or double argument is ambiguous in C++;
// pass 0.5f or true, not 0.5 or 1.
int SoundManager::PlaySound(Clip clip, bool loop) { return PlaySound(std::move(clip), 1.0f, loop, nullptr); }

int SoundManager::PlayUISound(Clip clip, float volume) {
  if (const int existing = Prepare(Audio::AudioType::UISound, clip); existing >= 0) return existing;
  return Add(std::make_unique<Audio>(Audio::AudioType::UISound, std::move(clip), false, false, volume, 0, 0, nullptr));
}

int SoundManager::PlayUISound(Clip clip) { return PlayUISound(std::move(clip), 2.0f); }

int SoundManager::PlayConverSationSound(Clip clip) { return PlayUISound(std::move(clip), 2.0f); }

// --- Stopping, pausing, resuming ------------------------------------------------
// A table not made yet holds nothing, so these are safe before the first sound.

void SoundManager::StopAll() { StopAll(-1); }

void SoundManager::StopAll(float musicFadeOutSeconds) {
  StopAllMusic(musicFadeOutSeconds);
  StopAllSounds();
  StopAllUISounds();
}

void SoundManager::StopAllMusic() { StopAllMusic(-1); }

void SoundManager::StopAllMusic(float fadeOutSeconds) {
  ForEach(musicAudio.get(), [fadeOutSeconds](Audio& audio) {
    // Set before Stop, so the new time is in place when stopping begins. With 2, an entry whose
    // fadeOutSeconds is 1 gets 2; with -1 or 0 it keeps its 1.
    if (fadeOutSeconds > 0) audio.fadeOutSeconds = fadeOutSeconds;
    audio.Stop();
  });
}

void SoundManager::StopAllSounds() {
  ForEach(soundsAudio.get(), [](Audio& audio) { audio.Stop(); });
}

void SoundManager::StopAllUISounds() {
  ForEach(UISoundsAudio.get(), [](Audio& audio) { audio.Stop(); });
}

void SoundManager::PauseAll() {
  PauseAllMusic();
  PauseAllSounds();
  PauseAllUISounds();
}

void SoundManager::PauseAllMusic() {
  if (!initialized) return;
  ForEach(musicAudio.get(), [](Audio& audio) { audio.Pause(); });
}

void SoundManager::PauseAllSounds() {
  ForEach(soundsAudio.get(), [](Audio& audio) { audio.Pause(); });
}

void SoundManager::PauseAllUISounds() {
  ForEach(UISoundsAudio.get(), [](Audio& audio) { audio.Pause(); });
}

void SoundManager::ResumeAll() {
  ResumeAllMusic();
  ResumeAllSounds();
  ResumeAllUISounds();
}

void SoundManager::ResumeAllMusic() {
  ForEach(musicAudio.get(), [](Audio& audio) { audio.Resume(); });
}

void SoundManager::ResumeAllSounds() {
  ForEach(soundsAudio.get(), [](Audio& audio) { audio.Resume(); });
}

void SoundManager::ResumeAllUISounds() {
  ForEach(UISoundsAudio.get(), [](Audio& audio) { audio.Resume(); });
}

// --- Finding sounds -------------------------------------------------------------

Audio* SoundManager::GetAudio(int audioID) {
  if (Audio* audio = GetMusicAudio(audioID)) return audio;
  if (Audio* audio = GetSoundAudio(audioID)) return audio;
  return GetUISoundAudio(audioID);
}

Audio* SoundManager::GetAudio(const Clip& audioClip) {
  // A clip held in both the music and the sounds table gives the music entry, and the sounds entry
  // is reached only through GetSoundAudio.
  if (Audio* audio = GetMusicAudio(audioClip)) return audio;
  if (Audio* audio = GetSoundAudio(audioClip)) return audio;
  return GetUISoundAudio(audioClip);
}

Audio* SoundManager::GetMusicAudio(int audioID) { return Find(musicAudio.get(), audioID); }
Audio* SoundManager::GetMusicAudio(const Clip& audioClip) { return Find(musicAudio.get(), audioClip); }
Audio* SoundManager::GetSoundAudio(int audioID) { return Find(soundsAudio.get(), audioID); }
Audio* SoundManager::GetSoundAudio(const Clip& audioClip) { return Find(soundsAudio.get(), audioClip); }
Audio* SoundManager::GetUISoundAudio(int audioID) { return Find(UISoundsAudio.get(), audioID); }
Audio* SoundManager::GetUISoundAudio(const Clip& audioClip) { return Find(UISoundsAudio.get(), audioClip); }

// --- Lifecycle -----------------------------------------------------------------

void SoundManager::Awake() {
  Init();
  sceneLoadedToken_ =
      engine::Scenes::AddSceneLoaded([](const engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
}

void SoundManager::OnDestroy() {
  // A token of 0 stands for no subscription. The static tables are left alone, so their entries
  // outlive this component.
  if (sceneLoadedToken_) engine::Scenes::RemoveSceneLoaded(sceneLoadedToken_);
  sceneLoadedToken_ = 0;
}

void SoundManager::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus)
    PauseAll();
  else
    ResumeAll();
}

void SoundManager::Update() {
  UpdateAllAudio(musicAudio.get());
  UpdateAllAudio(soundsAudio.get());
  UpdateAllAudio(UISoundsAudio.get());
}

// Over a snapshot of the ids, so nothing a step does can upset the walk.
void SoundManager::UpdateAllAudio(AudioTable* table) {
  if (!table) return;
  ids_.clear();
  for (const auto& entry : *table) ids_.push_back(entry.first);
  for (const int id : ids_) {
    // Looked up again by id, because an entry may have gone since the snapshot; that id is then
    // skipped.
    Audio* audio = Find(table, id);
    if (!audio) continue;
    audio->Update();
    // Both flags are tested so that a paused sound keeps its output for Resume.
    if (!audio->playing && !audio->paused) audio->ReleaseOutput();
  }
}

// Music the new scene started before its first frame has not been heard
// (activated) yet, and stays.
void SoundManager::OnSceneLoaded() {
  if (musicAudio) {
    std::erase_if(*musicAudio, [](const auto& entry) {
      Audio& audio = *entry.second;
      if (audio.persist || !audio.activated) return false;
      audio.ReleaseOutput();
      return true;
    });
  }
  // These two channels have no such exception: every entry goes, activated or not. The tables
  // themselves stay, ready for the new scene.
  for (AudioTable* table : {soundsAudio.get(), UISoundsAudio.get()}) {
    if (!table) continue;
    for (auto& [id, audio] : *table) audio->ReleaseOutput();
    table->clear();
  }
}

}  // namespace TovikTools::SoundManager
