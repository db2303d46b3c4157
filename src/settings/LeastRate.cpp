#include "settings/LeastRate.h"

#include <algorithm>

LeastRate::LeastRate(std::chrono::milliseconds grace, std::chrono::milliseconds window, long long leastBytesPerSecond)
    : m_grace(grace)
    , m_window(window)
{
    setLeastRate(leastBytesPerSecond);
}

void LeastRate::setLeastRate(long long leastBytesPerSecond)
{
    const auto windowMs = std::uint64_t(std::max<long long>(1, std::chrono::duration_cast<std::chrono::milliseconds>(m_window).count()));
    const auto perSecond = std::uint64_t(std::max(0LL, leastBytesPerSecond));
    // Past what 64 bits hold a window needs more than any stream brings.
    m_neededPerWindow = perSecond > UINT64_MAX / windowMs ? UINT64_MAX / 2 : perSecond * windowMs / 1000;
}

void LeastRate::start(Clock::time_point now)
{
    m_start = now;
    m_bytes = 0;
    m_moments.clear();
    m_moments.push_back({now, 0});
}

void LeastRate::passed(std::uint64_t count, Clock::time_point now)
{
    m_bytes += count;
    // A few moments per window are enough to measure it: bytes that pass
    // within one step of the last moment count at that moment, which asks a
    // little more of the client, never less.
    const Clock::duration step = m_window / 50;
    if (!m_moments.empty() && now - m_moments.back().at < step)
        m_moments.back().bytes = m_bytes;
    else
        m_moments.push_back({now, m_bytes});
    while (m_moments.size() > 1 && m_moments[1].at + m_window <= now)
        m_moments.pop_front();
}

LeastRate::Clock::time_point LeastRate::deadline() const
{
    const Clock::time_point earliest = m_start + std::max(m_grace, m_window);
    // Without more bytes, the window falls below the least rate once it no
    // longer reaches back to a moment with fewer than the bytes a window
    // needs less than now.
    for (const Moment& moment : m_moments)
        if (moment.bytes + m_neededPerWindow > m_bytes)
            return std::max(earliest, moment.at + m_window);
    return earliest;
}
