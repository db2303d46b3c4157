#include "services/LargeText.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

void reserveLargeText(QByteArray& text, qsizetype capacity)
{
    text.reserve(capacity);
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    // Only whole large pages inside the text's memory can be given; the
    // advice changes nothing but how that memory is mapped, and a system
    // that declines it maps small pages as before.
    constexpr quintptr kLargePage = 2 * 1024 * 1024;
    const auto begin = reinterpret_cast<quintptr>(text.data());
    const quintptr end = begin + quintptr(text.capacity());
    const quintptr first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const quintptr last = end & ~(kLargePage - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}
