#pragma once

#include <QTextBrowser>
#include <QUrl>

// Shows a local HTML page (a file or a compiled-in resource) with its
// pictures and style beside it; it never reaches the network. Like a web
// view, it reports the start of a load at once and its end on a later turn
// of the event loop, so a screen can keep it hidden until the page is there.
//
//   webView->setVisible(false);
//   connect(webView, &WebView::didFinishLoad, webView, [=] { webView->setVisible(true); });
//   webView->loadRequest(QUrl(QStringLiteral("qrc:/help/Guide.html")));
class WebView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    // Only "file" and "qrc" addresses load; any other, or a page that cannot
    // be read, reports didFailLoad and shows nothing.
    void loadRequest(const QUrl& url);
    bool isLoading() const { return m_loading; }

signals:
    void didStartLoad();
    void didFinishLoad();
    void didFailLoad(const QString& reason);

protected:
    // Pictures and style sheets from the page's own folder only.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    static bool isLocal(const QUrl& url);

    bool m_loading = false;
};
