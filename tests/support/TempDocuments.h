#pragma once

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "store/Clock.h"

// Base fixture: every test gets its own empty documents folder and a released clock.
class TempDocumentsTest : public ::testing::Test
{
protected:
    void TearDown() override { Clock::release(); }

    QString documents() const { return m_dir.path(); }
    QString documentsFile(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
