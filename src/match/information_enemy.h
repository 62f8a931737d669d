#pragma once

#include <string>

// One enemy kind as the information board shows it, kept in the settings store.
class InformationEnemy {
public:
    // Reads the record of the kind with this name (missing values read 0).
    explicit InformationEnemy(const std::string& name);
    // Stores the record under the kind's name.
    InformationEnemy(const std::string& name, int index, float heart, float speedMove, float timeBurn);

    // The record of kind 1..18; any other index gives kind 16.
    static InformationEnemy OfKind(int index);
    // Writes the 18 records with the roster's figures, in kind order.
    static void WriteRoster();

    int index = 0;
    float heart = 0;
    float speedMove = 0;
    float timeBurn = 0;
    std::string name;
};
