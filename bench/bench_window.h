#pragma once
// The window a benchmark draws on: no controls, only a canvas. Installed
// for as long as it lives.
#include "model/window.h"

class BenchWindow final : public model::Window {
public:
    explicit BenchWindow(platform::Surface* canvas) : canvas_(canvas) { previous_ = model::installWindow(this); }
    ~BenchWindow() override { model::installWindow(previous_); }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;
    platform::Surface* canvas() override { return canvas_; }

private:
    platform::Surface* canvas_;
    model::Window* previous_ = nullptr;
};
