/*
 * Opens the help centre as a web page, with a button on it that closes the page again, or offers a
 * no-internet dialog whose retry comes back to OnClickHelpCenter.
 */
#include "services/help_desk/DialogCustomerSupport.h"

#include "frame/GameManager.h"
#include "frame/device/NetworkManager.h"
#include "services/web_views/WebviewManager.h"

namespace zarnok {

void DialogCustomerSupport::OnClickHelpCenter(bool /*isConnected*/)
{
    if (NetworkManager::IsConnect()) {
        WebviewManager::instance()->Show(WebviewManager::LinkFAQ(), {},
                                         Bind(this, &DialogCustomerSupport::ActionOnGUI));
    } else {
        NetworkManager* network = NetworkManager::instance();
        network->onRetryCallback = Bind(this, &DialogCustomerSupport::OnClickHelpCenter);
        GameManager::CreateNoInternetDialog("", Bind(network, &NetworkManager::OnConnectionRetry));
    }
    GameManager::PlaySfx(SFX_ID::OPEN);
}

void DialogCustomerSupport::ActionOnGUI()
{
    WebviewManager* webview = WebviewManager::instance();
    // Calls before the page has loaded do nothing, and later ones stop at the button already
    // built.
    if (_btnCreateRequest || webview->LoadProgress() < 100 || !webview->Overlay())
        return;
    BuildCreateRequestButton(*webview->Overlay());
    _btnCreateRequest->OnClick(webview, &WebviewManager::CloseWebView);
}

} // namespace zarnok
