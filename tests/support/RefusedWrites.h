#pragma once

class QString;

// Makes every new transaction row of the store file fail to be written, as a
// full disk would, through a connection of its own; `refuse` false lifts it.
void refuseNewTransactions(const QString& storePath, bool refuse);
