#include "platform/graphics/Font.h"
#include "platform/graphics/Painter.h"
#include "platform/graphics/Screen.h"

#include <SDL.h>

#include <sstream>
#include <vector>

namespace zarnok {
namespace {

constexpr float kMargin = 48;
constexpr Color kBackground = Color::Hex(0x1B1F4A);
constexpr Color kTitle = Color::Hex(0xFFD34D);
constexpr Color kButton = Color::Hex(0x3A8DDE);

/// Greedy, at the spaces; a word wider than the line keeps a line of its own.
std::vector<std::string> Wrap(const Font& font, const std::string& text, float width)
{
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string line;
    for (std::string word; words >> word;) {
        std::string longer = line;
        if (!longer.empty())
            longer += ' ';
        longer += word;
        if (!line.empty() && static_cast<float>(font.Width(longer)) > width) {
            lines.push_back(std::exchange(line, word));
            continue;
        }
        line = std::move(longer);
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

bool Dismisses(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERUP:
    case SDL_CONTROLLERBUTTONUP:
        return true;
    case SDL_KEYUP:
        return event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER ||
               event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_SPACE;
    case SDL_WINDOWEVENT:
        return event.window.event == SDL_WINDOWEVENT_CLOSE;
    default:
        return false;
    }
}

void Draw(const std::string& title, const std::string& text)
{
    const Vec2 size = screen::Size();
    const Font heading{.pixelSize = 36, .bold = true};
    const Font body{.pixelSize = 26};
    const Font label{.pixelSize = 28, .bold = true};

    screen::BeginDrawing();
    Painter painter;
    painter.Fill({{}, size}, kBackground);
    float top = size.y - kMargin;
    const auto line = [&](const Font& font, const std::string& words, Color color) {
        top -= static_cast<float>(font.LineHeight());
        if (const auto texture = font.Render(words))
            painter.Draw(*texture, {{kMargin, top}, texture->Size()}, color);
    };
    for (const std::string& words : Wrap(heading, title, size.x - 2 * kMargin))
        line(heading, words, kTitle);
    top -= kMargin / 2;
    for (const std::string& words : Wrap(body, text, size.x - 2 * kMargin))
        line(body, words, {});

    const Vec2 button{160, 64};
    const Rect area{{size.x - kMargin - button.x, kMargin}, button};
    painter.Fill(area, kButton);
    if (const auto ok = label.Render("OK"))
        painter.Draw(*ok, {area.Center() - ok->Size() / 2, ok->Size()});
    screen::Present();
}

} // namespace

void screen::ShowNotice(const std::string& title, const std::string& text)
{
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (SDL_Event event{};;) {
        Draw(title, text);
        if (SDL_WaitEventTimeout(&event, 250) && Dismisses(event))
            return;
    }
}

} // namespace zarnok
