#include "services/web_views/WebviewManager.h"

namespace zarnok {

// TODO(#5): the page.
void WebviewManager::Show(std::string, Action, Action) {}
void WebviewManager::CloseWebView() {}
int WebviewManager::LoadProgress() const
{
    return 0;
}
Object* WebviewManager::Overlay() const
{
    return nullptr;
}

} // namespace zarnok
