#pragma once

// Gives the game's run-wide values (statics that live as long as the process) the values a new
// process starts with, so that a start of the game within a long headless run is what a start of the
// application would be, and a replay recorded there plays the same in a process of its own.
void ResetRunWideValues();
