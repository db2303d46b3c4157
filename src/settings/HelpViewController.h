#pragma once

#include "kit/ViewController.h"

class WebView;

// The user guide, a page among the program's resources, shown once it has
// loaded completely (blank until then). The phone pushes it from the
// settings menu's "Help"; the tablet's twin (ipad_HelpViewController) is a
// sheet of its own with a done button.
class HelpViewController : public ViewController
{
    Q_OBJECT
public:
    explicit HelpViewController(QObject* parent = nullptr)
        : HelpViewController(QStringLiteral("Zentrova"), parent)
    {
    }

    WebView* webView = nullptr;

    // The resource's address: the page named `resource`, of type "html".
    static QUrl pageAddress(const QString& resource);

    void webViewDidStartLoad() {}
    void webViewDidFinishLoad();

protected:
    HelpViewController(const QString& resource, QObject* parent);
    QWidget* loadView() override;
    void viewDidLoad() override;

private:
    QString m_resource;
};
