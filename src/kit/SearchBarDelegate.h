#pragma once

#include <QString>

#include "kit/GuardedDelegate.h"

class SearchBar;

// Hears what happens in a search bar; every call has an empty default.
class SearchBarDelegate : public GuardedDelegate
{
public:
    virtual ~SearchBarDelegate() = default;
    virtual void textDidBeginEditing(SearchBar* searchBar) { Q_UNUSED(searchBar) }
    virtual void textDidChange(SearchBar* searchBar, const QString& searchText)
    {
        Q_UNUSED(searchBar) Q_UNUSED(searchText)
    }
    virtual void textDidEndEditing(SearchBar* searchBar) { Q_UNUSED(searchBar) }
    virtual void searchButtonClicked(SearchBar* searchBar) { Q_UNUSED(searchBar) }
    virtual void cancelButtonClicked(SearchBar* searchBar) { Q_UNUSED(searchBar) }
};
