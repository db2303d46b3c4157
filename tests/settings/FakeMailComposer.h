#pragma once

#include <QList>

#include "kit/MailComposer.h"

// Keeps every mail handed to it, in order, and sends nothing.
class FakeMailComposer : public MailComposer
{
public:
    bool canSendMail() const override { return canSend; }
    MailComposeOutcome send(const MailMessage& message) override
    {
        sent.append(message);
        return {MailComposeResult::Sent, QString()};
    }

    bool canSend = true;
    QList<MailMessage> sent;
};
