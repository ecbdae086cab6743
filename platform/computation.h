// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// The rule for computations and events. integ, root, rootc, slope and a nonlinear Solve can
// run long, and the progress window lets the event loop run inside them so that Cancel can be
// pressed. While one of them runs, nothing an event starts may read or write the engine, the
// expression history, the user variables or the preferences: the engine is not reentrant, and
// the computation holds them half-done. So:
// - a computation holds a ComputationGuard for as long as it lets events run: the progress
//   window holds one while it is open (slope and rootc open none and let no event run);
// - whatever an event starts asks computation_in_progress() first: the windows drop their
//   commands meanwhile, the data saver saves once the computation has ended;
// - request_computation_cancel() makes the computation stop at its next cancel query, as its
//   Cancel button does; a termination signal cancels it so, then saves.
class ComputationGuard {
  public:
    ComputationGuard();
    ~ComputationGuard() { release(); }
    ComputationGuard(const ComputationGuard&) = delete;
    ComputationGuard& operator=(const ComputationGuard&) = delete;

    // The computation has ended before the guard goes; later calls do nothing.
    void release();

  private:
    bool held_ = true;
};

[[nodiscard]] bool computation_in_progress();

// Cancels the computation under way at its next cancel query; nothing when none runs.
void request_computation_cancel();

// For the computation's cancel query: true once after request_computation_cancel.
[[nodiscard]] bool take_computation_cancel();

}  // namespace numora
