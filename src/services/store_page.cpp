/*
 * Builds the store address from the running application's identifier and opens it through the
 * system shell.
 */
#include "services/store_page.h"

#include "platform/application.h"
#include "platform/system_shell.h"

std::string StoreDetailsPage() {
    return "https://play.google.com/store/apps/details?id=" + engine::Application::identifier();
}

void OpenStoreDetailsPage() { engine::OpenUrl(StoreDetailsPage()); }
