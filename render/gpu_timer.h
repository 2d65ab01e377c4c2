#pragma once

#include <optional>

#include "render/gl.h"

// The graphics processor's time for each frame, from timer queries that are read only once they
// have answered: asking for an answer that is not there would stall the frame. A context without
// timer queries, or queries that never answer, give no time at all. The queries belong to the
// context that is current when the timer is made; it must be current when the timer goes.
class GpuTimer {
  public:
    GpuTimer();
    ~GpuTimer();
    GpuTimer(const GpuTimer&) = delete;
    GpuTimer& operator=(const GpuTimer&) = delete;

    void begin();
    void end();
    // Seconds of the latest frame whose query has answered, if any has.
    std::optional<double> lastAnswer();

  private:
    // A frame's query is read while later frames are drawn: a few in turn.
    static constexpr int kQueries = 3;

    void collectAnswers();

    GLuint queries_[kQueries] = {};
    bool pending_[kQueries] = {};
    int next_ = 0;
    bool timing_ = false;
    bool available_ = false;
    std::optional<double> lastAnswer_;
};
