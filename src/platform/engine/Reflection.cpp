/*
 * Turns names given as text into reads, writes and calls on registered classes. A look-up first
 * finds the ClassInfo in the Registry, then the member or operation in it; Resolve and
 * ResolveStatic hand the match on as a Found, which Read and Write apply, while operations go
 * through Call. Bound code runs inside Guarded, so an exception becomes a Failure like any other,
 * and each layer adds the class and member name to the text. Everything rests on the shared
 * Registry, so a class must be bound before its names can be found.
 */
#include "platform/engine/Reflection.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

// A member found for an accessor, with the instance it applies to.
struct Found {
  // Null means nothing was found; the other two fields count only when this is set.
  const MemberInfo* member = nullptr;
  // Null when the member was looked up by class name, which ResolveStatic allows for static
  // members alone.
  Identity* self = nullptr;
  // The class whose look-up succeeded, kept to name the member in failure texts. It may differ
  // from the class of the original target, since Resolve can move on to the object or another
  // component.
  const ClassInfo* owner = nullptr;
};

std::string Quote(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

// Bound code may throw; the callers of reflection are promised text instead.
template <typename Fn>
auto Guarded(Fn&& fn) -> decltype(fn()) {
  // fn has to return a Result, because the handlers return a Failure through that same type. The
  // texts start with a verb so that Read and Write can put the member's name in front, as in
  // "Door.open threw an exception".
  try {
    return fn();
  } catch (const std::exception& e) {
    return Failure{std::string("threw an exception: ") + e.what()};
  } catch (...) {
    return Failure{"threw an exception"};
  }
}

// The first match in the object's component order wins. Destroyed components can still be listed,
// and are passed over along with those of unregistered types.
Found FindOnComponents(GameObject* object, std::string_view name) {
  for (Component* component : object->AllComponents()) {
    if (component->IsDestroyed()) continue;
    const ClassInfo* info = Registry::Instance().ClassOf(component);
    if (const MemberInfo* member = info ? info->FindMember(name) : nullptr) return {member, component, info};
  }
  return {};
}

// The object's own members come first, so a component member of the same name is hidden when the
// look-up starts from the object.
Found FindOnObject(GameObject* object, std::string_view name) {
  const ClassInfo* info = Registry::Instance().FindClass<GameObject>();
  if (const MemberInfo* member = info ? info->FindMember(name) : nullptr) return {member, object, info};
  return FindOnComponents(object, name);
}

std::string ClassNameOf(const Component* component) {
  const ClassInfo* info = Registry::Instance().ClassOf(component);
  return info ? info->name() : "an unregistered component";
}

// The accessor rule: a component's own member, else its object's, else
// another component's on that object.
Result<Found> Resolve(const Value& target, std::string_view name) {
  switch (target.kind()) {
    case Value::Kind::Component: {
      Component* component = target.AsComponent();
      const ClassInfo* info = Registry::Instance().ClassOf(component);
      if (const MemberInfo* member = info ? info->FindMember(name) : nullptr) return Found{member, component, info};
      GameObject* object = component->gameObject();
      // A component without an object ends the search here. The starting component is visited
      // again among its object's components, which is harmless as it has already been found to
      // lack the name.
      if (Found found = object ? FindOnObject(object, name) : Found{}; found.member) return found;
      return Failure{ClassNameOf(component) + " has no member " + Quote(name) +
                     (object ? ", nor has its object " + Quote(object->name()) + " or any component on it" : "")};
    }
    case Value::Kind::Object: {
      GameObject* object = target.AsObject();
      if (Found found = FindOnObject(object, name); found.member) return found;
      return Failure{"object " + Quote(object->name()) + " has no member " + Quote(name) +
                     ", nor has any component on it"};
    }
    case Value::Kind::None: return Failure{"cannot read " + Quote(name) + " of none"};
    default: return Failure{target.Describe() + " has no member " + Quote(name)};
  }
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. "é" is
// stored as C3 A9: C3 counts, A9 masked with C0 gives 80 and does not, so the length is 1.
size_t CharacterCount(const std::string& text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Members every vector, colour, string and array has.
std::optional<Value> IntrinsicMember(const Value& target, std::string_view name) {
  switch (target.kind()) {
    case Value::Kind::Vector2: {
      const Vector2 v = target.AsVector2();
      if (name == "x") return Value::FromFloat(v.x);
      if (name == "y") return Value::FromFloat(v.y);
      if (name == "magnitude") return Value::FromFloat(glm::length(v));
      break;
    }
    case Value::Kind::Vector3: {
      const Vector3 v = target.AsVector3();
      if (name == "x") return Value::FromFloat(v.x);
      if (name == "y") return Value::FromFloat(v.y);
      if (name == "z") return Value::FromFloat(v.z);
      if (name == "magnitude") return Value::FromFloat(glm::length(v));
      break;
    }
    case Value::Kind::Color: {
      const Color c = target.AsColor();
      if (name == "r") return Value::FromFloat(c.r);
      if (name == "g") return Value::FromFloat(c.g);
      if (name == "b") return Value::FromFloat(c.b);
      if (name == "a") return Value::FromFloat(c.a);
      break;
    }
    case Value::Kind::String:
      if (name == "length") return Value(static_cast<int64_t>(CharacterCount(target.AsString())));
      break;
    case Value::Kind::Array:
      if (name == "length") return Value(static_cast<int64_t>(target.AsArray().size()));
      break;
    default: break;
  }
  // No value is not yet a failure: GetMember and SetMember go on to Resolve, which words the error
  // if that finds nothing either.
  return std::nullopt;
}

Result<Value> Read(const Found& found, std::string_view name) {
  auto read = Guarded([&]() -> Result<Value> { return found.member->get(found.self); });
  if (!read) return Failure{found.owner->name() + "." + std::string(name) + " " + read.error()};
  return read;
}

Result<void> Write(const Found& found, std::string_view name, const Value& value) {
  const std::string qualified = found.owner->name() + "." + std::string(name);
  // Refused before the setter is touched, so a read-only member reports this whatever the value's
  // type.
  if (!found.member->writable()) return Failure{qualified + " is read-only"};
  auto written = Guarded([&]() -> Result<void> { return found.member->set(found.self, value); });
  if (!written) return Failure{qualified + " " + written.error()};
  return {};
}

// Lists the distinct argument counts in ascending order for a failure text. Overloads taking 2, 0,
// 1 and 1 arguments sort and shrink to 0, 1, 2 and read "0, 1 or 2 arguments"; a single overload
// of one gives "1 argument".
std::string ArityList(const std::vector<const OperationInfo*>& overloads) {
  std::vector<size_t> counts;
  for (const auto* overload : overloads) counts.push_back(overload->arity());
  std::sort(counts.begin(), counts.end());
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  std::string text;
  for (size_t i = 0; i < counts.size(); ++i)
    text += (i == 0 ? "" : i + 1 == counts.size() ? " or " : ", ") + std::to_string(counts[i]);
  return text + (counts.size() == 1 && counts[0] == 1 ? " argument" : " arguments");
}

Result<Value> Call(const ClassInfo& info, Identity* self, std::string_view name, const std::vector<Value>& args,
                   bool staticOnly) {
  // Built only for a failure: a call must not allocate on the way in.
  auto qualified = [&] { return info.name() + "." + std::string(name); };
  // The overload is picked by name and argument count alone; the arguments' types play no part
  // until the operation itself runs.
  const OperationInfo* operation = info.FindOperation(name, args.size());
  if (!operation) {
    // A second look-up by name tells an unknown operation from a known one given the wrong number
    // of arguments.
    auto overloads = info.FindOverloads(name);
    if (overloads.empty()) return Failure{info.name() + " has no operation " + Quote(name)};
    return Failure{qualified() + " takes " + ArityList(overloads) + ", got " + std::to_string(args.size())};
  }
  // InvokeStatic passes a null self, so an operation that needs an instance must be stopped before
  // it is called.
  if (staticOnly && !operation->isStatic)
    return Failure{qualified() + " is not static; call it on a live " + info.name()};
  auto result = Guarded([&]() -> Result<Value> { return operation->call(self, args); });
  if (!result) return Failure{qualified() + ": " + result.error()};
  return result;
}

Result<Found> ResolveStatic(std::string_view className, std::string_view name) {
  const ClassInfo* info = Registry::Instance().FindClass(className);
  if (!info) return Failure{"unknown class " + Quote(className)};
  const MemberInfo* member = info->FindMember(name);
  if (!member) return Failure{info->name() + " has no member " + Quote(name)};
  if (!member->isStatic)
    return Failure{info->name() + "." + std::string(name) + " is not static; read it on a live " + info->name()};
  return Found{member, nullptr, info};
}

}  // namespace

bool CallOperation(Component* target, std::string_view operation, const std::vector<std::string>& args) {
  if (!target) {
    Debug::LogError("cannot call " + std::string(operation) + ": no target");
    return false;
  }
  // Each argument goes in as a string Value; the conversion to parameter types is left to the
  // operation's call.
  std::vector<Value> values(args.begin(), args.end());
  auto result = InvokeOperation(Value(target), operation, values);
  if (!result) Debug::LogError(result.error());
  return result.ok();
}

// Unlike GetMember, this has no fallback: an operation missing from the target's class is not
// sought on its object or on neighbouring components.
Result<Value> InvokeOperation(const Value& target, std::string_view operation, const std::vector<Value>& args) {
  switch (target.kind()) {
    case Value::Kind::Component: {
      Component* component = target.AsComponent();
      const ClassInfo* info = Registry::Instance().ClassOf(component);
      if (!info) return Failure{"cannot call " + Quote(operation) + ": the component's type is not registered"};
      return Call(*info, component, operation, args, false);
    }
    case Value::Kind::Object: {
      const ClassInfo* info = Registry::Instance().FindClass<GameObject>();
      if (!info) return Failure{"cannot call " + Quote(operation) + ": GameObject is not bound"};
      return Call(*info, target.AsObject(), operation, args, false);
    }
    default: return Failure{"cannot call " + Quote(operation) + " on " + target.Describe()};
  }
}

Result<Value> InvokeStatic(std::string_view className, std::string_view operation, const std::vector<Value>& args) {
  const ClassInfo* info = Registry::Instance().FindClass(className);
  if (!info) return Failure{"unknown class " + Quote(className)};
  return Call(*info, nullptr, operation, args, true);
}

Result<Value> GetMember(const Value& target, std::string_view name) {
  // Tried first because Resolve knows only components and objects; a vector's x or a string's
  // length would fail there.
  if (auto intrinsic = IntrinsicMember(target, name)) return *intrinsic;
  auto found = Resolve(target, name);
  if (!found) return Failure{found.error()};
  return Read(found.value(), name);
}

Result<void> SetMember(const Value& target, std::string_view name, const Value& value) {
  // A Value holds its own vector or colour, so changing x in it would not reach the member it was
  // read from. The caller has to build the new vector and set that member as a whole.
  if (IntrinsicMember(target, name))
    return Failure{"cannot write " + Quote(name) + " of a value; write the whole member"};
  auto found = Resolve(target, name);
  if (!found) return Failure{found.error()};
  return Write(found.value(), name, value);
}

Result<Value> GetElement(const Value& array, int64_t index) {
  if (array.kind() != Value::Kind::Array) return Failure{"cannot index " + array.Describe() + ": not an array"};
  const auto& items = array.AsArray();
  // The size is cast to signed so that a negative index compares as negative. For length 3,
  // indices 0 to 2 pass while -1 and 3 fail.
  if (index < 0 || index >= static_cast<int64_t>(items.size()))
    return Failure{"index " + std::to_string(index) + " is out of range (length " + std::to_string(items.size()) + ")"};
  return items[static_cast<size_t>(index)];
}

Result<Value> GetStatic(std::string_view className, std::string_view name) {
  auto found = ResolveStatic(className, name);
  if (!found) return Failure{found.error()};
  return Read(found.value(), name);
}

Result<void> SetStatic(std::string_view className, std::string_view name, const Value& value) {
  auto found = ResolveStatic(className, name);
  if (!found) return Failure{found.error()};
  return Write(found.value(), name, value);
}

bool IsInstanceOf(const Component* component, std::string_view className) {
  const ClassInfo* info = Registry::Instance().FindClass(className);
  // An unknown class name gives false, just as a component of another class does.
  return info && info->IsInstance(component);
}

std::vector<Component*> LiveInstances(std::string_view className) {
  // The result holds plain pointers, not Refs, so they do not turn to none when a component is
  // destroyed; use them before anything can destroy one.
  std::vector<Component*> found;
  const ClassInfo* info = Registry::Instance().FindClass(className);
  Engine* engine = Engine::TryCurrent();
  if (!info || !engine) return found;
  for (Component* component : engine->LiveComponents())
    if (info->IsInstance(component)) found.push_back(component);
  return found;
}

std::string_view Component::TypeName() const {
  // typeid of *this gives the dynamic type, so one body serves every derived component. Inside a
  // base constructor or destructor it names that base instead. An unregistered type gives an empty
  // name.
  const ClassInfo* info = Registry::Instance().FindClass(typeid(*this));
  return info ? std::string_view(info->name()) : std::string_view();
}

}  // namespace engine
