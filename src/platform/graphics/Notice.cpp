#include "platform/graphics/Painter.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/TextLayout.h"

#include <SDL.h>

#include <array>

namespace zarnok {
namespace {

constexpr float kMargin = 48;
constexpr Color kBackground = Color::Hex(0x1B1F4A);
constexpr Color kTitle = Color::Hex(0xFFD34D);
constexpr Color kButton = Color::Hex(0x3A8DDE);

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

ui::TextLayout Lay(const std::string& text, float size, bool bold, float width)
{
    const std::array spans{ui::TextSpan{.text = text}};
    return {spans, {.size = size, .bold = bold, .scale = 1, .maxWidth = static_cast<int>(width)}};
}

/// Lines down from their top left corner; gives the bottom of the last.
float DrawLines(const Painter& painter, ui::TextLayout& layout, float left, float top, Color color = {})
{
    for (auto& line : layout.lines) {
        top -= static_cast<float>(line.height);
        for (auto& run : line.runs) {
            if (!run.texture)
                run.texture = run.font.Render(run.text);
            if (run.texture)
                painter.Draw(*run.texture, {{left + static_cast<float>(run.x), top}, run.texture->Size()}, color);
        }
    }
    return top;
}

void Draw(ui::TextLayout& heading, ui::TextLayout& body, ui::TextLayout& label)
{
    const Vec2 size = screen::Size();
    screen::BeginDrawing();
    Painter painter;
    painter.Fill({{}, size}, kBackground);
    const float below = DrawLines(painter, heading, kMargin, size.y - kMargin, kTitle);
    DrawLines(painter, body, kMargin, below - kMargin / 2);

    const Vec2 button{160, 64};
    const Rect area{{size.x - kMargin - button.x, kMargin}, button};
    painter.Fill(area, kButton);
    const Vec2 labelSize{static_cast<float>(label.width), static_cast<float>(label.height)};
    DrawLines(painter, label, area.Center().x - labelSize.x / 2, area.Center().y + labelSize.y / 2);
    screen::Present();
}

} // namespace

void screen::ShowNotice(const std::string& title, const std::string& text)
{
    const float width = screen::Size().x - 2 * kMargin;
    ui::TextLayout heading = Lay(title, 36, true, width);
    ui::TextLayout body = Lay(text, 26, false, width);
    ui::TextLayout label = Lay("OK", 28, true, width);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (SDL_Event event{};;) {
        Draw(heading, body, label);
        if (SDL_WaitEventTimeout(&event, 250) && Dismisses(event))
            return;
    }
}

} // namespace zarnok
