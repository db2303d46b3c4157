#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "kit/ViewController.h"

// The program's top-level window. From the bottom up it holds the root
// screen's view, the presented screens, the overlays (views laid over the whole
// window, such as a passcode lock) and the open alerts and action sheets, each
// layer over the window's full frame.
//
// It also reports what the desktop does to it as the program's life-cycle
// events: minimised or hidden means gone to the background, shown again means
// come back, closed means the end (Application listens).
class Window : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize phoneSize() { return QSize(320, 568); }

    explicit Window(const QSize& size = phoneSize(), QWidget* parent = nullptr);
    ~Window() override;

    // The window shown last and still open (or else made last): where alerts go.
    static Window* keyWindow();
    static Window* of(QWidget* widget);

    ViewController* rootViewController() const { return m_root; }
    void setRootViewController(ViewController* controller);

    // Adding an overlay that is already there only brings it to the top.
    void addOverlay(QWidget* overlay);
    void removeOverlay(QWidget* overlay);
    bool hasOverlay(QWidget* overlay) const;

    // The screens presented over the root, bottom to top.
    QList<ViewController*> presentedViewControllers() const;

    // For the kit: presented screens and prompts come and go through these.
    void addModal(ViewController* controller);
    void removeModal(ViewController* controller);
    void addPrompt(QWidget* prompt);
    // True once the window has been shown: screens are then on display.
    bool hasStartedDisplay() const { return m_startedDisplay; }

signals:
    void wentToBackground();
    void cameBack();
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Modal
    {
        QPointer<ViewController> controller;
        QPointer<QWidget> layer; // the view itself, or the dimmed backdrop of a sheet
    };

    void startDisplay();
    void fitLayers();
    void restack();
    void placeSheet(const Modal& modal);

    QPointer<ViewController> m_root;
    QList<Modal> m_modals;
    QList<QPointer<QWidget>> m_overlays;
    QList<QPointer<QWidget>> m_prompts;
    bool m_startedDisplay = false;
};
