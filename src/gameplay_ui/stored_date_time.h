#pragma once

#include <string>

// A date and time on the local clock, stored under a name as six settings integers.
class StoredDateTime {
public:
    // The current local date and time.
    StoredDateTime();
    // Reads the record stored under n; a missing key reads 0.
    explicit StoredDateTime(const std::string& n);
    // Makes the record and stores it under n.
    StoredDateTime(const std::string& n, int y, int mo, int d, int h, int mi, int s);

    int year = 0, month = 0, date = 0, hour = 0, minute = 0, second = 0;
};
