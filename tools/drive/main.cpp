#include "platform/Application.h"
#include "tools/drive/Lookup.h"

#include <fmt/format.h>

#include <iostream>

namespace {

bool RunSteps(std::istream& input)
{
    using namespace zarnok;

    // All are read first, so that a command among them cannot swallow the rest.
    std::vector<std::string> lines;
    for (std::string line; std::getline(input, line);)
        lines.push_back(line);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const Status outcome = drive::Run(lines[i]); !outcome) {
            fmt::print(stderr, "step {} failed: {}\n  {}\n{}", i + 1, lines[i], outcome.error().message,
                       drive::DescribeScreen());
            return false;
        }
    }
    return true;
}

} // namespace

int main()
{
    // The app has said why.
    if (!zarnok::drive::Start())
        return EXIT_FAILURE;
    const bool passed = RunSteps(std::cin);
    zarnok::application::Close();
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
