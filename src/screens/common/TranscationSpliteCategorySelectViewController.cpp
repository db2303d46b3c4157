/*
 * Turns a list of shared category entries into a table of check marks and writes each change
 * straight back into those entries. viewDidLoad builds the row names and the ticked set once, so
 * setList has to come before the view loads. The resulting MultiSelectList then serves the table
 * as both data source and delegate.
 */
#include "screens/common/TranscationSpliteCategorySelectViewController.h"

#include "kit/BarButton.h"
#include "kit/Images.h"
#include "kit/MultiSelectList.h"
#include "kit/NavigationBar.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/TableView.h"
#include "model/Category.h"

TranscationSpliteCategorySelectViewController::TranscationSpliteCategorySelectViewController(QObject* parent)
    : ViewController(parent)
{
    setTitle(QStringLiteral("Select Categories"));
}

TranscationSpliteCategorySelectViewController::~TranscationSpliteCategorySelectViewController() = default;

QWidget* TranscationSpliteCategorySelectViewController::loadView()
{
    m_table = new TableView(TableView::Style::Plain);
    m_table->setRowHeight(44);
    return m_table;
}

void TranscationSpliteCategorySelectViewController::viewDidLoad()
{
    QStringList names;
    QSet<int> chosen;
    for (int i = 0; i < m_list.size(); ++i) {
        // An entry without a category keeps its row, with an empty name, because marks and entries
        // are matched by position alone.
        names << (m_list[i]->category ? m_list[i]->category->categoryName() : QString());
        if (m_list[i]->isSelect)
            chosen.insert(i);
    }
    m_choices = std::make_unique<MultiSelectList>(names, chosen);
    const CategorySelectList list = m_list;
    // Each change rewrites every flag: with only row 1 of three ticked, the entries become false,
    // true, false.
    m_choices->onChange([list](const QSet<int>& ticked) {
        for (int i = 0; i < list.size(); ++i)
            list[i]->isSelect = ticked.contains(i);
    });
    m_table->setDataSource(m_choices.get());
    m_table->setDelegate(m_choices.get());
    m_table->reloadData();

    if (NavigationController* navigation = navigationController()) {
        if (isTablet()) {
            // The tablet ends here, without the back button set up below.
            navigation->setNavigationBarHidden(true);
            return;
        }
        navigation->navigationBar()->setBackgroundImage(Images::named(QStringLiteral("nav_bar.png")));
    }
    BarButton* back = BarButton::withImage(QStringLiteral("btn_back.png"));
    connect(back, &QAbstractButton::clicked, this, &ViewController::back);
    navigationItem()->setLeftBarButton(back);
}
