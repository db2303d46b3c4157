#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Category;
class Context;

// The parents a category may be given, without widgets: the top-level
// categories of both types or of one, in name order, in sections by their
// first letter (the side index's titles).
class ParentCategoryChoices
{
public:
    enum class Kind { Both, Expense, Income };

    struct Section
    {
        QString title;
        QList<Category*> categories;
    };

    void reload(const Context& context, Kind kind);

    const QList<Section>& sections() const { return m_sections; }
    QStringList indexTitles() const;
    Category* categoryAt(int section, int row) const;

private:
    QList<Section> m_sections;
};
