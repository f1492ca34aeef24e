#pragma once
// Where frame time comes from. The player uses RealClock; tests use ManualClock, so no test sleeps.
#include <chrono>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock started (monotonic).
    virtual double Now() const = 0;
    // Moves the clock on by `dt` seconds when it is manual; real clocks ignore it.
    virtual void Advance(double dt) = 0;
    virtual bool IsManual() const = 0;
};

class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double dt) override { now_ += dt; }
    bool IsManual() const override { return true; }

private:
    double now_ = 0.0;
};

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    void Advance(double) override {}
    bool IsManual() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
