/*
 * Counts open scopes in the context's m_workDepth and lets the scope that found it at zero settle
 * the changes. save() ends a scope through end(), where the outermost one writes or rolls back.
 * The destructor acts only on a scope still open.
 */
#include "store/UnitOfWork.h"

#include <QtDebug>

#include <exception>

#include "store/Context.h"

UnitOfWork::UnitOfWork(Context& context)
    : m_context(context)
    , m_outermost(context.m_workDepth == 0)
    , m_uncaughtAtStart(std::uncaught_exceptions())
{
    ++m_context.m_workDepth;
}

UnitOfWork::~UnitOfWork()
{
    if (!m_open)
        return;
    // The action did not finish (it returned early or threw): none of it stays.
    --m_context.m_workDepth;
    m_open = false;
    if (!m_outermost)
        return;
    m_context.dropEffectsAfterSave();
    if (m_context.hasChanges() || m_context.changedDeletedRecord()) {
        // An exception in flight since construction raises the count, so the warning is left for a
        // scope that ended without one.
        if (std::uncaught_exceptions() == m_uncaughtAtStart)
            qWarning().noquote() << "A unit of work ended without its save; its changes were rolled back";
        m_context.rollback();
    }
}

bool UnitOfWork::save(StoreError* error)
{
    return !m_open || end(error);
}

bool UnitOfWork::end(StoreError* error)
{
    --m_context.m_workDepth;
    m_open = false;
    if (!m_outermost)
        return true;
    StoreError failure;
    if (m_context.save(&failure)) {
        m_context.runEffectsAfterSave(); // also those of a save that had nothing to write
        return true;
    }
    qWarning().noquote() << unresolvedErrorText(failure);
    m_context.rollback();
    if (error)
        *error = failure;
    return false;
}
