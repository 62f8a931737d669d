#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A helper program started for a kill test: it writes one int to its standard output for every
// step it has made durable, and the test reads those reports through a pipe.
class ReportingChild {
public:
    ReportingChild(const char* program, const std::vector<std::string>& arguments);
    ~ReportingChild();
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;

    // Blocks for the next report; false once the child has ended and every report is read.
    bool ReadReport(int& value);
    // Kills the child with SIGKILL (if it has not ended) and returns its wait status. The reports it
    // made before dying can still be read afterwards.
    int Kill();

private:
    pid_t pid_ = -1;
    int readEnd_ = -1;
};
