#pragma once

#include <functional>
#include <string>

/// What the desktop shows where a phone would show the system's own views.
namespace desktop {

/// Asks the player to confirm a purchase in the test store.
void showPurchaseSheet(int goodId, std::function<void(bool bought)> respond);

/// Stands in for a rewarded video: a few seconds that can be abandoned.
void showVideoSheet(std::function<void(bool watched)> respond);

/// Any of the texts may be empty.
void showAlertSheet(const std::string& title, const std::string& message, const std::string& yes,
                    const std::string& no);

} // namespace desktop
