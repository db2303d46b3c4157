#pragma once

#include <QString>
#include <memory>

class DesktopMailComposer;
class MailComposer;

// The mail composer of a settings screen: the one a test puts in `replacement`,
// else the desktop's, made on first use and saving into the documents folder.
class LazyMailComposer
{
public:
    LazyMailComposer();
    ~LazyMailComposer();

    MailComposer* replacement = nullptr;
    MailComposer& get(const QString& documentsPath);

private:
    std::unique_ptr<DesktopMailComposer> m_desktop;
};
