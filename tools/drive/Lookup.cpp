/*
 * Finds objects by a path of names or by the text they show, describes the screen and checks its
 * layout. A `Target` takes its words once and can then be asked again and again, as `FindAll`
 * walks the live tree each time. Closing dialogs are left out of both the search and the
 * description, so a step does not act on one that is fading away. The layout check works from the
 * list of shown elements instead of the tree.
 */
#include "tools/drive/Lookup.h"

#include "frame/localization/CorvaneLocalizationMng.h"
#include "frame/localization/MyLocalizationManager.h"
#include "frame/scenes/BaseGameDialog.h"
#include "frame/scenes/SceneController.h"
#include "platform/codec/Strings.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/EventSystem.h"

namespace zarnok::drive {
namespace {

/// The text behind a key of either table, cut at its placeholders. Anything else stands for itself.
std::vector<std::string> PiecesOfText(const std::string& keyOrText)
{
    std::string text = CorvaneLocalizationMng::GetDirectString(keyOrText);
    if (text.empty())
        text = MyLocalizationManager::LoadKey(keyOrText);
    // The mark \1 stands in for up to four arguments: a text like "Level _ of _" is cut into
    // "level " and " of ", which both occur in "Level 3 of 9" once that is in lower case.
    return strings::Split(strings::ToLower(strings::Format(text, '\1', '\1', '\1', '\1')), '\1');
}

/// A closed dialog stays in the tree for a while after it has faded.
bool IsClosing(const Object& object)
{
    const auto* dialog = object.GetInParents<BaseGameDialog>();
    const auto* group = dialog ? dialog->object().Get<ui::CanvasGroup>() : nullptr;
    // Both flags must be off, and a dialog without a group never counts as closing.
    return group && !group->blocksRaycasts && !group->interactable;
}

void Describe(const Object& object, int depth, std::string& tree)
{
    // Skipping an object skips its whole branch.
    if (!object.IsActive() || IsClosing(object))
        return;
    tree += std::string(2 * static_cast<std::size_t>(depth), ' ') + object.name;
    // Escaped line breaks keep each object on one line of the tree.
    if (const auto* text = object.Get<ui::Text>())
        tree += fmt::format(" \"{}\"", strings::ReplaceAll(text->GetText(), "\n", "\\n"));
    // Focus is tested first, so a focused widget shows [focus] even when it is off.
    if (const auto* widget = object.Get<ui::Selectable>())
        tree += &object == ui::EventSystem::Selected() ? " [focus]" : widget->IsInteractable() ? " [ ]" : " [off]";
    tree += '\n';
    for (const auto& child : object.Children())
        Describe(*child, depth + 1, tree);
}

/// A button's label in one line, and clear of the edge of its ground: the button, or a plate of its own beside it. A
/// label that wraps or touches that edge looks like a mistake even where it fits its box.
Status CheckLabel(ui::Text& label, const ui::View& view, const Rect& button, std::string_view name)
{
    constexpr float kLeastMargin = 12; // In the canvas's units, as the layouts are.
    const float margin = kLeastMargin * view.canvasScale;
    const Rect ink = label.InkArea(view);
    // Line breaks written into the text are allowed; wrapping is what fails.
    if (label.LineCount(view) > 1 && !strings::Contains(label.GetText(), "\n"))
        return Error{fmt::format("\"{}\" wraps on {}", label.GetText(), name)};
    const Object* plate = label.object().Parent();
    // The middle of the ink decides which ground counts. A label off the button is measured
    // against its parent if that has an image, and otherwise passes.
    const bool isOnTheButton = button.Contains(ink.min + ink.size / 2);
    if (!isOnTheButton && !(plate && plate->Get<ui::Image>()))
        return Ok;
    const Rect ground = isOnTheButton ? button : plate->ScreenRect();
    if (ink.min.x - ground.min.x < margin || ground.Max().x - ink.Max().x < margin)
        return Error{fmt::format("\"{}\" touches the edge of {}", label.GetText(), name)};
    return Ok;
}

} // namespace

// Members are set in the order the class declares them, and the parsing depends on it: `text` is
// taken first, then the key or path, which is split last.
Target::Target(Words& words)
    : _byText(words.Take("text")),
      _what(words.Next()),
      _pieces(_byText ? PiecesOfText(_what) : strings::Split(_what, '/'))
{
}

bool Target::Fits(const Object& object) const
{
    if (_byText) {
        const auto* text = object.Get<ui::Text>();
        const std::string shown = text ? strings::ToLower(text->GetText()) : "";
        return text && std::ranges::all_of(_pieces, [&](const auto& piece) { return strings::Contains(shown, piece); });
    }
    // Walks outwards and allows gaps: `Menu/Play` fits a Play in a Row in a Menu. The last name
    // must be the object's own.
    auto wanted = _pieces.rbegin();
    for (const Object* above = &object; above && wanted != _pieces.rend(); above = above->Parent())
        wanted += above->name == *wanted ? 1 : 0;
    return object.name == _pieces.back() && wanted == _pieces.rend();
}

std::vector<Object*> Target::FindAll() const
{
    std::vector<Object*> found;
    for (const auto& root : World::Roots())
        root->ForEach([&](Object& object) {
            // Inserting at the front reverses the visit, so what is visited last comes first.
            if (Fits(object) && !IsClosing(object))
                found.insert(found.begin(), &object);
        });
    // A label that says just these words is meant before a longer one that holds them.
    if (_byText && !found.empty()) {
        const auto length = [](const Object* label) { return label->Get<ui::Text>()->GetText().size(); };
        // Of equal lengths the first wins, and the others keep their order: lengths 12, 4, 4 bring
        // the second label to the front.
        const auto shortest = std::ranges::min_element(found, {}, length);
        std::rotate(found.begin(), shortest, shortest + 1);
    }
    return found;
}

Result<Object*> Target::Find() const
{
    const auto found = FindAll();
    if (found.empty())
        return Error{fmt::format("\"{}\" is not on the screen", _what)};
    return found.front();
}

std::string TopDialog()
{
    const BaseGameScene* scene = SceneController::CurrentGameScene();
    const BaseGameDialog* dialog = scene ? scene->GetCurrentDialog() : nullptr;
    return dialog ? dialog->object().name : "";
}

std::string DescribeScreen()
{
    std::string tree =
        fmt::format("scene {}, top dialog {}\n", World::ActiveScene(), TopDialog().empty() ? "none" : TopDialog());
    for (const auto& root : World::Roots())
        if (root->GetInChildren<ui::Canvas>())
            Describe(*root, 1, tree);
    return tree;
}

Status CheckEverythingFits()
{
    // One pixel of slack on each side: a width of 1920 allows -1 to 1921.
    const Rect whole{{-1, -1}, screen::Size() + Vec2{2, 2}};
    const std::span<const ui::Shown> shown = ui::ShownElements();
    for (const ui::Shown& item : shown) {
        const auto* button = dynamic_cast<const ui::Button*>(item.element);
        ui::Text* text = button && button->background ? button->label.get() : nullptr;
        const auto label = std::ranges::find(shown, static_cast<ui::Element*>(text), &ui::Shown::element);
        // The end of the list must be ruled out before the label's view is read.
        if (!text || label == shown.end() || label->view.tint.a == 0 || text->GetText().empty())
            continue;
        if (auto fits = CheckLabel(*text, label->view, item.view.Area(), item.element->object().name); !fits)
            return fits;
    }
    for (const ui::Shown& item : shown) {
        auto* text = dynamic_cast<ui::Text*>(item.element);
        const auto* widget = dynamic_cast<ui::Selectable*>(item.element);
        const Object& object = item.element->object();
        const Rect area = item.view.Area();
        const bool isFocusable = widget && widget->navigation.mode != ui::Navigation::Mode::None;
        if ((!isFocusable && (!text || text->GetText().empty())) || item.view.tint.a == 0)
            continue;
        if (text && text->Overflows(item.view))
            return Error{fmt::format("\"{}\" does not fit into {}", text->GetText(), object.name)};
        // An element clipped to a part of the screen, like a row in a scrolled list, may lie
        // beyond the edge.
        const bool isClipped = item.view.clip != Rect{{}, screen::Size()};
        if (!isClipped && (!whole.Contains(area.min) || !whole.Contains(area.Max())))
            return Error{fmt::format("{} reaches beyond the screen", object.name)};
    }
    return Ok;
}

} // namespace zarnok::drive
