#pragma once

/// The changes of scene that the level's dialogs make.

/// Whether levels are started from the level browser, and lead back to it.
bool isLevelTest();

/// To the board of the level that `GamePlayData` is set up for.
void goToBoard();
/// To the map of the mode being played.
void goToMap();
/// From the board: to that map, or to the level browser.
void leaveLevel();
/// Starts the level afresh, with no map in between.
void restartLevelTest();
