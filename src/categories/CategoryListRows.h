#pragma once

#include <QList>
#include <QString>

#include "services/CategoryCount.h"

class Session;

// The rows of a settings category list without widgets, shared by the phone
// and the tablet: the expense and the income tree, the one shown, and the
// removal of a row with everything filed under it as one unit of work.
class CategoryListRows
{
public:
    explicit CategoryListRows(Session& session) : m_session(session) {}

    QList<CategoryCount> categoryExpArray;
    QList<CategoryCount> categoryIncArray;
    bool showsIncome = false; // the segment: expense or income
    bool needReflsh = false;  // something was removed (the tablet's sheet reads it)

    void getExpDataSouce();
    void getIncDataSouce();
    void rebuild()
    {
        getExpDataSouce();
        getIncDataSouce();
    }

    const QList<CategoryCount>& shown() const { return showsIncome ? categoryIncArray : categoryExpArray; }
    const CategoryCount* rowAt(int row) const;
    // Only categories made by the user open in an editor.
    bool opensEditor(int row) const;
    // The first child under a parent row shows the parent's shadow.
    bool showsSubShadow(int row) const;

    // Whether the row's category may be removed: not the default category.
    bool canRemove(int row) const;
    // The confirmation asked before removing a row.
    QString removalQuestion(int row) const;
    // Removes the row's category (a parent row's children too) with their
    // transactions, bills and budgets, then rebuilds both lists. False when
    // the store refused; nothing is then removed.
    bool remove(int row);

private:
    Session& m_session;
};
