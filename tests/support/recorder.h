/*
 * Shows a test the order in which the engine calls lifecycle hooks, as "label:hook" lines. The
 * test owns the log, which must outlive the recorders because OnDestroy writes to it too.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

// A component that writes each lifecycle hook into a shared log, for order tests.
class Recorder : public engine::Behaviour<Recorder> {
public:
    explicit Recorder(std::vector<std::string>* log = nullptr, std::string label = "") : log_(log), label_(label) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    // Counted instead of logged, so frames do not flood the log.
    void Update() override { ++updates; }
    void OnDestroy() override { Note("OnDestroy"); }

    int updates = 0;

private:
    void Note(const char* hook) {
        if (log_) log_->push_back(label_ + ":" + hook);
    }
    std::vector<std::string>* log_;
    std::string label_;
};
