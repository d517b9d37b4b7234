#pragma once
// Names the class-wide values of the clock, the cash piles, the goal bar, the experience bar and
// the results screen for the console's `state Class.field`. Called once at start-up.
void registerResultsClassValues();
