#pragma once
// A promoted game's store page, as the list rows, the full-screen picture and the badge open it.
#include <string>

namespace cross_store {

// Opens the page when the link is a store link (else logged and nothing happens); the player is
// then off to the store, so "IsCanShowAd" goes false.
void openPage(const std::string& link);

}  // namespace cross_store
