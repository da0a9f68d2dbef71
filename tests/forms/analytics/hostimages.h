#pragma once

// Checks that a form shows the image that the host's resources hold behind a path, for the
// icons of buttons and the pixmaps of labels.
#include <QAbstractButton>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace HostImages {

// Empty when the button name shows the icon that the host's resources hold at path.
inline QString checkIcon(const QWidget* form, const QString& name, const QString& path)
{
    const auto* button = form->findChild<QAbstractButton*>(name);
    if (!button)
        return name + QLatin1String(": no such button");
    const QIcon expected(path);
    if (expected.availableSizes().isEmpty())
        return path + QLatin1String(": not among the host's resources");
    if (button->icon().isNull())
        return name + QLatin1String(": no icon");
    const QSize size = expected.availableSizes().constFirst();
    if (button->icon().pixmap(size).toImage() != expected.pixmap(size).toImage())
        return name + QLatin1String(": another image than ") + path;
    return QString();
}

// Empty when the label name shows the pixmap that the host's resources hold at path.
inline QString checkPixmap(const QWidget* form, const QString& name, const QString& path)
{
    const auto* label = form->findChild<QLabel*>(name);
    if (!label)
        return name + QLatin1String(": no such label");
    const QPixmap expected(path);
    if (expected.isNull())
        return path + QLatin1String(": not among the host's resources");
    const QPixmap shown = label->pixmap(Qt::ReturnByValue);
    if (shown.isNull())
        return name + QLatin1String(": no pixmap");
    if (shown.toImage() != expected.toImage())
        return name + QLatin1String(": another image than ") + path;
    return QString();
}

} // namespace HostImages
