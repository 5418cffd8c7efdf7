#pragma once
// The leaderboard and information windows joined to the rest of the program.

// Lets the table open the leaderboard and the information box, then shows the start-up
// information window (with the news check) and returns when it has closed. Called once,
// before the first bank window.
void AvviaFinestreWeb();
