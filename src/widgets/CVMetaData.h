#pragma once

#include <QList>

// The values of one chart component, one per position on the time axis,
// oldest first.
class CVMetaData
{
public:
    QList<float> dataArray;
};
