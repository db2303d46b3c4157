#pragma once

#include <QWidget>

// The page dots under a paging area: one dot per page, the current one lit.
class ReportPageDots : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPageDots(QWidget* parent = nullptr);

    int numberOfPages() const { return m_pages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_current; }
    void setCurrentPage(int page);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_pages = 0;
    int m_current = 0;
};
