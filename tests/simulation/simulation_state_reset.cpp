// Gives every test a fresh simulation state and Qt timers for the windows
// it makes, unless it installs fake ones itself.
#include "platform/timer.h"
#include "simulation/simulation.h"

#include <gtest/gtest.h>

namespace {

class SimulationStateReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { simulation::simulation() = simulation::Simulation{}; }
    void OnTestEnd(const ::testing::TestInfo&) override { platform::setTimerFactory(nullptr); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new SimulationStateReset);
    return true;
}();

}  // namespace
