#pragma once

#include <QList>
#include <memory>

#include "categories/CategoryEditForm.h"
#include "categories/CategoryIconOpener.h"
#include "categories/CategoryParentOpener.h"
#include "kit/ViewController.h"

class ImageButton;
class QLabel;
class SegmentedControl;
class StaticTableDataSource;
class TableView;
class TableViewCell;
class TextField;

// A category editor: its own name, its parent, its icon and, on the tablet,
// its type, over the widget-free CategoryEditForm. The four editors differ in
// their bar, their placeholder, their parent picker and (the tablet's editor
// of transaction entry) an icon grid of their own; the twins below name them.
// The parent pickers and the icon chooser write into the editor through
// chooseParent() and chooseIcon().
class CategoryEditViewController : public ViewController, public CategoryIconOpener, public CategoryParentOpener
{
    Q_OBJECT
public:
    using Editor = CategoryEditForm::Editor;

    explicit CategoryEditViewController(Session& session, QObject* parent = nullptr)
        : CategoryEditViewController(session, Editor::Phone, parent)
    {
    }
    ~CategoryEditViewController() override;

    Editor editor() const { return m_editor; }
    bool isTablet() const { return form.isTablet(); }

    CategoryEditForm form; // editModule, categories and isExpense are set by the opener
    TableView* tableView = nullptr;
    TextField* nameText = nullptr;
    QLabel* suCategoryNameLabel = nullptr;
    QLabel* iconView = nullptr;
    SegmentedControl* typeSeg = nullptr;      // tablet editors
    QList<ImageButton*> iconButtons;          // the tablet transaction-entry editor's grid

    bool showsIncome() const override { return form.isIncome; }
    QString parentCaption() const override { return form.suCategoryNameLabel; }
    void chooseParent(Category* parent) override;
    void chooseIcon(const QString& iconName) override;
    // A parent picker removed a category that this editor may show.
    void categoryRemoved(const Category* removed, const QString& removedName) override;

    // The rows' taps: the name, the icon, the parent and the type row.
    void tapRow(CategoryEditForm::Row row);
    // The tablet grid's button with that tag.
    void selectBtnAction(int tag);

public slots:
    void save();
    void cancel();

protected:
    CategoryEditViewController(Session& session, Editor editor, QObject* parent);

    QWidget* loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    TableViewCell* makeCell(CategoryEditForm::Row row);
    void installBarButtons();
    void openParentPicker();
    bool presentedAlone() const;

    Session& m_session;
    Editor m_editor;
    std::unique_ptr<StaticTableDataSource> m_rows;
};
