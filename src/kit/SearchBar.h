#pragma once

#include <QWidget>

#include "kit/DelegatePointer.h"
#include "kit/SearchBarDelegate.h"

class QLineEdit;
class QPushButton;

// A rounded search field on a grey bar, 44 points high; it sits above a
// list as the table's header view. What the user types is told to the
// delegate (textDidChange) and as the textChanged signal; text set in code
// is not told.
class SearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit SearchBar(QWidget* parent = nullptr);

    SearchBarDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(SearchBarDelegate* delegate) { m_delegate = delegate; }

    QString text() const;
    void setText(const QString& text);
    QString placeholder() const;
    void setPlaceholder(const QString& placeholder);
    bool showsCancelButton() const;
    void setShowsCancelButton(bool shows);
    QLineEdit* textField() const { return m_field; }

    // What a user does, for tests: types at the end of the text, taps the
    // field's clear button, presses Return, taps Cancel.
    void typeText(const QString& text);
    void clearText();
    void pressSearch();
    void tapCancel();

signals:
    void textChanged(const QString& searchText);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void userChangedText(const QString& text);

    DelegatePointer<SearchBarDelegate> m_delegate;
    QLineEdit* m_field;
    QPushButton* m_cancel;
    bool m_settingText = false;
};
