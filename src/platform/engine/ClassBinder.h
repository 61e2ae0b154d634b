// The binder handed to a class's binding function by Registry::Class. Each
// call binds one member under its game name:
//
//   registry.Class<GamePlayScript>("GamePlayScript", [](ClassBinder<GamePlayScript>& b) {
//     b.Field("timeVal", &GamePlayScript::timeVal);               // read and write
//     b.Field("levelNo", &GamePlayScript::levelNo, Access::ReadOnly);
//     b.Property("paused", &GamePlayScript::IsPaused, &GamePlayScript::SetPaused);
//     b.Getter("IsFinished", &GamePlayScript::IsFinished);   // IsFinished and IsFinished()
//     b.Op("LevelComplete", &GamePlayScript::LevelComplete);
//     b.Op("StartTimer", Overload<>(&GamePlayScript::StartTimer));     // one per argument count
//     b.Op("StartTimer", Overload<int>(&GamePlayScript::StartTimer));
//     b.Op("AddBonus", [](GamePlayScript& self, int coins) { self.AddCoins(coins * 2); });
//     b.StaticField("_instance", &GamePlayScript::_instance);
//     b.StaticOp("ResetStatics", &GamePlayScript::ResetStatics);
//   });
//
// Members of a base class (&Base::field) may be bound on a derived class.
// An operation returning engine::Routine is started as a sequence on the
// component it is called on. Types: see ValueTraits.h.
#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/ClassInfo.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/ValueTraits.h"

namespace engine {

enum class Access { ReadWrite, ReadOnly };

// Picks one overload of a member or free function by its parameter types:
// Overload<int>(&GamePlayScript::StartTimer), Overload<>(&T::StartTimer).
template <typename... A>
struct OverloadOf {
  template <typename C, typename R>
  constexpr auto operator()(R (C::*f)(A...)) const {
    return f;
  }
  template <typename C, typename R>
  constexpr auto operator()(R (C::*f)(A...) const) const {
    return f;
  }
  template <typename R>
  constexpr auto operator()(R (*f)(A...)) const {
    return f;
  }
};
template <typename... A>
inline constexpr OverloadOf<A...> Overload{};

namespace detail {

template <typename F>
struct MemberFnTraits;
template <typename R, typename C, typename... A>
struct MemberFnTraits<R (C::*)(A...)> {
  using Return = R;
  using Class = C;
  using Params = std::tuple<A...>;
};
template <typename R, typename C, typename... A>
struct MemberFnTraits<R (C::*)(A...) const> : MemberFnTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MemberFnTraits<R (C::*)(A...) noexcept> : MemberFnTraits<R (C::*)(A...)> {};
template <typename R, typename C, typename... A>
struct MemberFnTraits<R (C::*)(A...) const noexcept> : MemberFnTraits<R (C::*)(A...)> {};

// A function pointer, or a lambda with one (non-template) call operator.
template <typename F>
struct CallableTraits {
  static_assert(
      requires { &F::operator(); }, "bind a function or a lambda with explicit parameter types (not auto)");
  using Return = typename MemberFnTraits<decltype(&F::operator())>::Return;
  using Params = typename MemberFnTraits<decltype(&F::operator())>::Params;
};
template <typename R, typename... A>
struct CallableTraits<R (*)(A...)> {
  using Return = R;
  using Params = std::tuple<A...>;
};
template <typename R, typename... A>
struct CallableTraits<R (*)(A...) noexcept> : CallableTraits<R (*)(A...)> {};

template <typename Tuple>
struct TupleTail;
template <typename First, typename... Rest>
struct TupleTail<std::tuple<First, Rest...>> {
  using type = std::tuple<Rest...>;
};

// What a parameter's argument is converted to before the call.
template <typename P>
using ArgStorage = std::conditional_t<std::is_same_v<BoundType<P>, std::string_view>, std::string, BoundType<P>>;

template <typename R>
constexpr auto ReturnTypeName() -> std::string (*)() {
  if constexpr (std::is_void_v<R> || std::is_same_v<BoundType<R>, Routine>)
    return nullptr;
  else
    return &ValueTraits<BoundType<R>>::TypeName;
}

// Converts the arguments to the parameter types, then calls.
template <typename R, typename Params>
struct Caller;
template <typename R, typename... P>
struct Caller<R, std::tuple<P...>> {
  static_assert(((!std::is_lvalue_reference_v<P> || std::is_const_v<std::remove_reference_t<P>>)&&...),
                "a bound operation cannot take a non-const reference parameter");

  static std::vector<std::string (*)()> ParameterTypes() { return {&ValueTraits<ArgStorage<P>>::TypeName...}; }

  template <typename Fn>
  static Result<Value> Call(const std::vector<Value>& args, Fn&& fn) {
    if (args.size() != sizeof...(P))
      return Failure{"takes " + std::to_string(sizeof...(P)) + " arguments, got " + std::to_string(args.size())};
    return CallWith(args, fn, std::index_sequence_for<P...>{});
  }

 private:
  template <typename Fn, size_t... I>
  static Result<Value> CallWith([[maybe_unused]] const std::vector<Value>& args, Fn& fn, std::index_sequence<I...>) {
    [[maybe_unused]] std::tuple<Result<ArgStorage<P>>...> converted{ValueTraits<ArgStorage<P>>::FromValue(args[I])...};
    std::string error;
    ((error.empty() && !std::get<I>(converted).ok()
          ? void(error = "argument " + std::to_string(I + 1) + " " + std::get<I>(converted).error())
          : void()),
     ...);
    if (!error.empty()) return Failure{error};
    if constexpr (std::is_void_v<R>) {
      fn(std::move(std::get<I>(converted)).value()...);
      return Value();
    } else {
      return ValueTraits<BoundType<R>>::ToValue(fn(std::move(std::get<I>(converted)).value()...));
    }
  }
};

}  // namespace detail

template <typename T>
class ClassBinder {
 public:
  using Self = T;

  explicit ClassBinder(ClassInfo& info) : info_(info) {}
  ClassInfo& info() { return info_; }

  // A data member of T (or of a base of T). Writable unless const or ReadOnly.
  template <typename C, typename M>
  ClassBinder& Field(std::string name, M C::*field, Access access = Access::ReadWrite) {
    static_assert(!std::is_function_v<M>, "Field takes a data member; bind member functions with Op or Property");
    RequireInstances<C>();
    using Bound = BoundType<M>;
    MemberInfo member{std::move(name), false, &ValueTraits<Bound>::TypeName, {}, {}};
    member.get = [field](Identity* self) -> Value {
      T* typed = SelfOf(self);
      return typed ? ValueTraits<Bound>::ToValue(typed->*field) : Value();
    };
    if constexpr (!std::is_const_v<M>) {
      if (access == Access::ReadWrite)
        member.set = [field](Identity* self, const Value& value) -> Result<void> {
          T* typed = SelfOf(self);
          if (!typed) return NotAnInstance();
          auto converted = ValueTraits<Bound>::FromValue(value);
          if (!converted) return Failure{converted.error()};
          typed->*field = std::move(converted).value();
          return {};
        };
    }
    info_.AddMember(std::move(member));
    return *this;
  }

  // A value read through getter(self) and, when a setter is given, written
  // through setter(self, value). Getter and setter may be member functions
  // or lambdas taking T&; a setter returning Result<void> may refuse.
  template <typename Getter, typename Setter = std::nullptr_t>
  ClassBinder& Property(std::string name, Getter getter, Setter setter = nullptr) {
    RequireInstances<T>();
    using Bound = BoundType<std::invoke_result_t<const Getter&, T&>>;
    MemberInfo member{std::move(name), false, &ValueTraits<Bound>::TypeName, {}, {}};
    member.get = [getter](Identity* self) -> Value {
      T* typed = SelfOf(self);
      return typed ? ValueTraits<Bound>::ToValue(std::invoke(getter, *typed)) : Value();
    };
    if constexpr (!std::is_null_pointer_v<Setter>)
      member.set = [setter](Identity* self, const Value& value) -> Result<void> {
        T* typed = SelfOf(self);
        if (!typed) return NotAnInstance();
        auto converted = ValueTraits<Bound>::FromValue(value);
        if (!converted) return Failure{converted.error()};
        return Apply(setter, *typed, std::move(converted).value());
      };
    info_.AddMember(std::move(member));
    return *this;
  }

  // A read-only property that stays callable as a zero-argument operation,
  // for a getter the game reads as a property (`Name`) while callers may
  // still write `Name()`.
  template <typename Fn>
  ClassBinder& Getter(std::string name, Fn getter) {
    Property(name, getter);
    return Op(std::move(name), getter);
  }

  // An operation: a member function of T (or a base), or a lambda taking
  // T& first. Bind each overload separately (see Overload).
  template <typename F>
  ClassBinder& Op(std::string name, F fn) {
    RequireInstances<T>();
    if constexpr (std::is_member_function_pointer_v<F>) {
      using Traits = detail::MemberFnTraits<F>;
      static_assert(std::is_base_of_v<typename Traits::Class, T>, "the operation belongs to another class");
      AddOperation<typename Traits::Return, typename Traits::Params>(
          std::move(name), false, [fn](T* self, auto&&... args) -> decltype(auto) {
            return std::invoke(fn, *self, std::forward<decltype(args)>(args)...);
          });
    } else {
      using Traits = detail::CallableTraits<F>;
      using Params = typename Traits::Params;
      static_assert(std::tuple_size_v<Params> >= 1, "an operation lambda takes the instance first: [](T& self, ...)");
      using SelfParam = std::tuple_element_t<0, Params>;
      static_assert(std::is_lvalue_reference_v<SelfParam> && std::is_base_of_v<BoundType<SelfParam>, T>,
                    "an operation lambda takes the instance first, by reference: [](T& self, ...)");
      AddOperation<typename Traits::Return, typename detail::TupleTail<Params>::type>(
          std::move(name), false,
          [fn](T* self, auto&&... args) -> decltype(auto) { return fn(*self, std::forward<decltype(args)>(args)...); });
    }
    return *this;
  }

  // A class-wide field, reachable by class name without an instance.
  template <typename M>
  ClassBinder& StaticField(std::string name, M* field, Access access = Access::ReadWrite) {
    static_assert(!std::is_function_v<M>, "StaticField takes a variable; bind functions with StaticOp");
    using Bound = BoundType<M>;
    MemberInfo member{std::move(name), true, &ValueTraits<Bound>::TypeName, {}, {}};
    member.get = [field](Identity*) -> Value { return ValueTraits<Bound>::ToValue(*field); };
    if constexpr (!std::is_const_v<M>) {
      if (access == Access::ReadWrite)
        member.set = [field](Identity*, const Value& value) -> Result<void> {
          auto converted = ValueTraits<Bound>::FromValue(value);
          if (!converted) return Failure{converted.error()};
          *field = std::move(converted).value();
          return {};
        };
    }
    info_.AddMember(std::move(member));
    return *this;
  }

  // A class-wide value read through getter() and written through setter(value).
  template <typename Getter, typename Setter = std::nullptr_t>
  ClassBinder& StaticProperty(std::string name, Getter getter, Setter setter = nullptr) {
    using Bound = BoundType<std::invoke_result_t<const Getter&>>;
    MemberInfo member{std::move(name), true, &ValueTraits<Bound>::TypeName, {}, {}};
    member.get = [getter](Identity*) -> Value { return ValueTraits<Bound>::ToValue(std::invoke(getter)); };
    if constexpr (!std::is_null_pointer_v<Setter>)
      member.set = [setter](Identity*, const Value& value) -> Result<void> {
        auto converted = ValueTraits<Bound>::FromValue(value);
        if (!converted) return Failure{converted.error()};
        if constexpr (std::is_same_v<std::invoke_result_t<const Setter&, Bound>, Result<void>>)
          return std::invoke(setter, std::move(converted).value());
        else
          std::invoke(setter, std::move(converted).value());
        return {};
      };
    info_.AddMember(std::move(member));
    return *this;
  }

  // A class-wide operation: a static member function, a free function or a
  // lambda without an instance parameter.
  template <typename F>
  ClassBinder& StaticOp(std::string name, F fn) {
    using Traits = detail::CallableTraits<F>;
    static_assert(!std::is_same_v<BoundType<typename Traits::Return>, Routine>,
                  "a static operation has no component to run a sequence on");
    AddOperation<typename Traits::Return, typename Traits::Params>(
        std::move(name), true,
        [fn](T*, auto&&... args) -> decltype(auto) { return fn(std::forward<decltype(args)>(args)...); });
    return *this;
  }

 private:
  template <typename C>
  static constexpr void RequireInstances() {
    static_assert(std::is_base_of_v<Identity, T>,
                  "instance members need a component (or GameObject) class; bind a plain class's members with "
                  "StaticField, StaticProperty and StaticOp");
    static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
  }

  static T* SelfOf(Identity* self) {
    if constexpr (std::is_base_of_v<Identity, T>)
      return dynamic_cast<T*>(self);
    else
      return nullptr;
  }

  static Failure NotAnInstance() { return Failure{"the target is not an instance of this class"}; }

  template <typename Setter, typename V>
  static Result<void> Apply(const Setter& setter, T& self, V&& value) {
    if constexpr (std::is_same_v<std::invoke_result_t<const Setter&, T&, V>, Result<void>>) {
      return std::invoke(setter, self, std::forward<V>(value));
    } else {
      std::invoke(setter, self, std::forward<V>(value));
      return {};
    }
  }

  template <typename R, typename Params, typename Invoke>
  void AddOperation(std::string name, bool isStatic, Invoke invoke) {
    OperationInfo operation;
    operation.name = std::move(name);
    operation.isStatic = isStatic;
    operation.parameterTypes = detail::Caller<R, Params>::ParameterTypes();
    operation.returnType = detail::ReturnTypeName<R>();
    operation.call = [invoke, isStatic](Identity* self, const std::vector<Value>& args) -> Result<Value> {
      T* typed = SelfOf(self);
      if (!isStatic && !typed) return NotAnInstance();
      if constexpr (std::is_same_v<BoundType<R>, Routine>) {
        static_assert(std::is_base_of_v<Component, T>, "only a component can run a sequence");
        return detail::Caller<void, Params>::Call(
            args, [&](auto&&... a) { typed->StartCoroutine(invoke(typed, std::forward<decltype(a)>(a)...)); });
      } else {
        return detail::Caller<R, Params>::Call(
            args, [&](auto&&... a) -> decltype(auto) { return invoke(typed, std::forward<decltype(a)>(a)...); });
      }
    };
    info_.AddOperation(std::move(operation));
  }

  ClassInfo& info_;
};

}  // namespace engine
