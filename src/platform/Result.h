#pragma once

#include <string>
#include <utility>
#include <variant>

namespace zarnok {

/// Why an operation failed, in words fit for a log line.
struct Error {
    std::string message;
    /// The system's errno, when it is what failed; else 0.
    int code = 0;
};

/// A value, or the reason that there is none.
template <class T = std::monostate>
class [[nodiscard]] Result {
public:
    Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : _state(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return _state.index() == 0; }
    T& operator*() { return std::get<0>(_state); }
    const T& operator*() const { return std::get<0>(_state); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const Error& error() const { return std::get<1>(_state); }

private:
    std::variant<T, Error> _state;
};

/// The outcome of an operation that yields nothing: return `Ok` or an `Error`.
using Status = Result<>;
inline constexpr std::monostate Ok;

} // namespace zarnok
