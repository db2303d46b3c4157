/*
 * Puts a local page into a text browser. loadRequest announces the start, sets the source at once
 * and leaves the outcome to a zero timer; isLocal is the scheme test that loads, absolute links
 * and the page's resources share.
 */
#include "kit/WebView.h"

#include <QFile>
#include <QPointer>
#include <QTimer>

WebView::WebView(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenExternalLinks(false);
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
    // A link within the page or to a page beside it is followed; one to the
    // network is not.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // Resolved against the page on show: "b.html" clicked in qrc:/help/a.html gives
        // qrc:/help/b.html.
        const QUrl target = source().resolved(link);
        if (link.isRelative() || isLocal(link))
            setSource(target);
    });
}

bool WebView::isLocal(const QUrl& url)
{
    return url.scheme() == QLatin1String("file") || url.scheme() == QLatin1String("qrc");
}

void WebView::loadRequest(const QUrl& url)
{
    m_loading = true;
    emit didStartLoad();
    // QFile knows a compiled-in resource by a colon path, so qrc:/help/Guide.html is looked up as
    // :/help/Guide.html.
    const QString path = url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
    const bool readable = isLocal(url) && QFile::exists(path);
    if (readable)
        setSource(url, QTextDocument::HtmlResource);
    QPointer<WebView> self = this;
    QTimer::singleShot(0, this, [self, readable] {
        if (!self)
            return;
        // Cleared before the signal, so that a slot starting another load keeps its own true.
        self->m_loading = false;
        if (readable)
            emit self->didFinishLoad();
        else
            emit self->didFailLoad(QStringLiteral("The page could not be read."));
    });
}

QVariant WebView::loadResource(int type, const QUrl& name)
{
    if (!name.isRelative() && !isLocal(name))
        return {};
    return QTextBrowser::loadResource(type, name);
}
