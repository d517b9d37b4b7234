#pragma once
// Names the hummus restaurant's class-wide values (the level driver's counters, the delivery
// hand-off, the kitchen's timings) for the console's `state Class.field`. Called once at start-up.
void registerHummusClassValues();
