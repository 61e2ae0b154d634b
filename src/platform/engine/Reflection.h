// The reflection registry: every component registers its operations and
// fields under their game names, so that scenes bind buttons to operations by
// name, the scenario runner calls and inspects them, and the dev overlay
// shows them.
//
// Binding: Registry.h (classes, enums) and ClassBinder.h (members).
// Values: Value.h; which C++ types convert: ValueTraits.h.
// Every look-up below reports failure as text and never throws; an exception
// escaping a bound operation or property is caught and reported the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ClassBinder.h"
#include "platform/engine/ClassInfo.h"
#include "platform/engine/EnumInfo.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Result.h"
#include "platform/engine/Value.h"

namespace engine {

class Component;

// Binds GameObject, Component and Transform. Safe to call more than once.
void BindEngineTypes();

// Calls a registered operation of target by name, converting the text
// arguments to its parameter types; false (logged) when it cannot.
bool CallOperation(Component* target, std::string_view operation, const std::vector<std::string>& args);

// Calls operation on a component or object Value: the overload with as many
// parameters as args, each argument converted to its parameter type (a
// string Value is parsed, so raw text tokens can be passed as they are).
// The result is none for an operation that returns nothing.
Result<Value> InvokeOperation(const Value& target, std::string_view operation, const std::vector<Value>& args);
// The same for a static operation, by class name: InvokeStatic("ADsShower", "ShowBanner", {}).
Result<Value> InvokeStatic(std::string_view className, std::string_view operation, const std::vector<Value>& args);

// Reads member `name` of a Value:
//  - a component's registered field or property (its own or inherited);
//    one it lacks applies to the object it sits on, and one the object
//    lacks to the first component on that object that has it;
//  - an object's (name, activeSelf, child ...); one it lacks applies to the
//    first of its components that has it (`.text` finds its Text widget);
//  - x, y, z, magnitude of vectors; r, g, b, a of colours; length of
//    strings (characters) and arrays.
Result<Value> GetMember(const Value& target, std::string_view name);
// Writes member `name` (found as GetMember finds it), converting value to
// the member's type. Read-only members and wrong types are failures.
Result<void> SetMember(const Value& target, std::string_view name, const Value& value);
// Element `index` (from 0) of an array Value.
Result<Value> GetElement(const Value& array, int64_t index);

// Static fields and properties by class name: GetStatic("GameConstants", "currentMode").
Result<Value> GetStatic(std::string_view className, std::string_view name);
Result<void> SetStatic(std::string_view className, std::string_view name, const Value& value);

// True when the component's dynamic type is the registered class or derives from it.
bool IsInstanceOf(const Component* component, std::string_view className);
// Live components of the class (or derived from it) in creation order,
// active or not; empty without a current engine or for an unknown class.
std::vector<Component*> LiveInstances(std::string_view className);

}  // namespace engine
