#pragma once

#include "platform/scene/Routine.h"

#include <string>

namespace zarnok {

/// A backend call's value, or the code of its failure.
template <class T>
struct Answer {
    std::optional<T> value;
    int errorCode = 0;
};

/// Lets a routine await a backend call, which `call(succeed, failed)` starts.
template <class T, class Call>
Task<Answer<T>> AnswerWithCodeOf(Call call)
{
    Completion<Answer<T>> answer;
    call([answer](T value) { answer({.value = std::move(value)}); },
         [answer](int code, const std::string&) { answer({.errorCode = code}); });
    co_return co_await answer;
}

/// The same, for a caller to whom every failure is alike: it gives nothing.
template <class T, class Call>
Task<std::optional<T>> AnswerOf(Call call)
{
    co_return (co_await AnswerWithCodeOf<T>(std::move(call))).value;
}

} // namespace zarnok
