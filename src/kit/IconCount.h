#pragma once

#include <QObject>

// The count shown on the program's icon (bills that need attention). The shells
// show it to the user; anyone may read it.
class IconCount : public QObject
{
    Q_OBJECT
public:
    static IconCount& shared();

    int count() const { return m_count; }
    void setCount(int count);

signals:
    void countChanged(int count);

private:
    IconCount() = default;
    int m_count = 0;
};
