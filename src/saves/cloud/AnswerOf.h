#pragma once

#include "platform/scene/Routine.h"

#include <string>

namespace zarnok {

/// Lets a routine await a backend call, which `call(succeed, failed)` starts. A failure gives nothing.
template <class T, class Call>
Task<std::optional<T>> AnswerOf(Call call)
{
    Completion<std::optional<T>> answer;
    call([answer](T value) { answer(std::move(value)); }, [answer](int, const std::string&) { answer(std::nullopt); });
    co_return co_await answer;
}

} // namespace zarnok
