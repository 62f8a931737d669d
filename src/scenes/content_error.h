#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// One fault in a content file: the file, the JSON path of the field ("$" for the whole document)
// and what is wrong with it.
struct ContentFault {
    std::string file;
    std::string path;
    std::string message;

    // "FILE: PATH: message"
    std::string ToString() const { return file + ": " + path + ": " + message; }
};

// Content that cannot be loaded. Carries every fault found in the file, one per line of what().
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<ContentFault> faults);

    const std::vector<ContentFault>& faults() const { return faults_; }

private:
    std::vector<ContentFault> faults_;
};
