#pragma once

/// Who is playing, as the screens see it.

/// The seconds that the game waits for the platform to sign in or out. An answer that comes later changes no save:
/// a record stays with the user it was loaded for.
inline constexpr float kAccountPatience = 10;

bool isSignedIn();

/// Makes the guest the current user, and the one whose save the next load continues.
void continueAsGuest();
