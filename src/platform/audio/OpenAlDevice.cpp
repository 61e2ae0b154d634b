/*
 * Plays clips through OpenAL, either on the system's output or into a loopback device that mixes
 * on request. Both factories fill an Impl step by step; when a step fails they return nullptr with
 * a reason, and Impl's destructor undoes what was made so far. OpenAL calls act on the current
 * context, so rendering, buffer making and listener updates call MakeCurrent first. A clip's
 * samples are uploaded once, and later requests get the same buffer.
 */
#include "platform/audio/OpenAlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
// The browser's OpenAL (on Web Audio) has neither the extensions' header nor
// loopback devices nor effects.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#define CRUST_OPENAL_EXTENSIONS 1
#else
#define CRUST_OPENAL_EXTENSIONS 0
using LPALCRENDERSAMPLESSOFT = void (*)(ALCdevice*, ALCvoid*, ALCsizei);
#endif

#include <map>
#include <utility>

#include "platform/audio/openal/OpenAlVoice.h"

namespace engine {

struct OpenAlDevice::Impl {
  struct Buffer {
    // Weak, so the cache does not keep a clip alive; expiry also tells a dead clip from a new one
    // at its address.
    std::weak_ptr<const AudioClip> clip;
    ALuint id = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT render = nullptr;  // loopback devices only
  std::string name;
  std::map<const AudioClip*, Buffer> buffers;

  ~Impl() {
    // Buffers can only be deleted while a context is current, and a context must not be current
    // when it is destroyed.
    if (context) {
      alcMakeContextCurrent(context);
      for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    // Last, because OpenAL refuses to close a device that still has contexts or buffers.
    if (device) alcCloseDevice(device);
  }

  // Buffers of clips that are gone are no longer on any source.
  void DropOrphanBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      if (it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.id);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }
};

namespace {

// The game uses no effects (reverb, echo), and OpenAL keeps each send's
// filters for every one of its 256 voices: 0.75 MiB for nothing.
#if CRUST_OPENAL_EXTENSIONS
constexpr ALCint kNoEffectSends[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
#else
constexpr ALCint kNoEffectSends[] = {0};
#endif

std::string ContextError(ALCdevice* device) { return "OpenAL error " + std::to_string(alcGetError(device)); }

// The distance model belongs to the context, so call this only once the new context is current.
void SetUpDistance() {
  // Full level within 1 m, falling off with distance, as game sources usually do.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

}  // namespace

OpenAlDevice::OpenAlDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenAlDevice::~OpenAlDevice() {
  // Voices are sources in this context, so they go before impl_ destroys it.
  ReleaseVoices();
  impl_.reset();
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(std::string& why) {
  auto impl = std::make_unique<Impl>();
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) {
    why = "no OpenAL output device could be opened";
    return nullptr;
  }
  impl->context = alcCreateContext(impl->device, kNoEffectSends);
  if (!impl->context || !alcMakeContextCurrent(impl->context)) {
    // Read the error while impl still holds the device open; returning closes it.
    why = "the OpenAL context could not be made (" + ContextError(impl->device) + ")";
    return nullptr;
  }
  const ALCchar* name = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
  impl->name = name ? name : "OpenAL";
  SetUpDistance();
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(impl)));
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback([[maybe_unused]] int frequency, std::string& why) {
#if !CRUST_OPENAL_EXTENSIONS
  why = "this OpenAL has no loopback devices";
  return nullptr;
#else
  // Asked of no device, since none is open yet. The loopback functions are an extension, so they
  // are fetched by name at run time.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    why = "this OpenAL has no loopback devices";
    return nullptr;
  }
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto impl = std::make_unique<Impl>();
  impl->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  impl->device = open ? open(nullptr) : nullptr;
  if (!impl->device || !impl->render) {
    why = "the OpenAL loopback device could not be opened";
    return nullptr;
  }
  // Pairs of key and value, ended by 0. Stereo shorts match the int16_t pairs that RenderSamples
  // counts as frames.
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT, ALC_FREQUENCY, frequency, 0};
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->context || !alcMakeContextCurrent(impl->context)) {
    why = "the OpenAL loopback context could not be made (" + ContextError(impl->device) + ")";
    return nullptr;
  }
  impl->name = "OpenAL loopback";
  SetUpDistance();
  return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(impl)));
#endif
}

std::string_view OpenAlDevice::name() const { return impl_->name; }

bool OpenAlDevice::loopback() const { return impl_->render != nullptr; }

std::unique_ptr<AudioVoice> OpenAlDevice::CreateVoice() { return std::make_unique<OpenAlVoice>(*this); }

void OpenAlDevice::RenderSamples(std::span<int16_t> out) {
  // Fewer than two samples hold no stereo frame. With an odd size the last sample is left
  // untouched: 9 samples get 4 frames.
  if (!impl_->render || out.size() < 2) return;
  MakeCurrent();
  impl_->render(impl_->device, out.data(), static_cast<ALCsizei>(out.size() / 2));
}

void OpenAlDevice::MakeCurrent() {
  if (alcGetCurrentContext() != impl_->context) alcMakeContextCurrent(impl_->context);
}

unsigned OpenAlDevice::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
  if (!clip || clip->empty()) return 0;
  MakeCurrent();
  if (auto it = impl_->buffers.find(clip.get()); it != impl_->buffers.end()) {
    if (!it->second.clip.expired()) return it->second.id;
    alDeleteBuffers(1, &it->second.id);  // an earlier clip at the same address
    impl_->buffers.erase(it);
  }
  // Only reached when a new buffer is needed, so finding a cached one costs no sweep.
  impl_->DropOrphanBuffers();
  // Clears any earlier error, so that the check below speaks for this upload alone.
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  const auto& samples = clip->samples();
  alBufferData(id, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    // The failure is not cached: the next call for this clip tries again.
    alDeleteBuffers(1, &id);
    return 0;
  }
  impl_->buffers[clip.get()] = Impl::Buffer{clip, id};
  return id;
}

void OpenAlDevice::OnListenerChanged() {
  MakeCurrent();
  const ListenerPose& pose = listener();
  // OpenAL's z axis runs opposite to the game's, so z changes sign: (1, 2, 3) becomes (1, 2, -3).
  // The orientation below needs the same flip, forward first and then up.
  alListener3f(AL_POSITION, pose.position.x, pose.position.y, -pose.position.z);
  const ALfloat orientation[] = {pose.forward.x, pose.forward.y, -pose.forward.z, pose.up.x, pose.up.y, -pose.up.z};
  alListenerfv(AL_ORIENTATION, orientation);
  // The cast holds because CreateVoice makes no other kind of voice.
  for (auto* voice : voices()) static_cast<OpenAlVoice*>(voice)->ListenerMoved();
}

}  // namespace engine
