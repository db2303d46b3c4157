#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <ctime>

#include "store/ProcessHeap.h"

int main(int argc, char** argv)
{
    ProcessHeap::keepTheRule();
    // Every test sees the same zone, locale and display, however it is started.
    qputenv("TZ", "Europe/Berlin");
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    tzset();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
