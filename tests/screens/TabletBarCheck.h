#pragma once

#include <QString>

#include "kit/Images.h"
#include "kit/NavigationBar.h"

// Whether the bar shows the tablet's bar art with its shadow line under it.
inline bool showsTabletBarWithShadow(const NavigationBar* bar)
{
    return !bar->shadowImage().isNull()
           && bar->shadowImage().cacheKey() == Images::named(QStringLiteral("502_1.png")).cacheKey()
           && bar->backgroundImage().cacheKey() == Images::named(QStringLiteral("ipad_nav_502_44.png")).cacheKey();
}
