#pragma once

// The kind names the gun menu compares a gun's name with to pick its fire-pause table.
struct NameFireCracker {
    const char* nameFireNormal = "MINIGUN";
    const char* nameFireRocket = "ROCKET";
    const char* nameFireSlow = "SLOW";
};
