#pragma once
// The coroutine library types as engine::coro: the standard <coroutine>, or the experimental
// header of a standard library that has no other (the browser build's libc++ 14).

#if __has_include(<coroutine>)
#include <coroutine>
namespace engine {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace engine {
namespace coro = std::experimental;
}
#endif
