// The one registry of bound classes and enums. Each class binds itself once
// at start-up (a static Bind() per class, called from the game's binding
// list); binding again is harmless. Main thread only.
//
//   auto& registry = engine::Registry::Instance();
//   registry.Enum<GameMode>("GameMode", {{"FreeMode", GameMode::FreeMode}, {"MissionMode", GameMode::MissionMode}});
//   registry.Class<GameConstants>("GameConstants", [](engine::ClassBinder<GameConstants>& b) {
//     b.StaticField("currentMode", &GameConstants::currentMode);
//   });
//   registry.Class<BossScript, EnemyScript>("BossScript", ...);  // inherits EnemyScript's members
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/ClassBinder.h"
#include "platform/engine/ClassInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/EnumInfo.h"

namespace engine {

class Registry {
 public:
  static Registry& Instance();

  struct NoBinding {
    template <typename B>
    void operator()(B&) const {}
  };

  // Registers class T under `name` (or extends its earlier registration) and
  // runs bind(ClassBinder<T>&). Base is the registered class whose members
  // T inherits; a component class defaults to Component, a plain class has
  // none. Base and derived classes may be registered in any order.
  template <typename T, typename Base = void, typename Bind = NoBinding>
  ClassInfo& Class(std::string name, Bind&& bind = Bind{}) {
    ClassInfo& info = Declare(std::move(name), typeid(T), BaseOf<T, Base>(), !std::is_void_v<Base>, InstanceTestOf<T>(),
                              std::is_base_of_v<Component, T>);
    ClassBinder<T> binder(info);
    bind(binder);
    return info;
  }

  // Registers enum E under `name` with its members' names; again replaces them.
  template <typename E>
  EnumInfo& Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> members) {
    static_assert(std::is_enum_v<E>, "Enum registers an enum type");
    EnumInfo::Members named;
    for (const auto& [member, value] : members) named.emplace_back(std::string(member), static_cast<int64_t>(value));
    EnumInfo& info = DeclareEnum(std::move(name), typeid(E));
    info.SetMembers(std::move(named));
    return info;
  }

  const ClassInfo* FindClass(std::string_view name) const;
  // The class registered for exactly this type.
  const ClassInfo* FindClass(std::type_index type) const;
  template <typename T>
  const ClassInfo* FindClass() const {
    return FindClass(typeid(T));
  }
  // The class of a live object or component: its dynamic type's, or for an
  // unregistered type the nearest registered class it derives from.
  const ClassInfo* ClassOf(const Identity* thing) const;

  const EnumInfo* FindEnum(std::string_view name) const;
  const EnumInfo* FindEnum(std::type_index type) const;
  template <typename E>
  const EnumInfo* FindEnum() const {
    return FindEnum(typeid(E));
  }

  // Every registered class, in registration order (for the dev overlay).
  std::vector<const ClassInfo*> Classes() const;

 private:
  Registry() = default;

  template <typename T, typename Base>
  static std::optional<std::type_index> BaseOf() {
    if constexpr (!std::is_void_v<Base>) {
      static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "Base must be a base class of T");
      return std::type_index(typeid(Base));
    } else if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) {
      return std::type_index(typeid(Component));
    } else {
      return std::nullopt;
    }
  }

  template <typename T>
  static ClassInfo::InstanceTest InstanceTestOf() {
    if constexpr (std::is_base_of_v<Identity, T>)
      return [](const Identity* thing) { return dynamic_cast<const T*>(thing) != nullptr; };
    else
      return nullptr;
  }

  ClassInfo& Declare(std::string name, std::type_index type, std::optional<std::type_index> base, bool explicitBase,
                     ClassInfo::InstanceTest instanceTest, bool isComponent);
  EnumInfo& DeclareEnum(std::string name, std::type_index type);

  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::vector<std::unique_ptr<ClassInfo>> rejected_;  // name clashes: bound, never found
  std::map<std::string, ClassInfo*, std::less<>> classesByName_;
  std::unordered_map<std::type_index, ClassInfo*> classesByType_;
  mutable std::unordered_map<std::type_index, const ClassInfo*> nearestClass_;

  std::vector<std::unique_ptr<EnumInfo>> enums_;
  std::vector<std::unique_ptr<EnumInfo>> rejectedEnums_;
  std::map<std::string, EnumInfo*, std::less<>> enumsByName_;
  std::unordered_map<std::type_index, EnumInfo*> enumsByType_;
};

}  // namespace engine
