#pragma once

#include <QString>

// Publishes the backup server for service discovery through the Avahi daemon
// over D-Bus, for as long as the object lives. Without a system bus or an Avahi
// daemon on it nothing is published and nothing fails: the address line is
// what the user types.
class ServiceAnnouncement
{
public:
    ServiceAnnouncement(const QString& name, const QString& type, int port);
    ~ServiceAnnouncement();
    ServiceAnnouncement(const ServiceAnnouncement&) = delete;
    ServiceAnnouncement& operator=(const ServiceAnnouncement&) = delete;

    bool isPublished() const { return !m_group.isEmpty(); }

private:
    QString m_group; // the daemon's entry group, while published
};
