/*
 * Shows a title, a text and an OK button over the whole window, and holds the caller in its own
 * event loop until the user dismisses them. Page works out the layout for one window size, Draw
 * paints it, and the loop lays it out anew when the size changes. Heights count upward from the
 * bottom edge, so the drawing starts at the window's height and subtracts.
 */
#include "platform/graphics/Painter.h"
#include "platform/graphics/Screen.h"
#include "platform/ui/TextLayout.h"

#include <SDL.h>

#include <array>

namespace zarnok {
namespace {

constexpr Color kBackground = Color::Hex(0x1B1F4A);
constexpr Color kTitle = Color::Hex(0xFFD34D);
constexpr Color kButton = Color::Hex(0x3A8DDE);

// A click or tap counts wherever it lands, not just on the button. Of the keys, only Return,
// keypad Enter, Escape and Space do.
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
    // The callers have already scaled the size, hence the scale of 1.
    return {spans, {.size = size, .bold = bold, .scale = 1, .maxWidth = static_cast<int>(width)}};
}

/// The notice laid out for one window size, at the largest scale at which all of it fits.
struct Page {
    float scale = 1;
    ui::TextLayout heading;
    ui::TextLayout body;
    ui::TextLayout label;

    float Margin() const { return 48 * scale; }
    Vec2 Button() const { return Vec2{160, 64} * scale; }

    static Page For(const std::string& title, const std::string& text, Vec2 size)
    {
        // A small window gets smaller letters rather than a text cut off or run under the button.
        constexpr int kSmallest = 14;
        for (int step = 0;; ++step) {
            // Falls from 1 in steps of 0.05 to 0.3 at step 14. That last page is returned even if
            // it is still too tall, which ends the loop.
            const float scale = 1 - 0.05f * static_cast<float>(step);
            Page page{.scale = scale};
            const float width = size.x - 2 * page.Margin();
            page.heading = Lay(title, 36 * scale, true, width);
            page.body = Lay(text, 26 * scale, false, width);
            page.label = Lay("OK", 28 * scale, true, width);
            // Draw uses two and a half of the three margins: above the heading, half a one before
            // the body, and below the button. The remaining half keeps the body off the button. In
            // a window 720 high at scale 1, 720 - 64 - 144 leaves 512 for heading and body.
            const float height =
                static_cast<float>(page.heading.height + page.body.height) + page.Button().y + 3 * page.Margin();
            if (height <= size.y || step == kSmallest)
                return page;
        }
    }
};

/// Lines down from their top left corner; gives the bottom of the last.
float DrawLines(const Painter& painter, ui::TextLayout& layout, float left, float top, Color color = {})
{
    for (auto& line : layout.lines) {
        // Moves to the bottom edge of the line first, since a picture is placed by its lower left
        // corner.
        top -= static_cast<float>(line.height);
        for (auto& run : line.runs) {
            // Rendered at the first drawing and kept in the run, so repeated drawing of the same
            // page costs no new textures. Render gives null for an empty run, which is then
            // skipped.
            if (!run.texture)
                run.texture = run.font.Render(run.text);
            if (run.texture)
                painter.Draw(*run.texture, {{left + static_cast<float>(run.x), top}, run.texture->Size()}, color);
        }
    }
    return top;
}

void Draw(Page& page, Vec2 size)
{
    screen::BeginDrawing();
    Painter painter;
    painter.Fill({{}, size}, kBackground);
    const float margin = page.Margin();
    const float below = DrawLines(painter, page.heading, margin, size.y - margin, kTitle);
    DrawLines(painter, page.body, margin, below - margin / 2);

    const Vec2 button = page.Button();
    // Bottom right corner: at 1280x720 and scale 1 the left edge is 1280 - 48 - 160 = 1072 and the
    // bottom edge 48.
    const Rect area{{size.x - margin - button.x, margin}, button};
    painter.Fill(area, kButton);
    const Vec2 labelSize{static_cast<float>(page.label.width), static_cast<float>(page.label.height)};
    // DrawLines takes a top left corner, so centring goes half the width to the left and half the
    // height up.
    DrawLines(painter, page.label, area.Center().x - labelSize.x / 2, area.Center().y + labelSize.y / 2);
    screen::Present();
}

} // namespace

void screen::ShowNotice(const std::string& title, const std::string& text)
{
    Vec2 size = screen::Size();
    Page page = Page::For(title, text, size);
    // Drops input queued before the notice, which could otherwise dismiss it before anyone has
    // seen it.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (SDL_Event event{};;) {
        if (const Vec2 now = screen::Size(); now.x != size.x || now.y != size.y)
            page = Page::For(title, text, size = now);
        Draw(page, size);
        // The timeout redraws the page about four times a second even without events. After a
        // timeout `event` holds nothing new, so it is not examined.
        if (SDL_WaitEventTimeout(&event, 250) && Dismisses(event))
            return;
    }
}

} // namespace zarnok
