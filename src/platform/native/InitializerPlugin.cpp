/*
 * Builds an initializer class whose methods record what they are handed and log it. The method
 * lambdas share one InitializerState, so whoever else holds that state sees the latest values.
 * Each call overwrites the value the previous one left.
 */
#include "platform/native/InitializerPlugin.h"

#include "platform/engine/Log.h"
#include "platform/native/PluginSupport.h"

namespace engine::native {

namespace {

void Note(const std::string& what) { Debug::Log("UnityInitializer: " + what); }

void AddInitializerMethods(NativeClass& type, const std::shared_ptr<InitializerState>& state) {
  using T = JavaType;
  type.AddMethod("CurrentLoadedScene",
                 {{T::Object, T::String, T::String, T::String}, T::Void, [state](NativeObject*, const JavaArgs& a) {
                    // Argument 0 is the Object, so index 1 is the first of the three strings; the
                    // other two are not kept.
                    state->loadedScene = StringArg(a, 1);
                    Note("CurrentLoadedScene " + state->loadedScene);
                    return JavaValue{};
                  }});
  type.AddMethod("SetHandler", {{T::Object}, T::Void, [state](NativeObject*, const JavaArgs& a) {
                                  // The stored handle shares ownership, so the object given stays
                                  // alive until it is replaced or the state goes.
                                  state->handler = ObjectArg(a, 0);
                                  Note("SetHandler");
                                  return JavaValue{};
                                }});
  type.AddMethod("updateWaitTime", {{T::Long}, T::Void, [state](NativeObject*, const JavaArgs& a) {
                                      state->waitTime = LongArg(a, 0);
                                      Note("updateWaitTime " + std::to_string(*state->waitTime));
                                      return JavaValue{};
                                    }});
}

}  // namespace

std::shared_ptr<const NativeClass> MakeInitializerClass(std::shared_ptr<InitializerState> state) {
  auto type = std::make_shared<NativeClass>(kInitializerClass);
  AddInitializerMethods(*type, state);
  // The instance is a plain NativeObject with no data of its own: the methods ignore self and
  // reach the state through their captures.
  AddGetInstance(
      type, [](std::shared_ptr<const NativeClass> self) { return std::make_shared<NativeObject>(std::move(self)); });
  return type;
}

}  // namespace engine::native
