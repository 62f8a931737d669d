#pragma once

#include <string>

// One enemy kind as the information board shows it, kept in the settings store.
class EnemyRoster {
public:
    // Reads the record of the kind with this name (missing values read 0).
    explicit EnemyRoster(const std::string& name);
    // Stores the record under the kind's name.
    EnemyRoster(const std::string& name, int index, float hitPoints, float speedMove, float timeBurn);

    // The record of kind 1..18; any other index gives kind 16.
    static EnemyRoster OfKind(int index);
    // Writes the 18 records with the roster's figures, in kind order.
    static void WriteRoster();

    int index = 0;
    float hitPoints = 0;
    float speedMove = 0;
    float timeBurn = 0;
    std::string name;
};
