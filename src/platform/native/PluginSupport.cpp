/*
 * Gives a plug-in class a getInstance that creates its object on demand, shares it while it lives
 * and makes a fresh one after it has died.
 */
#include "platform/native/PluginSupport.h"

namespace engine::native {

void AddGetInstance(const std::shared_ptr<NativeClass>& type, MakeObject make) {
  // std::function may copy the lambda; the shared slot lets all copies see the same object.
  auto instance = std::make_shared<std::weak_ptr<NativeObject>>();
  // The class stores this lambda, so a strong pointer here would keep the class alive for ever.
  std::weak_ptr<const NativeClass> weakType = type;
  type->AddStatic("getInstance", {{JavaType::Object},
                                  JavaType::Object,
                                  [instance, weakType, make = std::move(make)](NativeObject*, const JavaArgs&) {
                                    auto object = instance->lock();
                                    if (!object) {
                                      object = make(weakType.lock());
                                      *instance = object;
                                    }
                                    return JavaValue(JavaObject(object));
                                  }});
}

}  // namespace engine::native
