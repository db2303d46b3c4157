#include "settings/HttpServerLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

QString HttpServerLoader::moduleFileName()
{
    return QStringLiteral(ZENTROVA_HTTP_MODULE_FILE);
}

HttpServerFactory HttpServerLoader::find(QString* error)
{
    return find(QCoreApplication::applicationDirPath(), error);
}

HttpServerFactory HttpServerLoader::find(const QString& folder, QString* error)
{
    if (void* loaded = ::dlsym(RTLD_DEFAULT, kHttpServerFactoryName))
        return reinterpret_cast<HttpServerFactory>(loaded);
    return loadFrom(folder, error);
}

HttpServerFactory HttpServerLoader::loadFrom(const QString& folder, QString* error)
{
    // The library stays loaded when this object goes: servers made from it
    // may outlive it, and the next one is made at no cost.
    const QString path = QDir(folder).filePath(moduleFileName());
    if (!QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("Cannot load library %1: there is no such file").arg(path);
        return nullptr;
    }
    QLibrary module(path);
    if (const auto factory = reinterpret_cast<HttpServerFactory>(module.resolve(kHttpServerFactoryName)))
        return factory;
    if (error)
        *error = module.errorString();
    return nullptr;
}
