#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "screens/SaveOutcome.h"

class Category;
class Session;

// One category being added or edited, without widgets: shared by the phone's
// and the tablet's category editors of transaction entry and of the settings.
// It holds what the user entered (own name, parent, icon, type), the rows the
// editor shows, the checks with their alert texts, and the save inside the
// caller's action, which renames a renamed parent's children with it.
class CategoryEditForm
{
public:
    enum class Editor {
        Phone,          // CategoryEditViewController
        TabletEntry,    // ipad_CategoryEditViewController
        PhoneSettings,  // SettingCategoryEditViewController
        TabletSettings, // ipad_SettingCategoryEditViewController
    };
    enum class Row { Name, Icon, Parent, Type };

    // The icons a category may show, in the order of the choosers' grids.
    // "interent.png" stands twice, as it always has.
    static const QStringList& iconArray();
    static QString newCategoryIcon() { return iconArray().first(); }

    CategoryEditForm(Session& session, Editor editor) : m_session(session), m_editor(editor) {}

    QString editModule;            // "ADD", "EDIT" or "IPAD_ADD_PUSH"
    Category* categories = nullptr; // the category under edit; null when adding
    bool isExpense = true;         // the opener's list: presets a tablet editor's type when adding

    // What the editor shows and the user changes.
    QString nameText;
    Category* selectPCategory = nullptr; // the parent chosen during this visit
    QString suCategoryNameLabel;         // the parent's name or the placeholder
    QString iconName;
    bool isIncome = false;               // the tablet editors' type control
    bool isEditParCate = false;          // editing a top-level category: no parent row

    // What the parent caption shows when there is no parent; the save reads
    // this text as "no parent".
    QString placeholder() const;
    bool isTablet() const { return m_editor == Editor::TabletEntry || m_editor == Editor::TabletSettings; }
    bool isAdding() const { return editModule != QLatin1String("EDIT"); }
    QString title() const;

    // Fills the fields from the mode and the category.
    void open();
    QList<Row> rows() const;

    // The parent pickers' choice: a top-level category, or none.
    void chooseParent(Category* parent);
    // A parent picker removed a category: the editor lets go of it when it is
    // the chosen parent or the one the caption names.
    void categoryRemoved(const Category* removed, const QString& removedName);

    // The stored name the save would write.
    QString newFullName() const;
    // "Category Name is required.", "Category already exists." or empty.
    QString validate() const;
    // Writes the category (and renames the children of a renamed parent)
    // inside the caller's action; the outcome holds the category. A category
    // deleted meanwhile is refused by the store, and the action with it.
    SaveOutcome save();
    // After a save that found a record the draft links to deleted
    // meanwhile: drops that link (see SaveOutcome::LinkGone); true when one
    // was dropped.
    bool forgetGoneLinks();

private:
    bool hasPlaceholderParent() const { return suCategoryNameLabel == placeholder(); }
    bool hasChosenParent() const;
    void renameChildren(const Category* parent, const QString& newOwnName) const;

    Session& m_session;
    Editor m_editor;
};
