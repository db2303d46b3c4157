#pragma once

#include <QString>
#include <QUrl>

class MailComposer;
struct MailMessage;

// Where the settings send feedback and where the review page is: build
// settings (ZENTROVA_FEEDBACK_ADDRESS, ZENTROVA_REVIEW_ADDRESS). A row whose
// address is not set does nothing.
struct SupportLinks
{
    QString feedbackAddress;
    QUrl reviewAddress; // http or https only

    // The addresses this build was made with.
    static SupportLinks built();

    // The feedback mail: "Zentrova Feedback" to the feedback address, with
    // the program's version, the system and the machine in its HTML body.
    MailMessage feedbackMail() const;
    // Hands the feedback mail on; nothing without an address or a way to send.
    bool sendFeedback(MailComposer& composer) const;
    // Asks the desktop to open the review page; nothing without an address.
    bool openReviewPage() const;

    // The program's version, as the settings show it.
    static QString appVersion();
};
