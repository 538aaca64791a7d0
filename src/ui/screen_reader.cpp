// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screen_reader.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {

const char* const RoleProperty = "screenReaderRole";
const QString AnnouncementName = QStringLiteral("Announcement");

QAccessibleInterface* interfaceWithRole(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object),
                                 static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    static const bool factoryInstalled = (QAccessible::installFactory(interfaceWithRole), true);
    Q_UNUSED(factoryInstalled)
    widget->setProperty(RoleProperty, static_cast<int>(role));
}

void announce(QWidget* window, const QString& text) {
    auto* note = window->findChild<QWidget*>(AnnouncementName, Qt::FindDirectChildrenOnly);
    if (!note) {
        note = new QWidget;
        setAccessibleRole(note, QAccessible::Notification);
        note->setObjectName(AnnouncementName);
        note->setParent(window);
        note->setGeometry(0, 0, 0, 0);
    }
    note->setAccessibleName(text);
    // Coming into view is what is spoken, the same text again as well.
    note->hide();
    note->show();
}

} // namespace ui
