// Binding of typed C++ callables to entry points.
//
// bind(f) turns a plain function or lambda into an operation value. Each
// parameter is converted from the argument at its position; arguments the
// host leaves out read as nil, extra ones are ignored. Parameter types:
//
//   Value / const Value&          the argument as passed
//   std::optional<std::int64_t>   a whole number, else nothing (fractions,
//                                 texts, nil, NaN, out-of-range reals)
//   std::optional<double>         any number, else nothing
//   std::optional<std::string_view>, std::optional<std::string>
//                                 a text, else nothing
//   std::optional<bool>           a boolean, else nothing
//   bool                          the argument's truth (only nil and false are false)
//   Args                          as the only parameter: all arguments
//
// The result is anything Value can be built from (void answers nil).
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "value.hpp"

namespace hall {

namespace bind_detail {

template <class T>
struct Arg;
template <>
struct Arg<Value> {
  static const Value& get(const Value& v) { return v; }
};
template <>
struct Arg<std::optional<std::int64_t>> {
  static std::optional<std::int64_t> get(const Value& v) { return v.whole(); }
};
template <>
struct Arg<std::optional<double>> {
  static std::optional<double> get(const Value& v) { return v.number(); }
};
template <>
struct Arg<std::optional<std::string_view>> {
  static std::optional<std::string_view> get(const Value& v) { return v.text(); }
};
template <>
struct Arg<std::optional<std::string>> {
  static std::optional<std::string> get(const Value& v) {
    if (auto t = v.text()) return std::string(*t);
    return std::nullopt;
  }
};
template <>
struct Arg<std::optional<bool>> {
  static std::optional<bool> get(const Value& v) { return v.boolean(); }
};
template <>
struct Arg<bool> {
  static bool get(const Value& v) { return v.truthy(); }
};

template <class>
struct Traits;
template <class R, class... A>
struct Traits<R (*)(A...)> {
  using Ret = R;
  using Params = std::tuple<std::decay_t<A>...>;
};
template <class R, class... A>
struct Traits<R (*)(A...) noexcept> : Traits<R (*)(A...)> {};
template <class C, class R, class... A>
struct Traits<R (C::*)(A...) const> : Traits<R (*)(A...)> {};
template <class C, class R, class... A>
struct Traits<R (C::*)(A...) const noexcept> : Traits<R (*)(A...)> {};
template <class C, class R, class... A>
struct Traits<R (C::*)(A...)> : Traits<R (*)(A...)> {};
template <class C, class R, class... A>
struct Traits<R (C::*)(A...) noexcept> : Traits<R (*)(A...)> {};

template <class F>
struct Of : Traits<decltype(&F::operator())> {};
template <class R, class... A>
struct Of<R (*)(A...)> : Traits<R (*)(A...)> {};
template <class R, class... A>
struct Of<R (*)(A...) noexcept> : Traits<R (*)(A...)> {};
template <class R, class... A>
struct Of<R(A...)> : Traits<R (*)(A...)> {};

inline const Value& at(Args args, std::size_t i) { return i < args.size() ? args[i] : kNoValue; }

template <class R, class F, class... P, std::size_t... I>
Value apply(F& f, Args args, std::tuple<P...>*, std::index_sequence<I...>) {
  if constexpr (sizeof...(P) == 1 && (std::is_same_v<P, Args> && ...)) {
    if constexpr (std::is_void_v<R>) {
      f(args);
      return {};
    } else {
      return Value(f(args));
    }
  } else if constexpr (std::is_void_v<R>) {
    f(Arg<P>::get(at(args, I))...);
    return {};
  } else {
    return Value(f(Arg<P>::get(at(args, I))...));
  }
}

}  // namespace bind_detail

template <class F>
Value bind(F f) {
  using T = bind_detail::Of<std::decay_t<F>>;
  using Params = typename T::Params;
  using Ret = typename T::Ret;
  return make_op([f = std::move(f)](Args args) mutable -> Value {
    return bind_detail::apply<Ret>(f, args, static_cast<Params*>(nullptr),
                                   std::make_index_sequence<std::tuple_size_v<Params>>{});
  });
}

}  // namespace hall
