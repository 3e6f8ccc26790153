#pragma once

#include "platform/ui/Text.h"
#include "tools/drive/Driver.h"

/// Finding things on the screen.
namespace zarnok::drive {

/// What a step points at: `NAME`, `OUTER/NAME`, `text KEY` or `text "some words"`.
class Target {
public:
    explicit Target(Words& words);

    /// The active objects that fit, front-most first.
    std::vector<Object*> FindAll() const;
    Result<Object*> Find() const;
    const std::string& Description() const { return _what; }

private:
    bool Fits(const Object& object) const;

    bool _byText;
    std::string _what;
    std::vector<std::string> _pieces;
};

/// The top dialog's name, or empty.
std::string TopDialog();
/// The visible objects with their texts, as an indented tree.
std::string DescribeScreen();
/// Fails on a text that leaves its box, or a text or widget that leaves the screen.
Status CheckEverythingFits();

} // namespace zarnok::drive
