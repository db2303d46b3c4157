#pragma once

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRectF>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <typeinfo>

#include "DrawnTexts.h"
#include "FinishFades.h"
#include "PdfTextFaults.h"
#include "WindowClicks.h"
#include "kit/NavigationController.h"
#include "kit/NavigationItem.h"
#include "kit/Popover.h"
#include "kit/PromptView.h"
#include "kit/TableView.h"
#include "kit/ViewController.h"
#include "kit/Window.h"
#include "screens/common/GuideOverlay.h"

// The screen classes of the program, read from its sources: every class that
// derives from ViewController, directly or through others, with the classes
// it derives from. A screen added to the program is in this list the moment
// its header is.
class ScreenClasses
{
public:
    static const ScreenClasses& shared()
    {
        static const ScreenClasses classes(QStringLiteral(ZENTROVA_SOURCE_DIR));
        return classes;
    }

    QStringList all() const
    {
        QStringList names(m_screens.begin(), m_screens.end());
        names.sort();
        return names;
    }

    // `name` and every screen class it derives from.
    QSet<QString> withAncestors(const QString& name) const
    {
        QSet<QString> found;
        QStringList open{name};
        while (!open.isEmpty()) {
            const QString next = open.takeLast();
            if (found.contains(next))
                continue;
            found.insert(next);
            for (const QString& base : m_bases.value(next))
                if (m_screens.contains(base))
                    open.append(base);
        }
        return found;
    }

private:
    explicit ScreenClasses(const QString& sources)
    {
        static const QRegularExpression declaration(
            QStringLiteral("\\bclass\\s+(\\w+)\\s*(?:final\\s*)?:\\s*([^{;()]+)\\{"));
        QDirIterator files(sources, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : declaration.globalMatch(text)) {
                QStringList& bases = m_bases[match.captured(1)];
                for (QString base : match.captured(2).split(u',')) {
                    base = base.section(u'<', 0, 0).simplified().section(u' ', -1).section(QStringLiteral("::"), -1);
                    if (!base.isEmpty())
                        bases.append(base);
                }
            }
        }
        m_screens.insert(QStringLiteral("ViewController"));
        for (bool grew = true; grew;) {
            grew = false;
            for (auto it = m_bases.cbegin(); it != m_bases.cend(); ++it) {
                if (m_screens.contains(it.key()))
                    continue;
                for (const QString& base : it.value())
                    if (m_screens.contains(base)) {
                        m_screens.insert(it.key());
                        grew = true;
                        break;
                    }
            }
        }
    }

    QMap<QString, QStringList> m_bases;
    QSet<QString> m_screens;
};

// The class of a screen as its source names it (without namespaces).
inline QString screenClassName(const ViewController* screen)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*screen).name(), nullptr, nullptr, &status),
                                                std::free);
    const QString full = QString::fromLatin1(status == 0 ? name.get() : typeid(*screen).name());
    return full.section(QStringLiteral("::"), -1);
}

// What the sweep ever clicks: a button whose words would reach outside the
// program (mail, the review page, feedback) is left alone. Whole words only:
// "Generate Report" holds "rate" and is clicked.
inline bool mayClick(const QAbstractButton* button)
{
    static const QRegularExpression outside(QStringLiteral("\\b(e-?mail|mail|send|review|feedback|rate)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return !outside.match(button->text()).hasMatch() && !outside.match(button->accessibleName()).hasMatch()
        && !outside.match(button->objectName()).hasMatch();
}

// What a sweep saw: the screens on display at each look, and the faults of
// the texts they showed, each named by where it was seen.
class SweepRecord
{
public:
    // The screens on display in `window` now: from the root screen and the
    // presented ones, through their children, what they present and their
    // open popovers.
    // The screens a delegate keeps outside the window's screens (the lock,
    // the reminder) are given as `kept`.
    static QList<ViewController*> screensOnDisplay(Window& window, const QList<ViewController*>& kept = {})
    {
        QList<ViewController*> open;
        if (window.rootViewController())
            open.append(window.rootViewController());
        open += window.presentedViewControllers();
        open += kept;
        for (Popover* popover : held())
            open.append(popover->contentViewController());
        QSet<ViewController*> reached;
        QList<ViewController*> shown;
        while (!open.isEmpty()) {
            ViewController* screen = open.takeFirst();
            if (!screen || reached.contains(screen))
                continue;
            reached.insert(screen);
            if (screen->isViewLoaded() && screen->view()->isVisible())
                shown.append(screen);
            open += screen->childViewControllers();
            open.append(screen->presentedViewController());
            for (ViewController* owned : screen->findChildren<ViewController*>())
                open.append(owned);
            for (Popover* popover : screen->findChildren<Popover*>())
                if (popover->isPopoverVisible())
                    open.append(popover->contentViewController());
            if (screen->isViewLoaded())
                for (Popover* popover : screen->view()->findChildren<Popover*>())
                    if (popover->isPopoverVisible())
                        open.append(popover->contentViewController());
        }
        return shown;
    }

    // Where the walk finds the popovers the program keeps open without a
    // screen owning them (the tablet's popovers of the window's levels).
    static std::function<QList<Popover*>()>& heldPopovers()
    {
        static std::function<QList<Popover*>()> held;
        return held;
    }

    static QList<Popover*> held()
    {
        QList<Popover*> open;
        if (heldPopovers())
            for (Popover* popover : heldPopovers()())
                if (popover && popover->isPopoverVisible() && popover->contentViewController())
                    open.append(popover);
        return open;
    }

    // Every popover open in `window`.
    static QList<Popover*> openPopovers(Window& window)
    {
        QList<Popover*> popovers = held();
        QList<ViewController*> open;
        for (Popover* popover : std::as_const(popovers))
            open.append(popover->contentViewController());
        if (window.rootViewController())
            open.append(window.rootViewController());
        open += window.presentedViewControllers();
        QSet<ViewController*> reached;
        while (!open.isEmpty()) {
            ViewController* screen = open.takeFirst();
            if (!screen || reached.contains(screen))
                continue;
            reached.insert(screen);
            open += screen->childViewControllers();
            open.append(screen->presentedViewController());
            open += screen->findChildren<ViewController*>();
            QList<Popover*> owned = screen->findChildren<Popover*>();
            if (screen->isViewLoaded())
                owned += screen->view()->findChildren<Popover*>();
            for (Popover* popover : owned)
                if (popover->isPopoverVisible() && !popovers.contains(popover)) {
                    popovers.append(popover);
                    open.append(popover->contentViewController());
                }
        }
        return popovers;
    }

    // What a person reads now: the newest of the alerts, popovers and
    // presented screens laid over the window (each covers what lies under
    // it), or the whole window when none is.
    static QWidget* topLayer(Window& window)
    {
        QList<QWidget*> layered;
        for (PromptView* prompt : PromptView::openPrompts())
            layered.append(prompt);
        for (ViewController* screen : window.presentedViewControllers())
            if (screen->isViewLoaded())
                layered.append(screen->view());
        for (Popover* popover : openPopovers(window))
            if (popover->contentViewController() && popover->contentViewController()->isViewLoaded())
                layered.append(popover->contentViewController()->view());
        // The hints laid over a screen at its first showing cover it too.
        for (GuideOverlay* guide : window.findChildren<GuideOverlay*>())
            if (guide->isVisible())
                layered.prepend(guide);
        const QObjectList children = window.children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto* child = qobject_cast<QWidget*>(*it);
            if (!child || !child->isVisible())
                continue;
            for (QWidget* shown : std::as_const(layered))
                if (shown == child || child->isAncestorOf(shown))
                    return qobject_cast<GuideOverlay*>(shown) ? shown : child;
        }
        return &window;
    }

    // Records the screens on display and the faults of what the window
    // shows on top, once its fades have ended.
    void look(const QString& where, Window& window, const QList<ViewController*>& kept = {})
    {
        finishFades(&window);
        // A row's labels sliding aside for its edit button end where they
        // stay, as a moment later a person sees them.
        for (QAbstractAnimation* slide : window.findChildren<QAbstractAnimation*>())
            if (slide->state() == QAbstractAnimation::Running && slide->totalDuration() > 0)
                slide->setCurrentTime(slide->totalDuration());
        QStringList names;
        for (ViewController* screen : screensOnDisplay(window, kept)) {
            const QString name = screenClassName(screen);
            names.append(name);
            for (const QString& seen : ScreenClasses::shared().withAncestors(name))
                m_seen.insert(seen);
        }
        names.removeDuplicates();
        m_visits.append(where + QStringLiteral(": ") + names.join(QStringLiteral(", ")));
        QStringList faults = screenTextFaults(topLayer(window), TextCheck::All);
        // The screen under a hint shown at its first showing is read as the
        // person reads it once the hint is closed.
        QList<GuideOverlay*> guides;
        for (GuideOverlay* guide : window.findChildren<GuideOverlay*>())
            if (guide->isVisible())
                guides.append(guide);
        if (!guides.isEmpty()) {
            for (GuideOverlay* guide : std::as_const(guides))
                guide->setVisible(false);
            for (const QString& fault : screenTextFaults(topLayer(window), TextCheck::All))
                faults.append(QStringLiteral("without its hints, ") + fault);
            for (GuideOverlay* guide : std::as_const(guides))
                guide->setVisible(true);
        }
        // A dialog the program opened in a window of its own (a file to
        // choose) is read too.
        for (QDialog* dialog : openDialogs())
            for (const QString& fault : screenTextFaults(dialog, TextCheck::All))
                faults.append(QStringLiteral("in the dialog \"%1\", ").arg(dialog->windowTitle()) + fault);
        record(where, faults);
        // SWEEP_SHOTS=<folder> keeps a picture of every screen with a fault,
        // numbered in the order of the visits, to look at.
        if (!faults.isEmpty() && qEnvironmentVariableIsSet("SWEEP_SHOTS"))
            window.grab().save(QStringLiteral("%1/%2.png").arg(qEnvironmentVariable("SWEEP_SHOTS")).arg(m_visits.size()));
    }

    // The dialogs open in windows of their own.
    static QList<QDialog*> openDialogs()
    {
        QList<QDialog*> open;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                open.append(dialog);
        return open;
    }

    // Records that a click the walk meant to make found nothing to click:
    // its button or row had gone.
    void missedClick(const QString& where)
    {
        record(where, {QStringLiteral("missing: the click found its button or row gone")});
    }

    // Records the faults seen at `where`.
    void record(const QString& where, const QStringList& faults)
    {
        for (const QString& fault : faults)
            m_faults.append(where + QStringLiteral(": ") + fault);
    }

    // Records the faults of the words of each PDF written under `folder`;
    // returns how many there were.
    int lookAtPdfs(const QString& folder)
    {
        QDirIterator files(folder, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            const QString path = files.next();
            ++count;
            const QString name = QFileInfo(path).fileName();
            m_visits.append(QStringLiteral("report PDF: ") + name);
            record(name, pdfTextFaults(path));
            if (name.contains(QLatin1String("Transaction")))
                record(name, transactionReportFigureFaults(pdfLines(pdfPages(path))));
        }
        return count;
    }

    bool saw(const QString& screenClass) const { return m_seen.contains(screenClass); }
    const QStringList& faults() const { return m_faults; }
    const QStringList& visits() const { return m_visits; }

    // Prints where the sweep went and what it saw, fails on every fault of
    // the texts, and on every screen class of `expected` it never saw.
    void report(const QStringList& expected) const
    {
        std::cout << "Screens visited:\n";
        for (const QString& visit : m_visits)
            std::cout << "  " << visit.toStdString() << '\n';
        QStringList seen(m_seen.begin(), m_seen.end());
        seen.sort();
        std::cout << "Screen classes seen: " << seen.join(QStringLiteral(", ")).toStdString() << '\n';
        QStringList missed;
        for (const QString& name : expected)
            if (!saw(name))
                missed.append(name);
        EXPECT_TRUE(missed.isEmpty()) << "screens never on display: " << missed.join(QStringLiteral(", ")).toStdString();
        QStringList faults = m_faults;
        faults.removeDuplicates();
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults of the texts on screen:\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
    }

private:
    QSet<QString> m_seen;
    QStringList m_visits;
    QStringList m_faults;
};
