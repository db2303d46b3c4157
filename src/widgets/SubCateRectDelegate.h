#pragma once

// Declared for a selectable legend tile; SubCateRect tiles are display-only
// and never call it.
class SubCateRectDelegate
{
public:
    virtual ~SubCateRectDelegate() = default;

    virtual void subCateRectDelegate(int index, bool withSelected, int withCCIndex) = 0;
};
