/*
 * Publishes the sound manager's class-wide members, the AudioType enum and the per-sound
 * operations in engine::Registry, so they can be called by name with loosely typed Values.
 * Overloads that differ in argument count are registered directly under one name; where two share
 * a count, AddPicking registers a single operation that looks at the argument and chooses. Sounds
 * cross this boundary as ids: ValueTraits<Audio*> in AudioValue.h turns an id into an Audio* on
 * the way in and back into an id on the way out.
 */
#include "audio/BindSoundManager.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioValue.h"
#include "audio/SoundManager.h"
#include "platform/audio/ClipValue.h"
#include "platform/engine/Reflection.h"

namespace audio {

namespace {

using engine::ClassBinder;
using engine::Overload;
using engine::Value;
using TovikTools::SoundManager::Audio;
using TovikTools::SoundManager::SoundManager;
using Clip = SoundManager::Clip;

// Overloads of one arity are told apart by their argument: a bool is a
// loop flag, a number a volume; for look-ups a number is an id, a name a clip.
bool IsBool(const Value& v) {
  // Text counts as a bool when Value::Parse reads it as one, so a flag given as a string still
  // picks the loop overload.
  return v.kind() == Value::Kind::Bool ||
         (v.kind() == Value::Kind::String && Value::Parse(v.AsString()).kind() == Value::Kind::Bool);
}

engine::Result<float> AsVolume(const Value& v) { return engine::ValueTraits<float>::FromValue(v); }

// A string that ParseInteger accepts is an id too: "12" looks up sound 12, even if a clip should
// carry that name.
bool IsId(const Value& v) {
  return v.kind() == Value::Kind::Int ||
         (v.kind() == Value::Kind::String && engine::ParseInteger(v.AsString()).has_value());
}

std::string ClipType() { return engine::ValueTraits<Clip>::TypeName(); }
std::string VolumeOrLoopType() { return "float or bool"; }
std::string IdOrClipType() { return "int or AudioClip"; }
std::string AudioTypeName() { return "Audio"; }

// An operation whose one overload of this arity picks the C++ overload by
// the argument; `call` gets the arguments as given.
void AddPicking(ClassBinder<SoundManager>& b, std::string name, std::vector<std::string (*)()> parameterTypes,
                std::string (*returnType)(), std::function<engine::Result<Value>(const std::vector<Value>&)> call) {
  engine::OperationInfo operation;
  operation.name = std::move(name);
  operation.isStatic = true;
  operation.parameterTypes = std::move(parameterTypes);
  operation.returnType = returnType;
  // Counted from the operation, because the parameterTypes parameter has already been moved from.
  const size_t arity = operation.parameterTypes.size();
  // The lambda takes over call by move, since the operation is run after AddPicking has returned.
  // The Identity pointer goes unused: these operations are static.
  operation.call = [call = std::move(call), arity](engine::Identity*,
                                                   const std::vector<Value>& args) -> engine::Result<Value> {
    // The picking lambdas index args without checking its size, so a wrong count has to end here.
    // With two parameter types, one argument gives "takes 2 arguments, got 1".
    if (args.size() != arity)
      return engine::Failure{"takes " + std::to_string(arity) + " arguments, got " + std::to_string(args.size())};
    return call(args);
  };
  b.info().AddOperation(std::move(operation));
}

using Finder = std::pair<Audio* (*)(int), Audio* (*)(const Clip&)>;

// finder.first looks up by id, finder.second by clip. Both return null for no match, which ToValue
// turns into an empty Value instead of a failure.
void AddFinder(ClassBinder<SoundManager>& b, std::string name, Finder finder) {
  AddPicking(b, std::move(name), {&IdOrClipType}, &AudioTypeName,
             [finder](const std::vector<Value>& args) -> engine::Result<Value> {
               using AudioTraits = engine::ValueTraits<Audio*>;
               if (IsId(args[0]))
                 return AudioTraits::ToValue(finder.first(engine::ValueTraits<int>::FromValue(args[0]).value()));
               auto clip = engine::ValueTraits<Clip>::FromValue(args[0]);
               if (!clip) return engine::Failure{"argument 1 " + clip.error()};
               return AudioTraits::ToValue(finder.second(clip.value()));
             });
}

// Overload<...> names the C++ signature to take the address of, as the bare name would be
// ambiguous. PlayMusic's four forms take 1, 4, 6 and 8 arguments, so the count alone separates
// them; the defaults for the shorter forms are filled in by SoundManager, not here.
void BindPlaying(ClassBinder<SoundManager>& b) {
  b.StaticOp("PlayMusic", Overload<Clip>(&SoundManager::PlayMusic));
  b.StaticOp("PlayMusic", Overload<Clip, float, bool, bool>(&SoundManager::PlayMusic));
  b.StaticOp("PlayMusic", Overload<Clip, float, bool, bool, float, float>(&SoundManager::PlayMusic));
  b.StaticOp("PlayMusic",
             Overload<Clip, float, bool, bool, float, float, float, engine::Transform*>(&SoundManager::PlayMusic));
  b.StaticOp("PlayBusHorn", &SoundManager::PlayBusHorn);
  b.StaticOp("PlayBusSong", &SoundManager::PlayBusSong);
  b.StaticOp("PlaySound", Overload<Clip>(&SoundManager::PlaySound));
  // PlaySound(clip, volume) and PlaySound(clip, loop) both take two arguments, so the count can't
  // separate them and one picking operation stands for the pair.
  AddPicking(b, "PlaySound", {&ClipType, &VolumeOrLoopType}, &engine::ValueTraits<int>::TypeName,
             [](const std::vector<Value>& args) -> engine::Result<Value> {
               auto clip = engine::ValueTraits<Clip>::FromValue(args[0]);
               if (!clip) return engine::Failure{"argument 1 " + clip.error()};
               // The flag is tried first, so a value that reads as a bool never becomes a volume.
               // true calls PlaySound(clip, true), looping at level 1; 0.5 calls PlaySound(clip,
               // 0.5f), which does not loop.
               if (IsBool(args[1]))
                 return Value(SoundManager::PlaySound(clip.value(), engine::detail::BoolFrom(args[1]).value()));
               auto volume = AsVolume(args[1]);
               if (!volume)
                 return engine::Failure{"argument 2 expects a volume or a loop flag, got " + args[1].Describe()};
               return Value(SoundManager::PlaySound(clip.value(), volume.value()));
             });
  b.StaticOp("PlaySound", Overload<Clip, float, bool, engine::Transform*>(&SoundManager::PlaySound));
  b.StaticOp("PlayUISound", Overload<Clip>(&SoundManager::PlayUISound));
  b.StaticOp("PlayUISound", Overload<Clip, float>(&SoundManager::PlayUISound));
  b.StaticOp("PlayConverSationSound", &SoundManager::PlayConverSationSound);
}

void BindStopping(ClassBinder<SoundManager>& b) {
  b.StaticOp("StopAll", Overload<>(&SoundManager::StopAll));
  b.StaticOp("StopAll", Overload<float>(&SoundManager::StopAll));
  b.StaticOp("StopAllMusic", Overload<>(&SoundManager::StopAllMusic));
  b.StaticOp("StopAllMusic", Overload<float>(&SoundManager::StopAllMusic));
  b.StaticOp("StopAllSounds", &SoundManager::StopAllSounds);
  b.StaticOp("StopAllUISounds", &SoundManager::StopAllUISounds);
  b.StaticOp("PauseAll", &SoundManager::PauseAll);
  b.StaticOp("PauseAllMusic", &SoundManager::PauseAllMusic);
  b.StaticOp("PauseAllSounds", &SoundManager::PauseAllSounds);
  b.StaticOp("PauseAllUISounds", &SoundManager::PauseAllUISounds);
  b.StaticOp("ResumeAll", &SoundManager::ResumeAll);
  b.StaticOp("ResumeAllMusic", &SoundManager::ResumeAllMusic);
  b.StaticOp("ResumeAllSounds", &SoundManager::ResumeAllSounds);
  b.StaticOp("ResumeAllUISounds", &SoundManager::ResumeAllUISounds);
}

// In each pair the id look-up comes first and the clip look-up second, the order AddFinder
// expects.
void BindFinding(ClassBinder<SoundManager>& b) {
  AddFinder(b, "GetAudio", {Overload<int>(&SoundManager::GetAudio), Overload<const Clip&>(&SoundManager::GetAudio)});
  AddFinder(b, "GetMusicAudio",
            {Overload<int>(&SoundManager::GetMusicAudio), Overload<const Clip&>(&SoundManager::GetMusicAudio)});
  AddFinder(b, "GetSoundAudio",
            {Overload<int>(&SoundManager::GetSoundAudio), Overload<const Clip&>(&SoundManager::GetSoundAudio)});
  AddFinder(b, "GetUISoundAudio",
            {Overload<int>(&SoundManager::GetUISoundAudio), Overload<const Clip&>(&SoundManager::GetUISoundAudio)});
}

void BindState(ClassBinder<SoundManager>& b) {
  // _instance shows the manager as it stands, possibly empty, while reading the instance property
  // below finds or creates one.
  b.StaticField("_instance", &SoundManager::_instance, engine::Access::ReadOnly);
  b.StaticField("vol", &SoundManager::vol);
  b.StaticField("musicVol", &SoundManager::musicVol);
  b.StaticField("soundsVol", &SoundManager::soundsVol);
  b.StaticField("UISoundsVol", &SoundManager::UISoundsVol);
  // Read-only because Init depends on it: cleared by hand, the next Init would replace the channel
  // tables and drop the entries in them.
  b.StaticField("initialized", &SoundManager::initialized, engine::Access::ReadOnly);
  b.StaticField("ignoreDuplicateMusic", &SoundManager::ignoreDuplicateMusic);
  b.StaticField("ignoreDuplicateSounds", &SoundManager::ignoreDuplicateSounds);
  b.StaticField("ignoreDuplicateUISounds", &SoundManager::ignoreDuplicateUISounds);
  b.StaticProperty("instance", &SoundManager::instance);
  b.StaticProperty("gameobject", &SoundManager::gameobject);
  // Each global volume property shares its variable with a field above, so globalVolume and vol
  // always show the same value.
  b.StaticProperty("globalVolume", &SoundManager::globalVolume, &SoundManager::SetGlobalVolume);
  b.StaticProperty("globalMusicVolume", &SoundManager::globalMusicVolume, &SoundManager::SetGlobalMusicVolume);
  b.StaticProperty("globalSoundsVolume", &SoundManager::globalSoundsVolume, &SoundManager::SetGlobalSoundsVolume);
  b.StaticProperty("globalUISoundsVolume", &SoundManager::globalUISoundsVolume, &SoundManager::SetGlobalUISoundsVolume);
  b.StaticOp("Init", &SoundManager::Init);
}

// An id that names no sound finds nothing and does nothing.
void BindAudio(ClassBinder<Audio>& b) {
  b.StaticField("audioCounter", &Audio::audioCounter, engine::Access::ReadOnly);
  // Static operations with the sound as first argument: the id 3 becomes GetAudio(3) before the
  // lambda runs, and an id in no table, or none, arrives as null.
  b.StaticOp("Play", [](Audio* audio) {
    if (audio) audio->Play();
  });
  b.StaticOp("Play", [](Audio* audio, float volume) {
    if (audio) audio->Play(volume);
  });
  b.StaticOp("Stop", [](Audio* audio) {
    if (audio) audio->Stop();
  });
  b.StaticOp("Pause", [](Audio* audio) {
    if (audio) audio->Pause();
  });
  b.StaticOp("Resume", [](Audio* audio) {
    if (audio) audio->Resume();
  });
}

}  // namespace

void BindSoundManager() {
  auto& registry = engine::Registry::Instance();
  registry.Enum<Audio::AudioType>(
      "AudioType",
      {{"Music", Audio::AudioType::Music}, {"Sound", Audio::AudioType::Sound}, {"UISound", Audio::AudioType::UISound}});
  registry.Class<SoundManager>("SoundManager", [](ClassBinder<SoundManager>& b) {
    BindPlaying(b);
    BindStopping(b);
    BindFinding(b);
    BindState(b);
  });
  registry.Class<Audio>("Audio", BindAudio);
}

}  // namespace audio
