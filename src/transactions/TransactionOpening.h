#pragma once

class Session;
class Transaction;
class ViewController;

// Opens a transaction of a phone list in the transaction editor, pushed over
// the list with the tab bar hidden.
void openTransactionEditor(ViewController& list, Session& session, Transaction* transaction);
