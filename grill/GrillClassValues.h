#pragma once
// Registers the grill restaurant's class-wide values for the console's `state Class.field`.
void registerGrillClassValues();
