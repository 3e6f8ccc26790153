#pragma once

#include "frame/utility/MyTime.h"

/// Writes dates the same way in every language.
namespace zarnok::TimeUtils {

/// Fills in "yyyy", "yy", "MM", "dd", "HH", "mm" and "ss"; everything else stays.
std::string ParseFormat(DateTime date, std::string_view format);

inline std::string ParseDate(DateTime date)
{
    return ParseFormat(date, "dd/MM/yyyy");
}

inline std::string ParseTime(DateTime date)
{
    return ParseFormat(date, "HH:mm:ss");
}

inline std::string ParseFormatForSave(DateTime date)
{
    return ParseFormat(date, "yyyy_MM_dd_HH_mm_ss");
}

} // namespace zarnok::TimeUtils
