/*
 * Turns the offered categories into a tick list and writes each change straight back into the
 * choices. Rows and choices are matched by index alone, so the names, the ticked set and m_choices
 * must keep one order. The constructor builds the list before viewDidLoad hands it to the table as
 * data source and delegate.
 */
#include "budgets/BudgetCategoriesSelectViewController.h"

#include "budgets/BudgetScreenParts.h"
#include "kit/MultiSelectList.h"
#include "kit/TableView.h"
#include "model/Category.h"

BudgetCategoriesSelectViewController::BudgetCategoriesSelectViewController(const CategorySelectList& choices,
                                                                           QObject* parent)
    : ViewController(parent)
    , m_choices(choices)
{
    QStringList names;
    QSet<int> ticked;
    for (int i = 0; i < m_choices.size(); ++i) {
        names.append(m_choices[i]->category->categoryName());
        if (m_choices[i]->isSelect)
            ticked.insert(i);
    }
    m_list = std::make_unique<MultiSelectList>(names, ticked);
    // Each call brings the whole ticked set, so choices missing from it are cleared too.
    m_list->onChange([this](const QSet<int>& chosen) {
        for (int i = 0; i < m_choices.size(); ++i)
            m_choices[i]->isSelect = chosen.contains(i);
    });
}

BudgetCategoriesSelectViewController::~BudgetCategoriesSelectViewController()
{
    // m_list is destroyed after this body, so the table goes while its data source still exists.
    delete tableView;
}

QWidget* BudgetCategoriesSelectViewController::loadView()
{
    tableView = new TableView(TableView::Style::Plain);
    return tableView;
}

void BudgetCategoriesSelectViewController::viewDidLoad()
{
    const auto bar = BudgetScreenParts::styleBar(this, QStringLiteral("Select Categories"),
                                                 QStringLiteral("btn_back.png"), QString());
    connect(bar.left, &QAbstractButton::clicked, this, &ViewController::back);
    tableView->setDataSource(m_list.get());
    tableView->setDelegate(m_list.get());
}
