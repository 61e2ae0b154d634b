/*
 * Builds the native class through which game code reads and writes the preference store. The
 * factory adds getInt, putInt and apply to a new class, then a getInstance that makes an object
 * holding the shared store. A call finds its store through the object it is made on, so the class
 * itself keeps no values.
 */
#include "platform/native/AppPreferencesPlugin.h"

#include "platform/native/PluginSupport.h"

namespace engine::native {

namespace {

class StoreObject final : public NativeObject {
 public:
  StoreObject(std::shared_ptr<const NativeClass> type, std::shared_ptr<NativePreferences> store)
      : NativeObject(std::move(type)), store(std::move(store)) {}
  std::shared_ptr<NativePreferences> store;
};

// The cast is unchecked: these methods may run only on a StoreObject with a non-null store, which
// is what getInstance makes.
NativePreferences& StoreOf(NativeObject* self) { return *static_cast<StoreObject*>(self)->store; }

void AddStoreMethods(NativeClass& type) {
  type.AddMethod("getInt",
                 {{JavaType::String, JavaType::Int}, JavaType::Int, [](NativeObject* self, const JavaArgs& a) {
                    return JavaValue(StoreOf(self).GetInt(StringArg(a, 0), IntArg(a, 1)));
                  }});
  type.AddMethod("putInt",
                 {{JavaType::String, JavaType::Int}, JavaType::Void, [](NativeObject* self, const JavaArgs& a) {
                    StoreOf(self).PutInt(StringArg(a, 0), IntArg(a, 1));
                    return JavaValue{};
                  }});
  type.AddMethod("apply", {{}, JavaType::Void, [](NativeObject* self, const JavaArgs&) {
                             StoreOf(self).Apply();
                             return JavaValue{};
                           }});
}

}  // namespace

std::shared_ptr<const NativeClass> MakeAppPreferencesClass(std::shared_ptr<NativePreferences> store) {
  auto type = std::make_shared<NativeClass>(kAppPreferencesClass);
  AddStoreMethods(*type);
  // The lambda's copy of the shared pointer keeps the store alive after this function returns.
  AddGetInstance(type, [store](std::shared_ptr<const NativeClass> self) {
    return std::make_shared<StoreObject>(std::move(self), store);
  });
  return type;
}

}  // namespace engine::native
