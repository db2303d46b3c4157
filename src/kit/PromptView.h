#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class Window;

// A question with fixed buttons laid over a window: the shared part of
// AlertView and ActionSheet. It never blocks: show it, and the answer arrives
// later through the delegate. The open ones are listed, so a test can find one
// and tap a button as the user would. PromptPresenter opens it and owns it.
class PromptView : public QWidget
{
    Q_OBJECT
public:
    ~PromptView() override;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    QString title() const { return m_title; }

    int numberOfButtons() const { return int(m_buttons.size()); }
    QString buttonTitleAtIndex(int index) const { return m_buttons.value(index); }
    int indexOfButton(const QString& title) const { return int(m_buttons.indexOf(title)); }
    int cancelButtonIndex() const { return m_cancelIndex; }
    // The buttons the keyboard answers with: Enter or Return takes the
    // preferred one, Escape the cancel button (or the only button); -1 when
    // that key answers nothing.
    virtual int preferredButtonIndex() const = 0;
    int escapeButtonIndex() const;

    bool isOpen() const { return m_open; }

    // Answers as a tap on that button: the prompt closes, then its delegate
    // hears the index. Ignored when closed or out of range; by title, false
    // when no button has that title.
    void tapButton(int index);
    bool tapButton(const QString& title);

    // Closes without an answer (the delegate hears nothing).
    void dismiss();

    static QList<PromptView*> openPrompts();
    // Closes every open prompt whose delegate was given and has gone since
    // (its screen was closed while it was open): its answer could reach no
    // one, so it goes with its screen rather than take an answer it ignores.
    static void closeThoseAnsweringNoOne();

signals:
    // Closed for good: after the delegate has heard the answer, or dismissed.
    void finished();

protected:
    PromptView(const QString& title, const QStringList& buttons, int cancelIndex);

    virtual void buildPanel() = 0;
    virtual void answer(int index) = 0;
    // Whether the prompt was given a delegate that has gone.
    virtual bool answersNoOne() const = 0;

    QWidget* makeButton(int index, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    // The window hands the prompt every key while it is open (see
    // WindowKeys): Enter and Escape answer, the others reach nothing.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend class PromptPresenter;
    // Opens over the window (or the key window), building the panel first.
    void open(Window* window);
    void closePrompt();

    QString m_title;
    QStringList m_buttons;
    int m_cancelIndex = -1;
    int m_tag = 0;
    bool m_open = false;
};
