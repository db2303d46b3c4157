#pragma once

#include <chrono>
#include <cstdint>
#include <deque>

// The least rate a stream of bytes must keep, measured on the bytes that
// pass: nothing is asked of it before its grace time and a whole window have
// passed; after that, the bytes of the last window must average at least the
// least rate. A stream that keeps above it is never cut, however long it
// takes; one that slows to a trickle falls below within a window.
class LeastRate
{
public:
    using Clock = std::chrono::steady_clock;

    LeastRate(std::chrono::milliseconds grace, std::chrono::milliseconds window, long long leastBytesPerSecond);

    // The stream begins now, with no bytes yet.
    void start(Clock::time_point now);
    // Not begun, or done: nothing is asked.
    void clear() { m_moments.clear(); }
    bool started() const { return !m_moments.empty(); }
    void passed(std::uint64_t count, Clock::time_point now);
    // The bytes passed since the start.
    std::uint64_t bytes() const { return m_bytes; }
    // Asks more or less of the stream from now on.
    void setLeastRate(long long leastBytesPerSecond);
    // When the stream falls below the least rate if no more bytes pass.
    Clock::time_point deadline() const;

private:
    // The bytes so far as they stood at a few moments of the last window
    // (and the last moment before it).
    struct Moment
    {
        Clock::time_point at;
        std::uint64_t bytes;
    };

    Clock::duration m_grace;
    Clock::duration m_window;
    std::uint64_t m_neededPerWindow;
    Clock::time_point m_start;
    std::uint64_t m_bytes = 0;
    std::deque<Moment> m_moments;
};
