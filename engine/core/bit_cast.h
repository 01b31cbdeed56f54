#pragma once
// engine::BitCast: std::bit_cast, or the compiler builtin it is made of where the standard
// library has no std::bit_cast (the browser build's libc++ 14).

#include <bit>
#include <type_traits>

namespace engine {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>)
constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    return __builtin_bit_cast(To, from);
#endif
}

}  // namespace engine
