/*
 * Shows one HTML page from the program's resources in a web view whose viewport stays hidden until
 * the page reports that it has finished loading. loadView() must run before viewDidLoad(), which
 * uses the view it made.
 */
#include "settings/HelpViewController.h"

#include <QUrl>

#include "kit/NavigationItem.h"
#include "kit/WebView.h"

HelpViewController::HelpViewController(const QString& resource, QObject* parent)
    : ViewController(parent)
    , m_resource(resource)
{
    setTitle(QStringLiteral("Help"));
}

QUrl HelpViewController::pageAddress(const QString& resource)
{
    // Registers the compiled-in resources before a qrc address is used; "Zentrova" gives
    // qrc:/settings/Zentrova.html.
    Q_INIT_RESOURCE(settings);
    return QUrl(QStringLiteral("qrc:/settings/%1.html").arg(resource));
}

QWidget* HelpViewController::loadView()
{
    webView = new WebView;
    return webView;
}

void HelpViewController::viewDidLoad()
{
    connect(webView, &WebView::didStartLoad, this, &HelpViewController::webViewDidStartLoad);
    connect(webView, &WebView::didFinishLoad, this, &HelpViewController::webViewDidFinishLoad);
    // Nothing shows while the page loads; a page that fails stays blank.
    webView->viewport()->setVisible(false);
    // Comes after the connections and the hiding, so that the finish signal cannot be missed or
    // its effect undone.
    webView->loadRequest(pageAddress(m_resource));
}

void HelpViewController::webViewDidFinishLoad()
{
    webView->viewport()->setVisible(true);
}
