#include "frame/localization/MyCSV.h"
#include "platform/codec/Strings.h"
#include "platform/ui/TextLayout.h"
#include "tests/fuzz/Fuzz.h"

namespace zarnok {

// The string table, and what is done to its cells on their way to the screen.
void Fuzz(std::string_view input)
{
    for (const auto& [key, cells] : MyCSV::DeserializeByRowAndRowName(input)) {
        for (const std::string& cell : cells) {
            Check(!strings::Contains(cell, "\""));
            const std::string text = strings::ToUpper(strings::Format(cell, key, 1));
            std::size_t shown = 0;
            for (const ui::TextSpan& span : ui::ParseRichText(strings::ToLower(text)))
                shown += span.text.size();
            Check(shown <= strings::ToLower(text).size());
        }
    }
}

} // namespace zarnok
