#pragma once

#include <string>

// The application's details page in the store: where every rate button sends the player.
std::string StoreDetailsPage();
void OpenStoreDetailsPage();
