#pragma once

#include <QMetaMethod>
#include <QMetaObject>
#include <QStringList>

// The signals and slots a class declares itself, in declaration order, each written as
// "signal name(types)", "public slot name(types)" or "private slot name(types)".
inline QStringList ownMethods(const QMetaObject& meta)
{
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        QString kind;
        if (m.methodType() == QMetaMethod::Signal)
            kind = QStringLiteral("signal");
        else if (m.methodType() == QMetaMethod::Slot)
            kind = m.access() == QMetaMethod::Public ? QStringLiteral("public slot")
                                                     : QStringLiteral("private slot");
        else
            kind = QStringLiteral("method");
        methods << kind + QLatin1Char(' ') + QString::fromLatin1(m.methodSignature());
    }
    return methods;
}
