#include "render/gpu_timer.h"

GpuTimer::GpuTimer() : available_(glGenQueries && glBeginQuery && glGetQueryObjectui64v) {
    if (available_) {
        glGenQueries(kQueries, queries_);
    }
}

GpuTimer::~GpuTimer() {
    if (available_) {
        glDeleteQueries(kQueries, queries_);
    }
}

// A query still waiting for its answer is not started again: its frame's time is given up.
void GpuTimer::begin() {
    collectAnswers();
    timing_ = available_ && !pending_[next_];
    if (timing_) {
        glBeginQuery(GL_TIME_ELAPSED, queries_[next_]);
    }
}

void GpuTimer::end() {
    if (!timing_) {
        return;
    }
    glEndQuery(GL_TIME_ELAPSED);
    pending_[next_] = true;
    next_ = (next_ + 1) % kQueries;
    timing_ = false;
}

// Oldest first, so that the latest answer is the one kept.
void GpuTimer::collectAnswers() {
    for (int step = 0; step < kQueries && available_; ++step) {
        const int i = (next_ + step) % kQueries;
        GLint ready = 0;
        if (pending_[i]) {
            glGetQueryObjectiv(queries_[i], GL_QUERY_RESULT_AVAILABLE, &ready);
        }
        if (ready) {
            GLuint64 nanoseconds = 0;
            glGetQueryObjectui64v(queries_[i], GL_QUERY_RESULT, &nanoseconds);
            lastAnswer_ = static_cast<double>(nanoseconds) * 1e-9;
            pending_[i] = false;
        }
    }
}

std::optional<double> GpuTimer::lastAnswer() {
    collectAnswers();
    return lastAnswer_;
}
